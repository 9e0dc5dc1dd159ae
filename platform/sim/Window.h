#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Controls.h"
#include "platform/Design.h"

namespace sim {

// The main window. Hidden until shown. Tests deliver the platform's messages through the
// registered handlers: a system command through SendSysCommand, the tray notification,
// the close request and the destruction through the Deliver calls.
class Window : public platform::Window {
 public:
  struct SysCommand {
    std::uint32_t command = 0;
    std::intptr_t lParam = 0;
    bool operator==(const SysCommand&) const = default;
  };

  Window(platform::WindowDesign design, platform::WindowHandle handle);

  platform::WindowHandle Handle() const override { return handle_; }
  void Show() override { visible_ = true; }
  void Hide() override { visible_ = false; }
  bool Visible() const override { return visible_; }
  void SetOnSysCommand(std::function<void(std::uint32_t, std::intptr_t)> handler) override;
  // Recorded; the close command goes on to the close request, as the default window
  // procedure sends it.
  void DefaultSysCommand(std::uint32_t command, std::intptr_t lParam) override;
  // Without a handler the command takes the default course.
  void SendSysCommand(std::uint32_t command, std::intptr_t lParam) override;
  void SetOnTrayNotify(std::function<void(std::uintptr_t, std::intptr_t)> handler) override;
  void SetOnClose(std::function<void()> handler) override { onClose_ = std::move(handler); }
  void SetOnDestroy(std::function<void()> handler) override { onDestroy_ = std::move(handler); }

  void DeliverTrayNotify(std::uintptr_t wParam, std::intptr_t lParam);
  void DeliverClose();
  void DeliverDestroy();

  const platform::WindowDesign& Design() const { return design_; }
  const std::vector<SysCommand>& DefaultSysCommands() const { return defaultSysCommands_; }

 private:
  platform::WindowDesign design_;
  platform::WindowHandle handle_;
  bool visible_ = false;
  std::function<void(std::uint32_t, std::intptr_t)> onSysCommand_;
  std::function<void(std::uintptr_t, std::intptr_t)> onTrayNotify_;
  std::function<void()> onClose_;
  std::function<void()> onDestroy_;
  std::vector<SysCommand> defaultSysCommands_;
};

}  // namespace sim
