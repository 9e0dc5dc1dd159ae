// The real window on a real X11 desktop: a window manager iconifies it, a notification area
// takes its icon, and the user's clicks and keys come through the X server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/desktop/X11Desktop.h"
#include "tests/desktop/X11Tools.h"
#include "tests/e2e/Cycle.h"
#include "tests/e2e/FlakyLink.h"
#include "tests/e2e/RealWindow.h"
#include "tests/support/ServerProcess.h"

namespace tests::desktop {
namespace {

using tests::e2e::RealWindow;
using tests::support::ServerProcess;

testing::Environment* const kDesktop = testing::AddGlobalTestEnvironment(new X11Desktop);

// Long enough for the X server, the window manager and the checks' tools, far shorter than the
// slow answer.
constexpr int kAtOnceMilliseconds = 1500;
const std::string kCancelPost = "POST /auction/goods/goods_recommend_item.htm HTTP/1.1";

class TrayDesktopTest : public testing::Test {
 protected:
  explicit TrayDesktopTest(const std::vector<std::string>& site = {})
      : server(tests::e2e::With(site, {"--page-host", link.Host()})),
        window(Connected(server), link.Host()) {}

  const ServerProcess& Connected(const ServerProcess& site) {
    link.Connect(site.Port());
    return site;
  }

  QWidget& Window() const {
    return *window.qt.desktop.WindowByHandle(window.form.window->Handle());
  }
  WId Id() const { return Window().winId(); }

  std::vector<QSystemTrayIcon*> Icons() const {
    const auto icons = window.qt.shell.findChildren<QSystemTrayIcon*>();
    std::vector<QSystemTrayIcon*> shown;
    for (QSystemTrayIcon* icon : icons) {
      if (icon->isVisible()) shown.push_back(icon);
    }
    return shown;
  }

  // The window's background, not the black of a client that nobody paints.
  bool Painted() const {
    const QRect client = Window().geometry();
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, client.x(), client.y(), client.width(), client.height())
                            .toImage();
    int black = 0;
    for (int y = 0; y < shot.height(); y += 8) {
      for (int x = 0; x < shot.width(); x += 8) black += shot.pixel(x, y) == qRgb(0, 0, 0);
    }
    return black * 64 < shot.width() * shot.height() / 2;
  }

  void WaitForWindow() {
    ASSERT_TRUE(RealWindow::RunUntil([&] { return ShownNormalAndActive(); }, 10000)) << Seen();
  }

  // No frame and no entry in the window manager's list: withdrawn, behind the icon.
  bool Hidden() const {
    return !Viewable(Id()) && WindowManagerState(Id()).isEmpty() && !Listed(Id()) &&
           Icons().size() == 1 && IconPlaced();
  }
  // The notification area, at the screen's bottom edge, has taken the icon in.
  bool IconPlaced() const { return Icons()[0]->geometry().y() > 0; }
  bool ShownNormalAndActive() const {
    return Viewable(Id()) && WindowManagerState(Id()) == "Normal" && ActiveWindow() == Id() &&
           Window().isActiveWindow() && !Window().isMinimized() && Icons().empty() && Painted();
  }
  // Minimised the ordinary way: on the window manager's list, no icon.
  bool Minimised() const {
    return !Viewable(Id()) && WindowManagerState(Id()) == "Iconic" && Listed(Id()) &&
           Icons().empty();
  }

  // What the desktop says of the window, for a failure's message.
  std::string Seen() const {
    return "viewable " + std::to_string(Viewable(Id())) + ", state '" +
           WindowManagerState(Id()).toStdString() + "', listed " + std::to_string(Listed(Id())) +
           ", active " + std::to_string(ActiveWindow() == Id()) + "/" +
           std::to_string(Window().isActiveWindow()) + ", minimised " +
           std::to_string(Window().isMinimized()) + ", icons " + std::to_string(Icons().size()) +
           ", painted " + std::to_string(Painted());
  }

  QPoint CentreOf(const QWidget& widget) const {
    return widget.mapToGlobal(widget.rect().center());
  }
  void PressStart() { LeftClickAt(CentreOf(*window.qt.desktop.Widget("Button3"))); }
  void ClickIcon() { LeftClickAt(Icons().at(0)->geometry().center()); }

