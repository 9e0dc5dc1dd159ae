/*
 * Tests the recommend pass over an items-on-sale page. Rows are read from the bottom up, and those
 * not yet recommended are ticked while a slot is free, with each tick logged by its number and
 * title. The recommend button is then pressed, or a page function is called when the button is
 * missing. The tests stock a small simulated shop, run a whole cycle or call RecommendOnSaleItems
 * directly, and check tick lines in the pane and log, shop requests, promoted ids and dialog
 * boxes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/ShopCycle.h"
#include "text/Gbk.h"

namespace {

using platform::sim::BrowserOperation;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using tests::core::Item;
using tests::core::LinesStartingWith;
using tests::core::PlainItems;
using tests::core::ShopCycle;

using Kind = sellercentre::ShopAction::Kind;

// One page of five rows; rows 2 and 4 are not recommended yet, one slot is free.
void StockFiveRows(sellercentre::Shop& shop) {
  // Items 1, 3 and 5 are promoted against a total of 4, so 4 - 3 = 1 slot is free.
  shop.showcaseTotal = 4;
  shop.items = {Item(1, u"一号", true, u"1天"), Item(2, u"二号"),
                Item(3, u"三号", true, u"1天12时"), Item(4, u"四号"),
                Item(5, u"五号", true, u"0天23时59分")};
}

TEST(RecommendPass, TicksFromTheBottomWhileASlotIsFreeAndPressesTheButton) {
  ShopCycle cycle;
  StockFiveRows(cycle.shop);

  cycle.RunCycle();

  // Only item 4 is ticked: from the bottom, row 5 is already recommended and row 4 takes the last
  // free slot.
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 3, 4, 5));
  ASSERT_EQ(cycle.Requests(Kind::Recommend).size(), 1u);
  EXPECT_THAT(cycle.Requests(Kind::Recommend)[0].requested, ElementsAre(4));
  // The time shown is the cancel pass's last row, not the ticked item's.
  const std::vector<std::u16string> pane = cycle.Pane();
  EXPECT_THAT(
      std::vector(pane.end() - 6, pane.end()),
      ElementsAre(u"：您当前已经橱窗推荐了3件宝贝", u"：还剩余1个橱窗位", u"：推荐第4个商品:四号",
                  u"：下架时间:0天23时59分", u"：还剩余0个橱窗位", u"：还剩余0个橱窗位！"));
  const std::vector<std::u16string> log = cycle.LogFile();
  // The log's final remaining-slots line ends in a full stop, while the pane's extra final line
  // ends in an exclamation mark.
  EXPECT_THAT(std::vector(log.end() - 2, log.end()),
              ElementsAre(u"：推荐第4个商品:四号", u"：还剩余0个橱窗位."));
  EXPECT_THAT(cycle.Boxes(), IsEmpty());
}

TEST(RecommendPass, WithNoFreeSlotTheRowsAreLeftUnread) {
  // Both 0 and a negative remainder count as no free slot.
  for (const std::int32_t remainingSlots : {0, -2}) {
    SCOPED_TRACE(remainingSlots);
    ShopCycle cycle;
    StockFiveRows(cycle.shop);
    cycle.Browser().Navigate(text::GbkToUtf16(showcase::OnSaleListAddress(ShopCycle::kHosts)));
    cycle.Settle();
    showcase::RunState& run = cycle.form.run;
    // The page's markup is copied in by hand so the pass can run without a walk before it.
    run.OnSaleHtml = cycle.Browser().CurrentPage()->markup;
    run.RemainingSlots = remainingSlots;

    // Called directly: the text and the remainder stay as set, OnSalePagePending ends false and no
    // recommend request is sent.
    cycle.form.RecommendOnSaleItems();

    EXPECT_EQ(run.OnSaleHtml, cycle.Browser().CurrentPage()->markup) << "as the walk left it";
    EXPECT_EQ(run.RemainingSlots, remainingSlots);
    EXPECT_FALSE(run.OnSalePagePending);
    EXPECT_THAT(cycle.Requests(Kind::Recommend), IsEmpty());
  }
}

TEST(RecommendPass, TheKeywordFilterDecidesWhichRowsAreCollected) {
  // "Red " plus 80 bytes is 84 bytes, and row 6's title then reads as empty and fails any keyword.
  const std::string readable(79, 'y');  // with "Red ", 83 bytes: the longest title read
  const std::string tooLong(80, 'x');
  struct Case {
    bool filter;
    std::string keyword;
    std::vector<std::string> tickLines;
  };
  // The number in a tick line is the row's place among the rows collected. With "Red", rows 1, 3,
  // 5 and 7 are collected as 1 to 4; 4, 3 and 2 are ticked, and 1 is skipped because it is already
  // promoted. Matching is case-sensitive, and a trailing blank in the keyword counts.
  const std::vector<Case> cases = {
      {false,
       "Red",
       {"7:Red " + readable, "6:", "5:Red Hat", "4:Blue Hat", "3:Red Shoe Lace", "2:red shoe"}},
      {true,
       "",
       {"7:Red " + readable, "6:", "5:Red Hat", "4:Blue Hat", "3:Red Shoe Lace", "2:red shoe"}},
      {true, "Red", {"4:Red " + readable, "3:Red Hat", "2:Red Shoe Lace"}},
      {true, "red", {"1:red shoe"}},
      {true, "Shoe ", {"1:Red Shoe Lace"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("filter " + std::to_string(c.filter) + ", keyword '" + c.keyword + "'");
    ShopCycle cycle;
    cycle.shop.showcaseTotal = 10;
    cycle.shop.items = {Item(1, u"Red Shoe", true, u"1天"), Item(2, u"red shoe"),
                        Item(3, u"Red Shoe Lace"), Item(4, u"Blue Hat"), Item(5, u"Red Hat")};
    // These two items take GBK byte titles directly rather than UTF-16 text.
    cycle.shop.items.push_back({6, "Red " + tooLong, false, ""});
    cycle.shop.items.push_back({7, "Red " + readable, false, ""});
    cycle.desktop.Find<platform::sim::CheckBox>("CheckBox2").SetChecked(c.filter);
    cycle.desktop.Find<platform::sim::Edit>("Edit4").SetText(c.keyword);

    cycle.RunCycle();

    std::vector<std::u16string> expected;
    for (const std::string& line : c.tickLines) {
      // Each "N:title" entry is split at its first colon into the number and title of the expected
      // pane line.
      const std::size_t colon = line.find(':');
      expected.push_back(u"：推荐第" + text::GbkToUtf16(line.substr(0, colon)) + u"个商品:" +
                         text::GbkToUtf16(line.substr(colon + 1)));
    }
    EXPECT_THAT(LinesStartingWith(cycle.Pane(), u"：推荐第"), ElementsAreArray(expected));
  }
}

TEST(RecommendPass, WithoutAThirdButtonThePageFunctionRecommends) {
  ShopCycle cycle;
  StockFiveRows(cycle.shop);
  cycle.shop.onSaleMarkers.recommendButton = false;

  cycle.RunCycle();

  // With no third button the pass shows this message, then navigates to the page function, which
  // still promotes item 4.
  EXPECT_THAT(cycle.Boxes(), ElementsAre(u"error 235!"));
  EXPECT_THAT(cycle.Browser().Navigations(), testing::Contains("javascript:doPromoted()"));
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 3, 4, 5));
}

TEST(RecommendPass, APageFunctionThatFailsTooEndsTheHandlerWithoutItsReport) {
  ShopCycle cycle;
  StockFiveRows(cycle.shop);
  cycle.shop.onSaleMarkers.recommendButton = false;
  // The page function's navigation fails too: the only box is the Error box, not the 235 message,
  // and item 4 is never promoted.
  cycle.Browser().Failures().Fail(BrowserOperation::Navigate, "javascript:doPromoted()");

  cycle.RunCycle();

  ASSERT_EQ(cycle.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].kind, platform::sim::Dialogs::Box::Kind::Error);
  // The walk's last-slot end never came: the pass had already set the walk going again.
  EXPECT_EQ(cycle.Pane().back(), u"：还剩余0个橱窗位");
  EXPECT_TRUE(cycle.form.run.OnSalePagePending);
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 3, 5));
}

TEST(RecommendPass, RowsWithoutTheirMarkersAreNotTicked) {
  struct Case {
    const char* name;
    std::u16string from;
    std::u16string to;
    std::vector<std::int64_t> promoted;
  };
  // Row 5 is plain here and the total is 10. Altering the last row's end marker drops row 5 from
  // the ticks. An end marker placed ahead of the rows stops every row from being ticked, leaving
  // only items 1 and 3.
  const std::vector<Case> cases = {
      {"no end marker after the last row",
       u"id=5\" target=_blank>编辑宝贝</A>",
       u"id=5\" target=_blank>编辑</A>",
       {1, 2, 3, 4}},
      {"an end marker ahead of the rows",
       u"<TABLE class=goods-list>",
       u"编辑宝贝</A><TABLE class=goods-list>",
       {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopCycle cycle;
    StockFiveRows(cycle.shop);
    cycle.shop.items[4] = Item(5, u"五号");
    cycle.shop.showcaseTotal = 10;
    cycle.site.edit = [&](sellercentre::Page& page) {
      if (page.address.starts_with(showcase::OnSaleListAddress(ShopCycle::kHosts))) {
        tests::core::ReplaceInMarkup(page, text::Utf16ToGbk(c.from), text::Utf16ToGbk(c.to));
      }
    };

    cycle.RunCycle();

    EXPECT_THAT(cycle.PromotedIds(), ElementsAreArray(c.promoted));
    EXPECT_THAT(cycle.Boxes(), IsEmpty());
  }
}

TEST(RecommendPass, ARowThatCannotBeFoundByIdIsTickedThroughTheDocumentCollection) {
  ShopCycle cycle;
  StockFiveRows(cycle.shop);
  cycle.shop.showcaseTotal = 5;
  // Every lookup by id fails, and each row is still ticked through the document's all collection
  // without a box.
  cycle.Browser().Failures().Fail(BrowserOperation::ElementById);

  cycle.RunCycle();

  EXPECT_THAT(cycle.Boxes(), IsEmpty());
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3, 4, 5));
}

TEST(RecommendPass, ARowThatNeitherRouteTicksEndsTheHandlerBeforeTheButton) {
  ShopCycle cycle;
  cycle.shop.showcaseTotal = 10;
  cycle.shop.items = PlainItems(1, 5);
  cycle.shop.items[0] = Item(1, u"kept", true, u"1天");
  // Row 3 fails on both routes, after rows 5 and 4 have been ticked.
  cycle.Browser().Failures().Fail(BrowserOperation::ElementById, "selectedIds:3");
  cycle.Browser().Failures().Fail(BrowserOperation::AllItem, "selectedIds:3");

  cycle.RunCycle();

  ASSERT_EQ(cycle.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].kind, platform::sim::Dialogs::Box::Kind::Error);
  // Rows 5 and 4 were ticked and logged; nothing was pressed and the walk went no further.
  EXPECT_THAT(LinesStartingWith(cycle.Pane(), u"：推荐第"),
              ElementsAre(u"：推荐第5个商品:item 5", u"：推荐第4个商品:item 4"));
  EXPECT_EQ(cycle.Pane().back(), u"：还剩余7个橱窗位");
  // RemainingSlots is 6, one below the pane's last line, so row 3's slot was counted before its
  // tick failed.
  EXPECT_EQ(cycle.form.run.RemainingSlots, 6);
  EXPECT_THAT(cycle.Requests(Kind::Recommend), IsEmpty());
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1));
}

TEST(RecommendPass, RowsBeyondTheFiftiethAreNeverTicked) {
  ShopCycle cycle;
  // Fifty-five rows on one page with 100 slots: only rows up to 50 are ticked, from row 50 down to
  // row 2, and row 1 is already kept.
  cycle.shop.rowsPerPage = 55;
  cycle.shop.showcaseTotal = 100;
  cycle.shop.items = PlainItems(1, 55);
  cycle.shop.items[0] = Item(1, u"kept", true, u"1天");

  cycle.RunCycle();

  const std::vector<std::u16string> ticks = LinesStartingWith(cycle.Pane(), u"：推荐第");
  ASSERT_EQ(ticks.size(), 49u);
  EXPECT_EQ(ticks.front(), u"：推荐第50个商品:item 50");
  EXPECT_EQ(ticks.back(), u"：推荐第2个商品:item 2");
  std::vector<std::int64_t> firstFifty;
  for (std::int64_t id = 1; id <= 50; ++id) firstFifty.push_back(id);
  EXPECT_THAT(cycle.PromotedIds(), ElementsAreArray(firstFifty));
}

}  // namespace
