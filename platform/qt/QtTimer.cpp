/*
 * Drives a QTimer from the PeriodicTimer state: each timeout reaches Fire through the gate, and
 * Restart starts or stops the QTimer to match.
 */
#include "platform/qt/QtTimer.h"

#include "platform/qt/EventGate.h"

namespace platform::qt {

QtTimer::QtTimer(EventGate& gate) {
  QObject::connect(&timer_, &QTimer::timeout, [this, &gate] { gate.Deliver([this] { Fire(); }); });
  // Applies the starting state at once, so the QTimer stays stopped while the timer is disabled.
  Restart();
}

void QtTimer::Restart() {
  if (Running()) {
    timer_.start(Interval());
  } else {
    timer_.stop();
  }
}

}  // namespace platform::qt
