/*
 * Runs whole cycles of the program against a simulated seller centre. It checks what the shop ends
 * with, the pane and log.txt messages, error boxes, the cycle timer and the run flags.
 * StockOnePage and StockThreePages build shops that get past the recommended list; tests press the
 * button, settle the loop and move simulated time to make the timer tick. The cases cover
 * cancelling expired recommendations, filling free slots from the last list page backwards, period
 * zero, a lapsed login, a walk cut short by a tick, failed navigation and an unwritable log file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sellercentre/Addresses.h"
#include "tests/core/ShopCycle.h"
#include "text/Gbk.h"

#include <filesystem>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using tests::core::Item;
using tests::core::kMinute;
using tests::core::PlainItems;
using tests::core::ShopCycle;

// Both addresses are derived from the fixture's host sets, so they match what the window and the
// site use.
const std::string kLoginTarget = sellercentre::LoginTargetAddress(ShopCycle::kSiteHosts);
const std::string kOnSaleList = showcase::OnSaleListAddress(ShopCycle::kHosts);

// A shop whose one recommended item is fresh, so that the cycle reaches the items-on-sale list.
void StockOnePage(sellercentre::Shop& shop, int items, std::int32_t total) {
  shop.showcaseTotal = total;
  shop.items = PlainItems(1, items);
  // Item 1 is promoted, so the recommended list is not empty. With 3 items and total 2, one slot
  // is free, and the walk from the last page gives it to item 3.
  shop.items[0] = Item(1, u"常青款", true, u"1天0时0分");
}

// Nine items on three pages; item 2's recommendation has expired, item 5's has not.
void StockThreePages(sellercentre::Shop& shop) {
  // Three rows per page make nine items fill pages 1 to 3; six slots in all.
  shop.rowsPerPage = 3;
  shop.showcaseTotal = 6;
  shop.items = PlainItems(1, 9);
  shop.items[1] = Item(2, u"旧款外套", true, u"6天0时0分");
  // The remaining times parse to 8640 and 2189 minutes; only item 2 is cancelled.
  shop.items[4] = Item(5, u"新款围巾", true, u"1天12时29分");
}

TEST(WholeCycle, CancelsExpiredThenWalksFromTheLastPageUntilTheSlotsAreUsed) {
  ShopCycle cycle;
  StockThreePages(cycle.shop);

  cycle.RunCycle();

  // Item 2 is cancelled and item 5 kept, which leaves five free slots. Items 9, 8 and 7 on page 3
  // and items 6 and 4 on page 2 fill them; item 5 is skipped as already promoted.
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(4, 5, 6, 7, 8, 9));
  EXPECT_THAT(
      cycle.Pane(),
      ElementsAre(u"：用户登录成功！", u"：取消推荐", u"：取消推荐商品:旧款外套",
                  // the list's first page, jumped from
                  u"：您当前已经橱窗推荐了1件宝贝", u"：还剩余5个橱窗位",
                  // page 3
                  u"：您当前已经橱窗推荐了1件宝贝", u"：还剩余5个橱窗位", u"：推荐第3个商品:item 9",
                  u"：下架时间:1天12时29分", u"：还剩余4个橱窗位", u"：推荐第2个商品:item 8",
                  u"：下架时间:1天12时29分", u"：还剩余3个橱窗位", u"：推荐第1个商品:item 7",
                  u"：下架时间:1天12时29分", u"：还剩余2个橱窗位", u"：跳转到2页",
                  // page 2, where the last slot goes
                  u"：您当前已经橱窗推荐了4件宝贝", u"：还剩余2个橱窗位", u"：推荐第3个商品:item 6",
                  u"：下架时间:1天12时29分", u"：还剩余1个橱窗位", u"：推荐第1个商品:item 4",
                  u"：下架时间:1天12时29分", u"：还剩余0个橱窗位", u"：还剩余0个橱窗位！"));
  // log.txt leaves out the 取消推荐 heading, the 下架时间 lines, the page jump and the last line. Its
  // remaining-slots lines after a recommendation end with a full stop.
  EXPECT_THAT(
      cycle.LogFile(),
      ElementsAre(u"：用户登录成功！", u"：取消推荐商品:旧款外套", u"：您当前已经橱窗推荐了1件宝贝",
                  u"：还剩余5个橱窗位", u"：您当前已经橱窗推荐了1件宝贝", u"：还剩余5个橱窗位",
                  u"：推荐第3个商品:item 9", u"：还剩余4个橱窗位.", u"：推荐第2个商品:item 8",
                  u"：还剩余3个橱窗位.", u"：推荐第1个商品:item 7", u"：还剩余2个橱窗位.",
                  u"：您当前已经橱窗推荐了4件宝贝", u"：还剩余2个橱窗位", u"：推荐第3个商品:item 6",
                  u"：还剩余1个橱窗位.", u"：推荐第1个商品:item 4", u"：还剩余0个橱窗位."));
  EXPECT_THAT(cycle.Boxes(), IsEmpty());

  // The walk ends on the maker's home page with no copy of either list left in the cache.
  EXPECT_EQ(cycle.Browser().Loads().back(), showcase::HttpAddress(ShopCycle::kHosts.MakerHost, ""));
  // No cached page comes from either list's path.
  for (const platform::CacheEntry& entry : cycle.cache.Entries()) {
    EXPECT_EQ(entry.sourceUrl.find("/auction/goods/"), std::string::npos) << entry.sourceUrl;
  }
  // The page box ends holding 3, the list's page count, in place of the 41 that was typed;
  // CurrentPage 2 is where the last slot went.
  EXPECT_EQ(cycle.desktop.Find<platform::sim::Edit>("Edit6").Text(), "3");
  EXPECT_FALSE(cycle.form.run.OnSalePagePending);
  EXPECT_EQ(cycle.form.run.CurrentPage, 2);
}

TEST(WholeCycle, TheNextTickComesOnePeriodAfterTheLoginAndRunsAFreshCycle) {
  ShopCycle cycle;
  StockThreePages(cycle.shop);
  cycle.shop.loggedIn = false;
  cycle.Press();
  cycle.Settle();
  // The seller takes a minute to log in by hand.
  cycle.loop.AdvanceBy(kMinute);
  cycle.shop.loggedIn = true;
  // With the seller logged out, the cycle stops at the login target; loading that address again
  // after the login is what lets the login block pass.
  cycle.Browser().Navigate(text::GbkToUtf16(kLoginTarget));
  cycle.Settle();
  const std::int64_t loggedInAt = cycle.loop.Now();
  EXPECT_EQ(cycle.CycleTimer().Interval(), 3 * kMinute);

  // The timer counts from the login, not the press: one second short of three minutes gives no
  // tick, and exactly three minutes gives one.
  cycle.loop.AdvanceBy(3 * kMinute - 1000);
  EXPECT_EQ(cycle.CycleTimer().Ticks(), 0);
  cycle.loop.AdvanceBy(loggedInAt + 3 * kMinute - cycle.loop.Now());
  EXPECT_EQ(cycle.CycleTimer().Ticks(), 1);
  cycle.Settle();

  // Every slot is in use now and no recommendation has expired: the walk ends on the counts.
  EXPECT_THAT(cycle.Pane(), ElementsAre(u"：用户登录成功！", u"：取消推荐",
                                        u"：您当前已经橱窗推荐了6件宝贝", u"：还剩余0个橱窗位"));
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(4, 5, 6, 7, 8, 9));
  EXPECT_EQ(cycle.form.run.CancelIndex, 6);
}

TEST(WholeCycle, PeriodZeroRunsExactlyOneCycle) {
  ShopCycle cycle;
  StockOnePage(cycle.shop, 3, 2);
  // Period "0" runs one cycle and starts no timer.
  cycle.Press("41", "0");
  cycle.Settle();
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 3));

  cycle.shop.items.push_back(Item(4, u"late"));
  cycle.shop.showcaseTotal = 3;
  cycle.loop.AdvanceBy(60 * kMinute);
  // After that cycle, the click reports false. Neither the click nor two hours of loop time brings
  // a tick, so item 4 and the third slot stay unused.
  EXPECT_FALSE(cycle.desktop.Find<platform::sim::Button>("Button1").Click());
  cycle.loop.AdvanceBy(60 * kMinute);

  EXPECT_EQ(cycle.CycleTimer().Ticks(), 0);
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 3));
}

TEST(WholeCycle, ALapsedLoginHoldsEveryTickAtTheLoginTargetUntilTheSellerIsBack) {
  ShopCycle cycle;
  StockOnePage(cycle.shop, 3, 3);
  cycle.RunCycle();
  cycle.shop.loggedIn = false;
  cycle.shop.items.push_back(Item(4, u"new"));
  cycle.shop.showcaseTotal = 4;

  // Each tick while the seller is logged out stops at the login target, with LoginPending set and
  // the pane empty.
  for (int tick = 1; tick <= 2; ++tick) {
    cycle.loop.AdvanceBy(3 * kMinute);
    cycle.Settle();
    EXPECT_EQ(cycle.CycleTimer().Ticks(), tick);
    EXPECT_EQ(cycle.Browser().Loads().back(), kLoginTarget);
    EXPECT_TRUE(cycle.form.run.LoginPending);
    EXPECT_THAT(cycle.Pane(), IsEmpty());
  }
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3));

  cycle.shop.loggedIn = true;
  // Loading the login target after the seller is back runs the held cycle, which promotes item 4.
  cycle.Browser().Navigate(text::GbkToUtf16(kLoginTarget));
  cycle.Settle();
  EXPECT_FALSE(cycle.form.run.LoginPending);
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3, 4));
}

TEST(WholeCycle, AShopWithoutRecommendedItemsNeverReachesTheItemsOnSale) {
  ShopCycle cycle;
  // With five free slots but no promoted item, the recommended-list flag stays set and the on-sale
  // list is never loaded.
  cycle.shop.showcaseTotal = 5;
  cycle.shop.items = PlainItems(1, 3);

  cycle.RunCycle();

  EXPECT_THAT(cycle.Pane(), ElementsAre(u"：用户登录成功！"));
  EXPECT_THAT(cycle.Browser().Loads(), Not(Contains(kOnSaleList)));
  EXPECT_TRUE(cycle.form.run.RecommendedPagePending);
  EXPECT_FALSE(cycle.form.run.OnSalePagePending);
  EXPECT_THAT(cycle.PromotedIds(), IsEmpty());
}

TEST(WholeCycle, ATickAbandonsTheWalkAndTheNextCycleWalksAgain) {
  ShopCycle cycle;
  // Two rows per page put six items on three pages, and ten slots leave every item free to
  // promote.
  cycle.shop.rowsPerPage = 2;
  StockOnePage(cycle.shop, 6, 10);
  // Pages take 40 s each: the tick, three minutes after the login, comes while page 1 loads.
  cycle.Browser().SetLatency(40000);
  cycle.Press();
  cycle.loop.RunUntil([&] { return cycle.CycleTimer().Ticks() == 1; }, 10 * kMinute);

  EXPECT_THAT(cycle.Pane(), IsEmpty());
  // The tick started a fresh cycle at the login target and left the old walk's flags set.
  EXPECT_EQ(cycle.Browser().PendingAddress(), kLoginTarget);
  EXPECT_TRUE(cycle.form.run.OnSalePagePending);
  EXPECT_TRUE(cycle.form.run.PageJumpPending);
  EXPECT_TRUE(cycle.form.run.FirstOnSalePage);
  // Pages 3 and 2 were worked, page 1 never arrived.
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 3, 4, 5, 6));

  cycle.Browser().SetLatency(platform::sim::Browser::kDefaultLatencyMs);
  // Forty seconds let the load already under way at the slow latency finish; the cycle then
  // reaches page 1 and promotes item 2.
  cycle.loop.AdvanceBy(40000);
  cycle.Settle();
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(WholeCycle, AFailedTickIsReportedAndTheTimerGoesOn) {
  ShopCycle cycle;
  StockOnePage(cycle.shop, 2, 2);
  cycle.RunCycle();
  cycle.Browser().Failures().Fail(platform::sim::BrowserOperation::Navigate, kLoginTarget);

  // Six minutes at a three-minute period give two ticks. Each fails its navigation and shows an
  // error box, and the timer goes on.
  cycle.loop.AdvanceBy(6 * kMinute);

  ASSERT_EQ(cycle.dialogs.Boxes().size(), 2u);
  for (const platform::sim::Dialogs::Box& box : cycle.dialogs.Boxes()) {
    EXPECT_EQ(box.kind, platform::sim::Dialogs::Box::Kind::Error);
  }
  EXPECT_EQ(cycle.CycleTimer().Ticks(), 2);
  EXPECT_TRUE(cycle.form.run.LoginPending);

  cycle.Browser().Failures().Clear();
  cycle.shop.items.push_back(Item(3, u"third"));
  cycle.shop.showcaseTotal = 3;
  cycle.loop.AdvanceBy(3 * kMinute);
  cycle.Settle();
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3));
}

TEST(WholeCycle, AnUnwritableLogFileStopsTheLoginBlockAfterItsPaneLine) {
  ShopCycle cycle;
  StockOnePage(cycle.shop, 2, 2);
  // log.txt becomes a directory before the cycle, so the first line fails to be written.
  cycle.MakeLogFileUnwritable();

  cycle.RunCycle();

  // The login line reaches the pane before the write fails. The failure shows one error box,
  // leaves the login pending, disables the timer and keeps the browser at the login target.
  EXPECT_THAT(cycle.Pane(), ElementsAre(u"：用户登录成功！"));
  ASSERT_EQ(cycle.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].kind, platform::sim::Dialogs::Box::Kind::Error);
  EXPECT_TRUE(cycle.form.run.LoginPending);
  EXPECT_FALSE(cycle.CycleTimer().Enabled());
  EXPECT_EQ(cycle.Browser().Loads().back(), kLoginTarget);

  // Once the file can be written, the next page the seller opens passes the login block.
  std::filesystem::remove(cycle.directory.path() / "log.txt");
  cycle.Browser().Navigate(text::GbkToUtf16(kLoginTarget));
  cycle.Settle();
  EXPECT_TRUE(cycle.CycleTimer().Enabled());
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2));
  EXPECT_EQ(cycle.LogFile().front(), u"：用户登录成功！");
}

}  // namespace
