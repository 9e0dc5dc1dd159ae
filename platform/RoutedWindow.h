#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Controls.h"

namespace platform {

// Window's handlers, kept once for every adapter: a system command goes to its handler when
// one is set, else to DefaultSysCommand; the other messages reach their handlers through the
// Notify calls, which do nothing without one.
class RoutedWindow : public Window {
 public:
  void SetOnSysCommand(std::function<void(std::uint32_t, std::intptr_t)> handler,
                       Delivery delivery) final {
    onSysCommand_ = std::move(handler);
    sysCommandDelivery_ = delivery;
  }
  void SendSysCommand(std::uint32_t command, std::intptr_t lParam) final {
    if (onSysCommand_) {
      onSysCommand_(command, lParam);
    } else {
      DefaultSysCommand(command, lParam);
    }
  }
  void SetOnTrayNotify(std::function<void(std::uintptr_t, std::intptr_t)> handler,
                       Delivery delivery) final {
    onTrayNotify_ = std::move(handler);
    trayNotifyDelivery_ = delivery;
  }
  void SetOnClose(std::function<void()> handler) final { onClose_ = std::move(handler); }
  void SetOnDestroy(std::function<void()> handler) final { onDestroy_ = std::move(handler); }

 protected:
  Delivery SysCommandDelivery() const { return sysCommandDelivery_; }
  Delivery TrayNotifyDelivery() const { return trayNotifyDelivery_; }
  void NotifyTray(std::uintptr_t wParam, std::intptr_t lParam) {
    if (onTrayNotify_) onTrayNotify_(wParam, lParam);
  }
  void NotifyClose() {
    if (onClose_) onClose_();
  }
  void NotifyDestroy() {
    if (onDestroy_) onDestroy_();
  }

 private:
  std::function<void(std::uint32_t, std::intptr_t)> onSysCommand_;
  std::function<void(std::uintptr_t, std::intptr_t)> onTrayNotify_;
  Delivery sysCommandDelivery_ = Delivery::InTurn;
  Delivery trayNotifyDelivery_ = Delivery::InTurn;
  std::function<void()> onClose_;
  std::function<void()> onDestroy_;
};

}  // namespace platform
