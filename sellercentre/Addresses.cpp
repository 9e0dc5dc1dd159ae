#include "sellercentre/Addresses.h"

namespace sellercentre {

std::string LoginTargetAddress(const showcase::Hosts& hosts) {
  return showcase::HttpAddress(hosts.LoginHost, "/seller_admin.htm");
}

std::string OnSalePageAddress(const showcase::Hosts& hosts, std::int32_t page) {
  return showcase::OnSaleListAddress(hosts) + "?page=" + std::to_string(page);
}

std::string ItemAddress(const showcase::Hosts& hosts, std::int64_t id) {
  return showcase::HttpAddress(hosts.SellingHost, "/item.htm?id=" + std::to_string(id));
}

std::string ItemEditAddress(const showcase::Hosts& hosts, std::int64_t id) {
  return showcase::HttpAddress(hosts.SellingHost,
                               "/auction/goods/goods_edit.htm?id=" + std::to_string(id));
}

std::string ItemPictureAddress(const showcase::Hosts& hosts, std::int64_t id) {
  return showcase::HttpAddress(hosts.SellingHost, "/pic/" + std::to_string(id) + ".jpg");
}

std::string MakerHomeAddress(const showcase::Hosts& hosts) {
  return showcase::HttpAddress(hosts.MakerHost, "/");
}

std::string NoticeAddress(const showcase::Hosts& hosts) {
  return showcase::HttpAddress(hosts.MakerHost, "/ad/ad.html");
}

std::string UpdateAddress(const showcase::Hosts& hosts) {
  return showcase::HttpAddress(hosts.MakerHost, "/data/Quorvane.rar");
}

}  // namespace sellercentre
