/*
 * Checks that AppendLogLine writes a line plus CR LF to log.txt in the directory that is current
 * at the call, creating the file when it is absent and appending when it exists. It also checks
 * that a failure to open or to write raises std::runtime_error naming the step. Each test works in
 * its own ScopedCurrentDirectory, whose Read returns the file's bytes. The last test runs a login
 * through ShopCycle and compares the pane's line with the file's, cut after the 19-byte time
 * stamp.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "showcase/RunLog.h"
#include "tests/core/ShopCycle.h"
#include "tests/support/ScopedCurrentDirectory.h"
#include "text/Gbk.h"

namespace showcase {
namespace {

using text::Utf16ToGbk;

using tests::support::ScopedCurrentDirectory;

TEST(AppendLogLine, CreatesAppendsAndRecreatesLogTxt) {
  ScopedCurrentDirectory directory;
  // A GBK line with a full-width colon after the stamp, so the written bytes are checked as they
  // are, not as ASCII.
  const std::string line = Utf16ToGbk(u"2026-12-17 05:18:08：用户登录成功！");

  AppendLogLine(line);
  EXPECT_EQ(directory.Read(), line + "\r\n") << "created with exactly that line";

  AppendLogLine("second");
  EXPECT_EQ(directory.Read(), line + "\r\nsecond\r\n") << "appended, nothing lost";

  // Each call looks up log.txt again, so a file deleted between two calls is created from nothing.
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
  // No line end is put in front of the new text: the earlier bytes are kept exactly and the new
  // line is joined straight onto them.
  EXPECT_EQ(directory.Read(), "old line without endnew\r\n");
}

TEST(AppendLogLine, FollowsTheCurrentDirectory) {
  ScopedCurrentDirectory first;
  AppendLogLine("one");
  // The second directory becomes current while the first still exists, so the two reads show that
  // the path is resolved at each call.
  ScopedCurrentDirectory second;
  AppendLogLine("two");
  EXPECT_EQ(first.Read(), "one\r\n");
  EXPECT_EQ(second.Read(), "two\r\n");
}

TEST(AppendLogLine, RaisesAFileThatCannotBeOpenedOrWritten) {
  struct Case {
    const char* step;
    std::function<void(const std::filesystem::path&)> makeLogTxt;
  };
  const Case cases[] = {
      // A directory of that name cannot be opened for writing, also by root.
      {"opening", [](const auto& path) { std::filesystem::create_directory(path); }},
      // The full device opens but takes no byte.
      {"writing", [](const auto& path) { std::filesystem::create_symlink("/dev/full", path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ScopedCurrentDirectory directory;
    c.makeLogTxt(directory.path() / "log.txt");
    try {
      AppendLogLine("lost");
      ADD_FAILURE() << "no failure raised";
    } catch (const std::runtime_error& error) {
      // The message must contain the step followed by " log.txt", for example "opening log.txt".
      EXPECT_NE(std::string(error.what()).find(std::string(c.step) + " log.txt"), std::string::npos)
          << error.what();
    }
  }
}

TEST(RunLogLine, TheFileCopyIsStampedAnewAfterThePaneLine) {
  tests::core::ShopCycle cycle;
  // Each clock reading moves time on by one second, so two stamps taken at two readings differ.
  cycle.clock.MoveOnEachReading(std::chrono::seconds{1});

  cycle.PressAndLogIn();

  const std::string paneLine = cycle.desktop.Find<platform::sim::Memo>("Memo1").Lines().front();
  const std::string logTxt = cycle.directory.Read();
  const std::string fileLine = logTxt.substr(0, logTxt.find("\r\n"));
  constexpr std::size_t kStampBytes = 19;
  EXPECT_EQ(fileLine.substr(kStampBytes), Utf16ToGbk(u"：用户登录成功！"));
  EXPECT_EQ(paneLine.substr(kStampBytes), fileLine.substr(kStampBytes));
  // The file's stamp is strictly later, so the file line was stamped by its own clock reading and
  // not copied from the pane line.
  EXPECT_LT(paneLine.substr(0, kStampBytes), fileLine.substr(0, kStampBytes));
}

}  // namespace
}  // namespace showcase
