#pragma once

#include <string>

namespace platform {

// The local date and time of this moment in the user's regional formats, GBK.
struct LocalTimeText {
  std::string shortDate;
  std::string longTime;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTimeText Now() const = 0;
};

}  // namespace platform
