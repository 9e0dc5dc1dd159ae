/*
 * Renders the items-on-sale list for one page number. The page holds a HEAD script with the paging
 * and promote functions, an optional slot count, a posted item form with one row per item of that
 * page plus the action buttons, and then a separate paging form. Flags in shop.onSaleMarkers
 * decide whether max_page, the slot counts, the recommend button and the page-number field appear,
 * so tests can remove each one. Element order matters to SellerCentre, which finds the recommend
 * button as the third BUTTON and the paging submit by its id.
 */
#include <string>

#include "sellercentre/Addresses.h"
#include "sellercentre/MarkupWriter.h"
#include "sellercentre/Pages.h"
#include "text/Gbk.h"

namespace sellercentre {
namespace {

using text::Utf16ToGbk;

std::string PageScript(const Shop& shop, const Hosts& hosts) {
  std::string script;
  // Written only when the marker asks for it, and then holds the shop's total page count.
  if (shop.onSaleMarkers.maxPage)
    script += "var max_page=" + std::to_string(shop.PageCount()) + ";\n";
  // gotoPage(3) sets the location to the list address plus "?page=3", the same form
  // OnSalePageAddress produces.
  script += "function gotoPage(n){location.href=\"" + OnSaleListAddress(hosts) + "?page=\"+n;}\n";
  // doPromoted fills the hidden event_submit_do_promoted field written in RenderOnSalePage and
  // submits itemForm, so that form and field must keep these names.
  script +=
      "function doPromoted(){document.itemForm.event_submit_do_promoted.value=\"anything\";"
      "document.itemForm.submit();}\n";
  return script;
}

void WriteSlotCounts(MarkupWriter& page, const Shop& shop) {
  page.Open("DIV", {{"class", "showcase-count"}});
  page.Text(Utf16ToGbk(u"橱窗推荐总数"));
  // When totalText is set it is shown in place of the numeric showcaseTotal, so the count can show
  // text that is not a number; either way it is wrapped in parentheses.
  page.Element("B", {}, "(" + shop.totalText.value_or(std::to_string(shop.showcaseTotal)) + ")");
  page.Text(Utf16ToGbk(u" 已使用"));
  page.Element("B", {}, "(" + std::to_string(shop.UsedSlots()) + ")");
  page.Close("DIV");
}

void WriteRow(MarkupWriter& page, const ShopItem& item, const Hosts& hosts) {
  const std::string id = std::to_string(item.id);
  page.Open("TR", {{"class", "goods-sid"}});
  page.Open("TD");
  // Each check box carries the item id as its value under the shared name selectedIds, which
  // TickedIds in SellerCentre reads to collect the ticked rows.
  page.Open(
      "INPUT",
      {{"id", "selectedIds:" + id}, {"type", "checkbox"}, {"name", "selectedIds"}, {"value", id}});
  page.Close("TD");
  page.Open("TD", {{"class", "title"}});
  page.Element("A",
               {{"title", item.title}, {"href", ItemAddress(hosts, item.id)}, {"target", "_blank"}},
               item.title);
  page.Close("TD");
  // The promoted attribute is "1" or "0", and the cell text appears only for promoted items.
  page.Element("TD", {{"class", "showcase"}, {"promoted", item.promoted ? "1" : "0"}},
               item.promoted ? Utf16ToGbk(u"已推荐") : "");
  page.Open("TD");
  page.Element("A", {{"href", ItemEditAddress(hosts, item.id)}, {"target", "_blank"}},
               Utf16ToGbk(u"编辑宝贝"));
  page.Close("TD");
  page.Close("TR");
  page.Text("\n");
}

void WriteButtons(MarkupWriter& page, const Shop& shop) {
  page.Element("BUTTON", {{"type", "button"}}, Utf16ToGbk(u"下架"));
  page.Element("BUTTON", {{"type", "button"}}, Utf16ToGbk(u"删除"));
  // This is the third BUTTON in the form. The two before it must stay for
  // SellerCentre::IsRecommendButton to recognise it.
  if (shop.onSaleMarkers.recommendButton) {
    page.Element("BUTTON", {{"type", "button"}, {"onclick", "doPromoted()"}},
                 Utf16ToGbk(u"橱窗推荐"));
  }
}

void WritePagingForm(MarkupWriter& page, const Shop& shop, const Hosts& hosts,
                     std::int32_t number) {
  page.Open("FORM", {{"id", "pageForm"},
                     {"name", "pageForm"},
                     {"action", OnSaleListAddress(hosts)},
                     {"method", "get"}});
  // The page total is shown on every page, whether or not the number field follows.
  page.Text(Utf16ToGbk(u"共") + std::to_string(shop.PageCount()) + Utf16ToGbk(u"页 第"));
  if (shop.onSaleMarkers.pagingField) {
    // Named after the query field that the list reads its page number from.
    page.Open(
        "INPUT",
        {{"id", "pageNO"}, {"name", "page"}, {"value", std::to_string(number)}, {"size", "3"}});
  }
  page.Text(Utf16ToGbk(u"页 "));
  // A click on this submit, found by its Submit22 id, sends SellerCentre to the page named in
  // pageNO, or to the bare list when that field is missing or unreadable.
  page.Open("INPUT", {{"id", "Submit22"},
                      {"type", "submit"},
                      {"name", "Submit22"},
                      {"value", Utf16ToGbk(u"确定")}});
  page.Close("FORM");
}

}  // namespace

Page RenderOnSalePage(const Shop& shop, const Hosts& hosts, std::int32_t page) {
  MarkupWriter writer(Utf16ToGbk(u"出售中的宝贝"), PageScript(shop, hosts));
  if (shop.onSaleMarkers.slotCounts) WriteSlotCounts(writer, shop);
  writer.Open("FORM", {{"id", "itemForm"},
                       {"name", "itemForm"},
                       {"action", OnSaleListAddress(hosts)},
                       {"method", "post"}});
  writer.Open("INPUT",
              {{"type", "hidden"}, {"name", "action"}, {"value", "goods/goods_item_action"}});
  writer.Open("INPUT", {{"type", "hidden"}, {"name", "event_submit_do_promoted"}, {"value", ""}});
  // TBODY written out, as the browser's parser would add it.
  writer.Open("TABLE", {{"class", "goods-list"}});
  writer.Open("TBODY");
  writer.Text("\n");
  // page is taken as already within range, because SellerCentre clamps it before calling.
  for (const ShopItem& item : shop.OnSalePage(page)) WriteRow(writer, item, hosts);
  writer.Close("TBODY");
  writer.Close("TABLE");
  WriteButtons(writer, shop);
  writer.Close("FORM");
  // Written after itemForm is closed, because HTML forms cannot nest.
  WritePagingForm(writer, shop, hosts, page);
  return writer.Finish();
}

}  // namespace sellercentre
