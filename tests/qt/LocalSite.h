#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tests::qt {

// A small web site on the loopback address, serving fixed pages from its own thread; a page
// answers a GET and a POST alike.
class LocalSite {
 public:
  LocalSite();
  ~LocalSite();

  // Serves body at path (without the query) with the content type and extra headers.
  void Page(const std::string& path, const std::string& body,
            const std::string& contentType = "text/html", const httplib::Headers& headers = {});
  // Answers a POST to path with a redirect to location, as a site's form handler does.
  void RedirectPosts(const std::string& path, const std::string& location);
  // Answers every request for path only after delay; other requests are answered meanwhile.
  void Delay(const std::string& path, std::chrono::milliseconds delay);
  std::string Address(const std::string& path) const;
  // How often path was asked for.
  int Requests(const std::string& path) const;
  // Every request in the order of its answer: "GET /path", or "POST /path body".
  std::vector<std::string> Answered() const;

 private:
  struct Content {
    std::string body;
    std::string contentType;
    httplib::Headers headers;
  };
  void Serve(const httplib::Request& request, httplib::Response& response);

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Content> pages_;
  std::map<std::string, std::string> postRedirects_;
  std::map<std::string, std::chrono::milliseconds> delays_;
  std::map<std::string, int> requests_;
  std::vector<std::string> answered_;
};

}  // namespace tests::qt
