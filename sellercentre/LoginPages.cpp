/*
 * Renders the seller's home page and the login form. Visible text is converted from UTF-16 to GBK
 * before it is written, and both the menu links and the form point at addresses built from the
 * given hosts.
 */
#include "sellercentre/Addresses.h"
#include "sellercentre/MarkupWriter.h"
#include "sellercentre/Pages.h"
#include "text/Gbk.h"

namespace sellercentre {

using text::Utf16ToGbk;

Page RenderSellerHomePage(const Hosts& hosts) {
  MarkupWriter page(Utf16ToGbk(u"卖家中心"));
  page.Open("DIV", {{"class", "menu"}});
  page.Element("A", {{"href", OnSaleListAddress(hosts)}}, Utf16ToGbk(u"出售中的宝贝"));
  page.Text(" ");
  page.Element("A", {{"href", RecommendedListAddress(hosts)}}, Utf16ToGbk(u"橱窗推荐"));
  page.Close("DIV");
  return page.Finish();
}

Page RenderLoginPage(const Hosts& hosts, std::string_view refusal) {
  MarkupWriter page(Utf16ToGbk(u"登录"));
  // An empty refusal, the default, writes no error paragraph at all.
  if (!refusal.empty()) page.Element("P", {{"class", "error"}}, refusal);
  page.Open("FORM", {{"id", "J_Login"},
                     {"name", "loginForm"},
                     {"action", LoginTargetAddress(hosts)},
                     {"method", "post"}});
  page.Text(Utf16ToGbk(u"会员名:"));
  // INPUT gets no closing tag. The username and password fields carry the same id and name, so
  // either one finds them.
  page.Open("INPUT", {{"id", "TPL_username"}, {"name", "TPL_username"}});
  page.Text(Utf16ToGbk(u" 密码:"));
  page.Open("INPUT", {{"id", "TPL_password"}, {"type", "password"}, {"name", "TPL_password"}});
  page.Element("BUTTON", {{"type", "submit"}}, Utf16ToGbk(u"登录"));
  page.Close("FORM");
  return page.Finish();
}

}  // namespace sellercentre
