/*
 * Serves the maker's pages and the seller centre over HTTP. Bind picks the port and the host that
 * every address names, then registers the routes, and Listen serves until Stop. GET pages go
 * through SendContent for optional caching headers, and the seller's pages and the list posts
 * first pass RequireSession, which checks for the cookie that LogIn got from Sessions::Open. A
 * list post reads its own body through WithFormFields, is checked by ReadTickedIds, is applied to
 * shop_ and is answered with a redirect back to the list. mutex_ guards shop_ across the server's
 * threads, while sessions_ does its own locking.
 */
#include "tools/seller-centre/SellerCentreServer.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <regex>
#include <thread>
#include <utility>

#include "sellercentre/Addresses.h"
#include "sellercentre/Pages.h"
#include "text/Gbk.h"
#include "tools/seller-centre/FormBody.h"
#include "tools/seller-centre/ListPost.h"
#include "tools/seller-centre/ServerOptions.h"
#include "tools/seller-centre/ShopJson.h"
#include "tools/seller-centre/WholeNumber.h"

namespace sellercentre::server {

namespace {

// Pages are GBK markup; refusals and the missing-page text are UTF-8.
constexpr const char* kHtml = "text/html; charset=gbk";
constexpr const char* kText = "text/plain; charset=utf-8";

// A list post with every row of the longest list ticked: "selectedIds=100000&" for each item,
// with room to spare, and the form's other fields.
constexpr std::size_t kLargestListPost = std::size_t{kMostItems} * 32 + 64 * 1024;

// The route pattern that matches exactly the path of an address of ours.
std::string PathPattern(const std::string& address) {
  const std::size_t path = address.find('/', std::string_view("http://").size());
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(address.substr(path), special, R"(\$&)");
}

// A page that answers a failure: never kept by a browser.
void SendFailurePage(httplib::Response& response, const sellercentre::Page& page, int status) {
  // It skips SendContent, so no ETag or Cache-Control header goes out with it.
  response.status = status;
  response.set_content(page.markup, kHtml);
}

// A strong entity tag of content.
std::string EntityTag(const std::string& content) {
  char hex[17];
  // The value of std::hash as 16 hex digits, in quotes; the same content in the same process gets
  // the same tag, so revalidating an unchanged page matches.
  std::snprintf(hex, sizeof hex, "%016zx", std::hash<std::string>{}(content));
  return '"' + std::string(hex) + '"';
}

// Whether an If-None-Match header names tag (or every tag).
bool NamesTag(const std::string& ifNoneMatch, const std::string& tag) {
  // Each comma-separated entry is trimmed and stripped of W/ before it is compared: for the header
  // W/"ab", "cd" and the tag "cd", the second entry matches. An empty header matches nothing.
  std::size_t start = 0;
  while (start < ifNoneMatch.size()) {
    std::size_t end = ifNoneMatch.find(',', start);
    if (end == std::string::npos) end = ifNoneMatch.size();
    std::string_view named(ifNoneMatch.data() + start, end - start);
    while (!named.empty() && named.front() == ' ') named.remove_prefix(1);
    while (!named.empty() && named.back() == ' ') named.remove_suffix(1);
    // A weak comparison, as the header asks for.
    if (named.starts_with("W/")) named.remove_prefix(2);
    if (named == "*" || named == tag) return true;
    start = end + 1;
  }
  return false;
}

void Refuse(httplib::Response& response, const Refusal& refusal) {
  response.status = refusal.status;
  response.set_content(refusal.reason + "\n", kText);
}

// Where a post's answer sends the browser: back to the page of the list that posted, as the
// Referer names it, or else to the list.
std::string BackToList(const httplib::Request& request, const std::string& list) {
  // A Referer that begins with the list's address, such as the list with ?page=3, is kept, so the
  // seller goes back to the same page; any other Referer, or none, gives the list itself.
  const std::string from = request.get_header_value("Referer");
  return from.starts_with(list) ? from : list;
}

// The page number that the list is asked for: 1 when the query names none.
std::optional<std::int32_t> RequestedPage(const httplib::Request& request) {
  if (!request.has_param("page")) return 1;
  // A page parameter that is not a whole number, such as "abc" or "2x", gives nothing, and the
  // caller answers 400.
  return WholeNumber<std::int32_t>(request.get_param_value("page"));
}

// The request with its body read and, for a form post, the body's fields among its parameters.
httplib::Request WithFormFields(const httplib::Request& request,
                                const httplib::ContentReader& read) {
  // Handlers registered with a content reader get the body unread, so it is gathered here in full
  // and, for a form, parsed with AddFormFields instead of by the library.
  httplib::Request whole = request;
  read([&](const char* data, std::size_t length) {
    whole.body.append(data, length);
    return true;
  });
  if (whole.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    AddFormFields(whole.body, whole.params);
  }
  return whole;
}

}  // namespace

SellerCentreServer::SellerCentreServer(sellercentre::Shop shop, std::string password,
                                       Serving serving)
    : password_(std::move(password)), serving_(std::move(serving)), shop_(std::move(shop)) {
  // The library's default shares a port with another server, which would split the sessions
  // between the two; a port in use must be refused instead.
  http_.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Without it each answer on a kept connection waits for the client's delayed acknowledgement.
  http_.set_tcp_nodelay(true);
  // Room for the largest list post: kMostItems × 32 + 65536, that is 100000 × 32 + 65536 = 3265536
  // bytes.
  http_.set_payload_max_length(kLargestListPost);
}

int SellerCentreServer::Bind(int port) {
  constexpr const char* kLoopback = "127.0.0.1";
  const int bound = port == 0 ? http_.bind_to_any_port(kLoopback)
                              : (http_.bind_to_port(kLoopback, port) ? port : -1);
  // Both ways of binding give -1 on failure.
  if (bound <= 0) return -1;
  const std::string host = serving_.pageHost.empty()
                               ? std::string(kLoopback) + ":" + std::to_string(bound)
                               : serving_.pageHost;
  hosts_ = {host, host, host};
  shop_.notice.startPage = sellercentre::MakerHomeAddress(hosts_);
  // Routes are registered only after hosts_ is set, since each route's pattern is the path of an
  // address built from hosts_.
  Route();
  return bound;
}

bool SellerCentreServer::Listen() {
  // Bind must come first, because it binds the socket and registers the routes.
  return http_.listen_after_bind();
}

void SellerCentreServer::Stop() {
  http_.stop();
}

void SellerCentreServer::Route() {
  using Request = httplib::Request;
  using Response = httplib::Response;
  // The maker's home page reads only hosts_, so it takes no lock.
  http_.Get(PathPattern(sellercentre::MakerHomeAddress(hosts_)), [this](const Request& request,
                                                                        Response& response) {
    SendPage(request, response, sellercentre::RenderMakerHomePage(hosts_), Keeping::Shared);
  });
  http_.Get(PathPattern(sellercentre::NoticeAddress(hosts_)), [this](const Request& request,
                                                                     Response& response) {
    // The notice comes from shop_, so it is rendered under mutex_.
    const std::lock_guard lock(mutex_);
    SendPage(request, response, sellercentre::RenderNoticePage(shop_.notice), Keeping::Shared);
  });
  http_.Get(PathPattern(sellercentre::UpdateAddress(hosts_)),
            [this](const Request& request, Response& response) {
              SendContent(request, response, *sellercentre::RenderUpdateDownload().source,
                          "application/octet-stream", Keeping::Shared);
            });
  const std::string loginTarget = PathPattern(sellercentre::LoginTargetAddress(hosts_));
  http_.Get(loginTarget, [this](const Request& r, Response& s) { ServeLoginTarget(r, s); });
  http_.Post(loginTarget, [this](const Request& r, Response& s) { LogIn(r, s); });
  const std::string recommended = PathPattern(sellercentre::RecommendedListAddress(hosts_));
  http_.Get(recommended, [this](const Request& r, Response& s) { ServeRecommendedList(r, s); });
  // The list posts take a content reader so that their bodies are not held to the library's own
  // form parsing; see WithFormFields.
  http_.Post(
      recommended, [this](const Request& r, Response& s, const httplib::ContentReader& read) {
        // The change runs inside ApplyListPost while mutex_ is held.
        ApplyListPost(WithFormFields(r, read), s, sellercentre::RecommendedListAddress(hosts_),
                      "event_submit_do_unrecommend",
                      [this](const std::vector<std::int64_t>& ids) { shop_.Unrecommend(ids); });
      });
  const std::string onSale = PathPattern(sellercentre::OnSaleListAddress(hosts_));
  http_.Get(onSale, [this](const Request& r, Response& s) { ServeOnSaleList(r, s); });
  http_.Post(onSale, [this](const Request& r, Response& s, const httplib::ContentReader& read) {
    ApplyListPost(WithFormFields(r, read), s, sellercentre::OnSaleListAddress(hosts_),
                  "event_submit_do_promoted",
                  [this](const std::vector<std::int64_t>& ids) { shop_.Recommend(ids); });
  });
  // A view of the shop that needs no session.
  http_.Get("/shop\\.json", [this](const Request&, Response& response) {
    const std::lock_guard lock(mutex_);
    response.set_content(ShopJson(shop_), "application/json");
  });
  // Only requests that no route took come here without a body.
  http_.set_error_handler([](const Request& request, Response& response) {
    // Refusals and failure pages from the routes already have a body and keep it.
    if (response.body.empty()) response.set_content("no page " + request.path + "\n", kText);
  });
}

void SellerCentreServer::ServeLoginTarget(const httplib::Request& request,
                                          httplib::Response& response) {
  // The same address gives the seller's home page with a session and the login page without one,
  // so the answer is kept per session.
  SendPage(request, response,
           sessions_.IsOpen(request) ? sellercentre::RenderSellerHomePage(hosts_)
                                     : sellercentre::RenderLoginPage(hosts_),
           Keeping::PerSession);
}

void SellerCentreServer::LogIn(const httplib::Request& request, httplib::Response& response) {
  // The posted password is compared byte for byte with the GBK password given at construction.
  if (request.get_param_value("TPL_password") != password_) {
    SendFailurePage(
        response,
        sellercentre::RenderLoginPage(hosts_, text::Utf16ToGbk(u"密码不正确，请重新输入。")), 403);
    return;
  }
  // A new session's cookie and a 303, so the browser fetches the login target with GET and this
  // time gets the seller's home page.
  response.set_header("Set-Cookie", sessions_.Open());
  response.set_redirect(sellercentre::LoginTargetAddress(hosts_), 303);
}

void SellerCentreServer::SendContent(const httplib::Request& request, httplib::Response& response,
                                     const std::string& content, const char* contentType,
                                     Keeping keeping) const {
  // Without cacheMaxAge the content goes out with no caching headers, and every request gets the
  // full body.
  if (serving_.cacheMaxAge) {
    const std::string tag = EntityTag(content);
    const std::string maxAge = "max-age=" + std::to_string(serving_.cacheMaxAge->count());
    if (keeping == Keeping::PerSession) {
      response.set_header("Cache-Control", "private, " + maxAge);
      response.set_header("Vary", "Cookie");
    } else {
      response.set_header("Cache-Control", maxAge);
    }
    // The ETag goes out on a 304 too; a matching If-None-Match gets 304 with no body.
    response.set_header("ETag", tag);
    if (NamesTag(request.get_header_value("If-None-Match"), tag)) {
      response.status = 304;
      return;
    }
  }
  response.set_content(content, contentType);
}

void SellerCentreServer::SendPage(const httplib::Request& request, httplib::Response& response,
                                  const sellercentre::Page& page, Keeping keeping) const {
  SendContent(request, response, page.markup, kHtml, keeping);
}

bool SellerCentreServer::RequireSession(const httplib::Request& request,
                                        httplib::Response& response) {
  if (sessions_.IsOpen(request)) return true;
  // A browser's GET is shown the login page; any other method gets a plain-text 403.
  if (request.method == "GET") {
    SendFailurePage(response, sellercentre::RenderLoginPage(hosts_), 403);
  } else {
    Refuse(response, {403, "not logged in"});
  }
  return false;
}

void SellerCentreServer::ServeRecommendedList(const httplib::Request& request,
                                              httplib::Response& response) {
  if (!RequireSession(request, response)) return;
  const std::lock_guard lock(mutex_);
  SendPage(request, response, sellercentre::RenderRecommendedPage(shop_, hosts_),
           Keeping::PerSession);
}

void SellerCentreServer::ServeOnSaleList(const httplib::Request& request,
                                         httplib::Response& response) {
  if (!RequireSession(request, response)) return;
  const std::optional<std::int32_t> page = RequestedPage(request);
  if (!page) return Refuse(response, {400, "page is a number"});
  const std::lock_guard lock(mutex_);
  SendPage(request, response, sellercentre::RenderOnSalePage(shop_, hosts_, shop_.ClampPage(*page)),
           Keeping::PerSession);
}

template <class Change>
void SellerCentreServer::ApplyListPost(const httplib::Request& request, httplib::Response& response,
                                       const std::string& list, const char* eventField,
                                       Change change) {
  if (!RequireSession(request, response)) return;
  // The delay is slept before mutex_ is taken, so a delayed post does not hold up other requests
  // for the shop.
  std::this_thread::sleep_for(serving_.postDelay);
  // With refusePosts set, even a well-formed post from a logged-in seller is answered 403 after
  // the delay.
  if (serving_.refusePosts) return Refuse(response, {403, "the list is closed for changes"});
  const std::lock_guard lock(mutex_);
  // The ids are checked and applied under the same lock, so no other post can change the shop
  // between the two steps.
  auto ticked = ReadTickedIds(request, eventField, shop_);
  if (const Refusal* refusal = std::get_if<Refusal>(&ticked)) return Refuse(response, *refusal);
  change(std::get<std::vector<std::int64_t>>(ticked));
  // A 303 makes the browser follow with a GET of the list instead of repeating the post.
  response.set_redirect(BackToList(request, list), 303);
}

}  // namespace sellercentre::server
