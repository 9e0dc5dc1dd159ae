/*
 * Converts the line edit's text between GBK strings and QString on each read and write.
 */
#include "platform/qt/QtEdit.h"

#include "platform/qt/TextConversion.h"

namespace platform::qt {

std::string QtEdit::Text() const {
  return ToGbk(widget_->text());
}

void QtEdit::SetText(const std::string& text) {
  widget_->setText(FromGbk(text));
}

}  // namespace platform::qt
