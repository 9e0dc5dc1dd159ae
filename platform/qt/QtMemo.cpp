/*
 * Appends lines and reads them back by splitting the plain text at newlines, converting each line
 * through ToGbk.
 */
#include "platform/qt/QtMemo.h"

#include "platform/qt/TextConversion.h"

namespace platform::qt {

void QtMemo::AddLine(const std::string& line) {
  widget_->appendPlainText(FromGbk(line));
}

std::vector<std::string> QtMemo::Lines() const {
  std::vector<std::string> lines;
  // An empty document gives no lines, rather than the one empty string that split would return.
  if (widget_->document()->isEmpty()) return lines;
  for (const QString& line : widget_->toPlainText().split('\n')) lines.push_back(ToGbk(line));
  return lines;
}

}  // namespace platform::qt
