#include "platform/sim/Timer.h"

namespace sim {

Timer::Timer(Loop& loop, platform::ControlDesign design)
    : Designed(std::move(design)), loop_(loop) {}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void Timer::SetInterval(std::int32_t milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Restart();
}

void Timer::Restart() {
  const std::uint64_t period = ++period_;
  if (!enabled_ || interval_ <= 0) return;
  loop_.Post(interval_, [this, period] { Tick(period); });
}

void Timer::Tick(std::uint64_t period) {
  if (period != period_) return;
  // The next period runs from this tick, so a box opened by the handler sees further ticks.
  loop_.Post(interval_, [this, period] { Tick(period); });
  ++ticks_;
  if (onTimer_) onTimer_();
}

}  // namespace sim
