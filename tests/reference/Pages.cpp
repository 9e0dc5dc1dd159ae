/*
 * Builds the test shops, the pages rendered from them, the two sites' row markers, enlarged pages
 * and random marker soups. ShopOf gives each item a title, a flag and a remaining time picked from
 * its id, and each page function renders that shop through sellercentre. RealSize pads a rendered
 * page after its markers without changing its rows.
 */
#include "tests/reference/Pages.h"

#include <cstddef>

#include "sellercentre/Pages.h"
#include "sellercentre/Shop.h"
#include "text/Gbk.h"

namespace tests::reference {
namespace {

using text::Utf16ToGbk;

// Items are numbered from 1. Even ids get a GBK title, odd ones an ASCII one, and every third id
// has its flag set.
sellercentre::Shop ShopOf(int items) {
  sellercentre::Shop shop;
  shop.rowsPerPage = items;
  // One item in ten at or above the cancel limit of 2190 minutes.
  const std::u16string times[] = {u"1天12时30分", u"1天12时29分", u"12时",   u"3时5分", u"1天",
                                  u"45分",        u"6时",         u"1天2时", u"20时",   u"2时30分"};
  // The time is picked by id % 10, so id 10 gets times[0], 1天12时30分, that is 2190 minutes, while
  // id 1 gets 2189, one under the limit.
  for (int id = 1; id <= items; ++id) {
    const std::u16string title = id % 2 == 0 ? u"宝贝 " : u"item ";
    shop.items.push_back(
        {id, Utf16ToGbk(title) + std::to_string(id), id % 3 == 0, Utf16ToGbk(times[id % 10])});
  }
  // The showcase has three more slots than the shop uses.
  shop.showcaseTotal = shop.UsedSlots() + 3;
  return shop;
}

// Inserts filler after every occurrence of marker.
void InsertAfterEach(std::string& markup, std::string_view marker, const std::string& filler) {
  // The next search starts past the marker and the filler just inserted, so a marker inside the
  // filler is never found again, and the loop ends. With marker "A" and filler "x", "AB" becomes
  // "AxB" and the search goes on at 2.
  for (std::size_t at = markup.find(marker); at != std::string::npos;
       at = markup.find(marker, at + marker.size() + filler.size())) {
    markup.insert(at + marker.size(), filler);
  }
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

}  // namespace

const RowMarkers& RecommendedRowMarkers() {
  static const RowMarkers markers{"<TR class=data-bd>", "<TD class=recommended>"};
  return markers;
}

const RowMarkers& OnSaleRowMarkers() {
  static const RowMarkers markers{"<TR class=goods-sid>", Utf16ToGbk(u"编辑宝贝</A>")};
  return markers;
}

sellercentre::Page OnSalePage(int rows) {
  return sellercentre::RenderOnSalePage(ShopOf(rows), kSiteHosts, 1);
}

sellercentre::Page RecommendedPage(int rows) {
  sellercentre::Shop shop = ShopOf(rows);
  // Every item is promoted before the page is rendered.
  for (sellercentre::ShopItem& item : shop.items) item.promoted = true;
  return sellercentre::RenderRecommendedPage(shop, kSiteHosts);
}

// After each row marker it inserts a detail cell of 40 option rows, and after <BODY> a list of 250
// links, which makes the page longer without adding rows.
sellercentre::Page RealSize(sellercentre::Page page, std::string_view rowMarker) {
  const std::string option = Utf16ToGbk(
      u"<TR><TD class=sku>颜色分类:深灰色 尺码:XL</TD><TD class=price>128.00</TD>"
      u"<TD class=stock>36</TD><TD class=code>A-2041-XL</TD></TR>\n");
  const std::string cell = "<TD class=detail><TABLE class=sku-list><TBODY>\n" +
                           Repeated(option, 40) + "</TBODY></TABLE></TD>";
  const std::string link = Utf16ToGbk(
      u"<LI><A href=\"http://selling.test/auction/goods/goods_on_sale.htm?cat=12\">分类导航</A>"
      u"</LI>\n");
  InsertAfterEach(page.markup, rowMarker, cell);
  InsertAfterEach(page.markup, "<BODY>", "<UL class=nav>\n" + Repeated(link, 250) + "</UL>\n");
  return page;
}

std::string MarkerSoup(std::mt19937& random, const std::vector<std::string>& markers, int pieces) {
  static constexpr std::string_view kOther = "<>/ =aT\"\xB1\xE0";
  std::string text;
  for (int i = 0; i < pieces; ++i) {
    const std::string& marker = markers[random() % markers.size()];
    // The cut runs from 0 to the marker's full size, so a prefix or suffix may be empty or the
    // whole marker.
    const std::size_t cut = random() % (marker.size() + 1);
    // One case in four each gives a whole marker, a prefix, a suffix, or one byte from kOther.
    switch (random() % 4) {
      case 0:
        text += marker;
        break;
      case 1:
        text += marker.substr(0, cut);
        break;
      case 2:
        text += marker.substr(cut);
        break;
      default:
        text += kOther[random() % kOther.size()];
        break;
    }
  }
  return text;
}

}  // namespace tests::reference
