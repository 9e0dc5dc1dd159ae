#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A refused call, a missing member or a call on nothing. what() is the failure's own
// text in GBK, as the error box shows it.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
