/*
 * Holds back input to a browser view while the gate is held or still has events waiting. The
 * filter copies each input event, hands the copy to the gate and swallows the original. When the
 * gate later runs the copy, it is sent back to the same widget with handingOn_ set, so the filter
 * lets it through instead of queueing it again.
 */
#include "platform/qt/HeldInput.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <QWidget>
#include <memory>

#include "platform/qt/EventGate.h"

namespace platform::qt {
namespace {

// The filter swallows the original, so a copy is kept for the gate; the caller must pick E to
// match the event's type.
template <class E>
std::shared_ptr<QEvent> CopyOf(const QEvent& event) {
  return std::make_shared<E>(static_cast<const E&>(event));
}

// A copy of the user's input, or nothing for any other event.
std::shared_ptr<QEvent> CopyOfInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return CopyOf<QMouseEvent>(event);
    case QEvent::Wheel:
      return CopyOf<QWheelEvent>(event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return CopyOf<QKeyEvent>(event);
    case QEvent::ContextMenu:
      return CopyOf<QContextMenuEvent>(event);
    case QEvent::InputMethod:
      return CopyOf<QInputMethodEvent>(event);
    default:
      return nullptr;
  }
}

}  // namespace

HeldInput::HeldInput(QWidget& view, EventGate& gate) : QObject(&view), gate_(gate) {
  view.installEventFilter(this);
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
  // Input also waits when the gate is not held but has events waiting, so that it stays behind
  // them.
  if (handingOn_ || gate_.Open()) return false;
  std::shared_ptr<QEvent> input = CopyOfInput(*event);
  if (!input) return false;
  // The QPointer makes the copy vanish unsent if the widget is destroyed before the gate runs it.
  gate_.Deliver([this, view = QPointer<QObject>(watched), input] {
    if (!view) return;
    const QScopedValueRollback<bool> handingOn(handingOn_, true);
    QCoreApplication::sendEvent(view, input.get());
  });
  return true;
}

}  // namespace platform::qt
