#pragma once

#include <chrono>

#include "platform/Clock.h"
#include "platform/sim/Loop.h"

namespace platform::sim {

// Local time: a fixed start plus the loop's time. Short date "yyyy-mm-dd", long time
// "hh:mm:ss".
class Clock : public platform::Clock {
 public:
  static constexpr std::chrono::sys_seconds kDefaultStart{
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 17} + std::chrono::hours{5} +
      std::chrono::minutes{18} + std::chrono::seconds{8}};

  explicit Clock(const Loop& loop, std::chrono::sys_seconds start = kDefaultStart);
  platform::LocalTimeText Now() const override;

  // Each reading moves the time on by step, as if every reading took that long.
  void MoveOnEachReading(std::chrono::seconds step) { stepPerReading_ = step; }

 private:
  const Loop& loop_;
  std::chrono::sys_seconds start_;
  std::chrono::seconds stepPerReading_{0};
  mutable std::chrono::seconds readingsTook_{0};
};

}  // namespace platform::sim
