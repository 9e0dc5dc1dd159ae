#pragma once

#include "platform/Browser.h"
#include "platform/Controls.h"
#include "platform/Design.h"

namespace platform {

// Builds the window and its controls from their design. The desktop owns what it builds;
// a control's parent is built before the control.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual Window& CreateWindow(const WindowDesign& design) = 0;
  // Group boxes, labels, the panel and the status bar: nothing acts on them but the design.
  virtual Control& CreatePassive(const ControlDesign& design) = 0;
  virtual Edit& CreateEdit(const ControlDesign& design) = 0;
  virtual CheckBox& CreateCheckBox(const ControlDesign& design) = 0;
  virtual Button& CreateButton(const ControlDesign& design) = 0;
  virtual Memo& CreateMemo(const ControlDesign& design) = 0;
  virtual Browser& CreateBrowser(const ControlDesign& design) = 0;
  virtual Timer& CreateTimer(const ControlDesign& design) = 0;
};

}  // namespace platform
