#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RealWindow.h"
#include "tests/support/ServerProcess.h"

namespace tests::e2e {
namespace {

using tests::support::ServerProcess;

using testing::ElementsAre;

const std::string kRecommended = "/auction/goods/goods_recommend_item.htm";
const std::string kOnSale = "/auction/goods/goods_on_sale.htm";

void TickRow(platform::Document& document, const std::u16string& id) {
  document.ElementById(u"selectedIds:" + id)->SetAttribute(u"checked", u"true", 0);
}

// The program leaves the page in the same call in which it runs a page function, so the shop
// must have changed by the time the function returns, although the page's forms post and
// navigate: the checks below run no event between.
TEST(EndToEnd, ThePageFunctionsReachTheServerBeforeTheyReturn) {
  ServerProcess server(
      {"--items", "7", "--slots", "4", "--rows-per-page", "3", "--promoted", "2,5"});
  RealWindow window(server);
  window.WaitForNotice();
  window.Load("/seller_admin.htm");
  window.LogInThroughPage();
  ASSERT_FALSE(window.PageWith(u"出售中的宝贝").empty());
  platform::Browser& browser = *window.form.WebBrowser1;

  window.Load(kRecommended);
  TickRow(*browser.CurrentDocument(), u"5");
  browser.CurrentDocument()->ExecScript(u"submitAction('doupromoted')", u"JavaScript");
  EXPECT_THAT(server.PromotedIds(), ElementsAre(2));

  window.Load(kOnSale + "?page=2");
  TickRow(*browser.CurrentDocument(), u"4");
  TickRow(*browser.CurrentDocument(), u"6");
  browser.Navigate(u"javascript:doPromoted()");
  EXPECT_THAT(server.PromotedIds(), ElementsAre(2, 4, 6));
  EXPECT_FALSE(window.PageWith(u"已使用<B>(3)</B>").empty()) << "the page reloads";

  browser.Navigate(u"javascript:gotoPage(\"3\")");
  EXPECT_FALSE(window.PageWith(u"id=selectedIds:7 ").empty()) << "the page asked for";

  // A post that the server refuses has reached it and changed nothing; its answer is a page.
  browser.CurrentDocument()->ExecScript(
      u"document.itemForm.elements['action'].value='goods/other';document.itemForm.submit();",
      u"JavaScript");
  EXPECT_THAT(server.PromotedIds(), ElementsAre(2, 4, 6));
  EXPECT_FALSE(window.PageWith(u"action is not").empty());
}

}  // namespace
}  // namespace tests::e2e
