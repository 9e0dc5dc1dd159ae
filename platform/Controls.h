#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Controls of the main window. Every text here is GBK.
namespace platform {

using WindowHandle = std::uintptr_t;

class Control {
 public:
  virtual ~Control() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

class Edit : public Control {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

class CheckBox : public Control {
 public:
  virtual bool Checked() const = 0;
};

// When a handler runs if its event comes while the program waits inside a call of its own (a
// page action waiting for its answer): in turn, after that call, as a handler that works the
// run state must; or at once, which only a handler that touches none of it may.
enum class Delivery { InTurn, AtOnce };

class Button : public Control {
 public:
  virtual void SetOnClick(std::function<void()> handler, Delivery delivery) = 0;
};

class Memo : public Control {
 public:
  virtual void AddLine(const std::string& line) = 0;
  virtual void Clear() = 0;
  virtual std::vector<std::string> Lines() const = 0;
};

// Message-loop timer. Setting the enabled state or the interval to the value it already
// has changes nothing; enabling, or changing the interval of an enabled timer, starts a
// fresh period; an interval of 0 or below never fires.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual std::int32_t Interval() const = 0;
  virtual void SetInterval(std::int32_t milliseconds) = 0;
  virtual void SetOnTimer(std::function<void()> handler) = 0;
};

// WM_SYSCOMMAND's commands. The low four bits of a command are the system's own: compare
// command & kScCommandMask.
inline constexpr std::uint32_t kScCommandMask = 0xFFF0;
inline constexpr std::uint32_t kScMove = 0xF010;
inline constexpr std::uint32_t kScMinimize = 0xF020;
inline constexpr std::uint32_t kScClose = 0xF060;
inline constexpr std::uint32_t kScRestore = 0xF120;

// The main window itself and the two window messages it handles.
class Window {
 public:
  virtual ~Window() = default;
  virtual WindowHandle Handle() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
  // WM_SYSCOMMAND: command value and lParam.
  virtual void SetOnSysCommand(std::function<void(std::uint32_t, std::intptr_t)> handler,
                               Delivery delivery) = 0;
  // What the platform does with a system command nobody handles (minimise, close, move...).
  virtual void DefaultSysCommand(std::uint32_t command, std::intptr_t lParam) = 0;
  // Sends WM_SYSCOMMAND to the window's own handler and returns once it has run.
  virtual void SendSysCommand(std::uint32_t command, std::intptr_t lParam) = 0;
  // The notification icon's callback message: wParam, lParam.
  virtual void SetOnTrayNotify(std::function<void(std::uintptr_t, std::intptr_t)> handler,
                               Delivery delivery) = 0;
  virtual void SetOnClose(std::function<void()> handler) = 0;
  virtual void SetOnDestroy(std::function<void()> handler) = 0;
};

}  // namespace platform
