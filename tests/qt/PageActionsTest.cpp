#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/PlatformError.h"
#include "tests/qt/BrowserRig.h"
#include "tests/qt/LocalSite.h"

namespace tests::qt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A navigation the page starts when the program acts on it: scheduled by the engine (a form's
// submission, a script's location change) or started at once (a link).
struct PageAction {
  const char* name;
  std::function<void(platform::Browser&)> act;
  std::string request;  // as the site records it
};

void ExecScript(platform::Browser& browser, const std::u16string& code) {
  browser.CurrentDocument()->ExecScript(code, u"JavaScript");
}

void ClickId(platform::Browser& browser, const std::u16string& id) {
  browser.CurrentDocument()->ElementById(id)->Click();
}

const PageAction kPageActions[] = {
    {"script submit", [](platform::Browser& b) { ExecScript(b, u"document.F.submit();"); },
     "POST /done.htm item=7"},
    {"submit button click", [](platform::Browser& b) { ClickId(b, u"send"); },
     "POST /done.htm item=7"},
    {"script address", [](platform::Browser& b) { b.Navigate(u"javascript:document.F.submit()"); },
     "POST /done.htm item=7"},
    {"script location change",
     [](platform::Browser& b) { ExecScript(b, u"location.href = '/done.htm';"); }, "GET /done.htm"},
    {"link click", [](platform::Browser& b) { ClickId(b, u"link"); }, "GET /done.htm"},
};

const std::string kCachedPage = "<html><body>from the cache</body></html>";

// A form page on a site of its own, shown in a browser of its own.
struct FormPage {
  FormPage() {
    site.Page("/form.htm",
              "<html><body><form name=F method=post action=/done.htm>"
              "<input name=item value=7><input type=submit id=send></form>"
              "<form name=G method=get action=/next.htm><input name=page value=2></form>"
              "<form name=H method=get action=/cached.htm><input name=page value=3></form>"
              "<a id=link href=/done.htm>done</a><a id=cached href=/cached.htm>cached</a>"
              "</body></html>");
    site.Page("/done.htm", "<html><body>done</body></html>");
    site.Page("/next.htm", "<html><body>next</body></html>");
    site.Page("/other.htm", "<html><body>other</body></html>");
    site.Page("/cached.htm", kCachedPage, "text/html", {{"Cache-Control", "max-age=3600"}});
    // Long enough that a request sent after the answer's arrival would show in the order.
    site.Delay("/done.htm", std::chrono::milliseconds(300));
    rig.Load(site.Address("/form.htm"));
    reportedBefore = TopLevelUrls().size();
    downloadsBefore = rig.downloads;
  }

  std::vector<std::u16string> TopLevelUrls() const {
    std::vector<std::u16string> urls;
    for (const auto& document : rig.documents) {
      if (document.frame == rig.browser.Application()) urls.push_back(document.url);
    }
    return urls;
  }

  // The top-level documents reported since the form page.
  std::vector<std::u16string> ReportedSince() const {
    const auto urls = TopLevelUrls();
    return {urls.begin() + static_cast<std::ptrdiff_t>(reportedBefore), urls.end()};
  }

  std::string Shown() const { return rig.view.url().toString().toStdString(); }

  void WaitForNextReport() { rig.WaitForTopLevelDocuments(static_cast<int>(reportedBefore) + 1); }

  LocalSite site;
  BrowserRig rig;
  std::size_t reportedBefore = 0;
  int downloadsBefore = 0;
};

// Everything below runs the page action and the checks after it in one call, as the program
// does: no event runs between them unless the browser runs it.
TEST(PageActionsTest, ThePagesRequestIsAnsweredBeforeTheActionReturnsAndThePageStays) {
  for (const PageAction& action : kPageActions) {
    SCOPED_TRACE(action.name);
    FormPage page;
    action.act(page.rig.browser);

    EXPECT_THAT(page.site.Answered(), ElementsAre("GET /form.htm", action.request));
    EXPECT_EQ(page.Shown(), page.site.Address("/form.htm"));
    EXPECT_THAT(page.ReportedSince(), IsEmpty());
    EXPECT_NE(page.rig.browser.ReadyState(), platform::kReadyStateComplete);

    // Once the call is over, the answer is the page.
    page.WaitForNextReport();
    EXPECT_THAT(page.ReportedSince(), ElementsAre(page.rig.view.url().toString().toStdU16String()));
    EXPECT_EQ(page.Shown(), page.site.Address("/done.htm"));
    EXPECT_EQ(page.rig.documents.back().readyState, platform::kReadyStateComplete);
    EXPECT_EQ(page.rig.downloads, page.downloadsBefore + 1);
  }
}

TEST(PageActionsTest, AProgramNavigationAfterTheActionReplacesTheAnswerUnseen) {
  for (const PageAction& action : kPageActions) {
    SCOPED_TRACE(action.name);
    FormPage page;
    action.act(page.rig.browser);
    page.rig.browser.Navigate(U16(page.site.Address("/other.htm")));
    page.WaitForNextReport();
    QTest::qWait(100);

    EXPECT_THAT(page.site.Answered(),
                ElementsAre("GET /form.htm", action.request, "GET /other.htm"));
    EXPECT_THAT(page.ReportedSince(), ElementsAre(U16(page.site.Address("/other.htm"))));
    EXPECT_EQ(page.rig.downloads, page.downloadsBefore + 1);
    EXPECT_EQ(page.Shown(), page.site.Address("/other.htm"));
  }
}

// The recommend press and the paging jump of one page, in one call.
TEST(PageActionsTest, TwoActionsOfOneCallReachTheServerInTheirOrderAndTheLastIsShown) {
  for (const PageAction& first : kPageActions) {
    SCOPED_TRACE(first.name);
    FormPage page;
    first.act(page.rig.browser);
    ExecScript(page.rig.browser, u"document.G.submit();");
    page.WaitForNextReport();
    QTest::qWait(100);

    EXPECT_THAT(page.site.Answered(), ElementsAre("GET /form.htm", first.request, "GET /next.htm"));
    EXPECT_THAT(page.ReportedSince(), ElementsAre(U16(page.site.Address("/next.htm?page=2"))));
  }
}

TEST(PageActionsTest, StopAfterTheActionCancelsTheAnswerButTheRequestHasBeenAnswered) {
  for (const PageAction& action : kPageActions) {
    SCOPED_TRACE(action.name);
    FormPage page;
    action.act(page.rig.browser);
    page.rig.browser.Stop();
    QTest::qWait(300);

    EXPECT_THAT(page.site.Answered(), ElementsAre("GET /form.htm", action.request));
    EXPECT_THAT(page.ReportedSince(), IsEmpty());
    EXPECT_EQ(page.Shown(), page.site.Address("/form.htm"));
    EXPECT_EQ(page.rig.browser.ReadyState(), platform::kReadyStateComplete);
  }
}

TEST(PageActionsTest, StopCancelsTheProgramsNavigationUnseen) {
  FormPage page;
  page.rig.browser.Navigate(U16(page.site.Address("/other.htm")));
  page.rig.browser.Stop();
  QTest::qWait(300);

  EXPECT_THAT(page.ReportedSince(), IsEmpty());
  EXPECT_EQ(page.rig.downloads, page.downloadsBefore);
  EXPECT_EQ(page.rig.browser.ReadyState(), platform::kReadyStateComplete);
}

TEST(PageActionsTest, TheProgramsEventsWaitUntilTheActionsCallIsOver) {
  FormPage page;
  std::vector<std::string> events;
  // Comes while the page's request waits for its answer.
  QTimer::singleShot(50, [&] { page.rig.gate.Deliver([&] { events.push_back("first"); }); });
  QTimer::singleShot(60, [&] { page.rig.gate.Deliver([&] { events.push_back("second"); }); });
  ExecScript(page.rig.browser, u"document.F.submit();");
  events.push_back("action returned");
  page.WaitForNextReport();

  EXPECT_THAT(events, ElementsAre("action returned", "first", "second"));
}

// The cache answers without a request: the action's wait ends with that answer, not at the
// limit set for a server that never answers, and the cached page is shown.
TEST(PageActionsTest, ANavigationThatTheCacheAnswersEndsTheWaitAndItsPageIsShown) {
  const struct {
    PageAction action;
    std::string cached;  // the address it loads, cached beforehand
  } cases[] = {
      {{"link click", [](platform::Browser& b) { ClickId(b, u"cached"); }, ""}, "/cached.htm"},
      {{"script location change",
        [](platform::Browser& b) { ExecScript(b, u"location.href = '/cached.htm';"); }, ""},
       "/cached.htm"},
      {{"get form submit", [](platform::Browser& b) { ExecScript(b, u"document.H.submit();"); },
        ""},
       "/cached.htm?page=3"},
  };
  for (const auto& [action, cached] : cases) {
    SCOPED_TRACE(action.name);
    FormPage page;
    page.rig.Load(page.site.Address(cached));
    page.rig.Load(page.site.Address("/form.htm"));
    page.reportedBefore = page.TopLevelUrls().size();

    action.act(page.rig.browser);
    EXPECT_EQ(page.Shown(), page.site.Address("/form.htm"));
    page.WaitForNextReport();

    EXPECT_EQ(page.site.Requests("/cached.htm"), 1);
    EXPECT_EQ(page.Shown(), page.site.Address(cached));
    EXPECT_EQ(page.rig.browser.CurrentDocument()->SaveSource(), kCachedPage);
  }
}

TEST(PageActionsTest, AnActionWithoutNavigationReturnsAtOnce) {
  FormPage page;
  ExecScript(page.rig.browser, u"document.F.item.value = '8';");
  QTest::qWait(100);

  EXPECT_THAT(page.site.Answered(), ElementsAre("GET /form.htm"));
  EXPECT_THAT(page.ReportedSince(), IsEmpty());
  EXPECT_EQ(page.rig.browser.ReadyState(), platform::kReadyStateComplete);
}

TEST(PageActionsTest, AScriptThatFailsAfterStartingANavigationRaisesOnceItIsAnswered) {
  FormPage page;
  EXPECT_THROW(ExecScript(page.rig.browser, u"document.F.submit(); throw new Error('late');"),
               platform::PlatformError);
  EXPECT_THAT(page.site.Answered(), ElementsAre("GET /form.htm", "POST /done.htm item=7"));
}

TEST(PageActionsTest, ANavigationThatFindsNoServerEndsTheWaitAndItsFailureIsReported) {
  std::string refused;
  {
    LocalSite closed;  // a port that was just free: nothing listens there
    refused = closed.Address("/gone.htm");
  }
  FormPage page;
  ExecScript(page.rig.browser, U16("location.href = '" + refused + "';"));
  EXPECT_EQ(page.Shown(), page.site.Address("/form.htm"));
  page.WaitForNextReport();

  EXPECT_THAT(page.ReportedSince(), ElementsAre(U16(refused)));
  EXPECT_EQ(page.rig.browser.ReadyState(), platform::kReadyStateComplete);
}

}  // namespace
}  // namespace tests::qt
