#pragma once

#include <cstdint>
#include <string>

#include "showcase/Hosts.h"

// Addresses of the simulated seller centre and of the maker's site, as "http://host/path".
namespace sellercentre {

std::string LoginTargetAddress(const showcase::Hosts& hosts);
// Page number page of the items-on-sale list.
std::string OnSalePageAddress(const showcase::Hosts& hosts, std::int32_t page);
// An item's own page, which both lists link to, and its edit page.
std::string ItemAddress(const showcase::Hosts& hosts, std::int64_t id);
std::string ItemEditAddress(const showcase::Hosts& hosts, std::int64_t id);
std::string ItemPictureAddress(const showcase::Hosts& hosts, std::int64_t id);

// The maker's home page answers with and without the closing slash.
std::string MakerHomeAddress(const showcase::Hosts& hosts);
std::string NoticeAddress(const showcase::Hosts& hosts);
std::string UpdateAddress(const showcase::Hosts& hosts);

}  // namespace sellercentre
