#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Controls.h"

namespace platform {

using IconHandle = std::uintptr_t;

// The notification icon's record, in its first layout of 88 bytes.
struct NotifyIconData {
  std::uint32_t cbSize = 0;
  WindowHandle hWnd = 0;
  std::uint32_t uID = 0;
  std::uint32_t uFlags = 0;
  std::uint32_t uCallbackMessage = 0;
  IconHandle hIcon = 0;
  std::array<char, 64> szTip{};  // GBK, NUL-filled
};

inline constexpr std::uint32_t kNotifyIconRecordSize = 88;
// uFlags: which of uCallbackMessage, hIcon and szTip the shell takes.
inline constexpr std::uint32_t kNifMessage = 1;
inline constexpr std::uint32_t kNifIcon = 2;
inline constexpr std::uint32_t kNifTip = 4;
// The callback message the program's icon asks for (WM_USER + 200).
inline constexpr std::uint32_t kTrayCallbackMessage = 0x400 + 200;
// The mouse messages the shell reports in the callback's lParam.
inline constexpr std::intptr_t kWmMouseMove = 0x200;
inline constexpr std::intptr_t kWmLButtonDown = 0x201;
inline constexpr std::intptr_t kWmLButtonDblClk = 0x203;
inline constexpr std::intptr_t kWmRButtonDown = 0x204;
inline constexpr std::intptr_t kWmMButtonDown = 0x207;

enum class NotifyIconMessage : std::uint32_t { Add = 0, Delete = 2 };

class Shell {
 public:
  virtual ~Shell() = default;
  // Shell_NotifyIconA; false when the shell refused.
  virtual bool NotifyIcon(NotifyIconMessage message, const NotifyIconData& data) = 0;
  // Opens the update download (an 8-bit HTTP address) for the user.
  virtual void OpenUpdateAddress(const std::string& address) = 0;
  // Ends the process at once with the code; never returns.
  [[noreturn]] virtual void ExitProcess(std::uint32_t code) = 0;
};

}  // namespace platform
