#include "sellercentre/Addresses.h"

namespace sellercentre {
namespace {

std::string Address(const std::string& host, const std::string& path) {
  return "http://" + host + path;
}

}  // namespace

std::string RecommendedListAddress(const Hosts& hosts) {
  return Address(hosts.selling, "/auction/goods/goods_recommend_item.htm");
}

std::string OnSaleListAddress(const Hosts& hosts) {
  return Address(hosts.selling, "/auction/goods/goods_on_sale.htm");
}

std::string LoginTargetAddress(const Hosts& hosts) {
  return Address(hosts.login, "/seller_admin.htm");
}

std::string OnSalePageAddress(const Hosts& hosts, std::int32_t page) {
  // Built on the bare list address, so page 3 gives that address followed by "?page=3", the form
  // SellerCentre's RequestedPage reads back.
  return OnSaleListAddress(hosts) + "?page=" + std::to_string(page);
}

std::string ItemAddress(const Hosts& hosts, std::int64_t id) {
  return Address(hosts.selling, "/item.htm?id=" + std::to_string(id));
}

std::string ItemEditAddress(const Hosts& hosts, std::int64_t id) {
  return Address(hosts.selling, "/auction/goods/goods_edit.htm?id=" + std::to_string(id));
}

std::string ItemPictureAddress(const Hosts& hosts, std::int64_t id) {
  return Address(hosts.selling, "/pic/" + std::to_string(id) + ".jpg");
}

std::string MakerHomeAddress(const Hosts& hosts) {
  return Address(hosts.maker, "/");
}

std::string MakerHostAddress(const Hosts& hosts) {
  return Address(hosts.maker, "");
}

std::string NoticeAddress(const Hosts& hosts) {
  return Address(hosts.maker, "/ad/ad.html");
}

std::string UpdateAddress(const Hosts& hosts) {
  return Address(hosts.maker, "/data/Quorvane.rar");
}

}  // namespace sellercentre
