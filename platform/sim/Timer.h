#pragma once

#include <cstdint>
#include <functional>

#include "platform/Controls.h"
#include "platform/sim/Designed.h"
#include "platform/sim/Loop.h"

namespace sim {

// A message-loop timer on the simulated loop. Disabled at creation with the class library's
// default period of 1000 ms.
class Timer : public platform::Timer, public Designed {
 public:
  static constexpr std::int32_t kDefaultInterval = 1000;

  Timer(Loop& loop, platform::ControlDesign design);

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  std::int32_t Interval() const override { return interval_; }
  void SetInterval(std::int32_t milliseconds) override;
  void SetOnTimer(std::function<void()> handler) override { onTimer_ = std::move(handler); }

  int Ticks() const { return ticks_; }

 private:
  // Starts a fresh period when the timer runs; a period already running is forgotten.
  void Restart();
  void Tick(std::uint64_t period);

  Loop& loop_;
  bool enabled_ = false;
  std::int32_t interval_ = kDefaultInterval;
  std::function<void()> onTimer_;
  std::uint64_t period_ = 0;  // the running period; earlier ones are stale
  int ticks_ = 0;
};

}  // namespace sim
