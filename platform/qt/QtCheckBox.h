/*
 * A check box whose Checked reads the widget's state on every call rather than keeping a copy.
 */
#pragma once

#include <QCheckBox>

#include "platform/qt/WidgetControl.h"

namespace platform::qt {

class QtCheckBox : public WidgetControl<platform::CheckBox, QCheckBox> {
 public:
  using WidgetControl::WidgetControl;
  bool Checked() const override { return widget_->isChecked(); }
};

}  // namespace platform::qt
