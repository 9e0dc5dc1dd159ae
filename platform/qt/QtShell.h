#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <map>
#include <utility>

#include "platform/Shell.h"

namespace platform::qt {

class QtApplication;
class QtDesktop;

// Notification icons on QSystemTrayIcon, the update address in the desktop's browser, and the
// immediate end of the process.
class QtShell : public QObject, public platform::Shell {
  Q_OBJECT
 public:
  static constexpr std::uint32_t kMessageFlag = 1;
  static constexpr std::uint32_t kIconFlag = 2;
  static constexpr std::uint32_t kTipFlag = 4;

  QtShell(const QtDesktop& desktop, const QtApplication& application);

  // An add fails for an icon that is already there or a window that is not; a delete fails for
  // an icon that is not there.
  bool NotifyIcon(NotifyIconMessage message, const NotifyIconData& data) override;
  // Only an HTTP address is opened.
  void OpenUpdateAddress(const std::string& address) override;
  [[noreturn]] void ExitProcess(std::uint32_t code) override;

 private:
  using IconKey = std::pair<WindowHandle, std::uint32_t>;
  bool Add(const NotifyIconData& data);
  bool Delete(const NotifyIconData& data);

  const QtDesktop& desktop_;
  const QtApplication& application_;
  std::map<IconKey, QSystemTrayIcon*> icons_;
};

}  // namespace platform::qt
