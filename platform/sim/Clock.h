#pragma once

#include <chrono>

#include "platform/Clock.h"
#include "platform/sim/Loop.h"

namespace sim {

// Local time: a fixed start plus the loop's time. Short date "yyyy-mm-dd", long time
// "hh:mm:ss".
class Clock : public platform::Clock {
 public:
  static constexpr std::chrono::sys_seconds kDefaultStart{
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 17} + std::chrono::hours{5} +
      std::chrono::minutes{18} + std::chrono::seconds{8}};

  explicit Clock(const Loop& loop, std::chrono::sys_seconds start = kDefaultStart);
  platform::LocalTimeText Now() const override;

 private:
  const Loop& loop_;
  std::chrono::sys_seconds start_;
};

}  // namespace sim
