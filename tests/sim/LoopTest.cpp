#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/sim/Clock.h"
#include "platform/sim/Loop.h"

namespace {

struct Ran {
  int event;
  std::int64_t at;
  bool operator==(const Ran&) const = default;
};

TEST(SimLoop, RunsEventsByDueTimeThenPostingOrderMovingTheClockToEach) {
  platform::sim::Loop loop;
  std::vector<Ran> ran;
  auto record = [&](int event) { return [&, event] { ran.push_back({event, loop.Now()}); }; };
  loop.Post(30, record(1));
  loop.Post(10, record(2));
  loop.Post(30, record(3));
  loop.Post(10, record(4));

  loop.AdvanceBy(25);
  EXPECT_EQ(ran, (std::vector<Ran>{{2, 10}, {4, 10}}));
  EXPECT_EQ(loop.Now(), 25);

  loop.AdvanceBy(5);
  EXPECT_EQ(ran, (std::vector<Ran>{{2, 10}, {4, 10}, {1, 30}, {3, 30}}));
}

TEST(SimLoop, RunUntilIdleRunsWhatIsDueNowAndWhatThatPostsForNow) {
  platform::sim::Loop loop;
  std::vector<int> ran;
  loop.Post(0, [&] {
    ran.push_back(1);
    loop.Post(0, [&] { ran.push_back(2); });
    loop.Post(1, [&] { ran.push_back(3); });
  });
  loop.RunUntilIdle();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(loop.Now(), 0);
  EXPECT_EQ(loop.PendingEvents(), 1u);
}

TEST(SimLoop, AFlowThatNeverSettlesFailsInsteadOfHanging) {
  platform::sim::Loop loop;
  std::function<void()> again = [&] { loop.Post(0, again); };
  loop.Post(0, again);
  EXPECT_THROW(loop.RunUntilIdle(), std::logic_error);
}

TEST(SimLoop, RunUntilStopsWhenDoneOrAtTheDeadline) {
  platform::sim::Loop loop;
  bool done = false;
  loop.Post(40, [&] { done = true; });
  loop.Post(50, [] {});

  EXPECT_FALSE(loop.RunUntil([&] { return done; }, 30));
  EXPECT_EQ(loop.Now(), 30);
  EXPECT_TRUE(loop.RunUntil([&] { return done; }, 100));
  EXPECT_EQ(loop.Now(), 40);
  EXPECT_EQ(loop.PendingEvents(), 1u);
}

TEST(SimLoop, ANestedPumpThatGoesFurtherNeverTurnsTheClockBack) {
  platform::sim::Loop loop;
  std::vector<Ran> ran;
  loop.Post(10, [&] { loop.AdvanceBy(100); });
  loop.Post(50, [&] { ran.push_back({1, loop.Now()}); });
  loop.AdvanceBy(20);
  EXPECT_EQ(ran, (std::vector<Ran>{{1, 50}}));
  EXPECT_EQ(loop.Now(), 110);
}

TEST(SimClock, GivesTheStartPlusTheLoopsTimeInShortDateAndLongTime) {
  platform::sim::Loop loop;
  const platform::sim::Clock clock(loop);
  EXPECT_EQ(clock.Now().shortDate, "2026-12-17");
  EXPECT_EQ(clock.Now().longTime, "05:18:08");

  // To one second after midnight, with a part second that does not show.
  loop.AdvanceBy(((18 * 60 + 41) * 60 + 53) * 1000 + 999);
  EXPECT_EQ(clock.Now().shortDate, "2026-12-18");
  EXPECT_EQ(clock.Now().longTime, "00:00:01");
}

}  // namespace
