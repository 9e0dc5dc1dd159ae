/*
 * Tests the gate at the top of the working browser's document-complete handler and the order of
 * its blocks: login check, recommended-items list, items-on-sale list. The tests set run flags by
 * hand, then either load a page with Show or call WebBrowser1DocumentComplete directly. They check
 * which page texts were read, which flags were cleared, and what navigations, stops and shop
 * requests followed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sellercentre/Addresses.h"
#include "tests/core/ShopCycle.h"
#include "text/Gbk.h"

namespace {

using platform::sim::BrowserOperation;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using tests::core::Item;
using tests::core::PlainItems;
using tests::core::ShopCycle;

using Kind = sellercentre::ShopAction::Kind;

const std::string kLoginTarget = sellercentre::LoginTargetAddress(ShopCycle::kSiteHosts);
const std::string kRecommendedList = showcase::RecommendedListAddress(ShopCycle::kHosts);
const std::string kOnSaleList = showcase::OnSaleListAddress(ShopCycle::kHosts);

// Item 1's recommendation has expired: a cancel pass that ran would cancel it.
void StockWithAnExpiredRecommendation(sellercentre::Shop& shop) {
  shop.rowsPerPage = 2;
  shop.showcaseTotal = 5;
  shop.items = PlainItems(1, 4);
  shop.items[0] = Item(1, u"旧款", true, u"6天0时0分");
}

// Loads the page while no block is waiting, so that its own completion changes nothing.
void Show(ShopCycle& cycle, const std::string& address) {
  cycle.Browser().Navigate(text::GbkToUtf16(address));
  cycle.Settle();
}

TEST(PageFlow, OnlyACompleteTopLevelDocumentPassesTheGate) {
  ShopCycle cycle;
  // The page is shown before LoginPending is set, so that load's own completion leaves the flag
  // untouched.
  Show(cycle, kLoginTarget);
  cycle.form.run.LoginPending = true;
  struct Case {
    const char* name;
    platform::FrameId frame;
    std::optional<std::int32_t> readyState;
  };
  // A frame's document, and top-level ready states 3 (interactive) and 1 (loading), must each
  // leave LoginPending set, read no login text and start no navigation.
  const Case cases[] = {
      {"a frame's document", cycle.Browser().FrameIdentity(0), std::nullopt},
      {"the top-level document, still interactive", cycle.Browser().Application(), 3},
      {"the top-level document, still loading", cycle.Browser().Application(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // nullopt removes the override, so the browser reports its own ready state.
    cycle.Browser().OverrideReadyState(c.readyState);
    cycle.form.WebBrowser1DocumentComplete(c.frame, u"");
    EXPECT_TRUE(cycle.form.run.LoginPending);
    EXPECT_EQ(cycle.form.run.LoginCheckHtml, "") << "not even the login test";
    EXPECT_EQ(cycle.Browser().PendingAddress(), std::nullopt);
  }

  // The same page, complete at the top level, passes.
  cycle.Browser().OverrideReadyState(std::nullopt);
  // Only the top-level document in its own complete state clears LoginPending.
  cycle.form.WebBrowser1DocumentComplete(cycle.Browser().Application(), u"");
  EXPECT_FALSE(cycle.form.run.LoginPending);
}

TEST(PageFlow, APageWithoutTheLoggedInMarkerEndsTheCallBeforeTheOtherBlocks) {
  ShopCycle cycle;
  StockWithAnExpiredRecommendation(cycle.shop);
  // As a tick leaves them, with a walk that stayed armed.
  showcase::RunState& run = cycle.form.run;
  // Setting all three flags checks that a failed login test stops the handler before the two list
  // blocks.
  run.LoginPending = run.RecommendedPagePending = run.OnSalePagePending = true;

  // The recommended-items list has its rows but not the logged-in marker.
  Show(cycle, kRecommendedList);

  EXPECT_TRUE(run.LoginPending);
  EXPECT_EQ(run.RecommendedHtml, "");
  EXPECT_EQ(run.OnSaleHtml, "");
  EXPECT_THAT(cycle.Pane(), IsEmpty());
  EXPECT_THAT(cycle.Requests(Kind::Unrecommend), IsEmpty());
  EXPECT_TRUE(cycle.cache.Holds(kRecommendedList)) << "the items-on-sale block purges it first";
}

TEST(PageFlow, AReadThatFailsLeavesTheBlocksPageTextEmpty) {
  struct Case {
    const char* block;
    // Member pointers let one loop drive each block: set its flag, seed its text and fail the read
    // it uses (InnerHtml for login, OuterHtml for both lists).
    bool showcase::RunState::*flag;
    std::string showcase::RunState::*text;
    BrowserOperation read;
  };
  const Case cases[] = {
      {"login", &showcase::RunState::LoginPending, &showcase::RunState::LoginCheckHtml,
       BrowserOperation::InnerHtml},
      {"recommended items", &showcase::RunState::RecommendedPagePending,
       &showcase::RunState::RecommendedHtml, BrowserOperation::OuterHtml},
      {"items on sale", &showcase::RunState::OnSalePagePending, &showcase::RunState::OnSaleHtml,
       BrowserOperation::OuterHtml},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    ShopCycle cycle;
    cycle.form.run.*c.flag = true;
    cycle.form.run.*c.text = "the page read before";
    cycle.Browser().Failures().Fail(c.read);

    // Loading the on-sale list fires the handler; the failed read must empty that block's text and
    // show exactly one Error box.
    Show(cycle, kOnSaleList);

    EXPECT_EQ(cycle.form.run.*c.text, "");
    ASSERT_EQ(cycle.dialogs.Boxes().size(), 1u);
    EXPECT_EQ(cycle.dialogs.Boxes()[0].kind, platform::sim::Dialogs::Box::Kind::Error);
  }
}

TEST(PageFlow, TheFirstPageJumpCancelsTheLoginBlocksNavigationAndTheCycleSkipsTheCancelPass) {
  ShopCycle cycle;
  StockWithAnExpiredRecommendation(cycle.shop);
  // A walk left armed by the last cycle meets a login seen on an items-on-sale page.
  cycle.form.run.LoginPending = cycle.form.run.OnSalePagePending = true;

  Show(cycle, kOnSaleList);

  // The first page jump stops the browser once, so the recommended-list navigation never loads and
  // RecommendedPagePending ends false; item 1 is not cancelled though it has expired.
  EXPECT_EQ(cycle.Browser().Stops(), 1);
  EXPECT_THAT(cycle.Browser().Navigations(), Contains(kRecommendedList));
  EXPECT_THAT(cycle.Browser().Loads(), Not(Contains(kRecommendedList)));
  EXPECT_FALSE(cycle.form.run.RecommendedPagePending);
  EXPECT_THAT(cycle.Requests(Kind::Unrecommend), IsEmpty());
  EXPECT_THAT(cycle.PromotedIds(), testing::ElementsAre(1, 2, 3, 4)) << "the walk went on";
}

}  // namespace
