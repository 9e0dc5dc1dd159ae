#pragma once

#include <QWidget>

#include "platform/Controls.h"

namespace platform::qt {

// A control on a widget that the window owns. Enabled is the control's own setting, as a
// disabled parent greys its children without changing theirs.
template <class Interface, class Widget>
class WidgetControl : public Interface {
 public:
  explicit WidgetControl(Widget* widget) : widget_(widget) {}
  bool Enabled() const override { return !widget_->testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }

 protected:
  Widget* widget_;
};

// Group boxes, labels, the panel and the status bar.
using QtPassiveControl = WidgetControl<platform::Control, QWidget>;

}  // namespace platform::qt
