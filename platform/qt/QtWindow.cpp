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
  if (isVisible()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
  } else if (testAttribute(Qt::WA_WState_Created)) {
    // On X11 a withdrawn window keeps its minimised state and the iconic start hint that a
    // minimise wrote, and Qt clears them only by mapping the native window, hidden or not. A
    // hidden window comes back as a new native window, in the normal state, where it was.
    const QPoint place = pos();
    destroy();
    move(place);
    overrideWindowState(windowState() & ~Qt::WindowMinimized);
  }
  show();
  raise();
  activateWindow();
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
  gate_.Deliver([this, wParam, lParam] { NotifyTray(wParam, lParam); });
}

void QtWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized() || minimising_) return;
  // The title bar's button has minimised the window already; it stays so only when the
  // handler passed the command on to the default action.
  gate_.Deliver([this] {
    minimiseAllowed_ = false;
    SendSysCommand(kScMinimize, 0);
    // A window that the handler hid keeps the state until it is shown again.
    if (!minimiseAllowed_ && isVisible()) setWindowState(windowState() & ~Qt::WindowMinimized);
  });
}

void QtWindow::closeEvent(QCloseEvent* event) {
  // Not held in the gate, also while a page action waits: closing ends the program at once.
  NotifyClose();
  event->accept();
}

}  // namespace platform::qt
