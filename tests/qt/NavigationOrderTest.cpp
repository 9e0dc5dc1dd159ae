#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "BrowserRig.h"
#include "LocalSite.h"

namespace {

using testing::ElementsAre;

// A navigation the page starts when the program acts on it: scheduled by the engine (a form's
// submission, a script's location change) or started at once (a link).
struct PageAction {
  const char* name;
  std::function<void(platform::Document&)> act;
  std::string request;  // as the site records it
};

// A form page on a site of its own, shown in a browser of its own.
struct FormPage {
  FormPage() {
    site.Page("/form.htm",
              "<html><body><form name=F method=post action=/done.htm>"
              "<input name=item value=7><input type=submit id=send></form>"
              "<a id=link href=/done.htm>done</a></body></html>");
    site.Page("/done.htm", "<html><body>done</body></html>");
    site.Page("/other.htm", "<html><body>other</body></html>");
    // Long enough that a program navigation sent before the answer would be answered first.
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

  // What the program does in the same call: acts on the page, then navigates elsewhere.
  void ActThenNavigate(const PageAction& action) {
    action.act(*rig.browser.CurrentDocument());
    rig.browser.Navigate(U16(site.Address("/other.htm")));
  }

  void WaitForNextReport() { rig.WaitForTopLevelDocuments(static_cast<int>(reportedBefore) + 1); }

  LocalSite site;
  BrowserRig rig;
  std::size_t reportedBefore = 0;
  int downloadsBefore = 0;
};

const PageAction kPageActions[] = {
    {"script submit",
     [](platform::Document& page) { page.ExecScript(u"document.F.submit();", u"JavaScript"); },
     "POST /done.htm item=7"},
    {"submit button click", [](platform::Document& page) { page.ElementById(u"send")->Click(); },
     "POST /done.htm item=7"},
    {"script location change",
     [](platform::Document& page) {
       page.ExecScript(u"location.href = '/done.htm';", u"JavaScript");
     },
     "GET /done.htm"},
    {"link click", [](platform::Document& page) { page.ElementById(u"link")->Click(); },
     "GET /done.htm"},
};

TEST(NavigationOrderTest, StopCancelsTheProgramsNavigationBeforeItLeaves) {
  FormPage page;
  page.rig.browser.Navigate(U16(page.site.Address("/other.htm")));
  page.rig.browser.Stop();
  QTest::qWait(300);

  EXPECT_EQ(page.site.Requests("/other.htm"), 0);
  EXPECT_THAT(page.ReportedSince(), ElementsAre());
  EXPECT_EQ(page.rig.downloads, page.downloadsBefore);
  EXPECT_EQ(page.rig.browser.ReadyState(), platform::kReadyStateComplete);
}

TEST(NavigationOrderTest, TheProgramsNavigationLeavesOnlyOnceThePagesRequestIsAnswered) {
  for (const PageAction& action : kPageActions) {
    SCOPED_TRACE(action.name);
    FormPage page;
    page.ActThenNavigate(action);
    EXPECT_NE(page.rig.browser.ReadyState(), platform::kReadyStateComplete);
    page.WaitForNextReport();

    EXPECT_THAT(page.site.Answered(),
                ElementsAre("GET /form.htm", action.request, "GET /other.htm"));
    // The page that the page's request brought is replaced at once and never reported.
    EXPECT_THAT(page.ReportedSince(), ElementsAre(U16(page.site.Address("/other.htm"))));
    EXPECT_EQ(page.rig.documents.back().readyState, platform::kReadyStateComplete);
    EXPECT_EQ(page.rig.downloads, page.downloadsBefore + 1);
    EXPECT_EQ(page.rig.view.url().toString().toStdString(), page.site.Address("/other.htm"));
  }
}

TEST(NavigationOrderTest, StopDropsTheProgramsNavigationButNotThePagesRequest) {
  for (const PageAction& action : kPageActions) {
    SCOPED_TRACE(action.name);
    FormPage page;
    page.ActThenNavigate(action);
    page.rig.browser.Stop();
    page.WaitForNextReport();

    EXPECT_THAT(page.site.Answered(), ElementsAre("GET /form.htm", action.request));
    EXPECT_THAT(page.ReportedSince(), ElementsAre(U16(page.site.Address("/done.htm"))));
    EXPECT_EQ(page.rig.browser.ReadyState(), platform::kReadyStateComplete);
  }
}

}  // namespace
