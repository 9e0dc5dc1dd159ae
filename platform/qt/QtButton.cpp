#include "platform/qt/QtButton.h"

namespace platform::qt {

QtButton::QtButton(QPushButton* button) : WidgetControl(button) {
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (onClick_) onClick_();
  });
}

}  // namespace platform::qt
