#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <string>

namespace sellercentre::server {

// Sessions of sellers who logged in, each known by the random token of its cookie.
class Sessions {
 public:
  // Opens a session; gives the Set-Cookie value that carries it.
  std::string Open();
  bool IsOpen(const httplib::Request& request) const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> tokens_;
};

}  // namespace sellercentre::server
