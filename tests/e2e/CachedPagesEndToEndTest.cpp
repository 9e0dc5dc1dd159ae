#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tests/e2e/Cycle.h"
#include "tests/e2e/FlakyLink.h"
#include "tests/e2e/RealWindow.h"
#include "tests/support/ServerProcess.h"

namespace tests::e2e {
namespace {

using tests::support::ServerProcess;

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kForm = "application/x-www-form-urlencoded";

// Pages that a browser may keep for an hour, or keep but ask about every time; the seller's
// pages are private and vary with the cookie.
const struct {
  const char* name;
  std::vector<std::string> arguments;
} kCacheableSites[] = {
    {"kept for an hour", {"--cache-max-age", "3600"}},
    {"revalidated each time", {"--cache-max-age", "0"}},
};

// The seller changes the showcase by hand, as a list's form posts it.
void PostByHand(const ServerProcess& server, const std::string& list, const std::string& event,
                const std::string& ids) {
  const auto answer =
      server.Client().Post(list, {{"Cookie", server.SessionCookie()}},
                           "action=goods%2Fgoods_item_action&" + event + "=x" + ids, kForm);
  ASSERT_TRUE(answer && answer->status == 303) << list;
}

// The second cycle reads the lists as they stand after the seller's own changes: they were
// purged from the cache and fetched again, and what it logs reaches the shop.
TEST(EndToEnd, OnACacheableSellerCentreTheNextCycleWorksListsFetchedAgain) {
  for (const auto& site : kCacheableSites) {
    SCOPED_TRACE(site.name);
    ServerProcess server(With({"--items", "12", "--slots", "3", "--rows-per-page", "5",
                               "--promoted", "1", "--remaining", "1=6天0时0分,2=6天0时0分"},
                              site.arguments));
    RealWindow window(server);
    StartCycle(window);
    ASSERT_TRUE(PaneEndsWith(window, kSlotsUsed));
    ASSERT_THAT(server.PromotedIds(), ElementsAre(10, 11, 12));

    PostByHand(server, "/auction/goods/goods_recommend_item.htm", "event_submit_do_unrecommend",
               "&selectedIds=10&selectedIds=11");
    PostByHand(server, "/auction/goods/goods_on_sale.htm", "event_submit_do_promoted",
               "&selectedIds=2");
    ASSERT_THAT(server.PromotedIds(), ElementsAre(2, 12));
    window.form.Timer1->SetInterval(200);

    ASSERT_TRUE(RealWindow::RunUntil([&] {
      const std::vector<std::string> pane = window.Pane();
      return !pane.empty() && pane.front() == "：用户登录成功！" && pane.back() == kSlotsUsed &&
             !StartingWith(pane, "：取消推荐商品:修身牛仔裤 2").empty();
    }));
    Settle();

    EXPECT_THAT(server.PromotedIds(), ElementsAre(10, 11, 12));
    EXPECT_THAT(StartingWith(window.Pane(), "：您当前已经橱窗推荐了"),
                ElementsAre("：您当前已经橱窗推荐了1件宝贝", "：您当前已经橱窗推荐了1件宝贝",
                            "：您当前已经橱窗推荐了2件宝贝"));
    EXPECT_EQ(ReportedRecommended(window.Pane()), (std::set<std::int64_t>{10, 11}));
    EXPECT_THAT(StartingWith(window.LogFile(), "：用户登录成功！"), SizeIs(2));
    EXPECT_THAT(StartingWith(window.LogFile(), "：取消推荐商品:"),
                ElementsAre("：取消推荐商品:纯棉短袖T恤 1", "：取消推荐商品:修身牛仔裤 2"));
    EXPECT_THAT(window.Boxes(), IsEmpty());
  }
}

// The same user starts the program again on the cache that the last start left: the notice
// comes from the cache alone (a request for it would find no answer), and is read.
TEST(EndToEnd, AnotherStartOnYesterdaysCacheShowsTheNoticeAndChecksTheEdition) {
  const struct {
    const char* edition;
    std::vector<std::string> boxes;
  } cases[] = {
      {"V1.01", {}},
      {"V1.02", {"检测到新版本，请下载新版本后使用!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    FlakyLink link;
    ServerProcess server(
        {"--edition", c.edition, "--cache-max-age", "3600", "--page-host", link.Host()});
    link.Connect(server.Port());
    QTemporaryDir cache;
    {
      RealWindow first(server, link.Host(), cache.path());
      first.WaitForNotice();
      ASSERT_FALSE(first.PageWith(u"<H1>Quorvane</H1>").empty()) << "the start page";
      Settle();
      ASSERT_EQ(first.Boxes(), c.boxes);
    }
    link.BreakAt("GET /ad/ad.html", FlakyLink::Fault::ClosedWithoutAnswer);

    RealWindow again(server, link.Host(), cache.path());
    again.WaitForNotice();
    EXPECT_FALSE(again.PageWith(u"<H1>Quorvane</H1>").empty()) << "the start page";
    Settle();

    EXPECT_NE(again.form.run.NoticeHtml.find(std::string("edition3=\"") + c.edition + "\""),
              std::string::npos);
    EXPECT_EQ(again.Boxes(), c.boxes);
    for (const char* button : {"Button1", "Button2", "Button3"}) {
      EXPECT_EQ(again.Enabled(button), c.boxes.empty()) << button;
    }
    EXPECT_EQ(link.Failed(), 0) << "the notice was asked for";
  }
}

// The same user starts the program again on the cache that a logged-in run left. The seller
// has not logged in in this run, and the session pages were kept for the last run's cookie: the
// login target is asked of the seller centre and shows the login form; the cycle runs once the
// seller logs in there.
TEST(EndToEnd, AnotherStartAsksTheSellerCentreForTheLoginTargetAnew) {
  FlakyLink link;
  ServerProcess server({"--items", "12", "--slots", "3", "--rows-per-page", "5", "--promoted", "1",
                        "--cache-max-age", "3600", "--page-host", link.Host()});
  link.Connect(server.Port());
  QTemporaryDir cache;
  {
    RealWindow first(server, link.Host(), cache.path());
    StartCycle(first);
    ASSERT_TRUE(PaneEndsWith(first, kSlotsUsed));
    Settle();
  }
  ASSERT_THAT(server.PromotedIds(), ElementsAre(1, 11, 12));
  PostByHand(server, "/auction/goods/goods_recommend_item.htm", "event_submit_do_unrecommend",
             "&selectedIds=11&selectedIds=12");

  RealWindow again(server, link.Host(), cache.path());
  again.WaitForNotice();
  const std::size_t asked = link.Requests().size();
  again.Type("Edit5", "1");
  again.Click("Button1");
  ASSERT_FALSE(again.PageWith(u"id=TPL_password").empty()) << "the login form";
  Settle();
  const std::vector<std::string> requests = link.Requests();
  ASSERT_THAT(std::vector(requests.begin() + asked, requests.end()),
              Contains("GET /seller_admin.htm HTTP/1.1"))
      << "the login target came from the cache";
  ASSERT_THAT(again.Pane(), IsEmpty()) << "a login that this run's seller did not make";
  ASSERT_THAT(again.LogFile(), IsEmpty());

  again.LogInThroughPage();
  ASSERT_TRUE(PaneEndsWith(again, kSlotsUsed));
  Settle();
  EXPECT_THAT(server.PromotedIds(), ElementsAre(1, 11, 12));
  EXPECT_THAT(StartingWith(again.LogFile(), "：用户登录成功！"), SizeIs(1));
  EXPECT_THAT(again.Boxes(), IsEmpty());
}

}  // namespace
}  // namespace tests::e2e
