/*
 * Tests QtTimer built on an EventGate: it starts disabled with a 1000 ms interval, ticks each
 * period while enabled, never ticks with an interval of zero or below, and only a real change of
 * settings restarts the period. The fixture counts ticks and keeps the first tick's time from
 * Start.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "platform/qt/EventGate.h"
#include "platform/qt/QtTimer.h"

namespace tests::qt {
namespace {

using platform::qt::QtTimer;

class TimerTest : public testing::Test {
 protected:
  TimerTest() {
    timer.SetOnTimer([this] {
      // Only the first tick is timed; resetting ticks to zero makes the next tick timed again.
      if (ticks++ == 0) firstTick = clock.elapsed();
    });
  }

  void Start(std::int32_t interval) {
    timer.SetInterval(interval);
    timer.SetEnabled(true);
    clock.start();
  }

  platform::qt::EventGate gate;
  QtTimer timer{gate};
  QElapsedTimer clock;
  int ticks = 0;
  qint64 firstTick = -1;
};

TEST_F(TimerTest, MadeStoppedWithAPeriodOfOneSecond) {
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
  QTest::qWait(1200);
  EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, TicksEveryPeriodWhileEnabled) {
  Start(40);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
  timer.SetEnabled(false);
  const int stopped = ticks;
  QTest::qWait(150);
  EXPECT_EQ(ticks, stopped);
}

TEST_F(TimerTest, APeriodOfZeroOrBelowNeverFires) {
  for (const std::int32_t interval : {0, -5}) {
    // The second pass sets -5 on an already enabled timer, which still does not fire.
    Start(interval);
    QTest::qWait(150);
    EXPECT_EQ(ticks, 0) << interval;
    EXPECT_TRUE(timer.Enabled());
  }
  // Given a period later, the enabled timer starts.
  timer.SetInterval(40);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
}

struct PeriodCase {
  const char* name;
  std::function<void(QtTimer&)> poke;
  bool freshPeriod;
};

TEST_F(TimerTest, OnlyARealChangeStartsAFreshPeriod) {
  constexpr int kPeriod = 400;
  constexpr int kPokeAt = 250;
  // With a 400 ms period poked at 250 ms, an untouched period first ticks near 400 ms and a
  // restarted one near 650 ms; the line is drawn at 630 ms to allow early firing.
  const PeriodCase cases[] = {
      {"same interval", [](QtTimer& t) { t.SetInterval(kPeriod); }, false},
      {"enabled again", [](QtTimer& t) { t.SetEnabled(true); }, false},
      {"other interval", [](QtTimer& t) { t.SetInterval(kPeriod + 1); }, true},
      {"disabled and enabled",
       [](QtTimer& t) {
         t.SetEnabled(false);
         t.SetEnabled(true);
       },
       true},
  };
  for (const PeriodCase& periodCase : cases) {
    timer.SetEnabled(false);
    ticks = 0;
    Start(kPeriod);
    QTest::qWait(kPokeAt);
    periodCase.poke(timer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 3000)) << periodCase.name;
    if (periodCase.freshPeriod) {
      EXPECT_GE(firstTick, kPokeAt + kPeriod - 20) << periodCase.name;
    } else {
      EXPECT_LT(firstTick, kPokeAt + kPeriod - 20) << periodCase.name;
    }
  }
}

}  // namespace
}  // namespace tests::qt
