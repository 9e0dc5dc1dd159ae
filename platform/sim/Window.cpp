/*
 * Simulated main window: it holds the design and handle, tracks visibility, and records default
 * system commands, passing the close command on to the close handler.
 */
#include "platform/sim/Window.h"

#include <utility>

namespace platform::sim {

Window::Window(platform::WindowDesign design, platform::WindowHandle handle)
    : design_(std::move(design)), handle_(handle) {}

void Window::DefaultSysCommand(std::uint32_t command, std::intptr_t lParam) {
  defaultSysCommands_.push_back({command, lParam});
  if (command == platform::kScClose) DeliverClose();
}

}  // namespace platform::sim
