/*
 * Each click goes through the gate in the delivery mode last set; with no handler set, a click
 * does nothing.
 */
#include "platform/qt/QtButton.h"

#include "platform/qt/EventGate.h"

namespace platform::qt {

QtButton::QtButton(QPushButton* button, EventGate& gate) : WidgetControl(button) {
  QObject::connect(button, &QPushButton::clicked, button, [this, &gate] {
    gate.Deliver(delivery_, [this] {
      if (onClick_) onClick_();
    });
  });
}

}  // namespace platform::qt
