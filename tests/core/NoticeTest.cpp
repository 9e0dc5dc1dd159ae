/*
 * Tests the handler that runs when the notice panel "WebBrowser5" finishes a download. The handler
 * saves the panel's source and looks for a url2 value to send the working browser to. It also
 * looks for an edition3 value, and only the exact text V1.01 passes that check. Each test writes
 * the source into the panel's current page, fires download-complete through the Notice fixture,
 * and checks the working browser's navigations, dialog boxes, addresses opened through the shell
 * and how many of the three buttons stay enabled. A failed check shows one message box, opens the
 * update address and disables all three buttons.
 */
#include <gtest/gtest.h>

#include "tests/core/ShopCycle.h"
#include "text/Gbk.h"

namespace tests::core {
namespace {

// The text of the one message box that every failed edition check is expected to show.
const std::u16string kNewEdition = u"检测到新版本，请下载新版本后使用!";
// The address the shell is expected to open after each failed edition check.
const std::string kUpdateAddress = "http://maker.test/data/Quorvane.rar";

// How many of "登陆淘宝", "帮助" and "开始挂机" are enabled.
int EnabledButtons(const ShopCycle& program) {
  // Ranges from 0 to 3; the tests compare it with 3 (nothing locked) or 0 (locked).
  int enabled = 0;
  for (const char* name : {"Button1", "Button2", "Button3"}) {
    enabled += program.desktop.Find<platform::sim::Button>(name).Enabled() ? 1 : 0;
  }
  return enabled;
}

// The notice panel over a notice whose source the test writes byte for byte.
class Notice : public ::testing::Test {
 protected:
  platform::sim::Browser& Panel() {
    return program.desktop.Find<platform::sim::Browser>("WebBrowser5");
  }
  const std::vector<std::string>& WorkingNavigations() { return program.Browser().Navigations(); }

  // A completed download of the panel whose document saves as source.
  void Download(const std::string& source) {
    // The handler reads the source from the panel's current page, so it must be set before the
    // event fires; a second call replaces it and fires again on the same program.
    Panel().CurrentPage()->source = source;
    Panel().FireDownloadComplete();
  }

