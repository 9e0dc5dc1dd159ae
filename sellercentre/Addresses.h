#pragma once

#include <cstdint>
#include <string>

// Addresses of the seller centre and of the maker's site, as "http://host/path".
namespace sellercentre {

// The site's hosts (host[:port]): the maker's site, the login target and the two item lists.
struct Hosts {
  std::string maker;
  std::string login;
  std::string selling;
};

// The two item lists, bare of any query.
std::string RecommendedListAddress(const Hosts& hosts);
std::string OnSaleListAddress(const Hosts& hosts);

std::string LoginTargetAddress(const Hosts& hosts);
// Page number page of the items-on-sale list.
std::string OnSalePageAddress(const Hosts& hosts, std::int32_t page);
// An item's own page, which both lists link to, and its edit page.
std::string ItemAddress(const Hosts& hosts, std::int64_t id);
std::string ItemEditAddress(const Hosts& hosts, std::int64_t id);
std::string ItemPictureAddress(const Hosts& hosts, std::int64_t id);

// The maker's home page answers with and without the closing slash.
std::string MakerHomeAddress(const Hosts& hosts);
std::string MakerHostAddress(const Hosts& hosts);
std::string NoticeAddress(const Hosts& hosts);
std::string UpdateAddress(const Hosts& hosts);

}  // namespace sellercentre
