#pragma once

#include "platform/Clock.h"

namespace platform::qt {

// The system locale's short date and long time formats.
class QtClock : public platform::Clock {
 public:
  LocalTimeText Now() const override;
};

}  // namespace platform::qt
