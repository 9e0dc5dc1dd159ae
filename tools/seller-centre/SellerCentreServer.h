#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "sellercentre/Addresses.h"
#include "sellercentre/Page.h"
#include "sellercentre/Shop.h"
#include "tools/seller-centre/Sessions.h"

namespace sellercentre::server {

// How the seller centre answers the lists' posts, and the host its pages name.
struct Serving {
  // Each list post is applied and answered only after this.
  std::chrono::milliseconds postDelay{0};
  // Each list post is answered 403 and changes nothing.
  bool refusePosts = false;
  // host:port that the pages' addresses name, for a seller centre reached through another
  // address; empty: the address it listens on.
  std::string pageHost;
  // The GET pages may be kept this long, as a real site lets browsers keep its pages, and carry
  // an ETag that a revalidation names to be answered 304; none: no caching headers. The pages
  // that differ with the session are kept only by the seller's browser, for the same cookie.
  std::optional<std::chrono::seconds> cacheMaxAge;
};

// The maker's site and the seller centre of one shop over HTTP on 127.0.0.1, with the pages
// that the simulation renders, so the program reads here what it reads in the simulation.
// The lists' forms post and navigate: a post is answered by a redirect back to the list.
class SellerCentreServer {
 public:
  // password: GBK, as the login page's form posts it.
  SellerCentreServer(sellercentre::Shop shop, std::string password, Serving serving = {});

  // Binds to port (0: any free port); gives the port, or -1 when it cannot be had.
  int Bind(int port);
  // Serves until Stop(); false when it could not.
  bool Listen();
  void Stop();

 private:
  void Route();
  void ServeLoginTarget(const httplib::Request& request, httplib::Response& response);
  void LogIn(const httplib::Request& request, httplib::Response& response);
  void ServeRecommendedList(const httplib::Request& request, httplib::Response& response);
  void ServeOnSaleList(const httplib::Request& request, httplib::Response& response);
  // Applies a list form's post to the shop with change, which gives the ids it changed.
  template <class Change>
  void ApplyListPost(const httplib::Request& request, httplib::Response& response,
                     const std::string& list, const char* eventField, Change change);
  // Who may keep an answer: any cache, or only the browser that sent the session's cookie,
  // for a page that differs with the session.
  enum class Keeping { Shared, PerSession };
  // Answers a GET with content, with the caching headers that the site sends.
  void SendContent(const httplib::Request& request, httplib::Response& response,
                   const std::string& content, const char* contentType, Keeping keeping) const;
  void SendPage(const httplib::Request& request, httplib::Response& response,
                const sellercentre::Page& page, Keeping keeping) const;
  // False, after answering with the login page, when the request has no session.
  bool RequireSession(const httplib::Request& request, httplib::Response& response);

  httplib::Server http_;
  Sessions sessions_;
  std::string password_;
  Serving serving_;
  sellercentre::Hosts hosts_;
  std::mutex mutex_;  // guards shop_
  sellercentre::Shop shop_;
};

}  // namespace sellercentre::server
