#pragma once

#include <QWidget>
#include <functional>

#include "platform/Controls.h"
#include "platform/Design.h"

namespace platform::qt {

class EventGate;

// The main window: fixed size, no maximise button. Its minimise goes to the system-command
// handler as SC_MINIMIZE, which decides whether the window is minimised at all.
class QtWindow : public QWidget, public platform::Window {
  Q_OBJECT
 public:
  // The window's events reach the program through gate, which must outlive it.
  QtWindow(const WindowDesign& design, EventGate& gate);

  WindowHandle Handle() const override;
  void Show() override;
  void Hide() override { hide(); }
  bool Visible() const override { return isVisible(); }
  void SetOnSysCommand(std::function<void(std::uint32_t, std::intptr_t)> handler) override;
  void DefaultSysCommand(std::uint32_t command, std::intptr_t lParam) override;
  void SendSysCommand(std::uint32_t command, std::intptr_t lParam) override;
  void SetOnTrayNotify(std::function<void(std::uintptr_t, std::intptr_t)> handler) override;
  void SetOnClose(std::function<void()> handler) override { onClose_ = std::move(handler); }
  void SetOnDestroy(std::function<void()> handler) override { onDestroy_ = std::move(handler); }

  // The notification icon's callback message, from the shell.
  void DeliverTrayNotify(std::uintptr_t wParam, std::intptr_t lParam);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  EventGate& gate_;
  bool minimising_ = false;
  bool minimiseAllowed_ = false;
  std::function<void(std::uint32_t, std::intptr_t)> onSysCommand_;
  std::function<void(std::uintptr_t, std::intptr_t)> onTrayNotify_;
  std::function<void()> onClose_;
  std::function<void()> onDestroy_;
};

}  // namespace platform::qt
