/*
 * A line edit whose text crosses the platform interface as std::string through ToGbk and FromGbk.
 */
#pragma once

#include <QLineEdit>

#include "platform/qt/WidgetControl.h"

namespace platform::qt {

class QtEdit : public WidgetControl<platform::Edit, QLineEdit> {
 public:
  using WidgetControl::WidgetControl;
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

}  // namespace platform::qt
