/*
 * Starts the seller-centre server as a child process and talks HTTP to it. Posting the password to
 * the login target gives a session cookie, which the list pages and list posts need. The pages
 * served must equal what the simulation renders from the same command line, and posts change the
 * shop as its JSON view shows. Delays, refusals, another page host and caching follow the command
 * line, while bad requests and bad arguments end with a reason and change nothing. ServerProcess
 * supplies the host, a session cookie and the shop's view; RunServerToEnd runs the server once to
 * its exit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "sellercentre/Addresses.h"
#include "sellercentre/Pages.h"
#include "tests/support/ServerProcess.h"
#include "text/Gbk.h"
#include "tools/seller-centre/ServerOptions.h"
#include "tools/seller-centre/ShopStock.h"

namespace sellercentre::server {
namespace {

using tests::support::ProcessResult;
using tests::support::RunServerToEnd;
using tests::support::ServerProcess;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using text::Utf16ToGbk;

const std::string kLoginTarget = "/seller_admin.htm";
const std::string kRecommended = "/auction/goods/goods_recommend_item.htm";
const std::string kOnSale = "/auction/goods/goods_on_sale.htm";
constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr const char* kGbkPage = "text/html; charset=gbk";

// Markers are written in UTF-16 and converted first, since the bodies are GBK bytes.
bool Holds(const std::string& gbk, std::u16string_view marker) {
  return gbk.find(Utf16ToGbk(marker)) != std::string::npos;
}

// The shop that the server builds from these arguments, as the simulation holds it.
sellercentre::Shop ShopOf(std::vector<std::string> arguments, const sellercentre::Hosts& hosts) {
  // Parses the options the server parses, stocks the shop from them, and sets the start page to
  // the maker's home on the given hosts. The notice test below shows the server naming that same
  // home.
  CLI::App app;
  ServerOptions options;
  AddOptions(app, options);
  // Adds the program name and a password, so parsing succeeds for the arguments a test passes.
  arguments.insert(arguments.begin(), {"seller-centre", "--password", "x"});
  std::vector<char*> argv;
  // argv points into the strings of arguments, which stay alive until parse returns.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  app.parse(static_cast<int>(argv.size()), argv.data());
  sellercentre::Shop shop = StockShop(options);
  shop.notice.startPage = sellercentre::MakerHomeAddress(hosts);
  return shop;
}

// The one test server serves all three sites.
sellercentre::Hosts HostsOf(const ServerProcess& server) {
  return {server.Host(), server.Host(), server.Host()};
}

TEST(SellerCentreServer, OnlyThePasswordOpensASessionAndTheListsNeedOne) {
  ServerProcess server({"--promoted", "1"});
  httplib::Client client = server.Client();

  // A wrong password gets 403, no cookie, and the login form again.
  const auto refused = client.Post(kLoginTarget, "TPL_username=seller&TPL_password=guess", kForm);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 403);
  EXPECT_FALSE(refused->has_header("Set-Cookie"));
  EXPECT_TRUE(Holds(refused->body, u"id=TPL_password")) << "the form again";

  const auto accepted = client.Post(
      kLoginTarget, std::string("TPL_username=seller&TPL_password=") + ServerProcess::kPassword,
      kForm);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->status, 303);
  EXPECT_EQ(accepted->get_header_value("Location"), "http://" + server.Host() + kLoginTarget);
  const std::string setCookie = accepted->get_header_value("Set-Cookie");
  // Keeps only name=value, the part a browser sends back, and drops the attributes after the first
  // ';'.
  const std::string session = setCookie.substr(0, setCookie.find(';'));
  EXPECT_THAT(setCookie, HasSubstr("HttpOnly"));

  // Only the session issued above opens the lists, whether sent alone or among other cookies. An
  // unknown or empty value counts as no session.
  const struct {
    const char* what;
    std::string cookie;
    bool loggedIn;
  } cases[] = {
      {"no cookie", "", false},
      {"a made-up session", "seller_session=0123456789abcdef0123456789abcdef", false},
      {"an empty session", "seller_session=", false},
      {"the session", session, true},
      {"the session among other cookies", "theme=dark; " + session + "; lang=zh", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const httplib::Headers headers =
        c.cookie.empty() ? httplib::Headers{} : httplib::Headers{{"Cookie", c.cookie}};
    const auto target = client.Get(kLoginTarget, headers);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->status, 200);
    EXPECT_EQ(Holds(target->body, u"出售中的宝贝"), c.loggedIn);
    EXPECT_EQ(Holds(target->body, u"id=TPL_password"), !c.loggedIn);
    // Without a session the login target still answers 200 with the form, while each list answers
    // 403. Both are still typed as GBK pages.
    for (const std::string& list : {kRecommended, kOnSale, kOnSale + "?page=2"}) {
      const auto page = client.Get(list, headers);
      ASSERT_TRUE(page);
      EXPECT_EQ(page->status, c.loggedIn ? 200 : 403) << list;
      EXPECT_EQ(page->get_header_value("Content-Type"), kGbkPage) << list;
      EXPECT_EQ(Holds(page->body, u"<TR class="), c.loggedIn) << list;
    }
  }
  // Nothing the server wrote may contain the password.
  EXPECT_THAT(server.StopAndCollectOutput(), Not(HasSubstr(ServerProcess::kPassword)));
}

// One shop model serves both: the program reads here the text that the simulation renders.
TEST(SellerCentreServer, ServesTheSimulationsPagesOfTheCommandLinesShop) {
  // --remaining gives item 2 its own remaining time, and --edition sets the notice's edition.
  const std::vector<std::string> arguments = {
      "--items",    "7",   "--slots",     "4",           "--rows-per-page", "3",
      "--promoted", "2,5", "--remaining", "2=6天0时0分", "--edition",       "V1.02"};
  ServerProcess server(arguments);
  const sellercentre::Hosts hosts = HostsOf(server);
  // The expected pages come from the shop these same arguments build, with the server's host
  // standing for every site.
  const sellercentre::Shop shop = ShopOf(arguments, hosts);
  const std::string session = server.SessionCookie();

  // Page 9 clamps to the last page, 3, and -1 to page 1. An extra Submit22 field in the query
  // doesn't change the page.
  const struct {
    std::string path;
    bool withSession;
    sellercentre::Page expected;
  } cases[] = {
      {"/", false, sellercentre::RenderMakerHomePage(hosts)},
      {"/ad/ad.html", false, sellercentre::RenderNoticePage(shop.notice)},
      {kLoginTarget, false, sellercentre::RenderLoginPage(hosts)},
      {kLoginTarget, true, sellercentre::RenderSellerHomePage(hosts)},
      {kRecommended, true, sellercentre::RenderRecommendedPage(shop, hosts)},
      {kOnSale, true, sellercentre::RenderOnSalePage(shop, hosts, 1)},
      {kOnSale + "?page=2", true, sellercentre::RenderOnSalePage(shop, hosts, 2)},
      {kOnSale + "?page=3&Submit22=%C8%B7%B6%A8", true,
       sellercentre::RenderOnSalePage(shop, hosts, 3)},
      {kOnSale + "?page=9", true, sellercentre::RenderOnSalePage(shop, hosts, 3)},
      {kOnSale + "?page=-1", true, sellercentre::RenderOnSalePage(shop, hosts, 1)},
  };
  httplib::Client client = server.Client();
  for (const auto& c : cases) {
    const auto page = client.Get(
        c.path, c.withSession ? httplib::Headers{{"Cookie", session}} : httplib::Headers{});
    ASSERT_TRUE(page) << c.path;
    EXPECT_EQ(page->status, 200) << c.path;
    EXPECT_EQ(page->get_header_value("Content-Type"), kGbkPage) << c.path;
    EXPECT_EQ(page->body, c.expected.markup) << c.path;
  }
  // The update download is sent byte for byte as the simulation's download source.
  const auto download = client.Get("/data/Quorvane.rar");
  ASSERT_TRUE(download);
  EXPECT_EQ(download->body, *sellercentre::RenderUpdateDownload().source);
}

TEST(SellerCentreServer, NoticeNamesTheMakersHomeAndTheEditionAsked) {
  ServerProcess server({"--edition", "V2.00"});
  const auto notice = server.Client().Get("/ad/ad.html");
  ASSERT_TRUE(notice);
  // url2 names the maker's home on the server's own host, and edition3 names the edition asked.
  EXPECT_THAT(notice->body, HasSubstr("url2=\"http://" + server.Host() + "/\"/url2"));
  EXPECT_THAT(notice->body, HasSubstr("edition3=\"V2.00\"/edition3"));
}

TEST(SellerCentreServer, ShopJsonShowsItemsAndSlotsInUtf8) {
  ServerProcess server(
      {"--items", "3", "--slots", "5", "--promoted", "2,3", "--remaining", "3=1天12时30分"});
  const nlohmann::json shop = server.Shop();
  // total comes from --slots, and used is the number of promoted items, 2.
  EXPECT_EQ(shop["total"], 5);
  EXPECT_EQ(shop["used"], 2);
  ASSERT_EQ(shop["items"].size(), 3u);
  // Titles, which the pages carry in GBK, come back here in UTF-8. Item 2, given no --remaining
  // time, shows the default.
  EXPECT_EQ(shop["items"][1], (nlohmann::json{{"id", 2},
                                              {"title", "修身牛仔裤 2"},
                                              {"promoted", true},
                                              {"remainingTime", "1天0时0分"}}));
  EXPECT_EQ(shop["items"][2]["remainingTime"], "1天12时30分");
  EXPECT_EQ(shop["items"][0]["promoted"], false);
}

// The fields below are those that the lists' own forms post, one step after the other; the
// answer leads the browser back to the list page that posted, or to the list.
TEST(SellerCentreServer, ListPostsRecommendUpToTheFreeSlotsAndUnrecommend) {
  // Items 2 and 5 start promoted in 4 slots, leaving two free.
  ServerProcess server({"--items", "7", "--slots", "4", "--promoted", "2,5"});
  const std::string site = "http://" + server.Host();
  httplib::Client client = server.Client();
  // The recommend step asks for 7, 1 and 3 with two slots free, so 7 and 1 are promoted in the
  // order posted and 3 is not; the answer goes back to the Referer. The unrecommend step cancels 2
  // and 7, passes over 3, which isn't promoted, and with no Referer leads to the list.
  const struct {
    std::string path;
    std::string referer;
    std::string body;
    std::string location;
    std::vector<std::int64_t> promotedAfter;
  } steps[] = {
      {kOnSale,
       site + kOnSale + "?page=3",
       "action=goods%2Fgoods_item_action&event_submit_do_promoted=anything"
       "&selectedIds=7&selectedIds=1&selectedIds=3",
       site + kOnSale + "?page=3",
       {1, 2, 5, 7}},
      {kRecommended,
       "",
       "_tb_token_=&action=goods%2Fgoods_item_action&event_submit_do_unrecommend=doupromoted"
       "&currentPage=&selectedIds=2&selectedIds=7&selectedIds=3",
       site + kRecommended,
       {1, 5}},
  };
  for (const auto& step : steps) {
    // Every step posts with the session cookie, and with a Referer only when the step gives one.
    httplib::Headers headers{{"Cookie", server.SessionCookie()}};
    if (!step.referer.empty()) headers.emplace("Referer", step.referer);
    const auto answer = client.Post(step.path, headers, step.body, kForm);
    ASSERT_TRUE(answer) << step.path;
    EXPECT_EQ(answer->status, 303) << step.path;
    EXPECT_EQ(answer->get_header_value("Location"), step.location) << step.path;
    EXPECT_EQ(server.PromotedIds(), step.promotedAfter) << step.path;
  }
}

TEST(SellerCentreServer, ASlowOrRefusingSellerCentreAsTheCommandLineAsks) {
  const std::string recommend =
      "action=goods%2Fgoods_item_action&event_submit_do_promoted=x&selectedIds=1";
  {
    // --post-delay 400 holds the answer for at least 400 ms, and the recommend still promotes item
    // 1.
    ServerProcess slow({"--items", "3", "--post-delay", "400"});
    const auto started = std::chrono::steady_clock::now();
    const auto answer =
        slow.Client().Post(kOnSale, {{"Cookie", slow.SessionCookie()}}, recommend, kForm);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 303);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
    EXPECT_THAT(slow.PromotedIds(), ElementsAre(1));
  }
  {
    // --refuse-posts answers 403 and leaves the shop untouched.
    ServerProcess refusing({"--items", "3", "--refuse-posts"});
    const auto answer =
        refusing.Client().Post(kOnSale, {{"Cookie", refusing.SessionCookie()}}, recommend, kForm);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 403);
    EXPECT_THAT(refusing.PromotedIds(), IsEmpty());
  }
  {
    // --page-host changes the host that pages point to. Only its appearance in the login page is
    // checked.
    ServerProcess elsewhere({"--page-host", "127.0.0.1:1"});
    const auto login = elsewhere.Client().Get(kLoginTarget);
    ASSERT_TRUE(login);
    EXPECT_THAT(login->body, HasSubstr("http://127.0.0.1:1/"));
  }
}

// As a real site lets browsers keep its pages: for a while, then asking whether they changed.
// A page that differs with the session is kept by the seller's browser alone, and only for a
// request with the same cookie.
TEST(SellerCentreServer, CacheablePagesAsTheCommandLineAsks) {
  // The site's pages, each asked with or without the session as given. Only the login target is
  // also asked without one, when it shows the login form.
  const struct {
    std::string path;
    bool withSession;  // asked with the session's cookie
    bool perSession;   // what it shows depends on the session
  } pages[] = {
      {"/", true, false},
      {"/ad/ad.html", true, false},
      {"/data/Quorvane.rar", true, false},
      {kLoginTarget, false, true},
      {kLoginTarget, true, true},
      {kRecommended, true, true},
      {kOnSale, true, true},
      {kOnSale + "?page=2", true, true},
  };
  {
    // Without --cache-max-age, no page carries caching headers.
    ServerProcess plain({"--items", "7", "--rows-per-page", "3"});
    const httplib::Headers session{{"Cookie", plain.SessionCookie()}};
    for (const auto& p : pages) {
      const auto page = plain.Client().Get(p.path, session);
      ASSERT_TRUE(page) << p.path;
      EXPECT_FALSE(page->has_header("Cache-Control")) << p.path;
      EXPECT_FALSE(page->has_header("ETag")) << p.path;
      EXPECT_FALSE(page->has_header("Vary")) << p.path;
    }
  }
  ServerProcess server({"--items", "7", "--rows-per-page", "3", "--cache-max-age", "60"});
  httplib::Client client = server.Client();
  const httplib::Headers session{{"Cookie", server.SessionCookie()}};
  // Returns the extra headers with the session cookie added.
  const auto withSession = [&](httplib::Headers more) {
    more.insert(session.begin(), session.end());
    return more;
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.path + (p.withSession ? " with the session" : " without a session"));
    const auto asked = [&](httplib::Headers more) {
      return p.withSession ? withSession(std::move(more)) : more;
    };
    const auto page = client.Get(p.path, asked({}));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    // Pages that depend on the session are private and vary on Cookie. Shared pages carry neither.
    const std::string cacheControl = p.perSession ? "private, max-age=60" : "max-age=60";
    const std::string vary = p.perSession ? "Cookie" : "";
    EXPECT_EQ(page->get_header_value("Cache-Control"), cacheControl);
    EXPECT_EQ(page->get_header_value("Vary"), vary);
    const std::string tag = page->get_header_value("ETag");
    // The tag must be a quoted, non-empty string.
    ASSERT_THAT(tag, testing::MatchesRegex("\".+\""));

    // Naming the tag in any of these forms gets 304 with no body and the same ETag, Cache-Control
    // and Vary: alone, in a list, as a weak tag, or as the wildcard.
    for (const std::string& named : {tag, "\"other\", " + tag, "W/" + tag, std::string("*")}) {
      const auto same = client.Get(p.path, asked({{"If-None-Match", named}}));
      ASSERT_TRUE(same) << named;
      EXPECT_EQ(same->status, 304) << named;
      EXPECT_THAT(same->body, IsEmpty()) << named;
      EXPECT_EQ(same->get_header_value("ETag"), tag) << named;
      EXPECT_EQ(same->get_header_value("Cache-Control"), cacheControl) << named;
      EXPECT_EQ(same->get_header_value("Vary"), vary) << named;
    }
    // A tag that doesn't match gets the whole page again, unchanged.
    const auto changed = client.Get(p.path, asked({{"If-None-Match", "\"other\""}}));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);
    EXPECT_EQ(changed->body, page->body);
  }

  // A list that has changed since is sent whole, under another tag.
  const auto before = client.Get(kOnSale, session);
  ASSERT_TRUE(before);
  // Recommending item 1 changes the list, so both its tag and its body must change.
  const auto posted = client.Post(
      kOnSale, session, "action=goods%2Fgoods_item_action&event_submit_do_promoted=x&selectedIds=1",
      kForm);
  ASSERT_TRUE(posted);
  EXPECT_FALSE(posted->has_header("Cache-Control")) << "a post's answer is not kept";
  const auto after =
      client.Get(kOnSale, withSession({{"If-None-Match", before->get_header_value("ETag")}}));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 200);
  EXPECT_NE(after->get_header_value("ETag"), before->get_header_value("ETag"));
  EXPECT_NE(after->body, before->body);

  // What is no page of the site is never kept: a refusal, the shop's own view.
  for (const std::string& path : {kRecommended, std::string("/shop.json")}) {
    const auto answer = client.Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_FALSE(answer->has_header("Cache-Control")) << path;
  }
}

// A long list's form posts far more than the HTTP library's own form limit of 8 KB.
TEST(SellerCentreServer, ACancelSubmitOfEveryRowOfALongListIsTaken) {
  // 3000 ids make a body of about 50 KB. Each &selectedIds=N adds 13 bytes plus its digits: 39000
  // + 10893 bytes.
  constexpr int kItems = 3000;
  std::string all;
  std::string ticked = "action=goods%2Fgoods_item_action&event_submit_do_unrecommend=doupromoted";
  for (int id = 1; id <= kItems; ++id) {
    all += (id > 1 ? "," : "") + std::to_string(id);
    ticked += "&selectedIds=" + std::to_string(id);
  }
  const std::string items = std::to_string(kItems);
  // All 3000 items are promoted in 3000 slots, so cancelling every row leaves none.
  ServerProcess server({"--items", items, "--slots", items, "--promoted", all});
  const auto answer =
      server.Client().Post(kRecommended, {{"Cookie", server.SessionCookie()}}, ticked, kForm);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 303);
  EXPECT_TRUE(server.PromotedIds().empty());
}

TEST(SellerCentreServer, RefusedRequestsSayWhyAndChangeNothing) {
  ServerProcess server({"--items", "7", "--slots", "4", "--promoted", "2,5"});
  const std::string session = server.SessionCookie();
  const std::string recommend = "action=goods%2Fgoods_item_action&event_submit_do_promoted=x";
  const std::string unrecommend =
      "action=goods%2Fgoods_item_action&event_submit_do_unrecommend=x&selectedIds=2";
  // 403 covers a missing or unknown session. 400 covers a wrong action, a missing, empty or
  // mismatched event, a malformed id, a non-form body and a bad page number. 404 covers an unknown
  // item or page. An unknown id after a known one must not promote the known one.
  const struct {
    const char* what;
    std::string path;
    std::string body;  // empty: a GET
    std::string contentType;
    std::string cookie;
    int status;
  } cases[] = {
      {"recommend without a session", kOnSale, recommend + "&selectedIds=1", kForm, "", 403},
      {"unrecommend with a made-up session", kRecommended, unrecommend, kForm,
       "seller_session=0123456789abcdef0123456789abcdef", 403},
      {"another action", kOnSale,
       "action=goods%2Fgoods_delete&event_submit_do_promoted=x&selectedIds=1", kForm, session, 400},
      {"no event field", kOnSale, "action=goods%2Fgoods_item_action&selectedIds=1", kForm, session,
       400},
      {"an empty event field", kOnSale,
       "action=goods%2Fgoods_item_action&event_submit_do_promoted=&selectedIds=1", kForm, session,
       400},
      {"the other list's event", kOnSale,
       "action=goods%2Fgoods_item_action&event_submit_do_unrecommend=x&selectedIds=2", kForm,
       session, 400},
      {"an id that is not a number", kOnSale, recommend + "&selectedIds=one", kForm, session, 400},
      {"an id with more after it", kRecommended, unrecommend + "x", kForm, session, 400},
      {"an empty id", kOnSale, recommend + "&selectedIds=", kForm, session, 400},
      {"an unknown item after a known one", kOnSale, recommend + "&selectedIds=1&selectedIds=99",
       kForm, session, 404},
      {"not a form post", kOnSale, R"({"selectedIds":[1]})", "application/json", session, 400},
      {"a page number that is not a number", kOnSale + "?page=two", "", "", session, 400},
      {"a page number beyond 32 bits", kOnSale + "?page=4294967297", "", "", session, 400},
      {"a page of no list", "/auction/goods/goods_sold.htm", "", "", session, 404},
  };
  // The shop's JSON is taken before any case and compared after each, so no refused request can
  // half-apply.
  const nlohmann::json before = server.Shop();
  httplib::Client client = server.Client();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const httplib::Headers headers =
        c.cookie.empty() ? httplib::Headers{} : httplib::Headers{{"Cookie", c.cookie}};
    const auto answer = c.body.empty()
                            ? client.Get(c.path, headers)
                            : client.Post(c.path, headers, c.body, c.contentType.c_str());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    EXPECT_FALSE(answer->body.empty()) << "a refusal says why";
    EXPECT_EQ(server.Shop(), before);
  }
}

TEST(SellerCentreServer, CommandLineMistakesEndItWithoutEchoingThePassword) {
  const std::string secret = "Sesame-42";
  // Each mistake ends the server with a message naming the option or rule at fault, and the
  // secret, though given, never appears. A misspelt --pasword is reported through --password.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--items", "3"}, "--password"},
      {{"--password", ""}, "password must not be empty"},
      {{"--password", secret, "--items", "many"}, "--items"},
      {{"--password", secret, "--port", "70000"}, "--port"},
      {{"--password", secret, "--promoted", "4", "--items", "3"}, "no item 4"},
      {{"--password", secret, "--remaining", "2:1天"}, "ID=TIME"},
      {{"--password", secret, "--remaining", "99=1天"}, "no item 99"},
      {{"--password", secret, "stray"}, "unexpected arguments"},
      {{"--pasword", secret}, "--password"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Runs the server until it exits and returns its exit code and everything it wrote.
    const ProcessResult result = RunServerToEnd(c.arguments);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(result.output, HasSubstr(c.message));
    EXPECT_THAT(result.output, Not(HasSubstr(secret)));
  }
}

TEST(SellerCentreServer, APortInUseIsReported) {
  // The first server holds its port, so a second one on that port must exit with 1 and name the
  // address it could not listen on.
  ServerProcess first;
  const ProcessResult second =
      RunServerToEnd({"--port", std::to_string(first.Port()), "--password", "x"});
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_THAT(second.output,
              HasSubstr("cannot listen on 127.0.0.1:" + std::to_string(first.Port())));
}

}  // namespace
}  // namespace sellercentre::server
