#include "tests/qt/LocalSite.h"

namespace tests::qt {

LocalSite::LocalSite() {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    Serve(request, response);
  };
  // Without it each answer on a kept connection waits for the client's delayed acknowledgement.
  server_.set_tcp_nodelay(true);
  server_.Get(".*", serve);
  server_.Post(".*", serve);
  // Bound and listening from here on: requests wait in the backlog until the thread runs.
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
}

LocalSite::~LocalSite() {
  // A stop before the thread listens would leave it listening for ever.
  while (!server_.is_running()) std::this_thread::yield();
  server_.stop();
  thread_.join();
}

void LocalSite::Page(const std::string& path, const std::string& body,
                     const std::string& contentType, const httplib::Headers& headers) {
  const std::lock_guard<std::mutex> lock(mutex_);
  pages_[path] = {body, contentType, headers};
}

void LocalSite::RedirectPosts(const std::string& path, const std::string& location) {
  const std::lock_guard<std::mutex> lock(mutex_);
  postRedirects_[path] = location;
}

void LocalSite::Delay(const std::string& path, std::chrono::milliseconds delay) {
  const std::lock_guard<std::mutex> lock(mutex_);
  delays_[path] = delay;
}

std::string LocalSite::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalSite::Requests(const std::string& path) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

std::vector<std::string> LocalSite::Answered() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return answered_;
}

void LocalSite::Serve(const httplib::Request& request, httplib::Response& response) {
  std::chrono::milliseconds delay{0};
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Counted on arrival, before any delay, so Requests sees a delayed request while it still
    // waits.
    ++requests_[request.path];
    const auto found = delays_.find(request.path);
    if (found != delays_.end()) delay = found->second;
  }
  // The sleep happens outside the lock, so other requests and the test's own calls go on
  // meanwhile.
  std::this_thread::sleep_for(delay);
  const std::lock_guard<std::mutex> lock(mutex_);
  // Logged after the delay, so a delayed request comes after those answered while it waited.
  answered_.push_back(request.method + " " + request.path +
                      (request.method == "POST" ? " " + request.body : ""));
  // Redirects apply only to POST; a GET of the same path falls through to the pages.
  if (const auto redirect = postRedirects_.find(request.path);
      request.method == "POST" && redirect != postRedirects_.end()) {
    // A 303 makes the client follow the redirect with a GET of the location.
    response.set_redirect(redirect->second, 303);
    return;
  }
  const auto found = pages_.find(request.path);
  // A path with no page gets a bare 404.
  if (found == pages_.end()) {
    response.status = 404;
    return;
  }
  for (const auto& [name, value] : found->second.headers) response.set_header(name, value);
  response.set_content(found->second.body, found->second.contentType.c_str());
}

}  // namespace tests::qt