  // Each way of hiding, as the user takes it.
  std::vector<std::pair<const char*, std::function<void()>>> WaysOfHiding() {
    return {
        {"the title bar's minimise", [this] { Minimise(Id()); }},
        {"开始挂机", [this] { PressStart(); }},
        {"the keyboard on 开始挂机",
         [this] {
           window.qt.desktop.Widget("Button3")->setFocus();
           PressKey("space");
         }},
    };
  }

  tests::e2e::FlakyLink link;
  ServerProcess server;
  RealWindow window;
};

TEST_F(TrayDesktopTest, EveryWayOfHidingLeavesOnlyTheIconWhichBringsTheWindowBack) {
  X11Desktop::StartTray();
  WaitForWindow();
  for (const auto& [way, hide] : WaysOfHiding()) {
    for (int round = 1; round <= 2; ++round) {
      hide();
      ASSERT_TRUE(RealWindow::RunUntil([&] { return Hidden(); }, 5000))
          << way << " " << round << ": " << Seen();
      ClickIcon();
      ASSERT_TRUE(RealWindow::RunUntil([&] { return ShownNormalAndActive(); }, 5000))
          << way << " " << round << ": " << Seen();
    }
  }
}

// Without a notification area every way of hiding minimises the ordinary way; once one starts,
// the icon brings the window back in its normal state all the same.
TEST_F(TrayDesktopTest, WithoutANotificationAreaHidingMinimisesAndTheIconLaterRestoresNormally) {
  WaitForWindow();
  for (const auto& [way, hide] : WaysOfHiding()) {
    hide();
    ASSERT_TRUE(RealWindow::RunUntil([&] { return Minimised(); }, 5000)) << way << ": " << Seen();
    Activate(Id());
    ASSERT_TRUE(RealWindow::RunUntil([&] { return ShownNormalAndActive(); }, 5000))
        << way << ": " << Seen();
  }

  X11Desktop::StartTray();
  PressStart();
  ASSERT_TRUE(RealWindow::RunUntil([&] { return Hidden(); }, 5000)) << Seen();
  ClickIcon();
  EXPECT_TRUE(RealWindow::RunUntil([&] { return ShownNormalAndActive(); }, 5000)) << Seen();
}

// The seller centre answers the cancel pass's post only after 5 s.
class SlowPostDesktopTest : public TrayDesktopTest {
 protected:
  SlowPostDesktopTest()
      : TrayDesktopTest(
            {"--promoted", "1,2", "--remaining", "1=6天0时0分", "--post-delay", "5000"}) {}
};

// Hiding and restoring touch nothing of the run state: they need not wait for the answer.
TEST_F(SlowPostDesktopTest, HidingAndRestoringDoNotWaitForAPageActionsAnswer) {
  X11Desktop::StartTray();
  WaitForWindow();
  tests::e2e::StartCycle(window);
  const auto posting = [&] {
    const std::vector<std::string> requests = link.Requests();
    return std::ranges::find(requests, kCancelPost) != requests.end();
  };
  ASSERT_TRUE(RealWindow::RunUntil(posting, 60000)) << "no cancel post";
  // The test's own steps run from a timer, which fires inside the program's wait as well.
  const std::vector<std::pair<std::function<void()>, std::function<bool()>>> steps = {
      {[this] { PressStart(); }, [this] { return Hidden(); }},
      {[this] { ClickIcon(); }, [this] { return ShownNormalAndActive(); }},
  };
  std::vector<qint64> took;
  QElapsedTimer clock;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (took.size() == steps.size()) return;
    if (!clock.isValid()) {
      steps[took.size()].first();
      clock.start();
    } else if (steps[took.size()].second()) {
      took.push_back(clock.elapsed());
      clock.invalidate();
    }
  });
  poll.start(20);
  ASSERT_TRUE(RealWindow::RunUntil([&] { return took.size() == steps.size(); })) << Seen();

  EXPECT_LT(took[0], kAtOnceMilliseconds) << "hidden";
  EXPECT_LT(took[1], kAtOnceMilliseconds) << "shown";
  RecordProperty("hidden_after_ms", std::to_string(took[0]));
  RecordProperty("shown_after_ms", std::to_string(took[1]));
}

}  // namespace
}  // namespace tests::desktop
