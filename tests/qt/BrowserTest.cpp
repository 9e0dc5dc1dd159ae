/*
 * Tests the Qt browser against a local HTTP site: the order and ready state of its events,
 * addresses without a scheme and script addresses, saved source bytes, cached pages, synchronous
 * requests, socket options, and the document look-ups with the errors they raise. BrowserTest
 * gives every test a fresh LocalSite and BrowserRig. DocumentTest also loads a form page first and
 * holds its current document. Events arrive only through the event loop, so tests wait with
 * rig.Load, WaitForTopLevelDocuments or qWaitFor rather than expecting them inside a call.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QTest>
#include <QUrl>
#include <QWebFrame>
#include <filesystem>
#include <vector>

#include "platform/PlatformError.h"
#include "tests/qt/BrowserRig.h"
#include "tests/qt/LocalSite.h"

namespace tests::qt {
namespace {

using platform::PlatformError;

// The descriptors of this process's IPv4 TCP connections whose far end is port.
std::vector<int> ConnectionsTo(int port) {
  std::vector<int> connections;
  // Each entry under /proc/self/fd is named by a descriptor number; getpeername fails on
  // descriptors that are no connected socket, so only those with a peer go on to the checks.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int descriptor = std::stoi(entry.path().filename().string());
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    // The port is in network byte order; ntohs turns it into a number comparable with port.
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
        peer.sin_family == AF_INET && ntohs(peer.sin_port) == port) {
      connections.push_back(descriptor);
    }
  }
  return connections;
}

bool SendsWithoutDelay(int descriptor) {
  int noDelay = 0;
  socklen_t size = sizeof noDelay;
  // A failed getsockopt counts as delay being on, so the check fails rather than passes.
  return getsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size) == 0 && noDelay != 0;
}

// Members are destroyed in reverse order, so rig and its browser go before site stops serving.
class BrowserTest : public testing::Test {
 protected:
  LocalSite site;
  BrowserRig rig;
};

// The iframe's document completes first and the outer one last, while the whole navigation reports
// only one download complete.
TEST_F(BrowserTest, EveryFrameReportsItsDocumentAndTheTopLevelOneComesLastAndComplete) {
  site.Page("/outer.htm", "<html><body><iframe src='/inner.htm'></iframe></body></html>");
  site.Page("/inner.htm", "<html><body>inner</body></html>");

  rig.Load(site.Address("/outer.htm"));

  ASSERT_EQ(rig.documents.size(), 2u);
  EXPECT_NE(rig.documents[0].frame, rig.browser.Application());
  EXPECT_EQ(rig.documents[0].url, U16(site.Address("/inner.htm")));
  EXPECT_EQ(rig.documents[1].frame, rig.browser.Application());
  EXPECT_EQ(rig.documents[1].url, U16(site.Address("/outer.htm")));
  EXPECT_EQ(rig.documents[1].readyState, platform::kReadyStateComplete);
  EXPECT_EQ(rig.downloads, 1);
}

TEST_F(BrowserTest, AnAddressWithoutSchemeIsAWebAddress) {
  site.Page("/", "<html><body>home</body></html>");
  const std::string host = site.Address("").substr(std::string("http://").size());

  rig.Load(host);

  EXPECT_EQ(rig.documents.back().url, U16(site.Address("/")));
  // A single request to "/" shows the bare host was fetched once, not tried as something else
  // first.
  EXPECT_EQ(site.Requests("/"), 1);
}

TEST_F(BrowserTest, ReadyStateIsNotCompleteWhileANavigationRuns) {
  site.Page("/page.htm", "<html><body>page</body></html>");
  rig.browser.Navigate(U16(site.Address("/page.htm")));
  // Read straight after Navigate returns, before the loop has run, so the load can't have finished
  // yet.
  EXPECT_NE(rig.browser.ReadyState(), platform::kReadyStateComplete);
  rig.WaitForTopLevelDocuments(1);
  EXPECT_EQ(rig.browser.ReadyState(), platform::kReadyStateComplete);
}

TEST_F(BrowserTest, EventsArriveThroughTheLoopNotInsideTheCallThatCausedThem) {
  site.Page("/page.htm", "<html><body>page</body></html>");
  rig.Load(site.Address("/page.htm"));
  const std::size_t before = rig.documents.size();

  rig.browser.Navigate(U16(site.Address("/page.htm")));
  // Stop comes before the loop runs again; an event delivered inside Navigate or Stop would make
  // documents grow.
  rig.browser.Stop();

  EXPECT_EQ(rig.documents.size(), before);
}

TEST_F(BrowserTest, AFailedLoadStillEndsInADownloadComplete) {
  // A port that was just free: nothing listens there.
  std::string refused;
  {
    LocalSite closed;
    // The address is taken while closed listens; closed is destroyed at the end of the block,
    // leaving its port without a listener.
    refused = closed.Address("/notice.htm");
  }
  rig.browser.Navigate(U16(refused));
  EXPECT_TRUE(QTest::qWaitFor([&] { return rig.downloads == 1; }, 10000));
  EXPECT_EQ(rig.browser.ReadyState(), platform::kReadyStateComplete);
  // The engine's own error page is no second download, and no server sent it.
  QTest::qWait(300);
  EXPECT_EQ(rig.downloads, 1);
  // The refused load leaves a current document whose saved source is empty.
  EXPECT_EQ(rig.browser.CurrentDocument()->SaveSource(), "");
}

TEST_F(BrowserTest, NoDocumentBeforeTheFirstNavigation) {
  EXPECT_EQ(rig.browser.CurrentDocument(), nullptr);
}

TEST_F(BrowserTest, AScriptAddressRunsInThePageShownWithoutLeavingIt) {
  site.Page("/page.htm",
            "<html><head><script>function mark(text) { document.title = text; }</script></head>"
            "<body></body></html>");
  rig.Load(site.Address("/page.htm"));

  // The %20 is decoded before the script runs, so the title becomes "ran here", and the unchanged
  // address shows the page was not left.
  rig.browser.Navigate(u"javascript:mark('ran%20here')");

  EXPECT_EQ(rig.view.page()->mainFrame()->title(), "ran here");
  EXPECT_EQ(rig.view.url().toString().toStdString(), site.Address("/page.htm"));
}

TEST_F(BrowserTest, AScriptAddressThatThrowsRaisesWithTheScriptsError) {
  site.Page("/page.htm", "<html><body></body></html>");
  rig.Load(site.Address("/page.htm"));
  try {
    // The script's failure comes out of Navigate itself as a PlatformError whose text names the
    // missing function.
    rig.browser.Navigate(u"javascript:noSuchFunction()");
    FAIL() << "no error raised";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("noSuchFunction"), std::string::npos) << error.what();
  }
}

TEST_F(BrowserTest, SavedSourceIsTheBytesTheServerSent) {
  // GBK text, CR LF line ends and a NUL: nothing of it may be re-encoded or cut.
  const std::string source =
      "<html><head><meta charset=gbk></head>\r\n<body>\xB3\xF6\xCA\xDB<!-- url2=\"x\"/url2 -->"
      "</body></html>\r\n" +
      std::string(1, '\0') + "tail";
  // The NUL is appended as a one-character string because a literal would end there, so the
  // comparison below also covers "tail".
  site.Page("/ad/ad.html", source, "text/html; charset=gbk");
  rig.Load(site.Address("/ad/ad.html"));

  EXPECT_EQ(rig.browser.CurrentDocument()->SaveSource(), source);
}

// A page fresh in the disk cache is answered without a request, and loads as any other does.
TEST_F(BrowserTest, APageTheCacheAnswersLoadsAndItsSourceIsTheCachedBytes) {
  const std::string source = "<html><body>\xB3\xF6\xCA\xDB cached</body></html>";
  // max-age=3600 keeps the page fresh; loading /other.htm in between makes the third load a real
  // navigation away from another page.
  site.Page("/cached.htm", source, "text/html; charset=gbk", {{"Cache-Control", "max-age=3600"}});
  site.Page("/other.htm", "<html><body>other</body></html>");
  rig.Load(site.Address("/cached.htm"));
  rig.Load(site.Address("/other.htm"));

  rig.Load(site.Address("/cached.htm"));

  // Three loads give three download completes, yet the server saw only the first request for
  // /cached.htm.
  EXPECT_EQ(site.Requests("/cached.htm"), 1);
  EXPECT_EQ(rig.documents.back().url, U16(site.Address("/cached.htm")));
  EXPECT_EQ(rig.documents.back().readyState, platform::kReadyStateComplete);
  EXPECT_EQ(rig.downloads, 3);
  EXPECT_EQ(rig.browser.CurrentDocument()->SaveSource(), source);
}

TEST_F(BrowserTest, SavedSourceFollowsTheDocumentShown) {
  site.Page("/a.htm", "<html><body>a</body></html>");
  site.Page("/b.htm", "<html><body>b</body></html>");
  rig.Load(site.Address("/a.htm"));
  const auto document = rig.browser.CurrentDocument();
  rig.Load(site.Address("/b.htm"));

  // The document obtained on a.htm now gives b.htm's source: SaveSource reads whatever page the
  // browser shows, not what it showed when obtained.
  EXPECT_EQ(document->SaveSource(), "<html><body>b</body></html>");
}

TEST_F(BrowserTest, APagesSynchronousRequestGetsItsAnswerBeforeItReturns) {
  site.Page("/page.htm", "<html><body></body></html>");
  site.Page("/answer.txt", "forty-two", "text/plain");
  rig.Load(site.Address("/page.htm"));

  // open with false makes the request synchronous; the relative path resolves against the page's
  // site, and the title only shows "200 forty-two" if status and text are set when send returns.
  rig.browser.CurrentDocument()->ExecScript(
      u"var request = new XMLHttpRequest(); request.open('GET', '/answer.txt', false);"
      u"request.send(); document.title = request.status + ' ' + request.responseText;",
      u"JavaScript");

  EXPECT_EQ(rig.view.page()->mainFrame()->title(), "200 forty-two");
}

// Nagle's algorithm would hold a form post's body until the server acknowledges its head.
TEST_F(BrowserTest, ItsConnectionsSendEachWriteAtOnce) {
  site.Page("/page.htm", "<html><body></body></html>");
  rig.Load(site.Address("/page.htm"));

  // Only sockets whose far end is the site's port are taken, and the test needs at least one of
  // them still open after the load.
  const std::vector<int> connections =
      ConnectionsTo(QUrl(QString::fromStdString(site.Address("/"))).port());
  ASSERT_FALSE(connections.empty());
  for (const int descriptor : connections) EXPECT_TRUE(SendsWithoutDelay(descriptor));
}

class DocumentTest : public BrowserTest {
 protected:
  void SetUp() override {
    // The form holds three inputs in this order: a checkbox with id selectedIds:7 and name ids, a
    // second checkbox named ids, and a text input named page; the button adds one to clicks.
    site.Page("/form.htm",
              "<html><head><script>var clicks = 0;</script></head><body>"
              "<form name=ListForm><input type=checkbox id='selectedIds:7' name=ids>"
              "<input type=checkbox name=ids><input type=text name=page value=1>"
              "<button type=button id=go onclick='clicks++'>go</button></form>"
              "<div id=box></div></body></html>");
    rig.Load(site.Address("/form.htm"));
    document = rig.browser.CurrentDocument();
    // Without a document every DocumentTest would fail on a null pointer, so the fixture stops
    // here.
    ASSERT_NE(document, nullptr);
  }

  QVariant Evaluate(const QString& script) {
    return rig.view.page()->mainFrame()->evaluateJavaScript(script);
  }

  std::shared_ptr<platform::Document> document;
};

TEST_F(DocumentTest, ElementsAreFoundByTagByIdAndByNameOrIdInDocumentOrder) {
  // Tag index 1 and the second item named ids are the same second checkbox, and the first is
  // checked through its attribute.
  document->ElementByTagName(u"INPUT", 1)->SetChecked(true);
  document->ElementById(u"selectedIds:7")->SetAttribute(u"checked", u"true", 0);
  document->AllItem(u"page", 0)->SetValue(u"\u4E09");
  document->AllItem(u"ids", 1)->SetChecked(true);

  EXPECT_EQ(Evaluate("document.getElementsByTagName('input')[0].checked").toBool(), true);
  EXPECT_EQ(Evaluate("document.getElementsByTagName('input')[1].checked").toBool(), true);
  EXPECT_EQ(Evaluate("document.ListForm.page.value").toString(), QString(QChar(0x4E09)));
}

// The look-ups keep an index of the document; a page script that adds, removes or renames
// elements between two look-ups is seen by the second.
TEST_F(DocumentTest, LookUpsSeeWhatPageScriptsChangedSinceTheLast) {
  // Gives the index among all inputs of the first checked one, or -1 when none is checked, because
  // indexOf of undefined finds nothing.
  const auto tickedInput = [&]() -> int {
    return Evaluate(
               "[].indexOf.call(document.getElementsByTagName('input'),"
               "  [].filter.call(document.getElementsByTagName('input'),"
               "    function(i) { return i.checked; })[0])")
        .toInt();
  };
  const auto untickAll = [&] {
    Evaluate(
        "[].forEach.call(document.getElementsByTagName('input'),"
        "  function(i) { i.checked = false; })");
  };
  // These look-ups run before the page changes, so whatever they keep must be refreshed for the
  // later ones.
  document->ElementByTagName(u"INPUT", 2)->SetValue(u"x");
  document->ElementById(u"box");
  document->AllItem(u"ids", 0);

  // The new checkbox becomes the form's first child, so there are four inputs now and the old ones
  // move up by one: the text input goes from index 2 to 3.
  Evaluate(
      "var made = document.createElement('input'); made.type = 'checkbox';"
      "document.ListForm.insertBefore(made, document.ListForm.firstChild);");
  document->ElementByTagName(u"INPUT", 0)->SetChecked(true);
  EXPECT_EQ(tickedInput(), 0);
  untickAll();
  document->ElementByTagName(u"INPUT", 3)->SetChecked(true);
  EXPECT_EQ(tickedInput(), 3) << "the last input is one further on";

  untickAll();
  // Back to three inputs, so index 3 is past the end again.
  Evaluate("document.ListForm.removeChild(made);");
  EXPECT_THROW(document->ElementByTagName(u"INPUT", 3), PlatformError);

  // After this the first checkbox has id renamed and name ids, and the second has name renamed.
  Evaluate(
      "document.getElementById('selectedIds:7').id = 'renamed';"
      "document.getElementsByTagName('input')[1].name = 'renamed';");
  EXPECT_THROW(document->ElementById(u"selectedIds:7"), PlatformError);
  document->ElementById(u"renamed")->SetChecked(true);
  EXPECT_EQ(tickedInput(), 0);
  untickAll();
  // Name or id both match in document order: item 0 of renamed is the first checkbox by its id,
  // item 1 the second by its name, and ids now has only one item.
  document->AllItem(u"renamed", 1)->SetChecked(true);
  EXPECT_EQ(tickedInput(), 1);
  EXPECT_THROW(document->AllItem(u"ids", 1), PlatformError);
}

TEST_F(DocumentTest, ClickRunsThePagesHandler) {
  document->ElementById(u"go")->Click();
  // The same button is clicked once by id and once as the first button, so clicks ends at 2.
  document->ElementByTagName(u"button", 0)->Click();
  EXPECT_EQ(Evaluate("clicks").toInt(), 2);
}

TEST_F(DocumentTest, ExecScriptRunsAtGlobalScope) {
  // The var declaration reaches the global scope, so the later evaluation sees made as 5 and
  // clicks as 6, summing to 11.
  document->ExecScript(u"var made = 5; clicks = made + 1;", u"JavaScript");
  EXPECT_EQ(Evaluate("clicks + made").toInt(), 11);
}

TEST_F(DocumentTest, FailuresRaise) {
  // Each case is built to fail on this page: only three inputs, two items named ids, a div with no
  // checked state, and an attribute name containing a space.
  const std::vector<std::pair<const char*, std::function<void()>>> failures = {
      {"tag index past the end", [&] { document->ElementByTagName(u"INPUT", 3); }},
      {"negative tag index", [&] { document->ElementByTagName(u"INPUT", -1); }},
      {"tag that is no name", [&] { document->ElementByTagName(u"INPUT,DIV", 0); }},
      {"unknown id", [&] { document->ElementById(u"nothing"); }},
      {"name past the end", [&] { document->AllItem(u"ids", 2); }},
      {"checked on no input", [&] { document->ElementById(u"box")->SetChecked(true); }},
      {"throwing script",
       [&] { document->ExecScript(u"throw new Error('refused')", u"JavaScript"); }},
      {"script syntax error", [&] { document->ExecScript(u"if (", u"JavaScript"); }},
      {"unknown script language", [&] { document->ExecScript(u"x = 1", u"VBScript"); }},
      {"invalid attribute name",
       [&] { document->ElementById(u"box")->SetAttribute(u"a b", u"1", 0); }},
  };
  for (const auto& [name, failure] : failures) {
    EXPECT_THROW(failure(), PlatformError) << name;
  }
}

TEST_F(DocumentTest, AnErrorTextComesFromTheScript) {
  try {
    document->ExecScript(u"throw new Error('refused here')", u"JavaScript");
    FAIL() << "no error raised";
  } catch (const PlatformError& error) {
    // The text is the thrown object's string form: its type name, a colon and its message.
    EXPECT_EQ(std::string(error.what()), "Error: refused here");
  }
}

}  // namespace
}  // namespace tests::qt
