/*
 * Tests the simulated seller centre: how the mark-up writer quotes attributes, what the login
 * target and both item lists render for a seven-item shop, how the page number and optional
 * markers shape those pages, and how buttons and scripts on a loaded page change the shop. The
 * fixture's site reads the fixture's shop, so changes a test makes to shop_ after construction
 * show in later loads. Load returns a Page with its mark-up and a list of form elements. A test
 * ticks elements on that copy and hands it back to Click or RunScript, which return the address
 * the browser goes to next and record each post in shop_.received.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sellercentre/MarkupWriter.h"
#include "sellercentre/SellerCentre.h"
#include "sellercentre/SiteError.h"
#include "text/Gbk.h"

namespace sellercentre {
namespace {

using text::Utf16ToGbk;

// The selling host is the one both list addresses below use.
const Hosts kHosts{"maker.test", "login.test", "sell.test"};
const std::string kOnSale = "http://sell.test/auction/goods/goods_on_sale.htm";
const std::string kRecommended = "http://sell.test/auction/goods/goods_recommend_item.htm";

// Returns the text between the first from and the next to after it. If either is missing it
// returns empty, so a failed search shows up as a mismatch rather than an exception.
std::string Between(const std::string& text, std::string_view from, std::string_view to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(to, start + from.size());
  if (end == std::string::npos) return {};
  return text.substr(start + from.size(), end - start - from.size());
}

// Each search restarts one byte past the last find, so overlapping matches count: "aa" in "aaa"
// gives 2.
std::size_t CountOf(const std::string& text, std::string_view marker) {
  std::size_t count = 0;
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + 1)) {
    ++count;
  }
  return count;
}

std::vector<const PageElement*> ElementsOfTag(const Page& page, std::string_view tag) {
  std::vector<const PageElement*> found;
  for (const PageElement& element : page.elements) {
    if (element.tag == tag) found.push_back(&element);
  }
  return found;
}

// Sets checked on the check box whose id is selectedIds:<id>, as a seller ticking a row before a
// click or script.
void Tick(Page& page, std::int64_t id) {
  for (PageElement& element : page.elements) {
    if (element.id == "selectedIds:" + std::to_string(id)) element.checked = true;
  }
}

// Returns the index of the occurrence-th matching element, counting from zero. If none matches, it
// records a failure and returns 0 so the test can go on.
std::size_t IndexOf(const Page& page, std::function<bool(const PageElement&)> match,
                    int occurrence = 0) {
  for (std::size_t i = 0; i < page.elements.size(); ++i) {
    // occurrence counts down only on matches, so occurrence 2 returns the third match.
    if (match(page.elements[i]) && occurrence-- == 0) return i;
  }
  ADD_FAILURE() << "no such element on " << page.address;
  return 0;
}

class SellerCentreTest : public ::testing::Test {
 protected:
  // Seven items on 3-row pages give three pages: items 1 to 3, 4 to 6, and 7. Items 2 and 5 start
  // promoted, so 2 of the 4 showcase slots are used.
  SellerCentreTest() {
    shop_.showcaseTotal = 4;
    shop_.rowsPerPage = 3;
    for (int id = 1; id <= 7; ++id) {
      // Titles and remaining times are GBK bytes, as the pages carry them. Item n's time ends in
      // 20+n minutes, so item 2 ends in 22.
      shop_.items.push_back({id, Utf16ToGbk(u"宝贝") + std::to_string(id), id == 2 || id == 5,
                             Utf16ToGbk(u"1天12时") + std::to_string(20 + id) + Utf16ToGbk(u"分")});
    }
  }

  std::vector<std::int64_t> PromotedIds() const {
    std::vector<std::int64_t> ids;
    for (const ShopItem& item : shop_.PromotedItems()) ids.push_back(item.id);
    return ids;
  }

  Shop shop_;
  SellerCentre site_{shop_, kHosts};
};

TEST(MarkupWriter, LeavesStandardValuesBareOnlyWhenTheOldEnginesDid) {
  struct Case {
    MarkupAttribute attribute;
    std::string expected;
  };
  // In these cases, class and id tokens stay bare. An address, non-ASCII bytes, a space, an
  // apostrophe, a backtick, an empty value and even a lone digit are quoted, and double quotes and
  // ampersands become entities.
  const Case cases[] = {
      {{"class", "goods-sid"}, "<TR class=goods-sid>"},
      {{"id", "selectedIds:12"}, "<TR id=selectedIds:12>"},
      {{"href", "http://h/item.htm?id=3"}, "<TR href=\"http://h/item.htm?id=3\">"},
      {{"title", Utf16ToGbk(u"中文标题")}, "<TR title=\"" + Utf16ToGbk(u"中文标题") + "\">"},
      {{"title", "two words"}, "<TR title=\"two words\">"},
      {{"title", "it's"}, "<TR title=\"it's\">"},
      {{"title", "a`b"}, "<TR title=\"a`b\">"},
      {{"title", "say \"hi\" & go"}, "<TR title=\"say &quot;hi&quot; &amp; go\">"},
      {{"value", ""}, "<TR value=\"\">"},
      {{"promoted", "0"}, "<TR promoted=\"0\">"},
  };
  for (const Case& c : cases) {
    // A fresh writer per case means each finished mark-up holds only the one tag under test.
    MarkupWriter writer("t");
    writer.Open("TR", {c.attribute});
    EXPECT_NE(writer.Finish().markup.find(c.expected), std::string::npos) << c.expected;
  }
}

TEST_F(SellerCentreTest, LoginTargetShowsTheSellerPageOnlyToALoggedInSeller) {
  // This is the seller home's heading, which only a logged-in seller's page carries.
  const std::string marker = Utf16ToGbk(u"出售中的宝贝");
  EXPECT_NE(site_.Load("http://login.test/seller_admin.htm").markup.find(marker),
            std::string::npos);

  // Logging out on the fixture's shop reaches the site. Each address must then answer in place,
  // with no redirect, and show neither the heading nor any list row.
  shop_.loggedIn = false;
  for (const std::string& address :
       {std::string("http://login.test/seller_admin.htm"), kOnSale + "?page=2", kRecommended}) {
    const Page page = site_.Load(address);
    EXPECT_EQ(page.address, address);
    EXPECT_EQ(page.markup.find(marker), std::string::npos) << address;
    EXPECT_EQ(page.markup.find("<TR class="), std::string::npos) << address;
  }
}

TEST_F(SellerCentreTest, OnSalePageCarriesCountsMaxPageAndRowMarkers) {
  const Page page = site_.Load(kOnSale + "?page=2");
  const std::string& html = page.markup;

  // Finds the slot count cell, then looks within 200 bytes for the total (4) and, after it, the
  // used count (2, for items 2 and 5).
  const std::size_t counts = html.find(Utf16ToGbk(u"橱窗推荐总数"));
  ASSERT_NE(counts, std::string::npos);
  const std::string window = html.substr(counts, 200);
  const std::size_t total = window.find(">(4)");
  ASSERT_NE(total, std::string::npos);
  EXPECT_NE(window.find(">(2)", total), std::string::npos) << "used = promoted items";

  // max_page is 3 because seven items at three a page need ceil(7/3) pages. It is read as the text
  // between '=' and ';'.
  const std::string maxPage = html.substr(html.find("max_page"), 30);
  EXPECT_EQ(Between(maxPage, "=", ";"), "3");

  // Page 2 of 3-row pages holds items 4, 5 and 6; a row ends at its edit link.
  EXPECT_EQ(CountOf(html, "<TR class=goods-sid>"), 3u);
  // rest is cut one byte past each row's edit-link marker, so the next Between starts at the
  // following row.
  std::string rest = html;
  for (int id = 4; id <= 6; ++id) {
    const std::string row = Between(rest, "<TR class=goods-sid>", Utf16ToGbk(u"编辑宝贝</A>"));
    const std::string title = Utf16ToGbk(u"宝贝") + std::to_string(id);
    EXPECT_EQ(Between(row, "<A title=\"", "\" href="), title);
    EXPECT_NE(row.find(id == 5 ? "promoted=\"1\"" : "promoted=\"0\""), std::string::npos) << id;
    // The trailing space checks that the id ends there, so selectedIds:4 cannot match
    // selectedIds:40.
    EXPECT_NE(row.find("id=selectedIds:" + std::to_string(id) + " "), std::string::npos) << id;
    rest = rest.substr(rest.find(Utf16ToGbk(u"编辑宝贝</A>")) + 1);
  }

  // One of the three buttons is the recommend button, which the recommendButton switch in
  // MarkersCanBeLeftOutOrChanged removes.
  EXPECT_EQ(ElementsOfTag(page, "BUTTON").size(), 3u);
  EXPECT_NE(html.find("function gotoPage("), std::string::npos);
  EXPECT_NE(html.find("function doPromoted("), std::string::npos);
  // The paging field holds the current page number, here the 2 asked in the query.
  EXPECT_EQ(page.elements[IndexOf(page, [](auto& e) { return e.id == "pageNO"; })].value, "2");
  // Called only for the failure it records if the page has no INPUT named Submit22.
  IndexOf(page, [](auto& e) { return e.name == "Submit22" && e.tag == "INPUT"; });
}

TEST_F(SellerCentreTest, OnSalePageNumberComesFromTheQueryAndStaysWithinTheList) {
  // An out-of-range page is clamped: 9 shows the last page (item 7), while 0 and a non-number fall
  // back to page 1. The page field is found among other query fields too.
  const struct {
    std::string query;
    std::string firstRowId;
  } cases[] = {{"", "selectedIds:1 "},           {"?page=1", "selectedIds:1 "},
               {"?page=3", "selectedIds:7 "},    {"?page=9", "selectedIds:7 "},
               {"?page=0", "selectedIds:1 "},    {"?page=x", "selectedIds:1 "},
               {"?a=b&page=2", "selectedIds:4 "}};
  for (const auto& c : cases) {
    const std::string html = site_.Load(kOnSale + c.query).markup;
    // The first row's id shows which page was rendered: page 2 begins with item 4 and page 3 with
    // item 7.
    EXPECT_NE(Between(html, "<TR class=goods-sid>", "</TR>").find(c.firstRowId), std::string::npos)
        << c.query;
  }
}

TEST_F(SellerCentreTest, MarkersCanBeLeftOutOrChanged) {
  // Each case switches one part off, or changes it, on a copy of the shop. It then checks that
  // this part alone changed and the rows are still there.
  const struct {
    std::function<void(Shop&)> change;
    std::function<bool(const Page&)> holds;
    const char* what;
  } cases[] = {
      {[](Shop& s) { s.onSaleMarkers.slotCounts = false; },
       [](const Page& p) {
         return p.markup.find(Utf16ToGbk(u"橱窗推荐总数")) == std::string::npos;
       },
       "no count marker"},
      {[](Shop& s) { s.onSaleMarkers.maxPage = false; },
       [](const Page& p) { return p.markup.find("max_page") == std::string::npos; }, "no max_page"},
      {[](Shop& s) { s.onSaleMarkers.recommendButton = false; },
       [](const Page& p) { return ElementsOfTag(p, "BUTTON").size() == 2; }, "two buttons"},
      {[](Shop& s) { s.onSaleMarkers.pagingField = false; },
       [](const Page& p) {
         return p.markup.find("pageNO") == std::string::npos &&
                std::ranges::none_of(p.elements, [](auto& e) { return e.name == "pageNO"; });
       },
       "no pageNO"},
      {[](Shop& s) { s.totalText = " abc "; },
       [](const Page& p) { return p.markup.find(">( abc )") != std::string::npos; },
       "non-numeric total"},
  };
  for (const auto& c : cases) {
    // Copying per case leaves the fixture's shop as it was for the next case.
    Shop shop = shop_;
    c.change(shop);
    SellerCentre site(shop, kHosts);
    const Page page = site.Load(kOnSale);
    EXPECT_TRUE(c.holds(page)) << c.what;
    EXPECT_NE(page.markup.find("<TR class=goods-sid>"), std::string::npos) << c.what;
  }
}

// Only promoted items are rows on the recommended page. Each row is read from its row marker up to
// the next recommended cell.
TEST_F(SellerCentreTest, RecommendedPageRowsMeetTheCancelReadersWindows) {
  const Page page = site_.Load(kRecommended);
  std::string html = page.markup;
  const auto inputs = ElementsOfTag(page, "INPUT");

  // A recommended cell before the first row would make a row's slice end too early or run into the
  // wrong row.
  EXPECT_LT(html.find("<TR class=data-bd>"), html.find("<TD class=recommended>"))
      << "no recommended cell ahead of the first row";
  // Only items 2 and 5 are promoted, so there are exactly two rows.
  EXPECT_EQ(CountOf(html, "<TR class=data-bd>"), 2u);
  const std::int64_t promoted[] = {2, 5};
  for (std::size_t n = 0; n < 2; ++n) {
    const std::size_t rowAt = html.find("<TR class=data-bd>");
    const std::string row = html.substr(rowAt, html.find("<TD class=recommended>") - rowAt);
    // The title sits behind the row's second target=_blank> link.
    const std::size_t second = row.find("target=_blank>", row.find("target=_blank>") + 1);
    ASSERT_NE(second, std::string::npos);
    // A 350-byte window from that link must reach both the title and the remaining-time cell after
    // it.
    const std::string slice = row.substr(second, 350);
    EXPECT_EQ(Between(slice, "target=_blank>", "</A>"),
              Utf16ToGbk(u"宝贝") + std::to_string(promoted[n]));
    const std::size_t titleCellEnd = slice.find("</TD>");
    ASSERT_NE(titleCellEnd, std::string::npos);
    // The cell after the title's </TD> (5 bytes) holds the remaining time, e.g. the time ending in
    // 22 minutes for item 2.
    EXPECT_EQ(Between(slice.substr(titleCellEnd + 5, 40), "<TD>", "</TD>"),
              Utf16ToGbk(u"1天12时2") + std::to_string(promoted[n]) + Utf16ToGbk(u"分"));

    // Seventeen inputs come before the rows, so row n's check box is input 17+n, and there are 19
    // inputs in all.
    ASSERT_GT(inputs.size(), n + 17);
    EXPECT_EQ(inputs[n + 17]->id, "selectedIds:" + std::to_string(promoted[n]));
    // Erasing this row's two markers makes the next finds land on the following row.
    html.erase(rowAt, std::string_view("<TR class=data-bd>").size());
    html.erase(html.find("<TD class=recommended>"),
               std::string_view("<TD class=recommended>").size());
  }
  EXPECT_EQ(inputs.size(), 19u);

  // The list form and its action and unrecommend event fields must each be among the listed
  // elements.
  IndexOf(page, [](auto& e) { return e.tag == "FORM" && e.name == "ListForm"; });
  IndexOf(page, [](auto& e) { return e.name == "action"; });
  IndexOf(page, [](auto& e) { return e.name == "event_submit_do_unrecommend"; });
}

// Scripts reach only the elements the page lists, so the list must follow the mark-up.
TEST_F(SellerCentreTest, ElementsFollowTheMarkupInDocumentOrder) {
  // With a start page set, the notice renders its start-page part too, so every page is checked in
  // full.
  shop_.notice.startPage = "http://maker.test/start";
  for (const std::string& address :
       {std::string("http://login.test/seller_admin.htm"), kOnSale, kRecommended,
        std::string("http://maker.test"), std::string("http://maker.test/ad/ad.html")}) {
    for (const bool loggedIn : {true, false}) {
      shop_.loggedIn = loggedIn;
      const Page page = site_.Load(address);
      std::vector<std::string> inMarkup;
      // Scans every '<' and takes INPUT, BUTTON and FORM only when the tag name is followed by a
      // space or '>', so a longer tag name that starts the same is not taken.
      for (std::size_t at = page.markup.find('<'); at != std::string::npos;
           at = page.markup.find('<', at + 1)) {
        for (const char* tag : {"INPUT", "BUTTON", "FORM"}) {
          const std::string open = std::string("<") + tag;
          const char next = page.markup[at + open.size()];
          if (page.markup.compare(at, open.size(), open) == 0 && (next == ' ' || next == '>')) {
            const std::string attributes = page.markup.substr(at, page.markup.find('>', at) - at);
            // Builds tag#id#name from bare attribute values. The appended space ends a value that
            // sits last in the tag.
            inMarkup.push_back(tag + std::string("#") + Between(attributes + " ", " id=", " ") +
                               "#" + Between(attributes + " ", " name=", " "));
          }
        }
      }
      std::vector<std::string> listed;
      for (const PageElement& e : page.elements)
        listed.push_back(e.tag + "#" + e.id + "#" + e.name);
      EXPECT_EQ(listed, inMarkup) << address;
      // Each page is a whole document, from its opening to its closing HTML tag.
      EXPECT_TRUE(page.markup.starts_with("<HTML>") && page.markup.ends_with("</HTML>"));
    }
  }
}

TEST_F(SellerCentreTest, RecommendButtonPromotesTickedRowsUpToTheFreeSlots) {
  // Page 3 of the three-row pages holds only item 7.
  Page page = site_.Load(kOnSale + "?page=3");  // item 7
  Tick(page, 7);
  // The third BUTTON, occurrence 2, is the recommend button.
  const std::size_t button = IndexOf(
      page, [](auto& e) { return e.tag == "BUTTON"; }, 2);
  // Clicking the second button returns no address, and the shop receives nothing.
  EXPECT_EQ(site_.Click(page, IndexOf(
                                  page, [](auto& e) { return e.tag == "BUTTON"; }, 1)),
            std::nullopt)
      << "only the third button recommends";
  EXPECT_TRUE(shop_.received.empty());

  // Recommending leads back to the page that posted. With two free slots, item 7 takes one.
  EXPECT_EQ(site_.Click(page, button), kOnSale + "?page=3");
  EXPECT_EQ(PromotedIds(), (std::vector<std::int64_t>{2, 5, 7}));

  // One slot left: of the ticked 1, 2 (already promoted) and 3, only 1 is promoted.
  page = site_.Load(kOnSale);
  for (const std::int64_t id : {1, 2, 3}) Tick(page, id);
  // doPromoted() acts as the button does. received[1] records the ticked ids {1, 2, 3} and the one
  // promoted, {1}: 3 slots are used of 4, 2 is already promoted, and 1 comes first.
  EXPECT_EQ(site_.RunScript(page, "doPromoted()"), kOnSale);
  EXPECT_EQ(PromotedIds(), (std::vector<std::int64_t>{1, 2, 5, 7}));
  ASSERT_EQ(shop_.received.size(), 2u);
  EXPECT_EQ(shop_.received[1], (ShopAction{ShopAction::Kind::Recommend, {1, 2, 3}, {1}}));
}

TEST_F(SellerCentreTest, PagingFormAndGotoPageLeadToTheAskedPage) {
  Page page = site_.Load(kOnSale);
  const std::size_t field = IndexOf(page, [](auto& e) { return e.id == "pageNO"; });
  const std::size_t submit = IndexOf(page, [](auto& e) { return e.name == "Submit22"; });
  page.elements[field].value = "3";
  // Submitting the paging form asks for the page typed into the field.
  EXPECT_EQ(site_.Click(page, submit), kOnSale + "?page=3");
  // Neither paging way posts anything to the shop.
  EXPECT_EQ(site_.RunScript(page, "gotoPage(\"2\")"), kOnSale + "?page=2");
  EXPECT_TRUE(shop_.received.empty());
}

TEST_F(SellerCentreTest, UnrecommendScriptsCancelTheTickedRows) {
  // Both the site's full unrecommend script and the short submitAction call cancel ticked rows on
  // the recommended page.
  for (const std::string& script : {std::string(SellerCentre::kUnrecommendScript),
                                    std::string("submitAction('doupromoted')")}) {
    // items[1] and items[4] are items 2 and 5. Promoting them again and clearing received makes
    // each script start from the same shop.
    shop_.items[1].promoted = shop_.items[4].promoted = true;
    shop_.received.clear();
    Page page = site_.Load(kRecommended);
    Tick(page, 5);
    // Unrecommend leads back to the recommended list and cancels only the ticked item 5. The
    // action records 5 as both asked and done.
    EXPECT_EQ(site_.RunScript(page, script), kRecommended);
    EXPECT_EQ(PromotedIds(), (std::vector<std::int64_t>{2})) << script;
    EXPECT_EQ(shop_.received, (std::vector<ShopAction>{{ShopAction::Kind::Unrecommend, {5}, {5}}}));
  }
  // The site's copy of the exact 161-byte script.
  EXPECT_EQ(SellerCentre::kUnrecommendScript.size(), 161u);
}

TEST_F(SellerCentreTest, ScriptsThePageDoesNotOfferRaise) {
  // Each script either belongs to the other list, has a malformed argument or a trailing
  // semicolon, or runs on a page that has no scripts. Each one throws SiteError.
  const struct {
    std::string address;
    std::string script;
  } cases[] = {
      {kOnSale, std::string(SellerCentre::kUnrecommendScript)},
      {kOnSale, "submitAction('doupromoted')"},
      {kOnSale, "gotoPage(\"x\")"},
      {kOnSale, "gotoPage(3)"},
      {kOnSale, "doPromoted();"},
      {kRecommended, "doPromoted()"},
      {kRecommended, "gotoPage(\"2\")"},
      {"http://maker.test/", "gotoPage(\"2\")"},
  };
  for (const auto& c : cases) {
    Page page = site_.Load(c.address);
    EXPECT_THROW(site_.RunScript(page, c.script), SiteError) << c.script;
  }
  // A refused script posts nothing.
  EXPECT_TRUE(shop_.received.empty());
}

TEST_F(SellerCentreTest, NoticeCarriesItsTaggedValuesWhenPresent) {
  shop_.notice.startPage = "http://maker.test/start.htm";
  std::string source = site_.Load("http://maker.test/ad/ad.html").markup;
  // Each tagged value sits between name=" and "/name.
  EXPECT_EQ(Between(source, "url2=\"", "\"/url2"), "http://maker.test/start.htm");
  // V1.01 is the edition the notice carries when the fixture sets none.
  EXPECT_EQ(Between(source, "edition3=\"", "\"/edition3"), "V1.01");

  // With neither a start page nor an edition, the notice leaves out both tagged fields.
  shop_.notice = {std::nullopt, std::nullopt};
  source = site_.Load("http://maker.test/ad/ad.html").markup;
  EXPECT_EQ(source.find("url2"), std::string::npos);
  EXPECT_EQ(source.find("edition3"), std::string::npos);
}

}  // namespace
}  // namespace sellercentre
