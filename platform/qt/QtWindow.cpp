#include "platform/qt/QtWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScopedValueRollback>

#include "platform/qt/EventGate.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

// The design's font is not on Linux: a sans font that has the captions' Chinese stands in.
QFont DesignFont() {
  const QString designFamily = QStringLiteral("MS Sans Serif");
  QFont::insertSubstitutions(designFamily, {"Noto Sans CJK SC", "WenQuanYi Micro Hei",
                                            "Droid Sans Fallback", "Sans Serif"});
  QFont font(designFamily, 8);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QtWindow::QtWindow(const WindowDesign& design, EventGate& gate) : gate_(gate) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(FromGbk(design.caption));
  setFont(DesignFont());
  setFixedSize(design.clientWidth, design.clientHeight);
  move(design.left, design.top);
  // The loop ends without a close only when the session ends: the window's destruction.
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
          [this] { NotifyDestroy(); });
}

WindowHandle QtWindow::Handle() const {
  return reinterpret_cast<WindowHandle>(static_cast<const QWidget*>(this));
}

void QtWindow::Show() {
  if (!isVisible() && testAttribute(Qt::WA_WState_Created)) {
    // The native window of a hidden one may be minimised still, or carry the iconic start hint
    // of an earlier minimise, which would bring it back minimised: a new one takes its place.
    const QPoint place = pos();
    destroy();
    move(place);
  }
  LeaveMinimised();
  show();
  raise();
  activateWindow();
}

void QtWindow::LeaveMinimised() {
  const Qt::WindowStates normal = windowState() & ~Qt::WindowMinimized;
  // Qt on X11 leaves the minimised state by mapping the native window, hidden or not: a hidden
  // window only forgets it, until it is shown on a new native window.
  if (isVisible()) {
    setWindowState(normal);
  } else {
    overrideWindowState(normal);
  }
}

void QtWindow::DefaultSysCommand(std::uint32_t command, std::intptr_t /*lParam*/) {
  switch (command & kScCommandMask) {
    case kScMinimize: {
      minimiseAllowed_ = true;
      const QScopedValueRollback<bool> inDefault(minimising_, true);
      showMinimized();
      break;
    }
    case kScRestore:
      showNormal();
      break;
    case kScClose:
      close();
      break;
    default:
      break;
  }
}

void QtWindow::DeliverTrayNotify(std::uintptr_t wParam, std::intptr_t lParam) {
  gate_.Deliver(TrayNotifyDelivery(), [this, wParam, lParam] { NotifyTray(wParam, lParam); });
}

void QtWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized() || !isVisible() || minimising_) {
    return;
  }
  // The title bar's button has minimised the window already; it stays so only when the
  // handler passed the command on to the default action.
  gate_.Deliver(SysCommandDelivery(), [this] {
    minimiseAllowed_ = false;
    SendSysCommand(kScMinimize, 0);
    if (!minimiseAllowed_) LeaveMinimised();
  });
}

void QtWindow::closeEvent(QCloseEvent* event) {
  // Not held in the gate, also while a page action waits: closing ends the program at once.
  NotifyClose();
  event->accept();
}

}  // namespace platform::qt
