#pragma once

#include <cstdint>

#include "platform/PeriodicTimer.h"
#include "platform/sim/Designed.h"
#include "platform/sim/Loop.h"

namespace platform::sim {

// A message-loop timer on the simulated loop. Disabled at creation, with a period of
// PeriodicTimer::kDefaultInterval (1000 ms).
class Timer : public platform::PeriodicTimer, public Designed {
 public:
  Timer(Loop& loop, platform::ControlDesign design);

  int Ticks() const { return ticks_; }

 private:
  void Restart() override;
  void Tick(std::uint64_t period);

  Loop& loop_;
  std::uint64_t period_ = 0;  // the running period; earlier ones are stale
  int ticks_ = 0;
};

}  // namespace platform::sim
