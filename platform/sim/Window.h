#pragma once

#include <cstdint>
#include <vector>

#include "platform/Design.h"
#include "platform/RoutedWindow.h"

namespace platform::sim {

// The main window. Hidden until shown. Tests deliver the platform's messages through the
// registered handlers: a system command through SendSysCommand, the tray notification,
// the close request and the destruction through the Deliver calls.
class Window : public platform::RoutedWindow {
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
  // Recorded; the close command goes on to the close request, as the default window
  // procedure sends it.
  void DefaultSysCommand(std::uint32_t command, std::intptr_t lParam) override;

  void DeliverTrayNotify(std::uintptr_t wParam, std::intptr_t lParam) {
    NotifyTray(wParam, lParam);
  }
  void DeliverClose() { NotifyClose(); }
  void DeliverDestroy() { NotifyDestroy(); }

  const platform::WindowDesign& Design() const { return design_; }
  const std::vector<SysCommand>& DefaultSysCommands() const { return defaultSysCommands_; }

 private:
  platform::WindowDesign design_;
  platform::WindowHandle handle_;
  bool visible_ = false;
  std::vector<SysCommand> defaultSysCommands_;
};

}  // namespace platform::sim
