#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <map>
#include <optional>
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
  QtShell(const QtDesktop& desktop, const QtApplication& application);

  // An add fails for an icon that is already there, a window that is not, or when no
  // notification area can take it; a delete fails for an icon that is not there.
  bool NotifyIcon(NotifyIconMessage message, const NotifyIconData& data) override;
  // Whether a notification area is there: Qt's answer, unless told otherwise.
  void AssumeNotificationArea(bool present) { notificationArea_ = present; }
  // Only an HTTP address is opened.
  void OpenUpdateAddress(const std::string& address) override;
  [[noreturn]] void ExitProcess(std::uint32_t code) override;

 private:
  using IconKey = std::pair<WindowHandle, std::uint32_t>;
  bool Add(const NotifyIconData& data);
  bool Delete(const NotifyIconData& data);
  bool NotificationAreaPresent() const;

  const QtDesktop& desktop_;
  const QtApplication& application_;
  std::map<IconKey, QSystemTrayIcon*> icons_;
  std::optional<bool> notificationArea_;
};

}  // namespace platform::qt
