#include "platform/sim/Timer.h"

namespace platform::sim {

Timer::Timer(Loop& loop, platform::ControlDesign design)
    : Designed(std::move(design)), loop_(loop) {}

void Timer::Restart() {
  const std::uint64_t period = ++period_;
  if (!Running()) return;
  loop_.Post(Interval(), [this, period] { Tick(period); });
}

void Timer::Tick(std::uint64_t period) {
  if (period != period_) return;
  // The next period runs from this tick, so a box opened by the handler sees further ticks.
  loop_.Post(Interval(), [this, period] { Tick(period); });
  ++ticks_;
  Fire();
}

}  // namespace platform::sim
