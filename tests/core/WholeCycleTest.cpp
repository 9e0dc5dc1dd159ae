#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ShopCycle.h"
#include "showcase/Gbk.h"

namespace {

using cycletest::Item;
using cycletest::PlainItems;
using cycletest::ShopCycle;
using testing::ElementsAre;
using testing::IsEmpty;

// Nine items on three pages; item 2's recommendation has expired, item 5's has not.
void StockThreePages(sim::Shop& shop) {
  shop.rowsPerPage = 3;
  shop.showcaseTotal = 6;
  shop.items = PlainItems(1, 9);
  shop.items[1] = Item(2, u"旧款外套", true, u"6天0时0分");
  shop.items[4] = Item(5, u"新款围巾", true, u"1天12时29分");
}

TEST(WholeCycle, CancelsExpiredThenWalksFromTheLastPageUntilTheSlotsAreUsed) {
  ShopCycle cycle;
  StockThreePages(cycle.shop);

  cycle.RunCycle();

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
  for (const platform::CacheEntry& entry : cycle.cache.Entries()) {
    EXPECT_EQ(entry.sourceUrl.find("/auction/goods/"), std::string::npos) << entry.sourceUrl;
  }
  EXPECT_EQ(cycle.desktop.Find<sim::Edit>("Edit6").Text(), "3");
  EXPECT_FALSE(cycle.form.run.OnSalePagePending);
  EXPECT_EQ(cycle.form.run.CurrentPage, 2);
}

}  // namespace
