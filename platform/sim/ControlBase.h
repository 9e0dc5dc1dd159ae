#pragma once

#include <utility>

#include "platform/sim/Designed.h"

namespace platform::sim {

// The enabled state and design that every simulated control of the window has.
template <class Interface>
class ControlBase : public Interface, public Designed {
 public:
  explicit ControlBase(platform::ControlDesign design) : Designed(std::move(design)) {}
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }

 private:
  bool enabled_ = true;
};

}  // namespace platform::sim
