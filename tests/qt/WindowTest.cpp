/*
 * Checks how QtWindow routes system commands, closes, tray notifications and its destruction to
 * the handlers set on it. The fixture builds a shown window whose system-command handler only
 * records each command and lParam, delivered at once, and whose close handler counts calls. So a
 * command reaches the window's own behaviour only when a handler passes it to DefaultSysCommand.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <utility>
#include <vector>

#include "platform/Shell.h"
#include "platform/qt/EventGate.h"
#include "platform/qt/QtWindow.h"

namespace tests::qt {
namespace {

using platform::qt::QtWindow;

class WindowTest : public testing::Test {
 protected:
  // The gate is declared before the window, so it is built first and outlives the window that
  // takes it.
  WindowTest() : window(platform::WindowDesign{"caption", 10, 20, 300, 200}, gate) {
    window.SetOnSysCommand([this](std::uint32_t command,
                                  std::intptr_t lParam) { commands.emplace_back(command, lParam); },
                           platform::Delivery::AtOnce);
    window.SetOnClose([this] { ++closes; });
    window.Show();
  }

  // Sets the minimised state through Qt, as the title bar's button would, rather than through
  // SendSysCommand.
  void MinimiseFromTitleBar() { window.setWindowState(window.windowState() | Qt::WindowMinimized); }

  platform::qt::EventGate gate;
  QtWindow window;
  std::vector<std::pair<std::uint32_t, std::intptr_t>> commands;
  int closes = 0;
};

TEST_F(WindowTest, MinimisingAsksTheHandlerAndLeavesTheWindowAsItWasWhenTheHandlerDoesNothing) {
  MinimiseFromTitleBar();

  EXPECT_EQ(commands,
            (std::vector<std::pair<std::uint32_t, std::intptr_t>>{{platform::kScMinimize, 0}}));
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.Visible());
}

TEST_F(WindowTest, AMinimiseThatTheHandlerPassesOnMinimises) {
  window.SetOnSysCommand(
      [this](std::uint32_t command, std::intptr_t lParam) {
        window.DefaultSysCommand(command, lParam);
      },
      platform::Delivery::AtOnce);
  MinimiseFromTitleBar();
  EXPECT_TRUE(window.isMinimized());

  // Showing a minimised window restores it.
  window.Show();
  EXPECT_FALSE(window.isMinimized());
}

TEST_F(WindowTest, SentCommandsReachTheHandlerBeforeTheSendReturns) {
  window.SendSysCommand(platform::kScMinimize, 7);
  window.SendSysCommand(platform::kScClose, 0);
  EXPECT_EQ(commands, (std::vector<std::pair<std::uint32_t, std::intptr_t>>{
                          {platform::kScMinimize, 7}, {platform::kScClose, 0}}));
  // The close command only reached the recording handler, which never passes it on, so the close
  // handler did not run.
  EXPECT_EQ(closes, 0);
}

TEST_F(WindowTest, ClosingRunsTheCloseHandler) {
  window.close();
  EXPECT_EQ(closes, 1);
  window.Show();
  // A close passed to the default handling runs the same close handler as the window's own close.
  window.DefaultSysCommand(platform::kScClose, 0);
  EXPECT_EQ(closes, 2);
}

TEST_F(WindowTest, TheTrayNotificationGoesToItsHandler) {
  std::vector<std::pair<std::uintptr_t, std::intptr_t>> notes;
  window.SetOnTrayNotify(
      [&](std::uintptr_t wParam, std::intptr_t lParam) { notes.emplace_back(wParam, lParam); },
      platform::Delivery::AtOnce);
  window.DeliverTrayNotify(0, platform::kWmLButtonDown);
  EXPECT_EQ(notes,
            (std::vector<std::pair<std::uintptr_t, std::intptr_t>>{{0, platform::kWmLButtonDown}}));
}

// Ending the application's loop also ends QtWebKit's timers for the rest of the process (its
// shared timer goes with aboutToQuit): no test with a page's timers or scheduled navigations may
// run after this one in the same process.
TEST_F(WindowTest, TheLoopEndingWithoutACloseIsTheWindowsDestruction) {
  int destroys = 0;
  window.SetOnDestroy([&] { ++destroys; });
  // The zero-delay quit is queued before exec, so the loop starts and ends at once, and the
  // destroy handler has run by the time exec returns, with no close.
  QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
  QCoreApplication::exec();
  EXPECT_EQ(destroys, 1);
  EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace tests::qt
