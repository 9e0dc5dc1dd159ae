#pragma once

#include <string>

// What the window's design says of the window and of one control; the platform builds them.
namespace platform {

enum class ControlKind {
  GroupBox,
  Browser,
  StatusBar,
  Button,
  Panel,
  CheckBox,
  Label,
  Edit,
  Memo,
  Timer,
};

// Labels, the status bar and the timer take no part in the tab order.
constexpr int kNoTabOrder = -1;

struct ControlDesign {
  std::string name;  // designer name, e.g. "Edit5"
  ControlKind kind;
  std::string parent;  // name of the parent control; empty for the window
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int tabOrder = kNoTabOrder;  // place among the parent's controls from 0, or kNoTabOrder
  std::string caption;         // GBK: caption, or the design text of an edit box or memo line
};

struct WindowDesign {
  std::string caption;  // GBK
  int left = 0;
  int top = 0;
  int clientWidth = 0;
  int clientHeight = 0;
};

}  // namespace platform
