#pragma once

#include <utility>

#include "platform/Design.h"

namespace platform::sim {

// Whatever the simulated desktop builds keeps its design, so that tests can read it.
class Designed {
 public:
  explicit Designed(platform::ControlDesign design) : design_(std::move(design)) {}
  virtual ~Designed() = default;
  const platform::ControlDesign& Design() const { return design_; }

 private:
  platform::ControlDesign design_;
};

}  // namespace platform::sim
