/*
 * Keeps the set of session tokens that logins opened and recognises a request by the token in its
 * Cookie header. Tokens are only ever added.
 */
#include "tools/seller-centre/Sessions.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string_view>

namespace sellercentre::server {

namespace {

constexpr std::string_view kCookie = "seller_session";

// Four 32-bit draws, each written as eight hex digits, make a 32-character token.
std::string NewToken() {
  std::random_device random;
  std::string token;
  for (int i = 0; i < 4; ++i) {
    std::array<char, 9> hex{};
    std::snprintf(hex.data(), hex.size(), "%08x", random());
    token += hex.data();
  }
  return token;
}

// The value of the session cookie in a Cookie header ("a=1; seller_session=...").
std::string_view CookieValue(std::string_view header) {
  // Walks the header pair by pair: "a=1; seller_session=ab" gives "ab", while a cookie whose name
  // only begins with seller_session fails the '=' check. With no match it gives an empty view,
  // which no 32-character token equals.
  while (!header.empty()) {
    const std::size_t end = std::min(header.find(';'), header.size());
    std::string_view pair = header.substr(0, end);
    pair.remove_prefix(std::min(pair.find_first_not_of(' '), pair.size()));
    if (pair.starts_with(kCookie) && pair.substr(kCookie.size()).starts_with('=')) {
      return pair.substr(kCookie.size() + 1);
    }
    header.remove_prefix(std::min(end + 1, header.size()));
  }
  return {};
}

}  // namespace

std::string Sessions::Open() {
  std::string token = NewToken();
  {
    const std::lock_guard lock(mutex_);
    tokens_.insert(token);
  }
  return std::string(kCookie) + "=" + token + "; Path=/; HttpOnly";
}

bool Sessions::IsOpen(const httplib::Request& request) const {
  const std::string header = request.get_header_value("Cookie");
  const std::lock_guard lock(mutex_);
  return tokens_.contains(std::string(CookieValue(header)));
}

}  // namespace sellercentre::server
