#pragma once

#include <QTimer>

#include "platform/PeriodicTimer.h"

namespace platform::qt {

class EventGate;

// Disabled at creation, with a period of PeriodicTimer::kDefaultInterval (1000 ms).
class QtTimer : public platform::PeriodicTimer {
 public:
  // Its ticks reach the program through gate, which must outlive it.
  explicit QtTimer(EventGate& gate);

 private:
  void Restart() override;

  QTimer timer_;
};

}  // namespace platform::qt
