#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Controls.h"

namespace platform {

// Timer's rule, kept once for every adapter: a set to the value already there changes
// nothing; any other change restarts. An adapter says only how a period starts and stops.
class PeriodicTimer : public Timer {
 public:
  static constexpr std::int32_t kDefaultInterval = 1000;

  bool Enabled() const final { return enabled_; }
  void SetEnabled(bool enabled) final {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
  }
  std::int32_t Interval() const final { return interval_; }
  void SetInterval(std::int32_t milliseconds) final {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
  }
  void SetOnTimer(std::function<void()> handler) final { onTimer_ = std::move(handler); }

 protected:
  // Starts a fresh period, or stops when !Running(); a period already running is forgotten.
  virtual void Restart() = 0;
  bool Running() const { return enabled_ && interval_ > 0; }
  void Fire() {
    if (onTimer_) onTimer_();
  }

 private:
  bool enabled_ = false;
  std::int32_t interval_ = kDefaultInterval;
  std::function<void()> onTimer_;
};

}  // namespace platform
