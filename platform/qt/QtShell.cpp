/*
 * Keeps one QSystemTrayIcon per window handle and icon id, each parented to the shell. Add checks
 * the window, the key and the notification area, then applies the icon, tip and message flags.
 * Activations become mouse message codes for the window. Delete hides the icon and defers its
 * deletion.
 */
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

// The mouse message that the shell reports for a click on the icon.
std::intptr_t MouseMessage(QSystemTrayIcon::ActivationReason reason) {
  // Example: a single left click (Trigger) reports kWmLButtonDown; any other reason falls back to
  // kWmMouseMove.
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return kWmLButtonDown;
    case QSystemTrayIcon::DoubleClick:
      return kWmLButtonDblClk;
    case QSystemTrayIcon::Context:
      return kWmRButtonDown;
    case QSystemTrayIcon::MiddleClick:
      return kWmMButtonDown;
    default:
      return kWmMouseMove;
  }
}

QString Tip(const NotifyIconData& data) {
  // The tip buffer need not end in NUL: strnlen stops at its size, so a full buffer yields the
  // whole buffer as the tip.
  const std::size_t length = strnlen(data.szTip.data(), data.szTip.size());
  return FromGbk(std::string(data.szTip.data(), length));
}

}  // namespace

QtShell::QtShell(const QtDesktop& desktop, const QtApplication& application)
    : desktop_(desktop), application_(application) {}

bool QtShell::NotifyIcon(NotifyIconMessage message, const NotifyIconData& data) {
  switch (message) {
    case NotifyIconMessage::Add:
      return Add(data);
    case NotifyIconMessage::Delete:
      return Delete(data);
  }
  return false;
}

bool QtShell::Add(const NotifyIconData& data) {
  const IconKey key{data.hWnd, data.uID};
  QtWindow* window = desktop_.WindowByHandle(data.hWnd);
  if (!window || icons_.count(key) || !NotificationAreaPresent()) return false;
  auto* icon = new QSystemTrayIcon(this);
  // Only the application's own icon handle maps to the program icon; any other handle leaves the
  // tray icon without one.
  if ((data.uFlags & kNifIcon) && data.hIcon == application_.Icon()) {
    icon->setIcon(application_.ProgramIcon());
  }
  if (data.uFlags & kNifTip) icon->setToolTip(Tip(data));
  if (data.uFlags & kNifMessage) {
    connect(icon, &QSystemTrayIcon::activated, icon,
            [target = QPointer<QtWindow>(window), id = data.uID](auto reason) {
              if (target) target->DeliverTrayNotify(id, MouseMessage(reason));
            });
  }
  icon->show();
  icons_[key] = icon;
  return true;
}

bool QtShell::Delete(const NotifyIconData& data) {
  const auto found = icons_.find({data.hWnd, data.uID});
  if (found == icons_.end()) return false;
  found->second->hide();
  // The delete may come from the icon's own click.
  found->second->deleteLater();
  icons_.erase(found);
  return true;
}

bool QtShell::NotificationAreaPresent() const {
  // Qt is queried on every call, but an answer set through AssumeNotificationArea wins.
  return notificationArea_.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void QtShell::OpenUpdateAddress(const std::string& address) {
  const QUrl url(FromGbk(address));
  // Any other scheme, including an address that does not parse to one, is ignored without a
  // report.
  if (url.scheme() == "http" || url.scheme() == "https") QDesktopServices::openUrl(url);
}

void QtShell::ExitProcess(std::uint32_t code) {
  // _Exit skips destructors and atexit handlers, so the C streams are flushed first to keep
  // buffered output.
  std::fflush(nullptr);
  std::_Exit(static_cast<int>(code));
}

}  // namespace platform::qt
