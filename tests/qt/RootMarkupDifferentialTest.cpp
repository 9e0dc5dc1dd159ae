#include <gtest/gtest.h>

#include <QWebFrame>
#include <QWebPage>
#include <random>
#include <string>

#include "platform/qt/DomReader.h"
#include "platform/qt/RootMarkup.h"
#include "sellercentre/Pages.h"
#include "tests/qt/BrowserRig.h"
#include "tests/qt/LocalSite.h"
#include "tests/qt/TrickyMarkup.h"
#include "tests/reference/Pages.h"

// The root's mark-up as the program reads it, beside the node-by-node serialiser that it
// replaced, which stays the reference: the same text, byte for byte.
namespace tests::qt {
namespace {

using platform::qt::InnerMarkup;
using platform::qt::OuterMarkup;
using platform::qt::ReadRootElement;
using platform::qt::RootInnerMarkup;
using platform::qt::RootMarkupFromEngine;
using platform::qt::RootOuterMarkup;

std::string Utf8(const std::u16string& text) {
  return QString::fromStdU16String(text).toStdString();
}

class RootMarkupDifferentialTest : public testing::Test {
 protected:
  void Load(const std::string& body, const std::string& contentType) {
    site.Page("/page.htm", body, contentType);
    rig.Load(site.Address("/page.htm"));
  }

  QWebFrame& Frame() { return *rig.view.page()->mainFrame(); }

  // Both texts equal the reference's; gives whether the engine's serialisation was read.
  bool ReadsAsTheReference(const std::string& what) {
    const platform::qt::MarkupNode root = ReadRootElement(Frame());
    EXPECT_EQ(Utf8(RootOuterMarkup(Frame())), OuterMarkup(root).toStdString()) << what;
    EXPECT_EQ(Utf8(RootInnerMarkup(Frame())), InnerMarkup(root).toStdString()) << what;
    return RootMarkupFromEngine(Frame()).has_value();
  }

  LocalSite site;
  BrowserRig rig;
};

TEST_F(RootMarkupDifferentialTest, TheSellerCentresPagesReadAsTheReferenceFromTheEngine) {
  const sellercentre::Hosts& hosts = reference::kSiteHosts;
  const struct {
    const char* name;
    sellercentre::Page page;
  } pages[] = {
      {"login", sellercentre::RenderLoginPage(hosts)},
      {"seller home", sellercentre::RenderSellerHomePage(hosts)},
      {"maker home", sellercentre::RenderMakerHomePage(hosts)},
      {"notice", sellercentre::RenderNoticePage({})},
      {"items on sale", reference::OnSalePage(50)},
      {"recommended items", reference::RecommendedPage(50)},
      {"items on sale, real size",
       reference::RealSize(reference::OnSalePage(50), reference::OnSaleRowMarkers().start)},
  };
  for (const auto& [name, page] : pages) {
    Load(page.markup, "text/html; charset=gbk");
    EXPECT_TRUE(ReadsAsTheReference(name)) << name;
  }
}

// Ticks through the attribute and through the property, a typed page number, a style set by a
// script: what the document holds then is read alike.
TEST_F(RootMarkupDifferentialTest, AnItemsOnSalePageReadsAsTheReferenceAfterTicksAndValues) {
  Load(reference::OnSalePage(20).markup, "text/html; charset=gbk");
  const auto document = rig.browser.CurrentDocument();
  document->ElementByTagName(u"INPUT", 7)->SetAttribute(u"checked", u"true", 0);
  document->AllItem(u"selectedIds:3", 0)->SetChecked(true);
  document->ElementById(u"selectedIds:4")->SetAttribute(u"checked", u"true", 0);
  document->ElementById(u"pageNO")->SetValue(u"12");
  document->ExecScript(
      u"document.getElementById('pageNO').setAttribute('value', '页 3&4');"
      u"document.getElementById('Submit22').style.color = 'red';",
      u"JavaScript");
  EXPECT_TRUE(ReadsAsTheReference("after ticks and values"));
  EXPECT_NE(Utf8(RootOuterMarkup(Frame())).find("id=selectedIds:4 type=checkbox name=selectedIds"),
            std::string::npos);
}

TEST_F(RootMarkupDifferentialTest, GeneratedTrickyDocumentsReadAsTheReference) {
  std::mt19937 random(20261217);
  constexpr int kDocuments = 300;
  int fromEngine = 0;
  for (int i = 0; i < kDocuments; ++i) {
    const TrickyDocument document = MakeTrickyDocument(random);
    Load(document.html, "text/html; charset=utf-8");
    if (!document.script.empty())
      Frame().evaluateJavaScript(QString::fromStdString(document.script));
    if (ReadsAsTheReference(document.html + "\nthen: " + document.script)) ++fromEngine;
  }
  // Only mark-up that scripts make, templates and foreign content go the slow way.
  EXPECT_GT(fromEngine, kDocuments / 2);
  std::cout << fromEngine << " of " << kDocuments << " read from the engine's text\n";
}

}  // namespace
}  // namespace tests::qt
