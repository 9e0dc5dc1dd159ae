#pragma once

#include <QWidget>

#include "platform/Design.h"
#include "platform/RoutedWindow.h"

namespace platform::qt {

class EventGate;

// The main window: fixed size, no maximise button. Its minimise goes to the system-command
// handler as SC_MINIMIZE, which decides whether the window is minimised at all.
class QtWindow : public QWidget, public platform::RoutedWindow {
  Q_OBJECT
 public:
  // The window's events reach the program through gate, which must outlive it.
  QtWindow(const WindowDesign& design, EventGate& gate);

  WindowHandle Handle() const override;
  void Show() override;
  void Hide() override { hide(); }
  bool Visible() const override { return isVisible(); }
  void DefaultSysCommand(std::uint32_t command, std::intptr_t lParam) override;

  // The notification icon's callback message, from the shell.
  void DeliverTrayNotify(std::uintptr_t wParam, std::intptr_t lParam);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LeaveMinimised();

  EventGate& gate_;
  bool minimising_ = false;
  bool minimiseAllowed_ = false;
};

}  // namespace platform::qt
