/*
 * Checks the main window as the fixture starts it: the design's starting values and run state, and
 * the parent order of the design. It then covers how and when the cancel limit is read, a failure
 * during start-up, and the start button's checks and locking. The remaining tests cover the
 * period's 32-bit wrap, the help button, the error box for a failing handler, and closing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/sim/ProcessExited.h"
#include "showcase/FormDesign.h"
#include "tests/core/ShopCycle.h"
#include "text/Gbk.h"

namespace tests::core {
namespace {

using text::Utf16ToGbk;

class MainWindow : public ::testing::Test {
 protected:
  platform::sim::Edit& Box(const std::string& name) {
    return program.desktop.Find<platform::sim::Edit>(name);
  }
  platform::sim::Button& Button(const std::string& name) {
    return program.desktop.Find<platform::sim::Button>(name);
  }
  const std::vector<std::string>& Navigations() { return program.Browser().Navigations(); }

  ShopCycle program;
};

// The fixture has already started the program, so FormCreate has run before these checks.
TEST_F(MainWindow, StartsWithTheDesignValuesAndTheFirstRunState) {
  const showcase::RunState& run = program.form.run;
  EXPECT_TRUE(program.desktop.Find<platform::sim::Memo>("Memo1").Lines().empty());
  EXPECT_EQ(Box("Edit1").Text(), "1");
  EXPECT_EQ(Box("Edit2").Text(), "12");
  EXPECT_EQ(Box("Edit3").Text(), "30");
  EXPECT_EQ(Box("Edit5").Text(), "3");
  EXPECT_EQ(Box("Edit6").Text(), "41");
  EXPECT_EQ(Box("Edit4").Text(), "");
  EXPECT_FALSE(program.desktop.Find<platform::sim::CheckBox>("CheckBox2").Checked());
  EXPECT_TRUE(program.desktop.Find<platform::sim::CheckBox>("CheckBox2").Enabled());
  EXPECT_FALSE(program.desktop.Find<platform::sim::CheckBox>("CheckBox3").Enabled());
  EXPECT_FALSE(program.desktop.Find<platform::sim::CheckBox>("CheckBox4").Enabled());
  for (const char* name : {"Button1", "Button2", "Button3"}) EXPECT_TRUE(Button(name).Enabled());
  EXPECT_FALSE(program.CycleTimer().Enabled());

  EXPECT_FALSE(run.LoginPending);
  EXPECT_FALSE(run.RecommendedPagePending);
  EXPECT_FALSE(run.OnSalePagePending);
  EXPECT_TRUE(run.PageJumpPending);
  EXPECT_TRUE(run.FirstOnSalePage);
  EXPECT_EQ(run.CancelIndex, 0);
  EXPECT_EQ(run.CurrentPage, 0);
  EXPECT_EQ(run.ProgramVersion, "V1.01");
  // The limit 1×1440 + 12×60 + 30 = 2190 comes from the design values of Edit1 to Edit3, read at
  // start-up.
  EXPECT_EQ(run.CancelThreshold, 2190);

  // The notice and the home page were requested, and their pages changed nothing.
  EXPECT_EQ(program.desktop.Find<platform::sim::Browser>("WebBrowser5").Navigations(),
            std::vector<std::string>{"http://maker.test/ad/ad.html"});
  ASSERT_FALSE(Navigations().empty());
  // The working browser's first navigation is the maker's home page.
  EXPECT_EQ(Navigations().front(), "http://maker.test");
  EXPECT_TRUE(program.dialogs.Boxes().empty());
  EXPECT_EQ(program.directory.Read(), "") << "no log line before the first cycle";
}

// Each control with a parent must find that parent earlier in the design list.
TEST(MainWindowControls, EveryParentIsBuiltBeforeItsChildren) {
  const auto& controls = showcase::MainWindowControls();
  for (auto it = controls.begin(); it != controls.end(); ++it) {
    if (it->parent.empty()) continue;
    EXPECT_NE(std::find_if(controls.begin(), it,
                           [&](const platform::ControlDesign& c) { return c.name == it->parent; }),
              it)
        << it->name;
  }
}

// The limit is days×1440 + hours×60 + minutes. So 6/23/60 gives 8640 + 1380 + 60 = 10080, and
// $1/0x2/3 gives 1440 + 120 + 3 = 1563. Seven days, 24 hours, 61 minutes, a trailing blank and an
// empty box are refused, yet -1 days passes as -1440.
TEST_F(MainWindow, CancelLimitFollowsTheBoxesWithinTheirLimits) {
  struct Case {
    const char* days;
    const char* hours;
    const char* minutes;
    bool accepted;
    std::int32_t limit;
  };
  const Case cases[] = {
      {"1", "12", "30", true, 2190}, {"6", "23", "60", true, 10080}, {"7", "0", "0", false, 0},
      {"0", "24", "0", false, 0},    {"0", "0", "61", false, 0},     {"-1", "0", "0", true, -1440},
      {"1 ", "12", "30", false, 0},  {"1", "", "30", false, 0},      {"$1", "0x2", "3", true, 1563},
  };
  for (const Case& c : cases) {
    Box("Edit1").SetText(c.days);
    Box("Edit2").SetText(c.hours);
    Box("Edit3").SetText(c.minutes);
    // Preset to 99 so each case shows that the limit is written even on refusal, where it becomes
    // 0.
    program.form.run.CancelThreshold = 99;
    EXPECT_EQ(program.form.ReadCancelThreshold(), c.accepted) << c.days << "/" << c.hours;
    EXPECT_EQ(program.form.run.CancelThreshold, c.limit) << c.days << "/" << c.hours;
  }
}

TEST(StartUp, AFailedStepSkipsTheLaterOnesAndTheWindowIsStillCreated) {
  // The notice's navigation, step 11 of 13, is refused; the window is created all the same,
  // or the fixture's start-up would have thrown.
  ShopCycle program([](ShopCycle& cycle) {
    cycle.desktop.Find<platform::sim::Browser>("WebBrowser5")
        .Failures()
        .Fail(platform::sim::BrowserOperation::Navigate);
  });

  // The one box is the error box of the failing step. CheckBox4 being disabled shows that step 10
  // ran. The limit left at 0 and the home page never requested show that the later steps were
  // skipped.
  ASSERT_EQ(program.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(program.dialogs.Boxes()[0].kind, platform::sim::Dialogs::Box::Kind::Error);
  EXPECT_FALSE(program.desktop.Find<platform::sim::CheckBox>("CheckBox4").Enabled())
      << "step 10 ran";
  EXPECT_EQ(program.form.run.CancelThreshold, 0) << "the limit is not read";
  EXPECT_TRUE(program.Browser().Navigations().empty()) << "no home page";
}

TEST(StartUp, LimitTypedAfterStartUpIsNotTheOneCancelledAt) {
  // Either typed limit would change the outcome if it were read: 1 minute would cancel rows 1 and
  // 2, and 10080 would cancel neither. Only row 2, at 2190, goes, so the cycle uses the limit read
  // at start-up.
  const std::array<const char*, 3> typedLimits[] = {{"0", "0", "1"}, {"6", "23", "60"}};
  for (const auto& [days, hours, minutes] : typedLimits) {
    SCOPED_TRACE(std::string(days) + "/" + hours + "/" + minutes);
    ShopCycle program;
    program.shop.showcaseTotal = 3;
    program.shop.items = {Item(1, u"below", true, u"1天12时29分"),
                          Item(2, u"at", true, u"1天12时30分"), Item(3, u"plain")};
    program.desktop.Find<platform::sim::Edit>("Edit1").SetText(days);
    program.desktop.Find<platform::sim::Edit>("Edit2").SetText(hours);
    program.desktop.Find<platform::sim::Edit>("Edit3").SetText(minutes);

    program.RunCycle();

    ASSERT_EQ(program.Requests(sellercentre::ShopAction::Kind::Unrecommend).size(), 1u);
    EXPECT_EQ(program.Requests(sellercentre::ShopAction::Kind::Unrecommend)[0].requested,
              std::vector<std::int64_t>{2});
  }
}

TEST_F(MainWindow, RefusedStartChangesNothing) {
  struct Case {
    const char* pageBox;
    const char* periodBox;
    std::u16string box;
  };
  // The page box is checked first, so an empty page box gives its message even when the period is
  // empty too. A non-integer gives the conversion text in a message box, not in the error box.
  const Case cases[] = {
      {"", "3", u"请输入出售中宝贝的页码！"},
      {"", "", u"请输入出售中宝贝的页码！"},
      {"41", "", u"请输入推荐频率！"},
      {"abc", "3", u"'abc' is not a valid integer value"},
      {"  ", "3", u"'  ' is not a valid integer value"},
      {"41", "3x", u"'3x' is not a valid integer value"},
  };
  const std::size_t navigationsBefore = Navigations().size();
  for (const Case& c : cases) {
    // Clears the whileOpen hook so that showing a box runs no other events.
    program.dialogs.whileOpen = nullptr;
    const std::size_t boxesBefore = program.dialogs.Boxes().size();
    program.Press(c.pageBox, c.periodBox);
    ASSERT_EQ(program.dialogs.Boxes().size(), boxesBefore + 1) << c.pageBox << "/" << c.periodBox;
    const platform::sim::Dialogs::Box& shown = program.dialogs.Boxes().back();
    EXPECT_EQ(shown.text, Utf16ToGbk(c.box));
    EXPECT_EQ(shown.kind, platform::sim::Dialogs::Box::Kind::Message);
    EXPECT_EQ(shown.title, "showcase");
  }
  EXPECT_FALSE(program.form.run.LoginPending);
  EXPECT_EQ(Navigations().size(), navigationsBefore);
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
    EXPECT_TRUE(Box(name).Enabled()) << name;
  }
  EXPECT_TRUE(program.desktop.Find<platform::sim::CheckBox>("CheckBox2").Enabled());
  EXPECT_TRUE(Button("Button1").Enabled());
  EXPECT_EQ(program.CycleTimer().Interval(), 1000) << "the timer keeps its period";
}

TEST_F(MainWindow, StartLocksTheSettingsAndGoesToTheLoginTarget) {
  program.shop.loggedIn = false;
  // Page box 7 becomes StartPage, and the period of 3 minutes becomes 3 × 60000 = 180000 ms.
  program.Press("7", "3");
  EXPECT_TRUE(program.form.run.LoginPending);
  EXPECT_EQ(program.form.run.StartPage, 7);
  EXPECT_EQ(Navigations().back(), "http://login.test/seller_admin.htm");
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
    EXPECT_FALSE(Box(name).Enabled()) << name;
  }
  EXPECT_FALSE(program.desktop.Find<platform::sim::CheckBox>("CheckBox2").Enabled());
  EXPECT_FALSE(Button("Button1").Enabled());
  EXPECT_EQ(program.CycleTimer().Interval(), 180000);
  EXPECT_FALSE(program.CycleTimer().Enabled()) << "the timer waits for the login";
  EXPECT_TRUE(program.dialogs.Boxes().empty());
}

TEST_F(MainWindow, PeriodIsAThirtyTwoBitProductOfMinutes) {
  // 35792 × 60000 = 2147520000, and subtracting 2^32 = 4294967296 gives -2147447296.
  program.Press("41", "35792");  // 35792 × 60000 passes 2147483647 and wraps
  EXPECT_EQ(program.CycleTimer().Interval(), -2147447296);
}

TEST_F(MainWindow, HelpButtonDoesNothing) {
  const std::size_t navigationsBefore = Navigations().size();
  Button("Button2").Click();
  EXPECT_TRUE(program.dialogs.Boxes().empty());
  EXPECT_EQ(Navigations().size(), navigationsBefore);
  EXPECT_FALSE(program.form.run.LoginPending);
}

TEST_F(MainWindow, FailureOfAHandlerIsShownInTheErrorBoxAndTheProgramGoesOn) {
  program.Browser().Failures().Fail(platform::sim::BrowserOperation::Navigate);
  program.Press("41", "3");
  ASSERT_EQ(program.dialogs.Boxes().size(), 1u);
  const platform::sim::Dialogs::Box& shown = program.dialogs.Boxes().front();
  EXPECT_EQ(shown.kind, platform::sim::Dialogs::Box::Kind::Error);
  EXPECT_EQ(shown.title, "showcase");
  ASSERT_FALSE(shown.text.empty());
  EXPECT_EQ(shown.text.back(), '.') << "the error box ends its text with a full stop";
  // The handler ended at the navigation: the login is awaited, nothing is locked yet.
  EXPECT_TRUE(program.form.run.LoginPending);
  EXPECT_TRUE(Button("Button1").Enabled());

  // With the failure cleared, the same press works, so a failed handler leaves the dispatcher
  // usable.
  program.Browser().Failures().Clear();
  program.Press("41", "3");
  EXPECT_FALSE(Button("Button1").Enabled()) << "the next event runs as usual";
}

TEST_F(MainWindow, ClosingEndsTheProcessWithCodeZero) {
  program.RunCycle();
  // FormClose ends the process, which the simulation shows as ProcessExited thrown out of the
  // close, and the shell records exit code 0.
  EXPECT_THROW(program.desktop.MainWindow().DeliverClose(), platform::sim::ProcessExited);
  EXPECT_EQ(program.shell.ExitCode(), 0u);
  EXPECT_TRUE(program.shell.NotifyCalls().empty()) << "no icon is removed, nothing else runs";
}

}  // namespace
}  // namespace tests::core
