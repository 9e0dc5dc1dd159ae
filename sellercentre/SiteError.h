#pragma once

#include <stdexcept>

namespace sellercentre {

// A page action that the site refuses, such as a script the page cannot run. what() is the
// failure's text in GBK, as a browser would report it.
class SiteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace sellercentre
