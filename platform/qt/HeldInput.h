#pragma once

#include <QObject>

class QWidget;

namespace platform::qt {

class EventGate;

// The user's input to a browser view waits in the gate while the program waits inside a page
// action, and reaches the view afterwards, in the order it came: a click or key that landed in
// the page between two of the program's actions could start a navigation that the program takes
// for its own. The view's other events, and input to the other widgets, pass at once.
class HeldInput : public QObject {
 public:
  // Watches view, which must outlive it, as must gate.
  HeldInput(QWidget& view, EventGate& gate);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EventGate& gate_;
  bool handingOn_ = false;
};

}  // namespace platform::qt
