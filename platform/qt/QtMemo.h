/*
 * A memo over QPlainTextEdit: lines go on at the end and come back as GBK strings, and Clear
 * empties the widget.
 */
#pragma once

#include <QPlainTextEdit>

#include "platform/qt/WidgetControl.h"

namespace platform::qt {

class QtMemo : public WidgetControl<platform::Memo, QPlainTextEdit> {
 public:
  using WidgetControl::WidgetControl;
  void AddLine(const std::string& line) override;
  void Clear() override { widget_->clear(); }
  std::vector<std::string> Lines() const override;
};

}  // namespace platform::qt
