#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RealWindow.h"
#include "tests/support/ServerProcess.h"
#include "text/Gbk.h"

namespace tests::e2e {
namespace {

using tests::support::ServerProcess;

// What the program reads of a page through the browser and its serialiser is the text that
// the server sent, which is the simulation's text: the core meets the same pages in both.
TEST(EndToEnd, ThePagesReadThroughTheBrowserAreTheTextsServed) {
  ServerProcess server({"--items", "7", "--slots", "4", "--rows-per-page", "3", "--promoted", "2,5",
                        "--remaining", "5=1天12时30分"});
  RealWindow window(server);
  window.WaitForNotice();
  httplib::Client client = server.Client();
  const httplib::Headers session{{"Cookie", server.SessionCookie()}};

  const auto expectSameText = [&](const std::string& path) {
    window.Load(path);
    const auto served = client.Get(path, session);
    ASSERT_TRUE(served) << path;
    const std::string read =
        text::Utf16ToGbk(window.form.WebBrowser1->CurrentDocument()->RootOuterHtml());
    EXPECT_EQ(read, served->body) << path;
  };

  window.Load("/seller_admin.htm");
  const auto loginPage = client.Get("/seller_admin.htm");
  ASSERT_TRUE(loginPage);
  EXPECT_EQ(window.PageWith(u"id=TPL_password"), loginPage->body);
  window.LogInThroughPage();
  ASSERT_FALSE(window.PageWith(u"出售中的宝贝").empty());

  for (const char* path :
       {"/seller_admin.htm", "/auction/goods/goods_recommend_item.htm",
        "/auction/goods/goods_on_sale.htm", "/auction/goods/goods_on_sale.htm?page=2",
        "/auction/goods/goods_on_sale.htm?page=3", "/", "/ad/ad.html"}) {
    expectSameText(path);
  }
}

}  // namespace
}  // namespace tests::e2e
