#pragma once

#include <exception>
#include <functional>

namespace showcase {

// Runs one action on a page under its own guard: false when it failed, so that the caller can
// take its fallback outside the guard (a fallback that fails too must reach the handler).
inline bool PageActionSucceeded(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace showcase
