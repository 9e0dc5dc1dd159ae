#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sellercentre/Addresses.h"
#include "sellercentre/Page.h"
#include "sellercentre/Shop.h"

// The pages of the seller centre and of the maker's site, rendered from the shop; the
// simulation and the loopback server show the same pages.
// The address of the returned page is left for the caller to set.
namespace sellercentre {

// The seller's own page at the login target, which lists "出售中的宝贝".
Page RenderSellerHomePage(const Hosts& hosts);
// What the login target and the item lists show to a seller who is not logged in, with the
// reason (GBK) when a login was refused.
Page RenderLoginPage(const Hosts& hosts, std::string_view refusal = {});
// Page number page of the items-on-sale list (already within the list's pages).
Page RenderOnSalePage(const Shop& shop, const Hosts& hosts, std::int32_t page);
Page RenderRecommendedPage(const Shop& shop, const Hosts& hosts);

Page RenderMakerHomePage(const Hosts& hosts);
Page RenderNoticePage(const NoticeValues& notice);
Page RenderUpdateDownload();

}  // namespace sellercentre
