/*
 * Tests the main window's tray behaviour through the simulated shell. A minimise command, or a
 * click on Button3, adds a notification icon and hides the window. A left press on the icon
 * deletes the icon and shows the window, and destroying the window deletes the icon. Each test
 * gets a fresh ShopCycle: its shell records every notify-icon call with its record, and its window
 * records the system commands passed to default handling. When the shell refuses the icon to a
 * shown window, minimising goes the default way and cycles still run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/sim/ProcessExited.h"
#include "tests/core/ShopCycle.h"

namespace tests::core {
namespace {

using platform::kScClose;
using platform::kScMinimize;
using platform::kScMove;

using Message = platform::NotifyIconMessage;

class Tray : public ::testing::Test {
 protected:
  platform::sim::Window& Window() { return program.desktop.MainWindow(); }
  const std::vector<platform::sim::Shell::NotifyCall>& Calls() {
    return program.shell.NotifyCalls();
  }

  // Add and delete must name the same icon through these fields: the record size, the main
  // window's handle and icon id 0.
  void ExpectNamesTheIcon(const platform::NotifyIconData& record) {
    EXPECT_EQ(record.cbSize, 88u);
    EXPECT_EQ(record.hWnd, Window().Handle());
    EXPECT_EQ(record.uID, 0u);
  }

  ShopCycle program;
};

TEST_F(Tray, MinimiseAddsTheIconAndHidesTheWindow) {
  Window().Show();
  Window().SendSysCommand(kScMinimize, 0);
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].message, Message::Add);
  const platform::NotifyIconData& record = Calls()[0].data;
  ExpectNamesTheIcon(record);
  EXPECT_EQ(record.uFlags, 7u);
  EXPECT_EQ(record.uCallbackMessage, 0x4C8u);
  EXPECT_EQ(record.hIcon, program.application.Icon());
  std::array<char, 64> tip{};
  std::memcpy(tip.data(), "QuorvaneV1.01", 13);
  // All 64 bytes are compared, so everything after the text must be zero.
  EXPECT_EQ(record.szTip, tip) << "the tip, NUL-filled to 64 bytes";
  EXPECT_FALSE(Window().Visible());
  // An empty list shows the minimise was handled here and never passed on, so the window is
  // hidden, not minimised.
  EXPECT_TRUE(Window().DefaultSysCommands().empty()) << "never minimised";

  // A second minimise adds again and leaves the window hidden.
  Window().SendSysCommand(kScMinimize, 0);
  // The add is sent again even while an icon exists; no state suppresses it.
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[1].message, Message::Add);
  EXPECT_FALSE(Window().Visible());
}

TEST_F(Tray, HideButtonHidesExactlyAsTheMinimiseCommand) {
  Window().Show();
  program.desktop.Find<platform::sim::Button>("Button3").Click();
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].message, Message::Add);
  EXPECT_FALSE(Window().Visible());
  EXPECT_FALSE(program.form.run.LoginPending) << "starts nothing else";
}

TEST_F(Tray, OnlyALeftPressRestores) {
  Window().SendSysCommand(kScMinimize, 0);
  // Each of these other mouse messages is ignored: no call is recorded and the window stays
  // hidden.
  for (const std::intptr_t other : {0x200, 0x202, 0x203, 0x204, 0x205, 0x207}) {
    Window().DeliverTrayNotify(0, other);
  }
  EXPECT_EQ(Calls().size(), 1u);
  EXPECT_FALSE(Window().Visible());

  Window().DeliverTrayNotify(0, platform::kWmLButtonDown);
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[1].message, Message::Delete);
  ExpectNamesTheIcon(Calls()[1].data);
  EXPECT_TRUE(Window().Visible());
}

TEST_F(Tray, PressWhileShownDeletesTheAbsentIconAndStaysShown) {
  Window().Show();
  // A press while the window is shown still sends a delete, for an icon that was never added, and
  // the window stays shown.
  Window().DeliverTrayNotify(0, platform::kWmLButtonDown);
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].message, Message::Delete);
  EXPECT_TRUE(Window().Visible());
}

TEST_F(Tray, WithoutANotificationAreaTheWindowIsMinimisedTheOrdinaryWay) {
  program.shop.items = {Item(1, u"宝贝 一"), Item(2, u"宝贝 二", true, u"1天12时30分")};
  program.shop.showcaseTotal = 1;
  program.shell.RefuseNotifyIcon(true);
  Window().Show();
  const std::function<void()> minimises[] = {
      [&] { Window().SendSysCommand(kScMinimize, 0); },
      [&] { program.desktop.Find<platform::sim::Button>("Button3").Click(); },
  };
  // Both routes to minimising run in turn, so the fallback of each one is checked.
  for (const auto& minimise : minimises) minimise();

  EXPECT_TRUE(Window().Visible()) << "the taskbar can still bring it back";
  EXPECT_EQ(Window().DefaultSysCommands(),
            (std::vector<platform::sim::Window::SysCommand>{{kScMinimize, 0}, {kScMinimize, 0}}));
  program.RunCycle();
  EXPECT_EQ(program.LogFile().front(), u"：用户登录成功！") << "cycles go on";
}

// The first minimise hid the window with its icon. The refused second add changes nothing: the
// window stays hidden and nothing goes to default handling.
TEST_F(Tray, ARefusedAddWhileHiddenLeavesTheWindowWithTheIconItHas) {
  Window().SendSysCommand(kScMinimize, 0);
  program.shell.RefuseNotifyIcon(true);
  Window().SendSysCommand(kScMinimize, 0);
  EXPECT_FALSE(Window().Visible());
  EXPECT_TRUE(Window().DefaultSysCommands().empty());
}

TEST_F(Tray, OtherCommandsTakeTheDefaultCourse) {
  Window().SendSysCommand(kScMove, 7);
  ASSERT_EQ(Window().DefaultSysCommands().size(), 1u);
  EXPECT_EQ(Window().DefaultSysCommands()[0], (platform::sim::Window::SysCommand{kScMove, 7}));
  EXPECT_TRUE(Calls().empty());

  // Close takes the default course as well, which in the simulation ends the process; this
  // surfaces as ProcessExited with exit code 0.
  EXPECT_THROW(Window().SendSysCommand(kScClose, 0), platform::sim::ProcessExited);
  EXPECT_EQ(program.shell.ExitCode(), 0u) << "the close command ends the process";
}

TEST_F(Tray, CyclesGoOnWhileHidden) {
  program.shop.items = {Item(1, u"宝贝 一"), Item(2, u"宝贝 二", true, u"1天12时30分")};
  program.shop.showcaseTotal = 1;
  Window().SendSysCommand(kScMinimize, 0);
  program.RunCycle();
  EXPECT_FALSE(Window().Visible());
  EXPECT_FALSE(program.LogFile().empty());
  EXPECT_EQ(program.LogFile().front(), u"：用户登录成功！");

  const std::size_t logLines = program.LogFile().size();
  // 180000 ms is three minutes, the period the default Press enters, so exactly one more tick
  // comes.
  program.loop.AdvanceBy(180000);  // the next tick starts a cycle behind the hidden window
  program.Settle();
  // log.txt keeps the first cycle's lines and gains the second cycle's.
  EXPECT_GT(program.LogFile().size(), logLines);
  EXPECT_EQ(program.Pane().front(), u"：用户登录成功！") << "the pane holds the latest cycle";

  Window().DeliverTrayNotify(0, platform::kWmLButtonDown);
  EXPECT_TRUE(Window().Visible());
}

TEST_F(Tray, DestroyWhileHiddenDeletesTheIcon) {
  Window().SendSysCommand(kScMinimize, 0);
  // Destroying a hidden window removes its icon with a delete naming the same icon.
  Window().DeliverDestroy();
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[1].message, Message::Delete);
  ExpectNamesTheIcon(Calls()[1].data);
}

}  // namespace
}  // namespace tests::core
