/*
 * Runs whole cycles of the program against the simulated seller centre, then checks the shop, the
 * pane, log.txt, the boxes and the opened addresses. Most tests start a ServerProcess with a shop
 * of their own, build a RealWindow on it, and start the cycle as the seller would. They wait until
 * the pane or the server shows the end, then call Settle before reading, so that any late page
 * would show. The cases cover cancelling and recommending from the last page, a walk to page 0
 * with slots to spare, the keyword filter, a newer edition in the notice, and the timer's second
 * cycle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "tests/e2e/Cycle.h"
#include "tests/e2e/RealWindow.h"
#include "tests/support/ServerProcess.h"

namespace tests::e2e {
namespace {

using tests::support::ServerProcess;

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(EndToEnd, ACycleCancelsThenRecommendsFromTheLastPageUntilTheSlotsAreUsed) {
  // The remaining times of items 2 and 3 differ by one minute, 1天12时30分 against 1天12时29分, and the
  // expected pane shows 1 and 2 cancelled while 3 stays.
  ServerProcess server({"--items", "45", "--slots", "10", "--promoted", "1,2,3,4,5,6",
                        "--remaining", "1=6天0时0分,2=1天12时30分,3=1天12时29分"});
  RealWindow window(server);
  StartCycle(window);

  ASSERT_TRUE(PaneEndsWith(window, kSlotsUsed));
  Settle();

  // Four items stay promoted, leaving 10 - 4 = 6 slots. Forty-five items at twenty rows a page put
  // 41 to 45 on page 3, which take five of the slots from the bottom row up, and item 40 on page 2
  // takes the last.
  EXPECT_THAT(server.PromotedIds(), ElementsAre(3, 4, 5, 6, 40, 41, 42, 43, 44, 45));
  EXPECT_THAT(window.Pane(),
              ElementsAreArray(std::vector<std::string>{
                  "：用户登录成功！",
                  "：取消推荐",
                  "：取消推荐商品:纯棉短袖T恤 1",
                  "：取消推荐商品:修身牛仔裤 2",
                  "：您当前已经橱窗推荐了4件宝贝",  // page 1: the jump to the last page
                  "：还剩余6个橱窗位",
                  "：您当前已经橱窗推荐了4件宝贝",  // page 3
                  "：还剩余6个橱窗位",
                  "：推荐第5个商品:帆布双肩包 45",
                  "：下架时间:1天0时0分",
                  "：还剩余5个橱窗位",
                  "：推荐第4个商品:透气跑步鞋 44",
                  "：下架时间:1天0时0分",
                  "：还剩余4个橱窗位",
                  "：推荐第3个商品:碎花连衣裙 43",
                  "：下架时间:1天0时0分",
                  "：还剩余3个橱窗位",
                  "：推荐第2个商品:修身牛仔裤 42",
                  "：下架时间:1天0时0分",
                  "：还剩余2个橱窗位",
                  "：推荐第1个商品:纯棉短袖T恤 41",
                  "：下架时间:1天0时0分",
                  "：还剩余1个橱窗位",
                  "：跳转到2页",
                  "：您当前已经橱窗推荐了9件宝贝",
                  "：还剩余1个橱窗位",
                  "：推荐第20个商品:帆布双肩包 40",
                  "：下架时间:1天0时0分",
                  "：还剩余0个橱窗位",
                  kSlotsUsed,
              }));
  // log.txt holds fewer lines than the pane. It has no "取消推荐" heading, no "下架时间" lines and no jump
  // line, and each count that follows a recommendation ends with a full stop.
  EXPECT_THAT(window.LogFile(), ElementsAreArray(std::vector<std::string>{
                                    "：用户登录成功！",
                                    "：取消推荐商品:纯棉短袖T恤 1",
                                    "：取消推荐商品:修身牛仔裤 2",
                                    "：您当前已经橱窗推荐了4件宝贝",
                                    "：还剩余6个橱窗位",
                                    "：您当前已经橱窗推荐了4件宝贝",
                                    "：还剩余6个橱窗位",
                                    "：推荐第5个商品:帆布双肩包 45",
                                    "：还剩余5个橱窗位.",
                                    "：推荐第4个商品:透气跑步鞋 44",
                                    "：还剩余4个橱窗位.",
                                    "：推荐第3个商品:碎花连衣裙 43",
                                    "：还剩余3个橱窗位.",
                                    "：推荐第2个商品:修身牛仔裤 42",
                                    "：还剩余2个橱窗位.",
                                    "：推荐第1个商品:纯棉短袖T恤 41",
                                    "：还剩余1个橱窗位.",
                                    "：您当前已经橱窗推荐了9件宝贝",
                                    "：还剩余1个橱窗位",
                                    "：推荐第20个商品:帆布双肩包 40",
                                    "：还剩余0个橱窗位.",
                                }));
  EXPECT_THAT(window.Boxes(), IsEmpty());
}

TEST(EndToEnd, AShopWithSlotsToSpareIsWalkedDownToPageZero) {
  // 25 items at 10 rows a page make three pages and 30 slots exceed them, so kSlotsUsed never
  // appears and the walk goes on to the jump to page 0; item 1 is already promoted, so 24
  // recommendations bring the shop to 25.
  ServerProcess server(
      {"--items", "25", "--slots", "30", "--rows-per-page", "10", "--promoted", "1"});
  RealWindow window(server);
  StartCycle(window);

  ASSERT_TRUE(RealWindow::RunUntil([&] {
    return !StartingWith(window.Pane(), "：跳转到0页").empty() && server.PromotedIds().size() == 25;
  }));
  Settle();

  EXPECT_THAT(StartingWith(window.Pane(), "：跳转到"),
              ElementsAre("：跳转到2页", "：跳转到1页", "：跳转到0页"));
  EXPECT_THAT(StartingWith(window.Pane(), "：推荐第"), testing::SizeIs(24));
  EXPECT_THAT(StartingWith(window.Pane(), kSlotsUsed), IsEmpty());
  // CurrentPage ends at 0, so the walk stopped there instead of working a page before the first.
  EXPECT_EQ(window.form.run.CurrentPage, 0) << "a page that comes after the end is not worked";
  EXPECT_THAT(window.Boxes(), IsEmpty());
}

TEST(EndToEnd, TheKeywordFilterRecommendsOnlyTitlesWithTheKeyword) {
  // CheckBox2 is ticked and 连衣裙 is typed into Edit4 before the cycle. With 4 slots and item 1
  // promoted, the three free slots go to titles holding the keyword: 43, 38 and 33, from the last
  // page back.
  ServerProcess server({"--items", "45", "--slots", "4", "--promoted", "1"});
  RealWindow window(server);
  window.Tick("CheckBox2");
  window.Type("Edit4", "连衣裙");
  StartCycle(window);

  ASSERT_TRUE(PaneEndsWith(window, kSlotsUsed));
  Settle();

  EXPECT_THAT(server.PromotedIds(), ElementsAre(1, 33, 38, 43));
  EXPECT_THAT(StartingWith(window.Pane(), "：推荐第"),
              ElementsAre("：推荐第1个商品:碎花连衣裙 43", "：推荐第4个商品:碎花连衣裙 38",
                          "：推荐第3个商品:碎花连衣裙 33"));
}

TEST(EndToEnd, AnotherEditionInTheNoticeLocksTheButtonsAndHandsOnTheUpdate) {
  // With V1.02 in the notice, the program shows the new-edition box, disables Button1 to Button3
  // and hands the download address to the desktop. The test waits until that address is handed
  // over, and no item is promoted.
  ServerProcess server({"--edition", "V1.02"});
  RealWindow window(server);

  ASSERT_TRUE(RealWindow::RunUntil([&] { return !window.OpenedUrls().empty(); }));
  Settle();

  EXPECT_THAT(window.Boxes(), ElementsAre("检测到新版本，请下载新版本后使用!"));
  for (const char* button : {"Button1", "Button2", "Button3"}) {
    EXPECT_FALSE(window.Enabled(button)) << button;
  }
  EXPECT_THAT(window.OpenedUrls(), ElementsAre("http://" + server.Host() + "/data/Quorvane.rar"));
  EXPECT_THAT(server.PromotedIds(), IsEmpty());
}

// The test stands in for the clock: it shortens the running period, and the tick's own start
// of the cycle sets the period box's minutes again.
TEST(EndToEnd, TheTimerStartsTheNextCycleOnTheSameSession) {
  ServerProcess server(
      {"--items", "12", "--slots", "3", "--rows-per-page", "5", "--promoted", "1"});
  RealWindow window(server);
  StartCycle(window);
  ASSERT_TRUE(PaneEndsWith(window, kSlotsUsed));
  ASSERT_THAT(server.PromotedIds(), ElementsAre(1, 11, 12));
  // After the first cycle the timer runs with a 60000 ms period.
  EXPECT_TRUE(window.form.Timer1->Enabled());
  EXPECT_EQ(window.form.Timer1->Interval(), 60000);

  // The seller takes two items out of the showcase by hand.
  const auto taken = server.Client().Post(
      "/auction/goods/goods_recommend_item.htm", {{"Cookie", server.SessionCookie()}},
      "action=goods%2Fgoods_item_action&event_submit_do_unrecommend=x&selectedIds=11"
      "&selectedIds=12",
      "application/x-www-form-urlencoded");
  // 303 is the server's answer to the form post. The removal goes round the window, so only the
  // next cycle can find the two free slots.
  ASSERT_TRUE(taken && taken->status == 303);
  // A 200 ms interval brings the next tick within the wait; the tick's own cycle sets the period
  // back to 60000, as checked at the end.
  window.form.Timer1->SetInterval(200);

  ASSERT_TRUE(RealWindow::RunUntil([&] { return server.PromotedIds().size() == 3; }));
  ASSERT_TRUE(PaneEndsWith(window, kSlotsUsed));
  Settle();

  EXPECT_THAT(server.PromotedIds(), ElementsAre(1, 11, 12));
  // The pane holds one login line but log.txt two, because the new cycle empties the pane while
  // the file keeps both.
  EXPECT_EQ(window.Pane().front(), "：用户登录成功！") << "the tick emptied the pane";
  EXPECT_THAT(StartingWith(window.Pane(), "：用户登录成功！"), testing::SizeIs(1));
  EXPECT_THAT(StartingWith(window.LogFile(), "：用户登录成功！"), testing::SizeIs(2));
  EXPECT_EQ(window.form.Timer1->Interval(), 60000);
  EXPECT_THAT(window.Boxes(), IsEmpty());
}

}  // namespace
}  // namespace tests::e2e
