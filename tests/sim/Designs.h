#pragma once

#include <string>

#include "platform/Design.h"

namespace tests::sim {

// A control's design with only what the simulation tests look at.
inline platform::ControlDesign DesignOf(const std::string& name, platform::ControlKind kind,
                                        const std::string& parent = "",
                                        const std::string& caption = "") {
  platform::ControlDesign design;
  design.name = name;
  design.kind = kind;
  design.parent = parent;
  design.caption = caption;
  return design;
}

}  // namespace tests::sim
