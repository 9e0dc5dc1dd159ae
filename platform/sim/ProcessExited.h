#pragma once

#include <cstdint>

namespace platform::sim {

// Thrown by the simulated process end. Deliberately not a std::exception: the core's
// dispatcher catches those, and the end of the process must reach the test.
struct ProcessExited {
  std::uint32_t code = 0;
};

}  // namespace platform::sim