  // One program per test, so a button lock left by one Download is still in force for the next
  // Download in the same test.
  ShopCycle program;
};

TEST_F(Notice, ReadsTheStartPageAndPassesTheRightEdition) {
  // The markers sit inside an HTML comment after other markup, so the whole text is searched; with
  // V1.01 no box appears, no address opens and all three buttons stay enabled.
  Download(
      R"(<p>news</p><!-- url2="http://maker.test/start.htm"/url2 edition3="V1.01"/edition3 -->)");
  EXPECT_EQ(WorkingNavigations().back(), "http://maker.test/start.htm");
  EXPECT_TRUE(program.dialogs.Boxes().empty());
  EXPECT_TRUE(EnabledButtons(program) == 3);
  EXPECT_TRUE(program.shell.OpenedAddresses().empty());
}

TEST_F(Notice, StartPageRules) {
  struct Case {
    const char* source;
    const char* startPage;
  };
  // All cases run in turn on one fixture and only the last navigation is checked. An incomplete or
  // empty url2 navigates to the empty string, and the first url2 wins. A missing url2, or a script
  // address even with mixed case or a leading blank, falls back to the bare host.
  const Case cases[] = {
      {R"(edition3="V1.01"/edition3)", "maker.test"},             // no url2: the bare host
      {R"(url2="http://a/x.htm edition3="V1.01"/edition3)", ""},  // url2 without its end
      {R"("/url2 url2="http://a/x.htm"/url2)", ""},               // end marker before start
      {R"(url2=""/url2)", ""},                                    // empty value
      {R"(url2="a"/url2 url2="b"/url2)", "a"},                    // the first occurrence counts
      {R"x(url2="javascript:alert(1)"/url2)x", "maker.test"},     // script: not followed
      {R"x(url2=" JavaScript:alert(1)"/url2)x", "maker.test"},
  };
  for (const Case& c : cases) {
    Download(c.source);
    EXPECT_EQ(WorkingNavigations().back(), c.startPage) << c.source;
  }
}

TEST_F(Notice, AnythingButTheOwnEditionFailsTheCheck) {
  const char* const sources[] = {
      R"(url2="x"/url2)",               // no edition at all
      R"(edition3="v1.01"/edition3)",   // letter case
      R"(edition3="V1.01 "/edition3)",  // trailing blank
      R"(edition3="V1.02"/edition3)",
      R"(edition3="V1.01)",                       // no end marker
      R"("/edition3 edition3="V1.01"/edition3)",  // end marker before the start marker
      "",
  };
  // Each source gets a fresh program so that the lock left by one failed check cannot hide the
  // next case's result.
  for (const char* source : sources) {
    ShopCycle fresh;
    fresh.desktop.Find<platform::sim::Browser>("WebBrowser5").CurrentPage()->source = source;
    // Counted first so that the check is exactly one box added by this download.
    const std::size_t boxesBefore = fresh.dialogs.Boxes().size();
    fresh.desktop.Find<platform::sim::Browser>("WebBrowser5").FireDownloadComplete();
    ASSERT_EQ(fresh.dialogs.Boxes().size(), boxesBefore + 1) << source;
    EXPECT_EQ(fresh.Boxes().back(), kNewEdition) << source;
    EXPECT_EQ(fresh.dialogs.Boxes().back().kind, platform::sim::Dialogs::Box::Kind::Message);
    EXPECT_EQ(fresh.shell.OpenedAddresses().back(), kUpdateAddress) << source;
    EXPECT_EQ(EnabledButtons(fresh), 0) << source;
  }
}

TEST_F(Notice, ButtonsAreDisabledOnlyAfterTheBoxIsClosed) {
  bool enabledWhileOpen = false;
  // whileOpen runs while the box is shown, so this captures the buttons at that moment: still all
  // enabled, and disabled only once the box has closed.
  program.dialogs.whileOpen = [&](const platform::sim::Dialogs::Box&) {
    enabledWhileOpen = EnabledButtons(program) == 3;
  };
  Download(R"(edition3="V2.00"/edition3)");
  EXPECT_TRUE(enabledWhileOpen);
  EXPECT_TRUE(EnabledButtons(program) == 0);
  EXPECT_EQ(program.shell.OpenedAddresses(), std::vector<std::string>{kUpdateAddress});
}

TEST_F(Notice, ReadsValuesAnywhereInALargeSourceUpToTheFirstNul) {
  // 70000 bytes of filler put both markers past the first 64 KiB of the source; they are still
  // found.
  const std::string filler(70000, 'x');
  Download(filler + R"(url2="http://maker.test/late.htm"/url2 edition3="V1.01"/edition3)");
  EXPECT_EQ(WorkingNavigations().back(), "http://maker.test/late.htm");
  EXPECT_TRUE(program.dialogs.Boxes().empty());

  // The two-argument constructor keeps the NUL byte; the saved text stops at it, so neither marker
  // is seen, the start page falls back to the bare host and the edition check fails.
  Download(std::string("head\0", 5) + R"(url2="http://x/"/url2 edition3="V1.01"/edition3)");
  EXPECT_EQ(program.form.run.NoticeHtml, "head");
  EXPECT_EQ(WorkingNavigations().back(), "maker.test");
  EXPECT_EQ(program.Boxes(), std::vector<std::u16string>{kNewEdition});
}

TEST_F(Notice, EveryDownloadNavigatesAndChecksAgain) {
  const std::size_t before = WorkingNavigations().size();
  // The same failing notice twice: each download navigates once, shows its own box and opens the
  // update address again.
  Download(R"(url2="http://s/"/url2 edition3="V0.9"/edition3)");
  Download(R"(url2="http://s/"/url2 edition3="V0.9"/edition3)");
  EXPECT_EQ(WorkingNavigations().size(), before + 2);
  EXPECT_EQ(program.Boxes(), (std::vector<std::u16string>{kNewEdition, kNewEdition}));
  EXPECT_EQ(program.shell.OpenedAddresses().size(), 2u);

  // A later notice with the right edition does not undo the lock.
  Download(R"(url2="http://s/"/url2 edition3="V1.01"/edition3)");
  EXPECT_TRUE(EnabledButtons(program) == 0);
}

TEST_F(Notice, PanelWithoutDocumentFailsTheCheck) {
  // Seeded so the test can tell that the handler clears it.
  program.form.run.NoticeHtml = "earlier";
  // With no document the saved text becomes empty, which then behaves like a source with neither
  // marker.
  Panel().ClearDocument();
  Panel().FireDownloadComplete();
  EXPECT_EQ(program.form.run.NoticeHtml, "");
  EXPECT_EQ(WorkingNavigations().back(), "maker.test");
  EXPECT_EQ(program.Boxes(), std::vector<std::u16string>{kNewEdition});
}

TEST_F(Notice, SaveFailureEndsTheHandlerBeforeAnythingChanges) {
  const std::string earlier = program.form.run.NoticeHtml;
  const std::size_t before = WorkingNavigations().size();
  // The save itself fails: the one box is an Error box rather than the edition message, and the
  // saved text, navigations and buttons are left as they were.
  Panel().Failures().Fail(platform::sim::BrowserOperation::SaveSource);
  Panel().FireDownloadComplete();
  ASSERT_EQ(program.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(program.dialogs.Boxes().front().kind, platform::sim::Dialogs::Box::Kind::Error);
  EXPECT_EQ(program.form.run.NoticeHtml, earlier);
  EXPECT_EQ(WorkingNavigations().size(), before);
  EXPECT_TRUE(EnabledButtons(program) == 3);
}

TEST_F(Notice, LockDoesNotStopARunningCycleTimer) {
  // RunCycle leaves the cycle timer enabled, and the edition lock then disables the buttons
  // without turning that timer off.
  program.RunCycle();
  ASSERT_TRUE(program.CycleTimer().Enabled());
  Download(R"(edition3="V0.9"/edition3)");
  EXPECT_TRUE(program.CycleTimer().Enabled());
}

}  // namespace
}  // namespace tests::core
