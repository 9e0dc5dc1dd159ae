#pragma once

#include "platform/Controls.h"
#include "platform/sim/ControlBase.h"

namespace platform::sim {

// A check box, unticked at first; tests tick it as the user would.
class CheckBox : public ControlBase<platform::CheckBox> {
 public:
  using ControlBase::ControlBase;
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }

 private:
  bool checked_ = false;
};

}  // namespace platform::sim
