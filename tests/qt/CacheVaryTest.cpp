#include <gtest/gtest.h>

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QWebFrame>
#include <optional>
#include <string>

#include "tests/qt/BrowserRig.h"
#include "tests/qt/LocalSite.h"

namespace tests::qt {
namespace {

struct VaryCase {
  const char* name;
  const char* vary;                       // the stored answer's Vary header; none when empty
  std::optional<std::string> storedWith;  // the session cookie of the first request
  std::optional<std::string> askedWith;   // the session cookie of the second
  bool askedOfTheSite;                    // the second load reaches the site
};

std::ostream& operator<<(std::ostream& out, const VaryCase& c) {
  return out << c.name;
}

class CacheVaryTest : public testing::TestWithParam<VaryCase> {
 protected:
  void SetSession(const std::optional<std::string>& cookie) {
    // A fresh jar: a request without a session sends no cookie at all.
    rig.network.setCookieJar(new QNetworkCookieJar);
    if (!cookie) return;
    rig.network.cookieJar()->setCookiesFromUrl(
        {QNetworkCookie("session", QByteArray::fromStdString(*cookie))},
        QUrl(QString::fromStdString(site.Address("/"))));
  }

  void Serve(const std::string& body, const char* vary) {
    httplib::Headers headers{{"Cache-Control", "private, max-age=3600"}};
    if (*vary != '\0') headers.emplace("Vary", vary);
    site.Page("/seller.htm", "<html><body>" + body + "</body></html>", "text/html", headers);
    site.Page("/other.htm", "<html><body>other</body></html>");
  }

  std::string Shown() { return rig.view.page()->mainFrame()->toHtml().toStdString(); }

  LocalSite site;
  BrowserRig rig;
};

// A page stored for one session is not shown for another one or for none: the site decides.
TEST_P(CacheVaryTest, AStoredAnswerIsReusedOnlyWhereItsVaryAllows) {
  const VaryCase& c = GetParam();
  Serve("stored", c.vary);
  SetSession(c.storedWith);
  rig.Load(site.Address("/seller.htm"));
  ASSERT_NE(Shown().find("stored"), std::string::npos);

  Serve("current", c.vary);
  SetSession(c.askedWith);
  // From another page: the engine asks for the page it shows again as a reload.
  rig.Load(site.Address("/other.htm"));
  rig.Load(site.Address("/seller.htm"));

  EXPECT_EQ(site.Requests("/seller.htm"), c.askedOfTheSite ? 2 : 1);
  EXPECT_NE(Shown().find(c.askedOfTheSite ? "current" : "stored"), std::string::npos) << Shown();
}

INSTANTIATE_TEST_SUITE_P(
    Vary, CacheVaryTest,
    testing::Values(VaryCase{"NoVary", "", "a", "b", false},
                    VaryCase{"EncodingOnly", "Accept-Encoding", "a", "b", false},
                    VaryCase{"CookieAnotherSession", "Cookie", "a", "b", true},
                    VaryCase{"CookieNoSession", "Cookie", "a", std::nullopt, true},
                    VaryCase{"CookieFirstWithoutSession", "Cookie", std::nullopt, "a", true},
                    VaryCase{"CookieInAList", "accept-encoding, cookie", "a", "b", true},
                    VaryCase{"Everything", "*", "a", "a", true}),
    [](const testing::TestParamInfo<VaryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tests::qt
