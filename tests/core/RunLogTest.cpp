#include <gtest/gtest.h>

#include <filesystem>

#include "ScopedCurrentDirectory.h"
#include "showcase/Gbk.h"
#include "showcase/RunLog.h"

namespace showcase {
namespace {

using testing_support::ScopedCurrentDirectory;

TEST(AppendLogLine, CreatesAppendsAndRecreatesLogTxt) {
  ScopedCurrentDirectory directory;
  const std::string line = Utf16ToGbk(u"2026-12-17 05:18:08：用户登录成功！");

  AppendLogLine(line);
  EXPECT_EQ(directory.Read(), line + "\r\n") << "created with exactly that line";

  AppendLogLine("second");
  EXPECT_EQ(directory.Read(), line + "\r\nsecond\r\n") << "appended, nothing lost";

  std::filesystem::remove(directory.path() / "log.txt");
  AppendLogLine("third");
  EXPECT_EQ(directory.Read(), "third\r\n") << "deleted between lines: created anew";
}

TEST(AppendLogLine, KeepsWhatAnEarlierRunLeft) {
  ScopedCurrentDirectory directory;
  {
    std::ofstream earlier(directory.path() / "log.txt", std::ios::binary);
    earlier << "old line without end";
  }
  AppendLogLine("new");
  EXPECT_EQ(directory.Read(), "old line without endnew\r\n");
}

TEST(AppendLogLine, FollowsTheCurrentDirectory) {
  ScopedCurrentDirectory first;
  AppendLogLine("one");
  ScopedCurrentDirectory second;
  AppendLogLine("two");
  EXPECT_EQ(first.Read(), "one\r\n");
  EXPECT_EQ(second.Read(), "two\r\n");
}

TEST(AppendLogLine, RaisesWhenTheFileCannotBeOpened) {
  ScopedCurrentDirectory directory;
  // A directory of that name cannot be opened for writing, also by root.
  std::filesystem::create_directory(directory.path() / "log.txt");
  try {
    AppendLogLine("lost");
    FAIL() << "no failure raised";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("log.txt"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace showcase
