#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sim/Loop.h"
#include "platform/sim/Timer.h"
#include "tests/sim/Designs.h"

namespace {

struct Step {
  std::int64_t at;
  std::function<void(platform::sim::Timer&)> act;
};

struct TimerCase {
  std::string name;
  std::vector<Step> steps;
  std::vector<std::int64_t> ticks;  // within the first 3500 ms
};

void PrintTo(const TimerCase& param, std::ostream* out) {
  *out << param.name;
}

auto Enable(bool enabled) {
  return [enabled](platform::sim::Timer& timer) { timer.SetEnabled(enabled); };
}
auto Interval(std::int32_t ms) {
  return [ms](platform::sim::Timer& timer) { timer.SetInterval(ms); };
}

class SimTimerSemantics : public testing::TestWithParam<TimerCase> {};

TEST_P(SimTimerSemantics, TicksAtTheExpectedMoments) {
  platform::sim::Loop loop;
  platform::sim::Timer timer(loop, tests::sim::DesignOf("Timer1", platform::ControlKind::Timer));
  std::vector<std::int64_t> ticks;
  timer.SetOnTimer([&] { ticks.push_back(loop.Now()); });
  for (const Step& step : GetParam().steps) {
    loop.AdvanceBy(step.at - loop.Now());
    step.act(timer);
  }
  loop.AdvanceBy(3500 - loop.Now());
  EXPECT_EQ(ticks, GetParam().ticks);
  EXPECT_EQ(timer.Ticks(), static_cast<int>(ticks.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SimTimerSemantics,
    testing::Values(
        TimerCase{"DisabledAtCreation", {}, {}},
        TimerCase{"EnabledTicksEveryDefaultPeriod", {{0, Enable(true)}}, {1000, 2000, 3000}},
        TimerCase{"SameEnabledStateKeepsThePeriod",
                  {{0, Enable(true)}, {700, Enable(true)}},
                  {1000, 2000, 3000}},
        TimerCase{"SameIntervalKeepsThePeriod",
                  {{0, Enable(true)}, {700, Interval(1000)}},
                  {1000, 2000, 3000}},
        TimerCase{"NewIntervalWhileEnabledStartsAFreshPeriod",
                  {{0, Enable(true)}, {700, Interval(900)}},
                  {1600, 2500, 3400}},
        TimerCase{"ReenablingStartsAFreshPeriod",
                  {{0, Enable(true)}, {700, Enable(false)}, {900, Enable(true)}},
                  {1900, 2900}},
        TimerCase{"IntervalSetWhileDisabledRunsFromTheEnabling",
                  {{0, Interval(600)}, {1000, Enable(true)}},
                  {1600, 2200, 2800, 3400}},
        TimerCase{"DisablingStopsIt", {{0, Enable(true)}, {1500, Enable(false)}}, {1000}},
        TimerCase{"IntervalZeroNeverFires", {{0, Interval(0)}, {0, Enable(true)}}, {}},
        TimerCase{"NegativeIntervalNeverFires", {{0, Enable(true)}, {500, Interval(-5)}}, {}},
        TimerCase{"ZeroThenAnIntervalFiresFromThen",
                  {{0, Interval(0)}, {0, Enable(true)}, {1200, Interval(1000)}},
                  {2200, 3200}}),
    [](const testing::TestParamInfo<TimerCase>& info) { return info.param.name; });

TEST(SimTimer, ATickCanComeWhileTheHandlerWaitsInANestedLoop) {
  platform::sim::Loop loop;
  platform::sim::Timer timer(loop, tests::sim::DesignOf("Timer1", platform::ControlKind::Timer));
  std::vector<std::int64_t> ticks;
  timer.SetOnTimer([&] {
    ticks.push_back(loop.Now());
    if (ticks.size() == 1) loop.AdvanceBy(1500);  // a box the user leaves open
  });
  timer.SetEnabled(true);
  loop.AdvanceBy(3000);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2000, 3000}));
}

TEST(SimTimer, StartsDisabledWithTheDefaultInterval) {
  platform::sim::Loop loop;
  const platform::sim::Timer timer(loop,
                                   tests::sim::DesignOf("Timer1", platform::ControlKind::Timer));
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
}

}  // namespace
