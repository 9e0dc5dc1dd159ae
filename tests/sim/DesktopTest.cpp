/*
 * Checks the simulated desktop: controls created from designs, found by name and type, a user's
 * clicks on buttons, and window messages routed to their handlers. The fixture builds the desktop
 * over a virtual-time loop, a fixed site and a URL cache. The loop is never advanced, so every
 * handler seen here runs during the call that triggers it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Shell.h"
#include "platform/sim/Desktop.h"
#include "platform/sim/FixedSite.h"
#include "tests/sim/Designs.h"

namespace {

using platform::ControlKind;
using tests::sim::DesignOf;

// `loop`, `site` and `cache` come before `desktop` so they exist when its constructor receives
// them.
class SimDesktop : public testing::Test {
 protected:
  SimDesktop() : desktop(loop, site, cache) {}

  platform::sim::Loop loop;
  platform::sim::FixedSite site;
  platform::sim::UrlCache cache;
  platform::sim::Desktop desktop;
};

// GroupBox3 is created first because the later controls name it as their parent.
TEST_F(SimDesktop, ControlsStartFromTheirDesignAndAreFoundByNameAndKind) {
  desktop.CreatePassive(DesignOf("GroupBox3", ControlKind::GroupBox, "", "设置"));
  desktop.CreateEdit(DesignOf("Edit1", ControlKind::Edit, "GroupBox3", "1"));
  desktop.CreateMemo(DesignOf("Memo1", ControlKind::Memo, "GroupBox3", "Memo1"));
  desktop.CreateMemo(DesignOf("Memo2", ControlKind::Memo, "GroupBox3", ""));
  desktop.CreateCheckBox(DesignOf("CheckBox2", ControlKind::CheckBox, "GroupBox3"));
  desktop.CreateTimer(DesignOf("Timer1", ControlKind::Timer));

  // Initial state comes from the design: an edit's caption becomes its text, a memo's caption
  // becomes one line or no lines when empty, a check box starts unchecked, an edit starts enabled
  // and a timer disabled.
  EXPECT_EQ(desktop.Find<platform::sim::Edit>("Edit1").Text(), "1");
  EXPECT_EQ(desktop.Find<platform::sim::Memo>("Memo1").Lines(), std::vector<std::string>{"Memo1"});
  EXPECT_TRUE(desktop.Find<platform::sim::Memo>("Memo2").Lines().empty());
  EXPECT_FALSE(desktop.Find<platform::sim::CheckBox>("CheckBox2").Checked());
  EXPECT_EQ(desktop.Find<platform::sim::Control>("GroupBox3").Design().caption, "设置");
  EXPECT_TRUE(desktop.Find<platform::Control>("Edit1").Enabled());
  EXPECT_FALSE(desktop.Find<platform::sim::Timer>("Timer1").Enabled());

  // Memo1 exists, but it is not an Edit.
  EXPECT_THROW(desktop.Find<platform::sim::Edit>("Memo1"), std::logic_error) << "wrong kind";
  EXPECT_THROW(desktop.Find<platform::sim::Edit>("Edit9"), std::logic_error) << "no such name";
}

// The first creation fails only because Panel1 does not exist yet; after Panel1 is created, a
// second control with the same name is refused.
TEST_F(SimDesktop, RefusesAControlBeforeItsParentAndASecondOfOneName) {
  EXPECT_THROW(desktop.CreateEdit(DesignOf("Edit5", ControlKind::Edit, "Panel1")),
               std::logic_error);
  desktop.CreatePassive(DesignOf("Panel1", ControlKind::Panel));
  EXPECT_THROW(desktop.CreatePassive(DesignOf("Panel1", ControlKind::Panel)), std::logic_error);
}

TEST_F(SimDesktop, AUsersClickReachesOnlyAnEnabledButton) {
  platform::sim::Button& button = desktop.CreateButton(DesignOf("Button1", ControlKind::Button));
  int clicks = 0;
  button.SetOnClick([&] { ++clicks; }, platform::Delivery::InTurn);
  // `Click` reports whether the click was delivered; a disabled button returns false and its
  // handler does not run, so the count stays at 1.
  EXPECT_TRUE(button.Click());
  button.SetEnabled(false);
  EXPECT_FALSE(button.Click());
  EXPECT_EQ(clicks, 1);
}

TEST_F(SimDesktop, WindowMessagesGoThroughTheirHandlers) {
  platform::sim::Window& window = desktop.CreateWindow({});
  EXPECT_FALSE(window.Visible()) << "hidden until the loop shows it";
  std::vector<std::string> seen;
  window.SetOnClose([&] { seen.push_back("close"); });
  window.SetOnDestroy([&] { seen.push_back("destroy"); });
  window.SetOnTrayNotify(
      [&](std::uintptr_t, std::intptr_t lParam) {
        seen.push_back("tray " + std::to_string(lParam));
      },
      platform::Delivery::InTurn);

  window.SendSysCommand(platform::kScMinimize, 0);  // no handler yet: the default course
  // The handler passes every command except minimise on to the default course, with 7 as its
  // second argument.
  window.SetOnSysCommand(
      [&](std::uint32_t command, std::intptr_t) {
        seen.push_back("sys " + std::to_string(command));
        if (command != platform::kScMinimize) window.DefaultSysCommand(command, 7);
      },
      platform::Delivery::InTurn);
  // Minimise is only logged. Close is logged and then forwarded, and the default close fires the
  // close handler, so "close" follows it.
  window.SendSysCommand(platform::kScMinimize, 0);
  window.SendSysCommand(platform::kScClose, 0);
  window.DeliverTrayNotify(0, platform::kWmLButtonDown);
  window.DeliverDestroy();

  // The numbers are the minimise command, the close command and the tray message sent above,
  // printed as integers in order.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"sys 61472", "sys 61536", "close", "tray 513", "destroy"}));
  // The unhandled minimise was recorded with its own 0; close was recorded with the handler's 7.
  EXPECT_EQ(window.DefaultSysCommands(), (std::vector<platform::sim::Window::SysCommand>{
                                             {platform::kScMinimize, 0}, {platform::kScClose, 7}}));
  EXPECT_EQ(window.Handle(), platform::sim::Desktop::kWindowHandle);
}

}  // namespace
