/*
 * Checks the simulated browser against a fixed site, a virtual-time loop and a URL cache. The
 * fixture registers page a, with two frames and six elements, and page b, and records every
 * document-complete and download callback as text in `events`. Tests start navigations with `Go`,
 * advance the loop to finish loads, then inspect the shown document, the page's elements and the
 * calls the site recorded. The parameterised suite arms one failure rule per operation. It checks
 * that the matching call fails, that the same operation with another argument still works, and
 * that clearing the rules lets the failing call through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/sim/Browser.h"
#include "platform/sim/FixedSite.h"
#include "platform/sim/Loop.h"
#include "platform/sim/Markup.h"
#include "platform/sim/UrlCache.h"
#include "tests/sim/Designs.h"
#include "text/Gbk.h"

namespace {

using platform::PlatformError;
using text::GbkToUtf16;
using text::Utf16ToGbk;

// No page is registered for `kC` in the fixture, so each test that loads it registers one first.
const std::string kA = "http://h/a";
const std::string kB = "http://h/b";
const std::string kC = "http://h/c";
const std::string kMarkupA = "<HTML><BODY>a</BODY></HTML>";
const std::string kMarkupB = "<HTML><BODY>b</BODY></HTML>";

// `isInput` is true only for the exact upper-case tag "INPUT".
sellercentre::PageElement ElementOf(std::string tag, std::string id, std::string name) {
  sellercentre::PageElement element;
  element.tag = std::move(tag);
  element.id = std::move(id);
  element.name = std::move(name);
  element.isInput = element.tag == "INPUT";
  return element;
}

// The elements of page a, in document order.
enum Position { kPageNo, kSubmit, kTick, kButton, kThirdButton, kForm };

// A frame count of zero means a load reports only the top-level completion, as in the second test
// where loading b yields just "top" and "download".
sellercentre::Page PageOf(const std::string& markup, int frames = 0) {
  sellercentre::Page page;
  page.markup = markup;
  page.frameCount = frames;
  return page;
}

// Fixture whose browser shows whatever the site serves, after the loop's virtual time passes the
// browser's latency.
class SimBrowser : public testing::Test {
 protected:
  SimBrowser()
      : browser(loop, site, cache,
                tests::sim::DesignOf("WebBrowser1", platform::ControlKind::Browser)) {
    // Two frames make each load of a report frame0 and frame1 before the top level.
    sellercentre::Page a = PageOf(kMarkupA, 2);
    // This order must match `Position`, since `ElementAt` indexes the page's elements by it.
    a.elements = {ElementOf("INPUT", "pageNO", "pageNO"),
                  ElementOf("BUTTON", "", "Submit22"),
                  ElementOf("INPUT", "selectedIds:1", "selectedIds"),
                  ElementOf("BUTTON", "", ""),
                  ElementOf("BUTTON", "b3", ""),
                  ElementOf("FORM", "", "ListForm")};
    site.SetPage(kA, a);
    site.SetPage(kB, PageOf(kMarkupB));
    // Each completion is logged as "<frame name> <address>", with the UTF-16 address converted
    // back to GBK so it compares with the plain string constants.
    browser.SetOnDocumentComplete([this](platform::FrameId frame, const std::u16string& url) {
      events.push_back(FrameName(frame) + " " + Utf16ToGbk(url));
    });
    browser.SetOnDownloadComplete([this] { events.push_back("download"); });
  }

  // The loop checks only two frame indexes, which is page a's frame count; a frame beyond that
  // logs "unknown".
  std::string FrameName(platform::FrameId frame) const {
    if (frame == browser.Application()) return "top";
    for (int n = 0; n < 2; ++n) {
      if (frame == browser.FrameIdentity(n)) return "frame" + std::to_string(n);
    }
    return "unknown";
  }

  // Only starts the navigation; nothing loads until the loop advances.
  void Go(const std::string& address) { browser.Navigate(GbkToUtf16(address)); }
  // Advancing by exactly the default latency is enough, because the first test shows a load
  // completes at that instant and not one millisecond before.
  void Load(const std::string& address) {
    Go(address);
    loop.AdvanceBy(platform::sim::Browser::kDefaultLatencyMs);
  }
  // The document is kept in a member so the returned reference stays valid after the call; with
  // nothing loaded it throws `std::logic_error`.
  platform::Document& Document() {
    document = browser.CurrentDocument();
    if (!document) throw std::logic_error("no document");
    return *document;
  }
  std::string Outer() { return Utf16ToGbk(Document().RootOuterHtml()); }
  // Reads the site's own element record through the browser's current page, so it assumes page a
  // is shown.
  sellercentre::PageElement& ElementAt(Position position) {
    return browser.CurrentPage()->elements[position];
  }

  // These members are declared before `browser` so they are constructed before its initialiser
  // receives them; moving them below it would hand the browser unconstructed objects.
  platform::sim::Loop loop;
  platform::sim::FixedSite site;
  platform::sim::UrlCache cache;
  platform::sim::Browser browser;
  std::shared_ptr<platform::Document> document;
  std::vector<std::string> events;
};

// Ready state is 0 before any load.
TEST_F(SimBrowser, ALoadCompletesAfterTheLatencyFramesFirstThenTopLevelThenDownload) {
  EXPECT_EQ(browser.ReadyState(), 0);
  Go(kA);
  EXPECT_EQ(browser.PendingAddress(), kA);
  // One millisecond short of the latency, there is still no document and no event.
  loop.AdvanceBy(platform::sim::Browser::kDefaultLatencyMs - 1);
  EXPECT_EQ(browser.CurrentDocument(), nullptr);
  EXPECT_TRUE(events.empty());

  loop.AdvanceBy(1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"frame0 " + kA, "frame1 " + kA, "top " + kA, "download"}));
  EXPECT_EQ(browser.ReadyState(), platform::kReadyStateComplete);
  EXPECT_EQ(Outer(), kMarkupA);
  EXPECT_TRUE(cache.Holds(kA));
  EXPECT_EQ(browser.PendingAddress(), std::nullopt);
}

// After b replaces the pending a, only b appears in `Loads`, and only b's events are logged.
TEST_F(SimBrowser, ANewerNavigationReplacesAPendingOneAndStopCancelsIt) {
  Go(kA);
  loop.AdvanceBy(5);
  Go(kB);
  loop.AdvanceBy(100);
  EXPECT_EQ(browser.Loads(), std::vector<std::string>{kB});
  EXPECT_EQ(events, (std::vector<std::string>{"top " + kB, "download"}));

  // The second half shows that `Stop` drops the pending a, keeps b shown, and is counted.
  Go(kA);
  loop.AdvanceBy(5);
  EXPECT_EQ(Outer(), kMarkupB) << "the page shown stays until the new one replaces it";
  browser.Stop();
  loop.AdvanceBy(100);
  EXPECT_EQ(browser.Loads(), std::vector<std::string>{kB});
  EXPECT_EQ(Outer(), kMarkupB);
  EXPECT_EQ(browser.Stops(), 1);
}

// A javascript: address needs a shown page, so the first attempt throws before any load.
TEST_F(SimBrowser, AJavascriptAddressRunsItsScriptInThePageShownAtOnce) {
  EXPECT_THROW(Go("javascript:gotoPage(\"2\")"), PlatformError) << "no page to run it in";

  Load(kA);
  // A script result of `std::nullopt` marks a script the site accepts but that navigates nowhere.
  site.SetScriptResult("gotoPage(\"2\")", kB);
  site.SetScriptResult("check()", std::nullopt);
  Go(kC);
  Go("javascript:check()");
  EXPECT_EQ(browser.PendingAddress(), kC) << "a script does not cancel a pending load";
  Go("javascript:gotoPage(\"2\")");
  // Scripts run against a, the shown page, not against the pending c.
  EXPECT_EQ(site.ScriptCalls(), (std::vector<platform::sim::FixedSite::ScriptCall>{
                                    {kA, "check()"}, {kA, "gotoPage(\"2\")"}}));
  EXPECT_EQ(browser.PendingAddress(), kB) << "the page's own navigation replaces c";
  EXPECT_THROW(Go("javascript:unknown()"), PlatformError);

  loop.AdvanceBy(100);
  // c never loads, and neither script address is cached, leaving two entries for a and b.
  EXPECT_EQ(browser.Loads(), (std::vector<std::string>{kA, kB}));
  EXPECT_EQ(cache.Entries().size(), 2u) << "script addresses are not cached";
}

// The root tag must start the text at offset 0, must be exactly HTML in any case, and may carry
// attributes. The inner part runs to the last closing tag: "<HTML>a</HTML>b</HTML>" gives
// "a</HTML>b". No closing tag, a leading space, a cut-off tag or empty input give `std::nullopt`.
TEST(SimMarkup, RootInnerMarkupIsWhatLiesInsideTheRootElement) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"<HTML><BODY>x</BODY></HTML>", "<BODY>x</BODY>"},
      {"<html lang=zh>\xD6\xD0</html>", "\xD6\xD0"},
      {"<HTML>a</HTML>b</HTML>", "a</HTML>b"},
      {"<HTML></HTML>", ""},
      {"<HTMLX>a</HTMLX>", std::nullopt},
      {"<HTML><BODY>a</BODY>", std::nullopt},
      {" <HTML>a</HTML>", std::nullopt},
      {"<HTML", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [markup, inner] : cases) {
    EXPECT_EQ(platform::sim::RootInnerMarkup(markup), inner) << markup;
  }
}

TEST_F(SimBrowser, TheRootsMarkupComesAsUtf16AndAPageWithoutRootRaises) {
  const std::string markup = "<HTML><BODY>\xB3\xF6\xCA\xDB\xD6\xD0</BODY></HTML>";  // 出售中
  site.SetPage(kC, PageOf(markup));
  Load(kC);
  // The page stores narrow bytes, and both accessors return them converted to UTF-16.
  EXPECT_EQ(Document().RootOuterHtml(), u"<HTML><BODY>出售中</BODY></HTML>");
  EXPECT_EQ(Document().RootInnerHtml(), u"<BODY>出售中</BODY>");

  // Markup with no root element makes both accessors throw rather than return an empty string.
  site.SetPage(kC, PageOf("plain text"));
  Load(kC);
  EXPECT_THROW(Document().RootOuterHtml(), PlatformError);
  EXPECT_THROW(Document().RootInnerHtml(), PlatformError);
}

// Each lookup writes a distinct value "found n" into the element it returns; reading the value
// back at the expected position shows which element was found.
TEST_F(SimBrowser, LookupsFindTheElementInDocumentOrder) {
  Load(kA);
  struct Found {
    std::function<std::unique_ptr<platform::Element>(platform::Document&)> lookup;
    Position expected;
  };
  // Tag lookup ignores case and counts from 0 within one tag: the buttons are Submit22 (0), the
  // unnamed one (1) and b3 (2). `AllItem` matches by name ("Submit22") or by id ("b3").
  const std::vector<Found> cases = {
      {[](auto& d) { return d.ElementByTagName(u"button", 2); }, kThirdButton},
      {[](auto& d) { return d.ElementByTagName(u"INPUT", 1); }, kTick},
      {[](auto& d) { return d.ElementById(u"selectedIds:1"); }, kTick},
      {[](auto& d) { return d.AllItem(u"Submit22", 0); }, kSubmit},
      {[](auto& d) { return d.AllItem(u"b3", 0); }, kThirdButton},
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const std::string mark = "found " + std::to_string(n);
    cases[n].lookup(Document())->SetValue(GbkToUtf16(mark));
    EXPECT_EQ(ElementAt(cases[n].expected).value, mark);
  }
}

TEST_F(SimBrowser, LookupsThatFindNothingRaise) {
  Load(kA);
  // Index 3 is one past the three buttons, pageNO has no second item, and empty ids and names
  // match nothing.
  const std::vector<std::function<void(platform::Document&)>> lookups = {
      [](auto& d) { d.ElementByTagName(u"BUTTON", 3); },
      [](auto& d) { d.ElementByTagName(u"BUTTON", -1); },
      [](auto& d) { d.ElementByTagName(u"TABLE", 0); },
      [](auto& d) { d.ElementById(u"nothing"); },
      [](auto& d) { d.ElementById(u""); },
      [](auto& d) { d.AllItem(u"pageNO", 1); },
      [](auto& d) { d.AllItem(u"", 0); },
  };
  for (std::size_t n = 0; n < lookups.size(); ++n) {
    EXPECT_THROW(lookups[n](Document()), PlatformError) << "lookup " << n;
  }
}

TEST_F(SimBrowser, ElementOperationsActOnThePage) {
  Load(kA);
  // On an input, setting the checked attribute both sets the flag and records the attribute text.
  Document().ElementById(u"selectedIds:1")->SetAttribute(u"checked", u"true", 0);
  EXPECT_TRUE(ElementAt(kTick).checked);
  EXPECT_EQ(ElementAt(kTick).attributes.at("checked"), "true");

  auto button = Document().ElementByTagName(u"BUTTON", 1);
  button->SetAttribute(u"checked", u"true", 0);
  EXPECT_FALSE(ElementAt(kButton).checked) << "only an input answers to checked";
  EXPECT_THROW(button->SetChecked(true), PlatformError);

  Document().AllItem(u"pageNO", 0)->SetValue(u"页");
  EXPECT_EQ(ElementAt(kPageNo).value, "\xD2\xB3");

  // Click results are keyed by the element's position in the page, not by id or name.
  site.SetClickResult(kThirdButton, kB);
  Document().ElementByTagName(u"BUTTON", 2)->Click();
  EXPECT_EQ(site.ClickCalls(),
            (std::vector<platform::sim::FixedSite::ClickCall>{{kA, kThirdButton}}));
  // The click only queues the navigation, which completes when the loop advances.
  EXPECT_EQ(browser.PendingAddress(), kB) << "the click's navigation is asynchronous";
  loop.AdvanceBy(100);
  EXPECT_EQ(browser.Loads(), (std::vector<std::string>{kA, kB}));
}

TEST_F(SimBrowser, ExecScriptRunsJavaScriptOnlyAndFollowsThePagesNavigation) {
  Load(kA);
  site.SetScriptResult("submitAction('doupromoted')", kB);
  // A non-JavaScript language is refused before the site sees the script.
  EXPECT_THROW(Document().ExecScript(u"submitAction('doupromoted')", u"VBScript"), PlatformError);
  EXPECT_TRUE(site.ScriptCalls().empty());

  Document().ExecScript(u"submitAction('doupromoted')", u"JavaScript");
  EXPECT_EQ(browser.Scripts(), std::vector<std::string>{"submitAction('doupromoted')"});
  EXPECT_EQ(browser.PendingAddress(), kB);
}

// The site refuses unknown() because no result is registered for it. Both ways of running it must
// produce the same message, which names the script.
TEST_F(SimBrowser, AScriptTheSiteRefusesReachesTheCoreAsAPlatformErrorWithTheSitesText) {
  Load(kA);
  const struct {
    const char* way;
    std::function<void()> run;
  } ways[] = {
      {"address", [this] { Go("javascript:unknown()"); }},
      {"execScript", [this] { Document().ExecScript(u"unknown()", u"JavaScript"); }},
  };
  for (const auto& way : ways) {
    try {
      way.run();
      ADD_FAILURE() << way.way << ": no failure";
    } catch (const PlatformError& error) {
      EXPECT_STREQ(error.what(), "Script error: unknown()") << way.way;
    }
  }
  // A refused script queues no navigation.
  EXPECT_EQ(browser.PendingAddress(), std::nullopt) << "a refused script goes nowhere";
}

TEST_F(SimBrowser, SaveSourceGivesTheSavedBytesOrElseTheMarkup) {
  sellercentre::Page withSource = PageOf("<HTML></HTML>");
  // The explicit length keeps the bytes after the embedded NUL, which a plain literal would cut
  // off.
  withSource.source = std::string("saved\0rest", 10);
  site.SetPage(kC, withSource);
  Load(kC);
  EXPECT_EQ(Document().SaveSource(), std::string("saved\0rest", 10));
  // Page b has no saved source, so its markup is returned instead.
  Load(kB);
  EXPECT_EQ(Document().SaveSource(), kMarkupB);
}

TEST_F(SimBrowser, ReadyStateCanBeOverriddenAndTheDocumentCleared) {
  Load(kB);
  browser.OverrideReadyState(3);
  EXPECT_EQ(browser.ReadyState(), 3);
  // Passing `std::nullopt` restores the browser's own ready state; after the document is cleared,
  // that state is back to 0.
  browser.OverrideReadyState(std::nullopt);
  browser.ClearDocument();
  EXPECT_EQ(browser.CurrentDocument(), nullptr);
  EXPECT_EQ(browser.ReadyState(), 0);
}

// One row of the failure table: the rule armed (`operation` plus an optional `argument`), a call
// it must break, and an optional call to the same operation with another argument that must still
// succeed. Rows without an argument carry no `passing` call.
struct FailureCase {
  std::string name;
  platform::sim::BrowserOperation operation;
  std::optional<std::string> argument;
  std::function<void(platform::Browser&, platform::Document&)> failing;
  std::function<void(platform::Browser&, platform::Document&)> passing;  // for a rule's argument
};

// Lets gtest print a row by its name rather than as raw bytes.
void PrintTo(const FailureCase& param, std::ostream* out) {
  *out << param.name;
}

class SimBrowserFailures : public SimBrowser, public testing::WithParamInterface<FailureCase> {};

TEST_P(SimBrowserFailures, TheOperationFailsOnDemandWithAClearText) {
  Load(kA);
  // Registering gotoPage("3") as accepted makes the ExecScript row fail only because of the armed
  // rule.
  site.SetScriptResult("gotoPage(\"3\")", std::nullopt);
  const FailureCase& rule = GetParam();
  browser.Failures().Fail(rule.operation, rule.argument);
  try {
    rule.failing(browser, Document());
    ADD_FAILURE() << "no failure";
  } catch (const PlatformError& error) {
    // `rfind` from position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(std::string(error.what()).rfind("Simulated failure of ", 0), 0u) << error.what();
  }
  if (rule.passing) {
    EXPECT_NO_THROW(rule.passing(browser, Document()));
  }
  browser.Failures().Clear();
  // This requires each row's failing call to be valid on page a once no rule is armed.
  EXPECT_NO_THROW(rule.failing(browser, Document()));
}

using Op = platform::sim::BrowserOperation;
// Element arguments are an id or name, or "TAG[index]". The ElementByTagName row asks for "button"
// but the rule names "BUTTON[2]", so the rule must match regardless of case. The Click row reaches
// b3 by id, yet the rule still fires, so it matches the element, not the way it was found.
INSTANTIATE_TEST_SUITE_P(
    Table, SimBrowserFailures,
    testing::Values(
        FailureCase{"Navigate", Op::Navigate, kB, [](auto& b, auto&) { b.Navigate(u"http://h/b"); },
                    [](auto& b, auto&) { b.Navigate(u"http://h/c"); }},
        FailureCase{"Stop", Op::Stop, std::nullopt, [](auto& b, auto&) { b.Stop(); }, nullptr},
        FailureCase{"InnerHtml", Op::InnerHtml, std::nullopt,
                    [](auto&, auto& d) { d.RootInnerHtml(); }, nullptr},
        FailureCase{"OuterHtml", Op::OuterHtml, std::nullopt,
                    [](auto&, auto& d) { d.RootOuterHtml(); }, nullptr},
        FailureCase{"ElementByTagName", Op::ElementByTagName, "BUTTON[2]",
                    [](auto&, auto& d) { d.ElementByTagName(u"button", 2); },
                    [](auto&, auto& d) { d.ElementByTagName(u"BUTTON", 1); }},
        FailureCase{"ElementById", Op::ElementById, "pageNO",
                    [](auto&, auto& d) { d.ElementById(u"pageNO"); },
                    [](auto&, auto& d) { d.ElementById(u"b3"); }},
        FailureCase{"AllItem", Op::AllItem, "Submit22",
                    [](auto&, auto& d) { d.AllItem(u"Submit22", 0); },
                    [](auto&, auto& d) { d.AllItem(u"pageNO", 0); }},
        FailureCase{"SetAttribute", Op::SetAttribute, "selectedIds:1",
                    [](auto&, auto& d) {
                      // INPUT index 1 is the tick box whose id is selectedIds:1, so the rule
                      // catches it even when it is reached by tag.
                      d.ElementByTagName(u"INPUT", 1)->SetAttribute(u"checked", u"true", 0);
                    },
                    [](auto&, auto& d) {
                      // INPUT index 0 is pageNO, whose id differs from the rule's.
                      d.ElementByTagName(u"INPUT", 0)->SetAttribute(u"checked", u"true", 0);
                    }},
        FailureCase{"SetChecked", Op::SetChecked, std::nullopt,
                    [](auto&, auto& d) { d.ElementById(u"pageNO")->SetChecked(true); }, nullptr},
        FailureCase{"SetValue", Op::SetValue, "pageNO",
                    [](auto&, auto& d) { d.AllItem(u"pageNO", 0)->SetValue(u"3"); },
                    [](auto&, auto& d) { d.AllItem(u"selectedIds", 0)->SetValue(u"3"); }},
        FailureCase{"ClickByTagIndexAlsoWhenReachedById", Op::Click, "BUTTON[2]",
                    [](auto&, auto& d) { d.ElementById(u"b3")->Click(); },
                    [](auto&, auto& d) { d.ElementByTagName(u"BUTTON", 1)->Click(); }},
        FailureCase{"ExecScript", Op::ExecScript, "gotoPage(\"3\")",
                    [](auto&, auto& d) { d.ExecScript(u"gotoPage(\"3\")", u"JavaScript"); },
                    nullptr},
        FailureCase{"SaveSource", Op::SaveSource, std::nullopt,
                    [](auto&, auto& d) { d.SaveSource(); }, nullptr}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
