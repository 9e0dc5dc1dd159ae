/*
 * Renders the shop as JSON indented by two spaces: one object per item in shop order, with its GBK
 * text turned into UTF-8, next to the showcase's total and used slot counts.
 */
#include "tools/seller-centre/ShopJson.h"

#include <nlohmann/json.hpp>

#include "tools/seller-centre/Utf8.h"

namespace sellercentre::server {

std::string ShopJson(const sellercentre::Shop& shop) {
  nlohmann::json items = nlohmann::json::array();
  for (const sellercentre::ShopItem& item : shop.items) {
    items.push_back({{"id", item.id},
                     {"title", GbkToUtf8(item.title)},
                     {"promoted", item.promoted},
                     {"remainingTime", GbkToUtf8(item.remainingTime)}});
  }
  const nlohmann::json view = {
      {"total", shop.showcaseTotal}, {"used", shop.UsedSlots()}, {"items", items}};
  return view.dump(2);
}

}  // namespace sellercentre::server
