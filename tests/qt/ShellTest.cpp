/*
 * Tests the shell of QtServices: adding and deleting tray icons from NotifyIcon records, reporting
 * icon activations to the record's window, and opening update addresses. The fixture builds the
 * services on a temporary cache directory, assumes a notification area, and makes one window whose
 * tray callback appends each note to a list.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include "platform/qt/QtServices.h"

namespace tests::qt {
namespace {

using platform::NotifyIconData;
using platform::NotifyIconMessage;

// Receives the addresses the shell opens, instead of the desktop's browser.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> opened;
 public slots:
  // Must be a slot, hence Q_OBJECT and the moc include at the end, because QDesktopServices calls
  // the handler by its method name.
  void Open(const QUrl& url) { opened.push_back(url); }
};

class ShellTest : public testing::Test {
 protected:
  // cacheDirectory is declared before services, so its path exists when services is built from it.
  ShellTest() : services(cacheDirectory.path()) {
    services.shell.AssumeNotificationArea(true);
    window = &services.desktop.CreateWindow(platform::WindowDesign{"caption", 0, 0, 100, 100});
    // AtOnce makes each activation add its note during the emit, so the checks may follow it
    // directly.
    window->SetOnTrayNotify(
        [this](std::uintptr_t wParam, std::intptr_t lParam) { notes.emplace_back(wParam, lParam); },
        platform::Delivery::AtOnce);
  }

  NotifyIconData Record(std::uint32_t id, const std::string& tip = "") {
    NotifyIconData data;
    data.cbSize = 88;
    data.hWnd = window->Handle();
    data.uID = id;
    data.uFlags = platform::kNifMessage | platform::kNifIcon | platform::kNifTip;
    data.uCallbackMessage = 0x4C8;
    data.hIcon = services.application.Icon();
    std::copy(tip.begin(), tip.end(), data.szTip.begin());
    return data;
  }

  // Flushing deferred deletes first drops any icon only scheduled for deletion; any count other
  // than one gives null.
  QSystemTrayIcon* OnlyIcon() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto icons = services.shell.findChildren<QSystemTrayIcon*>();
    return icons.size() == 1 ? icons.front() : nullptr;
  }

  QTemporaryDir cacheDirectory;
  platform::qt::QtServices services;
  platform::Window* window = nullptr;
  std::vector<std::pair<std::uintptr_t, std::intptr_t>> notes;
};

TEST_F(ShellTest, AnIconShowsItsGbkTipAndReportsClicksAsMouseMessages) {
  ASSERT_TRUE(services.shell.NotifyIcon(NotifyIconMessage::Add, Record(3, "\xB9\xD2\xBB\xFA tip")));
  QSystemTrayIcon* icon = OnlyIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->toolTip(), QString::fromUtf8("挂机 tip"));

  // Each reason gives one note with the icon id 3 as wParam and its own lParam, in the order
  // emitted.
  for (const auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick,
                            QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick}) {
    emit icon->activated(reason);
  }
  EXPECT_EQ(notes, (std::vector<std::pair<std::uintptr_t, std::intptr_t>>{
                       {3, 0x201}, {3, 0x203}, {3, 0x204}, {3, 0x207}}));
}

TEST_F(ShellTest, AnIconIsAddedOnceAndDeletedOnce) {
  EXPECT_TRUE(services.shell.NotifyIcon(NotifyIconMessage::Add, Record(0)));
  // A second Add with the same id fails, and so does a second Delete below.
  EXPECT_FALSE(services.shell.NotifyIcon(NotifyIconMessage::Add, Record(0)));
  EXPECT_NE(OnlyIcon(), nullptr);

  EXPECT_TRUE(services.shell.NotifyIcon(NotifyIconMessage::Delete, Record(0)));
  EXPECT_FALSE(services.shell.NotifyIcon(NotifyIconMessage::Delete, Record(0)));
  EXPECT_EQ(OnlyIcon(), nullptr);
}

TEST_F(ShellTest, AnIconNeedsAWindowAndANotificationArea) {
  NotifyIconData data = Record(0);
  // A zero window handle alone makes Add fail.
  data.hWnd = 0;
  EXPECT_FALSE(services.shell.NotifyIcon(NotifyIconMessage::Add, data));

  services.shell.AssumeNotificationArea(false);
  EXPECT_FALSE(services.shell.NotifyIcon(NotifyIconMessage::Add, Record(0)));
  EXPECT_EQ(OnlyIcon(), nullptr);
}

TEST_F(ShellTest, OnlyAWebAddressIsOpened) {
  UrlRecorder recorder;
  // File is routed to the recorder too, so a refused address would show if it were opened.
  for (const char* scheme : {"http", "https", "file"}) {
    QDesktopServices::setUrlHandler(scheme, &recorder, "Open");
  }
  services.shell.OpenUpdateAddress("http://127.0.0.1:8808/data/Quorvane.rar");
  services.shell.OpenUpdateAddress("file:///etc/passwd");
  for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);

  EXPECT_EQ(recorder.opened, std::vector<QUrl>{QUrl("http://127.0.0.1:8808/data/Quorvane.rar")});
}

}  // namespace
}  // namespace tests::qt

#include "ShellTest.moc"
