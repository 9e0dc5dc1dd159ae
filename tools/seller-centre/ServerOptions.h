#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "sellercentre/Shop.h"

namespace sellercentre::server {

// What the loopback seller centre's command line sets: where it listens, the seller's
// password and the shop it starts with.
// The most items a shop may hold; the recommended-items page lists them all on one page.
inline constexpr std::int32_t kMostItems = 100000;

struct ServerOptions {
  int port = 8808;  // 0: any free port
  std::string password;
  std::int32_t items = 45;
  std::int32_t slots = 10;
  std::int32_t rowsPerPage = 20;
  std::vector<std::int64_t> promoted;
  std::vector<std::string> remaining;  // "ID=TIME", TIME such as 1天12时30分
  std::string edition = std::string(sellercentre::kNoticeEdition);
  std::int32_t postDelayMs = 0;
  bool refusePosts = false;
  std::string pageHost;
  std::int32_t cacheMaxAge = -1;  // seconds; below 0: no caching headers
};

void AddOptions(CLI::App& app, ServerOptions& options);

}  // namespace sellercentre::server
