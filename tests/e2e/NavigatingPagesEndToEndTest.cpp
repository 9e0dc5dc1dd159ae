/*
 * Runs the program's whole cycle against a simulated seller centre of four pages and checks what
 * reaches the shop as the walk moves from the last page towards the first. One test checks, with
 * prompt and with delayed post answers, that every item log.txt reports as recommended is promoted
 * and that the jumps run 3, 2, 1. Another has every post refused and expects the shop untouched
 * and the walk to reach page 0. The last puts a FlakyLink between the window and the pages, breaks
 * it at a jump or a recommend post, and checks that only that page is lost and that a
 * timer-started cycle finishes the walk after Mend.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/e2e/Cycle.h"
#include "tests/e2e/FlakyLink.h"
#include "tests/e2e/RealWindow.h"
#include "tests/support/ServerProcess.h"

namespace tests::e2e {
namespace {

using tests::support::ServerProcess;

using testing::ElementsAre;
using testing::IsEmpty;

// Four pages of four rows; item 1 is cancelled, then 13 free slots take the items from page 4
// up to item 4 of page 1: three worked pages that tick and jump, and a last one.
const std::vector<std::string> kFourPageShop = {
    "--items", "16",         "--slots", "14",          "--rows-per-page",
    "4",       "--promoted", "1,2",     "--remaining", "1=6天0时0分"};
// Item 1 is cancelled and item 2 stays promoted, leaving 14 - 1 = 13 free slots; they are filled
// from item 16 down to item 4, the ids listed here.
const std::set<std::int64_t> kWholeWalk = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// What the shop holds when every item that log.txt reports as recommended has reached it.
std::set<std::int64_t> PromotedAfter(const std::set<std::int64_t>& reported) {
  // Item 2 is added because it stays promoted through the cycle and never appears among the log's
  // recommended lines.
  std::set<std::int64_t> promoted = reported;
  promoted.insert(2);
  return promoted;
}

std::set<std::int64_t> Promoted(const ServerProcess& server) {
  const std::vector<std::int64_t> ids = server.PromotedIds();
  return {ids.begin(), ids.end()};
}

TEST(EndToEnd, EveryRecommendationThatTheLogReportsReachesTheShopOverAWalkOfNavigatingPages) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
  } cases[] = {
      {"posts answered at once", {}},
      {"posts answered after half a second", {"--post-delay", "500"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts its own server and window, so nothing carries over between cases.
    ServerProcess server(With(kFourPageShop, c.arguments));
    RealWindow window(server);
    StartCycle(window);
    ASSERT_TRUE(PaneEndsWith(window, kSlotsUsed));
    Settle();

    EXPECT_EQ(ReportedRecommended(window.LogFile()), kWholeWalk);
    EXPECT_EQ(Promoted(server), PromotedAfter(kWholeWalk)) << "item 1 is cancelled";
    // The walk jumps down from the last page and ends on page 1 once the slots are used, so no
    // jump to page 0 appears.
    EXPECT_THAT(StartingWith(window.Pane(), "：跳转到"),
                ElementsAre("：跳转到3页", "：跳转到2页", "：跳转到1页"));
    EXPECT_THAT(window.Boxes(), IsEmpty());
  }
}

TEST(EndToEnd, PostsThatTheSellerCentreRefusesChangeNothingAndTheWalkGoesOn) {
  ServerProcess server(With(kFourPageShop, {"--refuse-posts"}));
  RealWindow window(server);
  StartCycle(window);
  // With posts refused no slot is ever used, so the cycle ends at the jump to page 0 rather than
  // at kSlotsUsed.
  ASSERT_TRUE(PaneEndsWith(window, "：跳转到0页"));
  Settle();

  // 1 and 2 are still promoted because the cancel post for item 1 was refused too.
  EXPECT_THAT(server.PromotedIds(), ElementsAre(1, 2));
  EXPECT_THAT(StartingWith(window.Pane(), "：跳转到"),
              ElementsAre("：跳转到3页", "：跳转到2页", "：跳转到1页", "：跳转到0页"));
  EXPECT_THAT(window.Boxes(), IsEmpty());
}

// The seller centre goes away in the middle of a walk and comes back: the lost page is worked
// by nobody, and the next cycle, started by the timer, completes the walk.
TEST(EndToEnd, ASellerCentreThatGoesAwayAndComesBackLosesOnlyItsPageAndTheNextCycleCompletes) {
  const std::string jumpToPage2 = "goods_on_sale.htm?page=2";
  const std::string recommendPost = "POST /auction/goods/goods_on_sale.htm";
  const std::vector<std::string> cacheable = {"--cache-max-age", "3600"};
  // reachedFirst lists what the broken cycle promotes before the break. When the jump to page 2 is
  // broken, that is the items of the pages worked before it, 9 to 16. When a recommend post is
  // broken, it is none.
  const struct {
    const char* name;
    std::string breakAt;
    FlakyLink::Fault fault;
    std::string lastLine;  // of the broken cycle
    std::set<std::int64_t> reachedFirst;
    std::vector<std::string> site;
  } cases[] = {
      {"port closed at a jump",
       jumpToPage2,
       FlakyLink::Fault::Refused,
       "：跳转到2页",
       {9, 10, 11, 12, 13, 14, 15, 16},
       {}},
      {"no answer at a jump",
       jumpToPage2,
       FlakyLink::Fault::ClosedWithoutAnswer,
       "：跳转到2页",
       {9, 10, 11, 12, 13, 14, 15, 16},
       {}},
      {"port closed at a recommend post",
       recommendPost,
       FlakyLink::Fault::Refused,
       "：跳转到3页",
       {},
       {}},
      {"no answer at a recommend post",
       recommendPost,
       FlakyLink::Fault::ClosedWithoutAnswer,
       "：跳转到3页",
       {},
       {}},
      {"no answer at a jump, pages kept for an hour",
       jumpToPage2,
       FlakyLink::Fault::ClosedWithoutAnswer,
       "：跳转到2页",
       {9, 10, 11, 12, 13, 14, 15, 16},
       cacheable},
      {"no answer at a recommend post, pages kept for an hour",
       recommendPost,
       FlakyLink::Fault::ClosedWithoutAnswer,
       "：跳转到3页",
       {},
       cacheable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlakyLink link;
    // The window is pointed at link.Host(), so its requests pass through the link; the server is
    // also told the link's host through --page-host.
    ServerProcess server(With(With(kFourPageShop, {"--page-host", link.Host()}), c.site));
    link.Connect(server.Port());
    RealWindow window(server, link.Host());
    // The break is armed before the cycle starts, so it fires at the first request that holds
    // c.breakAt.
    link.BreakAt(c.breakAt, c.fault);
    StartCycle(window);

    // Waits for the failure itself; Settle then lets the program finish whatever the failed
    // request set off before the pane is read.
    ASSERT_TRUE(RealWindow::RunUntil([&] { return link.Failed() > 0; }));
    Settle();
    EXPECT_EQ(window.Pane().back(), c.lastLine) << "nothing was worked after the lost page";
    EXPECT_EQ(Promoted(server), PromotedAfter(c.reachedFirst));
    EXPECT_THAT(window.Boxes(), IsEmpty());

    // Mend reopens the port if Refused closed it; shortening Timer1 to 200 ms lets the next cycle
    // start within the wait.
    link.Mend();
    window.form.Timer1->SetInterval(200);
    ASSERT_TRUE(
        RealWindow::RunUntil([&] { return Promoted(server) == PromotedAfter(kWholeWalk); }));
    ASSERT_TRUE(PaneEndsWith(window, kSlotsUsed));
    Settle();

    // The first pane line is the login line of a new cycle, which empties the pane when it starts.
    EXPECT_EQ(window.Pane().front(), "：用户登录成功！") << "the tick started a new cycle";
    EXPECT_EQ(Promoted(server), PromotedAfter(kWholeWalk));
    EXPECT_THAT(window.Boxes(), IsEmpty());
  }
}

}  // namespace
}  // namespace tests::e2e
