/*
 * Tests the walk over the items-on-sale list. After login and the cancel pass, the cycle reads the
 * showcase counts from each list page, ticks items while slots are free and jumps down page by
 * page until a jump to page 0 is reported in the pane. The helpers stock a simulated shop, pick
 * the numbered page loads out of the browser's load history and rewrite the count block of served
 * pages through site.edit. The tests check pane and log lines, page loads, promoted ids, cache
 * deletions of the two lists and the run flags left for the next cycle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sellercentre/Addresses.h"
#include "tests/core/ShopCycle.h"
#include "text/Gbk.h"

namespace {

using platform::sim::BrowserOperation;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using tests::core::Item;
using tests::core::kMinute;
using tests::core::LinesStartingWith;
using tests::core::PlainItems;
using tests::core::ReplaceInMarkup;
using tests::core::ShopCycle;

using Kind = sellercentre::ShopAction::Kind;
using BoxKind = platform::sim::Dialogs::Box::Kind;

const std::string kOnSaleList = showcase::OnSaleListAddress(ShopCycle::kHosts);
const std::string kRecommendedList = showcase::RecommendedListAddress(ShopCycle::kHosts);

// Numbered pages are built from kSiteHosts, while the two list addresses use kHosts.
std::string PageAddress(std::int32_t page) {
  return sellercentre::OnSalePageAddress(ShopCycle::kSiteHosts, page);
}

// items on pages of rowsPerPage rows; item 1 is recommended and stays so, which lets the
// cycle past the recommended-items list.
void Stock(sellercentre::Shop& shop, int items, std::int32_t rowsPerPage, std::int32_t total) {
  // The slot total becomes the shop's showcase total. With only item 1 promoted, the first counts
  // read show one used, so total 10 leaves 9 free.
  shop.rowsPerPage = rowsPerPage;
  shop.showcaseTotal = total;
  shop.items = PlainItems(1, items);
  shop.items[0] = Item(1, u"常青款", true, u"1天");
}

// The items-on-sale pages the walk asked for by number, in order.
std::vector<std::string> NumberedPageLoads(const ShopCycle& cycle) {
  std::vector<std::string> loads;
  for (const std::string& address : cycle.Browser().Loads()) {
    // Only loads with a query string count, so the plain list address loaded before the walk is
    // left out.
    if (address.starts_with(kOnSaleList + "?")) loads.push_back(address);
  }
  return loads;
}

void ReplaceCountBlock(sellercentre::Page& page, const std::string& counts) {
  const std::string open = "<DIV class=showcase-count>";
  const std::size_t from = page.markup.find(open);
  // In a void helper a failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_NE(from, std::string::npos);
  const std::size_t to = page.markup.find("</DIV>", from);
  // Replaces only the text between the opening tag and the next closing DIV, keeping both tags in
  // place.
  page.markup.replace(from + open.size(), to - from - open.size(), counts);
}

bool IsOnSalePage(const sellercentre::Page& page) {
  return page.address.starts_with(kOnSaleList);
}

TEST(OnSaleWalk, AOnePageListIsWorkedOnceAndStopsAtPageZero) {
  ShopCycle cycle;
  Stock(cycle.shop, 3, 20, 10);

  cycle.RunCycle();

  // Trace: total 10, one used, 9 free. Items 3 and 2 are ticked from the bottom, taking the free
  // count to 8 and then 7, and the pane then reports a jump to page 0.
  EXPECT_THAT(cycle.Pane(),
              ElementsAre(u"：用户登录成功！", u"：取消推荐", u"：您当前已经橱窗推荐了1件宝贝",
                          u"：还剩余9个橱窗位", u"：您当前已经橱窗推荐了1件宝贝",
                          u"：还剩余9个橱窗位", u"：推荐第3个商品:item 3", u"：下架时间:1天",
                          u"：还剩余8个橱窗位", u"：推荐第2个商品:item 2", u"：下架时间:1天",
                          u"：还剩余7个橱窗位", u"：跳转到0页",
                          // the page that the recommend button reloads is counted, not worked
                          u"：您当前已经橱窗推荐了3件宝贝", u"：还剩余7个橱窗位"));
  // Both numbered loads are of page 1; no page 0 is ever requested although the pane reports a
  // jump to it.
  EXPECT_THAT(NumberedPageLoads(cycle), ElementsAre(PageAddress(1), PageAddress(1)));
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3));
  EXPECT_TRUE(cycle.form.run.OnSalePagePending);
  EXPECT_EQ(cycle.form.run.CurrentPage, 0);
  // Only the recommended-items list is purged on the way.
  EXPECT_TRUE(cycle.cache.Holds(PageAddress(1)));
  EXPECT_FALSE(cycle.cache.Holds(kRecommendedList));
  for (const std::string& deleted : cycle.cache.Deletions()) EXPECT_EQ(deleted, kRecommendedList);
}

TEST(OnSaleWalk, WalksDownFromTheLastPageWithSlotsToSpare) {
  ShopCycle cycle;
  // Six items at two rows a page make three pages, and total 20 leaves slots to spare, so the walk
  // starts at page 3.
  Stock(cycle.shop, 6, 2, 20);

  cycle.RunCycle();

  EXPECT_THAT(LinesStartingWith(cycle.Pane(), u"：跳转到"),
              ElementsAre(u"：跳转到2页", u"：跳转到1页", u"：跳转到0页"));
  EXPECT_THAT(NumberedPageLoads(cycle),
              ElementsAre(PageAddress(3), PageAddress(2), PageAddress(1), PageAddress(1)));
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3, 4, 5, 6));
  // The page box ends holding 3, the last page number read from the first list page.
  EXPECT_EQ(cycle.desktop.Find<platform::sim::Edit>("Edit6").Text(), "3");
}

TEST(OnSaleWalk, CountsThatLeaveNoFreeSlotEndTheWalkOnTheFirstPage) {
  ShopCycle cycle;
  // Items 1 to 20 are all promoted against a total of 20, so the counts leave no free slot.
  Stock(cycle.shop, 30, 10, 20);
  for (int id = 1; id <= 20; ++id) cycle.shop.items[id - 1] = Item(id, u"满", true, u"1天");

  cycle.RunCycle();

  EXPECT_THAT(cycle.Pane(), ElementsAre(u"：用户登录成功！", u"：取消推荐",
                                        u"：您当前已经橱窗推荐了20件宝贝", u"：还剩余0个橱窗位"));
  // The pane has the cancel line but the log file does not.
  EXPECT_THAT(cycle.LogFile(), ElementsAre(u"：用户登录成功！", u"：您当前已经橱窗推荐了20件宝贝",
                                           u"：还剩余0个橱窗位"));
  // The walk ends on the first list page with no numbered load and leaves all three flags set for
  // the next cycle.
  EXPECT_THAT(NumberedPageLoads(cycle), IsEmpty());
  EXPECT_FALSE(cycle.cache.Holds(kOnSaleList));
  EXPECT_EQ(cycle.cache.Deletions().back(), kOnSaleList);
  EXPECT_TRUE(cycle.form.run.FirstOnSalePage);
  EXPECT_TRUE(cycle.form.run.PageJumpPending);
  EXPECT_TRUE(cycle.form.run.OnSalePagePending);
}

TEST(OnSaleWalk, EachEndPurgesTheTwoListsInItsOwnOrder) {
  struct Case {
    const char* end;
    std::int32_t total;  // of slots, one of them in use
    std::vector<std::string> lastPurges;
  };
  // Total 1 with one slot in use leaves none free on the counts; total 3 leaves two, which the
  // walk uses up.
  const std::vector<Case> cases = {
      {"no free slot on the counts", 1, {kRecommendedList, kOnSaleList}},
      {"the last slot used", 3, {kOnSaleList, kRecommendedList}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    ShopCycle cycle;
    Stock(cycle.shop, 6, 2, c.total);
    // Entries that stay make every purge of their list show as a deletion.
    cycle.cache.RefuseDeletionOf(kRecommendedList);
    cycle.cache.RefuseDeletionOf(kOnSaleList);

    cycle.RunCycle();

    // The list each deletion concerned, one entry for a run of deletions of the same list.
    std::vector<std::string> purges;
    for (const std::string& deleted : cycle.cache.Deletions()) {
      // Any deletion not under the items-on-sale list is counted as the recommended-items list.
      const std::string list = deleted.starts_with(kOnSaleList) ? kOnSaleList : kRecommendedList;
      if (purges.empty() || purges.back() != list) purges.push_back(list);
    }
    ASSERT_GE(purges.size(), 2u);
    // Only the last two purges are compared: the no-free-slot end clears the recommended list
    // before the on-sale list, and the last-slot end does the reverse.
    EXPECT_EQ(std::vector(purges.end() - 2, purges.end()), c.lastPurges);
  }
}

TEST(OnSaleWalk, ReadsTheCountsInsideTheirWindow) {
  struct Case {
    const char* name;
    std::u16string counts;  // in place of the page's own
    std::u16string usedLine;
    std::u16string remainingLine;
  };
  const std::u16string farAway(200, u' ');
  // Traces: "( 8 )" and "(\t5 )" read as 8 and 5, leaving 3. Markers in the wrong order read
  // neither number, giving 0 and 0. A used count past the 200-byte window reads as 0, leaving all
  // 8. A block cut off before its closing marker also gives used 0 and 8 remaining.
  const std::vector<Case> cases = {
      {"blanks around the numbers", u"橱窗推荐总数<B>( 8 )</B> 已使用<B>(\t5 )</B>",
       u"：您当前已经橱窗推荐了5件宝贝", u"：还剩余3个橱窗位"},
      {"markers in the wrong order", u"橱窗推荐总数)8>( 已使用)5>(",
       u"：您当前已经橱窗推荐了0件宝贝", u"：还剩余0个橱窗位"},
      {"used count beyond 200 bytes", u"橱窗推荐总数<B>(8)</B>" + farAway + u"已使用<B>(5)</B>",
       u"：您当前已经橱窗推荐了0件宝贝", u"：还剩余8个橱窗位"},
      {"page ends inside the window", u"", u"：您当前已经橱窗推荐了0件宝贝", u"：还剩余8个橱窗位"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopCycle cycle;
    Stock(cycle.shop, 3, 20, 8);
    // An empty counts string marks the last case, which also appends a block cut off inside the
    // used count.
    const bool atTheEnd = c.counts.empty();
    cycle.site.edit = [&](sellercentre::Page& page) {
      if (!IsOnSalePage(page)) return;
      // Counts are written in UTF-16 and converted, because page markup is held as GBK bytes.
      ReplaceCountBlock(page, text::Utf16ToGbk(c.counts));
      if (atTheEnd) page.markup += text::Utf16ToGbk(u"橱窗推荐总数<B>(8)</B> 已使用<B>(5");
    };

    cycle.RunCycle();

    const std::vector<std::u16string> pane = cycle.Pane();
    ASSERT_GE(pane.size(), 4u);
    // Index 2 and 3 are the first count lines, after the login and cancel lines.
    EXPECT_EQ(pane[2], c.usedLine);
    EXPECT_EQ(pane[3], c.remainingLine);
  }
}

TEST(OnSaleWalk, ANegativeCountVisitsEveryPageTickingNothing) {
  ShopCycle cycle;
  Stock(cycle.shop, 6, 2, 20);
  // Items 1 to 5 are now promoted, and the total text does not read as a number, so the pane
  // reports 0 - 5 = -5 free. A negative remainder ticks nothing, yet every page is still visited
  // down to 0.
  for (int id = 2; id <= 5; ++id) cycle.shop.items[id - 1].promoted = true;
  cycle.shop.totalText = "many";

  cycle.RunCycle();

  EXPECT_THAT(LinesStartingWith(cycle.Pane(), u"：还剩余"), testing::Each(u"：还剩余-5个橱窗位"));
  EXPECT_THAT(LinesStartingWith(cycle.Pane(), u"：跳转到"),
              ElementsAre(u"：跳转到2页", u"：跳转到1页", u"：跳转到0页"));
  EXPECT_THAT(LinesStartingWith(cycle.Pane(), u"：推荐第"), IsEmpty());
  EXPECT_THAT(cycle.Requests(Kind::Recommend), IsEmpty());
  EXPECT_TRUE(cycle.form.run.OnSalePagePending);
}

TEST(OnSaleWalk, APageWithoutCountsReusesTheLastCountsRead) {
  ShopCycle cycle;
  Stock(cycle.shop, 6, 3, 5);
  cycle.shop.items[3] = Item(4, u"四", true, u"1天");
  cycle.shop.items[4] = Item(5, u"五", true, u"1天");
  cycle.site.edit = [](sellercentre::Page& page) {
    // Only page 1 loses its count block, so the walk meets it after it has read page 2's counts.
    if (page.address == PageAddress(1)) ReplaceCountBlock(page, "");
  };

  cycle.RunCycle();

  // Page 2 took its one free slot; page 1 shows page 2's counts with that slot given back.
  EXPECT_THAT(LinesStartingWith(cycle.Pane(), u"：您当前已经橱窗推荐了"),
              ElementsAre(u"：您当前已经橱窗推荐了3件宝贝", u"：您当前已经橱窗推荐了3件宝贝",
                          u"：您当前已经橱窗推荐了3件宝贝"));
  EXPECT_THAT(
      LinesStartingWith(cycle.Pane(), u"：推荐第"),
      ElementsAre(u"：推荐第3个商品:item 6", u"：推荐第3个商品:item 3", u"：推荐第2个商品:item 2"));
  EXPECT_EQ(cycle.Pane().back(), u"：还剩余0个橱窗位！");
  // Item 3 was ticked on page 1 but is not among the promoted ids: the five slots hold items 1, 2,
  // 4, 5 and 6.
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 4, 5, 6));
}

TEST(OnSaleWalk, TheFirstPageSeedsTheWalkFromItsLastPageNumber) {
  struct Case {
    const char* name;
    std::string script;  // in place of "var max_page=3;", or nothing to leave it out
    std::string pageBox;
    std::int32_t firstJump;
    std::string pageBoxAfter;
  };
  // The first list page's max_page seeds the walk, and blanks around it are allowed. Without it
  // the page box value is used. A value of 0 or below makes page 1 the first jump while the page
  // box shows the value read, and so does a page box of 0 with no max_page.
  const std::vector<Case> cases = {
      {"blanks around the number", "var max_page= 2 ;", "41", 2, "2"},
      {"no last page number", "", "2", 2, "2"},
      {"last page 0", "var max_page=0;", "41", 1, "0"},
      {"a negative last page", "var max_page=-3;", "41", 1, "-3"},
      {"no last page number, page box 0", "", "0", 1, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopCycle cycle;
    Stock(cycle.shop, 6, 2, 20);
    cycle.site.edit = [&](sellercentre::Page& page) {
      if (IsOnSalePage(page)) ReplaceInMarkup(page, "var max_page=3;", c.script);
    };

    // The argument is the text put into the page box before the cycle starts.
    cycle.RunCycle(c.pageBox);

    const std::vector<std::string> loads = NumberedPageLoads(cycle);
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.front(), PageAddress(c.firstJump));
    EXPECT_EQ(cycle.desktop.Find<platform::sim::Edit>("Edit6").Text(), c.pageBoxAfter);
    // No page below 1 is ever asked for.
    EXPECT_THAT(loads, Not(Contains(testing::HasSubstr("page=0"))));
    EXPECT_THAT(loads, Not(Contains(testing::HasSubstr("page=-"))));
    EXPECT_EQ(LinesStartingWith(cycle.Pane(), u"：跳转到").back(), u"：跳转到0页");
  }
}

TEST(OnSaleWalk, ALastPageNumberThatDoesNotReadLeavesTheJumpPending) {
  ShopCycle cycle;
  Stock(cycle.shop, 6, 2, 20);
  cycle.site.edit = [](sellercentre::Page& page) {
    if (IsOnSalePage(page)) {
      // Thirty blanks keep the number from being read as part of the value, which gives the
      // empty-integer Error box below.
      ReplaceInMarkup(page, "var max_page=3;", "var max_page=" + std::string(30, ' ') + "3;");
    }
  };

  cycle.RunCycle("2");

  ASSERT_EQ(cycle.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].kind, BoxKind::Error);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].text, "'' is not a valid integer value.");
  EXPECT_THAT(NumberedPageLoads(cycle), IsEmpty());
  // FirstOnSalePage is cleared but PageJumpPending stays set, and CurrentPage keeps the page box's
  // 2 because no jump was made.
  EXPECT_FALSE(cycle.form.run.FirstOnSalePage);
  EXPECT_TRUE(cycle.form.run.PageJumpPending);
  EXPECT_EQ(cycle.form.run.CurrentPage, 2);
  EXPECT_EQ(cycle.desktop.Find<platform::sim::Edit>("Edit6").Text(), "2");
}

TEST(OnSaleWalk, WithoutAPagingFieldEveryJumpGoesThroughThePageScript) {
  ShopCycle cycle;
  Stock(cycle.shop, 6, 2, 20);
  // With no paging field, each jump runs the page's gotoPage script and shows a message box; the
  // first jump's text differs from the later ones'.
  cycle.shop.onSaleMarkers.pagingField = false;

  cycle.RunCycle();

  // "errror" with three r's is the exact text.
  EXPECT_THAT(cycle.Boxes(), ElementsAre(u"errror 238!", u"error 239!", u"error 239!"));
  EXPECT_THAT(cycle.Browser().Scripts(),
              ElementsAre("gotoPage(\"3\")", "gotoPage(\"2\")", "gotoPage(\"1\")"));
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(OnSaleWalk, APageThatLoadsDuringTheFirstJumpReportIsJumpedFromAgain) {
  ShopCycle cycle;
  Stock(cycle.shop, 6, 2, 20);
  cycle.shop.onSaleMarkers.pagingField = false;
  std::vector<bool> jumpPendingDuringBox;
  cycle.dialogs.whileOpen = [&](const platform::sim::Dialogs::Box&) {
    jumpPendingDuringBox.push_back(cycle.form.run.PageJumpPending);
    // Only the first box advances the loop, by the browser's default latency, so the page finishes
    // loading while that box is still open.
    if (jumpPendingDuringBox.size() == 1)
      cycle.loop.AdvanceBy(platform::sim::Browser::kDefaultLatencyMs);
  };

  cycle.RunCycle();

  // The page that loaded during the first box is jumped from again: two 238 boxes and two
  // gotoPage("3") scripts, and all six items are still promoted.
  EXPECT_THAT(cycle.Boxes(),
              ElementsAre(u"errror 238!", u"errror 238!", u"error 239!", u"error 239!"));
  EXPECT_THAT(jumpPendingDuringBox, ElementsAre(true, true, false, false));
  EXPECT_THAT(cycle.Browser().Scripts(), ElementsAre("gotoPage(\"3\")", "gotoPage(\"3\")",
                                                     "gotoPage(\"2\")", "gotoPage(\"1\")"));
  EXPECT_THAT(cycle.PromotedIds(), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(OnSaleWalk, AJumpWhoseScriptFailsTooEndsWithTheFailureAlone) {
  struct Case {
    const char* name;
    std::string failingScript;
    std::vector<std::string> boxes;  // "" for the failure's own box
    bool jumpPendingAfter;
    std::int64_t currentPageAfter;
  };
  // Clicking Submit22 fails, so the jump falls back to the script, which also fails for the named
  // call. The first case shows only the Error box and keeps page 3 pending. In the later case the
  // earlier jump's report comes first and PageJumpPending is already false.
  const std::vector<Case> cases = {
      {"the first jump", "gotoPage(\"3\")", {""}, true, 3},
      {"a later jump", "gotoPage(\"2\")", {"errror 238!", ""}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopCycle cycle;
    Stock(cycle.shop, 6, 2, 20);
    cycle.Browser().Failures().Fail(BrowserOperation::Click, "Submit22");
    cycle.Browser().Failures().Fail(BrowserOperation::ExecScript, c.failingScript);

    cycle.Press();
    // Up to the end of the handler whose jump failed.
    cycle.loop.RunUntil(
        [&] {
          return std::ranges::any_of(
              cycle.dialogs.Boxes(),
              [](const platform::sim::Dialogs::Box& box) { return box.kind == BoxKind::Error; });
        },
        kMinute);

    std::vector<std::string> boxes;
    for (const platform::sim::Dialogs::Box& box : cycle.dialogs.Boxes()) {
      boxes.push_back(box.kind == BoxKind::Error ? "" : box.text);
    }
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(cycle.form.run.PageJumpPending, c.jumpPendingAfter);
    EXPECT_EQ(cycle.form.run.CurrentPage, c.currentPageAfter);
  }
}

TEST(OnSaleWalk, AJumpScriptThePageDoesNotOfferShowsTheSitesOwnFailureText) {
  ShopCycle cycle;
  Stock(cycle.shop, 6, 2, 20);
  cycle.shop.onSaleMarkers.pagingField = false;
  cycle.site.edit = [](sellercentre::Page& page) {
    // Renaming the function leaves the page without gotoPage, so the script call fails with the
    // site's own error text.
    if (IsOnSalePage(page)) ReplaceInMarkup(page, "function gotoPage(", "function goToPage(");
  };

  cycle.RunCycle();

  ASSERT_EQ(cycle.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].kind, BoxKind::Error);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].text,
            "Could not complete the operation due to error 80020101.");
  EXPECT_THAT(NumberedPageLoads(cycle), IsEmpty());
  EXPECT_TRUE(cycle.form.run.PageJumpPending);
}

TEST(OnSaleWalk, AnUnwritableLogFileStopsTheWalkAtItsFirstCountLine) {
  ShopCycle cycle;
  Stock(cycle.shop, 6, 2, 20);
  cycle.PressAndLogIn();
  // Made unwritable after login: the first count line reaches the pane, its log write fails with
  // an Error box, and the walk stops before any numbered load.
  cycle.MakeLogFileUnwritable();
  cycle.Settle();

  EXPECT_THAT(cycle.Pane(),
              ElementsAre(u"：用户登录成功！", u"：取消推荐", u"：您当前已经橱窗推荐了1件宝贝"));
  ASSERT_EQ(cycle.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(cycle.dialogs.Boxes()[0].kind, BoxKind::Error);
  EXPECT_TRUE(cycle.form.run.FirstOnSalePage);
  EXPECT_TRUE(cycle.form.run.PageJumpPending);
  EXPECT_THAT(NumberedPageLoads(cycle), IsEmpty());
}

}  // namespace
