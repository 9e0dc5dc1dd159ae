#pragma once

#include <QTimer>
#include <functional>

#include "platform/Controls.h"

namespace platform::qt {

class EventGate;

// Disabled at creation, with the class library's default period of one second.
class QtTimer : public platform::Timer {
 public:
  // Its ticks reach the program through gate, which must outlive it.
  explicit QtTimer(EventGate& gate);
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  std::int32_t Interval() const override { return interval_; }
  void SetInterval(std::int32_t milliseconds) override;
  void SetOnTimer(std::function<void()> handler) override { onTimer_ = std::move(handler); }

 private:
  // Starts a fresh period, or stops the timer when it is off or has no period.
  void Restart();

  QTimer timer_;
  bool enabled_ = false;
  std::int32_t interval_ = 1000;
  std::function<void()> onTimer_;
};

}  // namespace platform::qt
