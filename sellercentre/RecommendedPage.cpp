/*
 * Renders the list of recommended items. The page has a HEAD script defining submitAction and a
 * search form, followed by a list form that holds hidden fields and a table with a header row and
 * one row per promoted item. The fixed field lists keep the number of INPUT elements before the
 * first row constant. Each row adds exactly one INPUT, so the check boxes line up with the items
 * in PromotedItems order.
 */
#include <string>
#include <string_view>

#include "sellercentre/Addresses.h"
#include "sellercentre/MarkupWriter.h"
#include "sellercentre/Pages.h"
#include "text/Gbk.h"

namespace sellercentre {
namespace {

using text::Utf16ToGbk;

// The script uses the names ListForm, action and event_submit_do_unrecommend, so the form and
// hidden fields below must keep them. SellerCentre runs submitAction only when the mark-up defines
// it.
constexpr std::string_view kSubmitAction =
    "function submitAction(a){document.ListForm.elements['action'].value="
    "\"goods/goods_item_action\";document.ListForm.event_submit_do_unrecommend.value=a;"
    "document.ListForm.submit();}\n";

// The search form's fields and the list form's hidden fields stand before the first row, so a
// row's check box is always the same number of INPUT elements further on.
constexpr std::string_view kSearchFields[] = {"searchTitle", "searchId", "lowPrice", "highPrice"};
// Worked count: 4 search fields, the search submit, these 11 hidden fields and selectAll make 17
// INPUT elements, so the first row's check box is INPUT number 18 and the second is number 19.
constexpr std::string_view kListFormFields[] = {
    "_tb_token_",    "action",      "event_submit_do_unrecommend",
    "currentPage",   "pageSize",    "orderField",
    "orderType",     "auctionType", "auctionStatus",
    "recommendType", "catId"};

void WriteSearchForm(MarkupWriter& page, const Hosts& hosts) {
  page.Open("FORM", {{"id", "SearchForm"},
                     {"name", "SearchForm"},
                     {"action", RecommendedListAddress(hosts)},
                     {"method", "get"}});
  for (const std::string_view field : kSearchFields) {
    // Each field uses its name as its id too, so FindElement finds it by either.
    page.Open("INPUT", {{"id", std::string(field)}, {"name", std::string(field)}, {"size", "10"}});
  }
  page.Open("INPUT", {{"type", "submit"}, {"value", Utf16ToGbk(u"搜索")}});
  page.Close("FORM");
  page.Text("\n");
}

void WriteRow(MarkupWriter& page, const ShopItem& item, const Hosts& hosts) {
  const std::string id = std::to_string(item.id);
  page.Open("TR", {{"class", "data-bd"}});
  page.Open("TD", {{"class", "pic"}});
  page.Open("A", {{"href", ItemAddress(hosts, item.id)}, {"target", "_blank"}});
  // IMG gets no closing tag, and because it is not a listed element it does not shift element
  // indices.
  page.Open("IMG", {{"src", ItemPictureAddress(hosts, item.id)}});
  page.Close("A");
  page.Close("TD");
  page.Open("TD", {{"class", "desc"}});
  page.Element("A", {{"href", ItemAddress(hosts, item.id)}, {"target", "_blank"}}, item.title);
  page.Close("TD");
  page.Element("TD", {}, item.remainingTime);
  page.Open("TD", {{"class", "recommended"}});
  page.Text(Utf16ToGbk(u"已推荐 "));
  // The only INPUT in a row, carrying the item id as its value for TickedIds.
  page.Open(
      "INPUT",
      {{"id", "selectedIds:" + id}, {"type", "checkbox"}, {"name", "selectedIds"}, {"value", id}});
  page.Close("TD");
  page.Close("TR");
  page.Text("\n");
}

}  // namespace

Page RenderRecommendedPage(const Shop& shop, const Hosts& hosts) {
  MarkupWriter page(Utf16ToGbk(u"橱窗推荐宝贝"), std::string(kSubmitAction));
  WriteSearchForm(page, hosts);
  page.Open("FORM", {{"id", "ListForm"},
                     {"name", "ListForm"},
                     {"action", RecommendedListAddress(hosts)},
                     {"method", "post"}});
  for (const std::string_view field : kListFormFields) {
    // Hidden fields have no id and are found by name. SellerCentre requires
    // event_submit_do_unrecommend to be present before it accepts the unrecommend script.
    page.Open("INPUT", {{"type", "hidden"}, {"name", std::string(field)}, {"value", ""}});
  }
  // TBODY written out, as the browser's parser would add it.
  page.Open("TABLE", {{"class", "data-list"}});
  page.Open("TBODY");
  page.Open("TR", {{"class", "data-hd"}});
  page.Open("TH");
  page.Open("INPUT", {{"id", "selectAll"}, {"type", "checkbox"}, {"name", "selectAll"}});
  page.Close("TH");
  page.Element("TH", {{"colspan", "2"}}, Utf16ToGbk(u"宝贝"));
  page.Element("TH", {}, Utf16ToGbk(u"剩余时间"));
  page.Element("TH", {}, Utf16ToGbk(u"橱窗推荐"));
  page.Close("TR");
  page.Text("\n");
  // Only promoted items are listed, so an empty selection writes the header row alone.
  for (const ShopItem& item : shop.PromotedItems()) WriteRow(page, item, hosts);
  page.Close("TBODY");
  page.Close("TABLE");
  page.Close("FORM");
  return page.Finish();
}

}  // namespace sellercentre
