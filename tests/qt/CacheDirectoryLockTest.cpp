#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <optional>

#include "platform/qt/CacheDirectoryLock.h"

namespace tests::qt {
namespace {

using platform::qt::CacheDirectoryLock;

class CacheDirectoryLockTest : public testing::Test {
 protected:
  QString Wanted() const { return home.path() + "/cache"; }

  QTemporaryDir home;
};

// Two programs never share a cache: each index sees every entry its browser could answer from.
TEST_F(CacheDirectoryLockTest, ARunningProgramKeepsItsDirectoryToItself) {
  std::optional<CacheDirectoryLock> first(Wanted());
  const CacheDirectoryLock second(Wanted());
  const CacheDirectoryLock third(Wanted());
  EXPECT_EQ(first->Directory(), Wanted());
  EXPECT_EQ(second.Directory(), Wanted() + "-2");
  EXPECT_EQ(third.Directory(), Wanted() + "-3");

  first.reset();
  EXPECT_EQ(CacheDirectoryLock(Wanted()).Directory(), Wanted()) << "free again";
}

// The program ends at once, without unlocking: its lock must not keep the next start out.
TEST_F(CacheDirectoryLockTest, TheLockOfAProgramThatHasEndedIsTakenOver) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const CacheDirectoryLock taken(Wanted());
    _exit(taken.Directory() == Wanted() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the ended program held it";

  EXPECT_EQ(CacheDirectoryLock(Wanted()).Directory(), Wanted());
}

}  // namespace
}  // namespace tests::qt
