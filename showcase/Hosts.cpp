/*
 * Builds the HTTP addresses of the two item lists by joining the selling host with a fixed path.
 */
#include "showcase/Hosts.h"

namespace showcase {

std::string HttpAddress(const std::string& host, const std::string& path) {
  // No separator is added, so a non-empty path must begin with '/'.
  return "http://" + host + path;
}

std::string RecommendedListAddress(const Hosts& hosts) {
  return HttpAddress(hosts.SellingHost, "/auction/goods/goods_recommend_item.htm");
}

std::string OnSaleListAddress(const Hosts& hosts) {
  return HttpAddress(hosts.SellingHost, "/auction/goods/goods_on_sale.htm");
}

}  // namespace showcase
