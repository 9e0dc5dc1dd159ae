#include "platform/sim/Window.h"

#include <utility>

namespace sim {

Window::Window(platform::WindowDesign design, platform::WindowHandle handle)
    : design_(std::move(design)), handle_(handle) {}

void Window::SetOnSysCommand(std::function<void(std::uint32_t, std::intptr_t)> handler) {
  onSysCommand_ = std::move(handler);
}

void Window::DefaultSysCommand(std::uint32_t command, std::intptr_t lParam) {
  defaultSysCommands_.push_back({command, lParam});
  if (command == platform::kScClose) DeliverClose();
}

void Window::SendSysCommand(std::uint32_t command, std::intptr_t lParam) {
  if (onSysCommand_) {
    onSysCommand_(command, lParam);
  } else {
    DefaultSysCommand(command, lParam);
  }
}

void Window::SetOnTrayNotify(std::function<void(std::uintptr_t, std::intptr_t)> handler) {
  onTrayNotify_ = std::move(handler);
}

void Window::DeliverTrayNotify(std::uintptr_t wParam, std::intptr_t lParam) {
  if (onTrayNotify_) onTrayNotify_(wParam, lParam);
}

void Window::DeliverClose() {
  if (onClose_) onClose_();
}

void Window::DeliverDestroy() {
  if (onDestroy_) onDestroy_();
}

}  // namespace sim
