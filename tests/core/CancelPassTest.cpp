/*
 * Runs whole shop cycles against the simulated seller centre to check the cancel pass. The tests
 * cover which recommended rows reach the limit, judged from their remaining-time text, and how
 * ticked rows are submitted by script or by the page-function fallback. They also check what the
 * pane, log.txt, the boxes and the run state show when a tick, the submit, the fallback or the log
 * file fails. Further cases cover a timer tick that arrives while a box is open, and rows whose
 * markup lacks a marker.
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
using tests::core::kMinute;
using tests::core::LinesStartingWith;
using tests::core::PlainItems;
using tests::core::ShopCycle;

using Kind = sellercentre::ShopAction::Kind;

// Taken from the simulated site, so the expected script is exactly the one the pass executes.
const std::string kUnrecommendScript(sellercentre::SellerCentre::kUnrecommendScript);
const std::string kUnrecommendFallback = "javascript:submitAction('doupromoted')";
const std::string kOnSaleList = showcase::OnSaleListAddress(ShopCycle::kHosts);

// Requested ids of the one unrecommend request the site received.
std::vector<std::int64_t> UnrecommendRequested(const ShopCycle& cycle) {
  // Exactly one unrecommend request is expected. When there is none, an empty list comes back, so
  // the caller's matcher fails instead of indexing past the end.
  const std::vector<sellercentre::ShopAction> requests = cycle.Requests(Kind::Unrecommend);
  EXPECT_EQ(requests.size(), 1u);
  return requests.empty() ? std::vector<std::int64_t>{} : requests[0].requested;
}

// Recommended items only, none of them expired unless a test says so.
void StockRecommended(sellercentre::Shop& shop, int count, const std::u16string& remainingTime) {
  shop.showcaseTotal = count;
  shop.items = PlainItems(1, count);
  for (sellercentre::ShopItem& item : shop.items) {
    item.promoted = true;
    item.remainingTime = text::Utf16ToGbk(remainingTime);
  }
}

// The limit is the start-up value 1×1440 + 12×60 + 30 = 2190. Row 1 is exactly 2190 and row 6 is
// 5×1440 = 7200, so both go, and row 3's blanks around its numbers do not matter. Rows 2 (2189)
// and 7 (750) are kept, as are the empty time and row 4 with its blank before the minutes unit.
TEST(CancelPass, CancelsEveryRowAtOrAboveTheLimitOf2190Minutes) {
  ShopCycle cycle;
  cycle.shop.showcaseTotal = 10;
  cycle.shop.items = {
      Item(1, u"exactly", true, u"1天12时30分"),
      Item(2, u"one short", true, u"1天12时29分"),
      Item(3, u"blanks", true, u" 1 天 12 时 30分"),
      Item(4, u"blank unit", true, u"1天12时30 分"),
      Item(5, u"no time", true, u""),
      Item(6, u"days only", true, u"5天"),
      Item(7, u"hours and minutes", true, u"12时30分"),
  };

  cycle.RunCycle();

  EXPECT_THAT(UnrecommendRequested(cycle), ElementsAre(1, 3, 6));
  // The pane gets a header line plus one line per cancelled row, while log.txt gets only the row
  // lines.
  EXPECT_THAT(LinesStartingWith(cycle.Pane(), u"：取消推荐"),
              ElementsAre(u"：取消推荐", u"：取消推荐商品:exactly", u"：取消推荐商品:blanks",
                          u"：取消推荐商品:days only"));
  EXPECT_THAT(LinesStartingWith(cycle.LogFile(), u"：取消推荐"),
              ElementsAre(u"：取消推荐商品:exactly", u"：取消推荐商品:blanks",
                          u"：取消推荐商品:days only"));
  // The last row's time text stays for the recommend pass's lines.
  EXPECT_EQ(cycle.form.run.RemainingTimeText, text::Utf16ToGbk(u"12时30分"));
  // CancelIndex counts every row worked, whether cancelled or not, which here is all seven.
  EXPECT_EQ(cycle.form.run.CancelIndex, 7);
  EXPECT_THAT(cycle.Boxes(), IsEmpty());
}

TEST(CancelPass, NoRowAtTheLimitSubmitsNothing) {
  ShopCycle cycle;
  // 1×1440 = 1440 minutes is below 2190, so nothing is ticked and no submit script runs.
  StockRecommended(cycle.shop, 3, u"1天0时0分");

  cycle.RunCycle();

  EXPECT_THAT(cycle.Requests(Kind::Unrecommend), IsEmpty());
  EXPECT_THAT(cycle.Browser().Scripts(), IsEmpty());
  EXPECT_THAT(LinesStartingWith(cycle.Pane(), u"：取消推荐"), ElementsAre(u"：取消推荐"));
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3));
}

TEST(CancelPass, WorksSixtyRowsAndTicksTheLastOneAtInputSeventySix) {
  ShopCycle cycle;
  StockRecommended(cycle.shop, 60, u"6天");
  // INPUT[76] is the sixtieth row's box, as the test name says. Its failed tick leaves id 60 out
  // of the request and shows one box.
  cycle.Browser().Failures().Fail(BrowserOperation::SetAttribute, "INPUT[76]");

  cycle.RunCycle();

  std::vector<std::int64_t> allButLast;
  for (std::int64_t id = 1; id <= 59; ++id) allButLast.push_back(id);
  EXPECT_THAT(UnrecommendRequested(cycle), ElementsAreArray(allButLast));
  EXPECT_THAT(cycle.Boxes(), ElementsAre(u"error 236!"));
  EXPECT_EQ(cycle.form.run.CancelIndex, 60);
  // The row whose tick failed is still logged as cancelled.
  EXPECT_EQ(LinesStartingWith(cycle.Pane(), u"：取消推荐").size(), 61u);
  EXPECT_EQ(LinesStartingWith(cycle.LogFile(), u"：取消推荐").size(), 60u);
}

TEST(CancelPass, TicksThatAllFailAreReportedAndTheFormIsStillSubmitted) {
  ShopCycle cycle;
  StockRecommended(cycle.shop, 2, u"6天");
  cycle.Browser().Failures().Fail(BrowserOperation::SetAttribute);

  cycle.RunCycle();

  // Each failed tick shows its own box and still logs its row, and the submit script then runs
  // once with nothing ticked.
  EXPECT_THAT(cycle.Boxes(), ElementsAre(u"error 236!", u"error 236!"));
  EXPECT_THAT(LinesStartingWith(cycle.LogFile(), u"：取消推荐"),
              ElementsAre(u"：取消推荐商品:item 1", u"：取消推荐商品:item 2"));
  EXPECT_THAT(UnrecommendRequested(cycle), IsEmpty());
  EXPECT_THAT(cycle.Browser().Scripts(), ElementsAre(kUnrecommendScript));
}

TEST(CancelPass, AFailedSubmitFallsBackToThePageFunction) {
  ShopCycle cycle;
  StockRecommended(cycle.shop, 2, u"6天");
  cycle.Browser().Failures().Fail(BrowserOperation::ExecScript, kUnrecommendScript);

  cycle.RunCycle();

  // The failed submit shows error 237 and the fallback navigation carries both ids. Items 1 and 2,
  // the only items, are then recommended again from the items on sale.
  EXPECT_THAT(cycle.Boxes(), ElementsAre(u"error 237!"));
  EXPECT_THAT(UnrecommendRequested(cycle), ElementsAre(1, 2));
  EXPECT_THAT(cycle.Browser().Navigations(), testing::Contains(kUnrecommendFallback));
  // The cycle goes on to the items on sale and fills the freed slots again.
  EXPECT_THAT(cycle.Browser().Loads(), testing::Contains(kOnSaleList));
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2));
}

TEST(CancelPass, AFallbackThatFailsTooEndsTheHandlerWithoutItsReport) {
  ShopCycle cycle;
  StockRecommended(cycle.shop, 2, u"6天");
  cycle.Browser().Failures().Fail(BrowserOperation::ExecScript, kUnrecommendScript);
  cycle.Browser().Failures().Fail(BrowserOperation::Navigate, kUnrecommendFallback);

  cycle.RunCycle();

  // Only the error box appears: the fallback's navigation fails before the error 237 message box
  // would be shown, and no on-sale list is loaded.
  ASSERT_EQ(cycle.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].kind, platform::sim::Dialogs::Box::Kind::Error);
  EXPECT_THAT(cycle.Requests(Kind::Unrecommend), IsEmpty());
  EXPECT_THAT(cycle.Browser().Loads(), testing::Not(testing::Contains(kOnSaleList)));
  // RecommendedPagePending, set at the start of the pass, stays set because the walk is never
  // reached.
  EXPECT_TRUE(cycle.form.run.RecommendedPagePending);
  // The last row reached the limit, so the pass left the walk's flag clear.
  EXPECT_FALSE(cycle.form.run.OnSalePagePending);
  EXPECT_EQ(cycle.form.run.CancelIndex, 2);
}

TEST(CancelPass, AnUnwritableLogFileStopsThePassInsideTheQualifyingRow) {
  ShopCycle cycle;
  StockRecommended(cycle.shop, 2, u"6天");
  cycle.PressAndLogIn();
  // The login line is in log.txt; the next line cannot be written.
  cycle.MakeLogFileUnwritable();
  // Runs the events that follow the login up to the cancel pass, where the first qualifying row's
  // file line fails.
  cycle.Settle();

  EXPECT_THAT(cycle.Pane(),
              ElementsAre(u"：用户登录成功！", u"：取消推荐", u"：取消推荐商品:item 1"));
  ASSERT_EQ(cycle.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].kind, platform::sim::Dialogs::Box::Kind::Error);
  // CancelIndex is still 0 because the row's log write fails before the index moves on. The list
  // markup is left in place.
  EXPECT_EQ(cycle.form.run.CancelIndex, 0);
  EXPECT_NE(cycle.form.run.RecommendedHtml.find("<TR class=data-bd>"), std::string::npos);
  EXPECT_FALSE(cycle.form.run.OnSalePagePending);
  EXPECT_TRUE(cycle.form.run.RecommendedPagePending);
  EXPECT_THAT(cycle.Requests(Kind::Unrecommend), IsEmpty());
}

TEST(CancelPass, ATickDuringItsReportRestartsTheCycleAndThePassEndsOnWhatItFinds) {
  ShopCycle cycle;
  StockRecommended(cycle.shop, 3, u"6天");
  cycle.Browser().Failures().Fail(BrowserOperation::SetAttribute, "INPUT[17]");
  cycle.PressAndLogIn();
  // Three minutes on, so the cycle timer's tick, counted as one below, is delivered while the
  // first row's failure box is open.
  const std::int64_t tickAt = cycle.loop.Now() + 3 * kMinute;
  std::vector<bool> onSalePendingDuringBox;
  cycle.dialogs.whileOpen = [&](const platform::sim::Dialogs::Box&) {
    onSalePendingDuringBox.push_back(cycle.form.run.OnSalePagePending);
    // Advancing the loop inside whileOpen delivers the tick as a nested event during the modal
    // box.
    cycle.loop.AdvanceBy(tickAt - cycle.loop.Now());
  };
  // Up to the end of the handler that showed the box.
  cycle.loop.RunUntil([&] { return !cycle.dialogs.Boxes().empty(); }, 10 * kMinute);

  // OnSalePagePending was already clear when the box opened, because the row at the limit had
  // cleared it.
  ASSERT_THAT(onSalePendingDuringBox, ElementsAre(false));
  EXPECT_EQ(cycle.CycleTimer().Ticks(), 1);
  // The tick emptied the list text and the pane: the first row was the only one worked, and
  // the form went off with nothing ticked.
  EXPECT_EQ(cycle.form.run.CancelIndex, 1);
  EXPECT_THAT(UnrecommendRequested(cycle), IsEmpty());
  EXPECT_THAT(cycle.Pane(), ElementsAre(u"：取消推荐商品:item 1"));
  // The block sends the browser on to the items on sale, over the tick's login target.
  EXPECT_EQ(cycle.Browser().PendingAddress(), kOnSaleList);
}

TEST(CancelPass, RowsWithoutTheirMarkersAreReadAsEmptyAndKept) {
  struct Case {
    const char* name;
    std::u16string from;
    std::u16string to;
    std::vector<std::int64_t> cancelled;
    std::u16string firstCancelLine;
  };
  // The cases work as follows. Without the recommended cell, row 3 is not cancelled. Without its
  // time cell, row 2's time reads as empty, below the limit. Without the link end, item 1's title
  // reads as empty, yet the row is still cancelled.
  const std::vector<Case> cases = {
      {"no recommended cell after the last row",
       u"<TD class=recommended>已推荐 <INPUT id=selectedIds:3",
       u"<TD>已推荐 <INPUT id=selectedIds:3",
       {1, 2},
       u"：取消推荐商品:item 1"},
      {"no time cell", u"<TD>6天0时2分</TD>", u"", {1, 3}, u"：取消推荐商品:item 1"},
      {"no title link end", u"item 1</A>", u"item 1", {1, 2, 3}, u"：取消推荐商品:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopCycle cycle;
    StockRecommended(cycle.shop, 3, u"6天");
    // Only row 2 has this time, so the second case's replacement removes that row's time cell
    // alone.
    cycle.shop.items[1].remainingTime = text::Utf16ToGbk(u"6天0时2分");
    cycle.site.edit = [&](sellercentre::Page& page) {
      if (page.address == showcase::RecommendedListAddress(ShopCycle::kHosts)) {
        tests::core::ReplaceInMarkup(page, text::Utf16ToGbk(c.from), text::Utf16ToGbk(c.to));
      }
    };

    cycle.RunCycle();

    EXPECT_THAT(UnrecommendRequested(cycle), ElementsAreArray(c.cancelled));
    EXPECT_EQ(LinesStartingWith(cycle.Pane(), u"：取消推荐").at(1), c.firstCancelLine);
    EXPECT_THAT(cycle.Boxes(), IsEmpty());
  }
}

}  // namespace
