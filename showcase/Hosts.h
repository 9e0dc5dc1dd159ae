#pragma once

#include <string>

namespace showcase {

// Web hosts (host[:port]) of the maker's site, the login target and the two item lists.
struct Hosts {
  std::string MakerHost;
  std::string LoginHost;
  std::string SellingHost;
};

// The HTTP address of path on host; an empty path gives the bare host's address.
std::string HttpAddress(const std::string& host, const std::string& path);

// The full addresses of the two item lists, the pages the flow visits and purges.
std::string RecommendedListAddress(const Hosts& hosts);
std::string OnSaleListAddress(const Hosts& hosts);

}  // namespace showcase
