#include "platform/qt/QtTimer.h"

#include "platform/qt/EventGate.h"

namespace platform::qt {

QtTimer::QtTimer(EventGate& gate) {
  QObject::connect(&timer_, &QTimer::timeout, [this, &gate] {
    gate.Deliver([this] {
      if (onTimer_) onTimer_();
    });
  });
  Restart();
}

void QtTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void QtTimer::SetInterval(std::int32_t milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Restart();
}

void QtTimer::Restart() {
  if (enabled_ && interval_ > 0) {
    timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

}  // namespace platform::qt
