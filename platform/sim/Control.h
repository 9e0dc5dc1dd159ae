#pragma once

#include "platform/Controls.h"
#include "platform/sim/ControlBase.h"

namespace platform::sim {

// Group boxes, labels, the panel and the status bar: only their design matters.
class Control : public ControlBase<platform::Control> {
 public:
  using ControlBase::ControlBase;
};

}  // namespace platform::sim
