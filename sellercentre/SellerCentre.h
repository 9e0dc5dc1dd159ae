#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sellercentre/Addresses.h"
#include "sellercentre/Page.h"
#include "sellercentre/Shop.h"

namespace sellercentre {

// The seller centre and the maker's site over one shop: renders the pages at their addresses
// and applies the page actions to the shop.
class SellerCentre : public Site {
 public:
  // The script that submits the recommended-items list's form with the unrecommend event.
  static constexpr std::string_view kUnrecommendScript =
      "document.ListForm.elements['action'].value = \"goods/goods_item_action\";"
      "document.ListForm.event_submit_do_unrecommend.value=\"anything\";"
      "document.ListForm.submit();";

  SellerCentre(Shop& shop, Hosts hosts);

  Page Load(const std::string& address) override;
  std::optional<std::string> Click(Page& page, std::size_t index) override;
  std::optional<std::string> RunScript(Page& page, const std::string& code) override;

 private:
  Page Render(const std::string& base, std::string_view query) const;
  bool IsRecommendButton(const Page& page, std::size_t index) const;
  std::string PagingFormTarget(const Page& page) const;
  std::string RecommendTicked(const Page& page);
  std::string UnrecommendTicked(const Page& page);

  Shop& shop_;
  Hosts hosts_;
};

}  // namespace sellercentre
