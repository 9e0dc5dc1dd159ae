#include "platform/qt/QtDialogs.h"

#include <QMessageBox>

#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

void Show(QMessageBox::Icon icon, const std::string& title, const std::string& text) {
  QMessageBox box(icon, FromGbk(title), FromGbk(text), QMessageBox::Ok);
  // Page text and failure texts may hold mark-up; the box shows them as they are.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& title, const std::string& text) {
  Show(QMessageBox::NoIcon, title, text);
}

void QtDialogs::ShowError(const std::string& title, const std::string& text) {
  Show(QMessageBox::Critical, title, text);
}

}  // namespace platform::qt
