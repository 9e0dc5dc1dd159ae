/*
 * Builds the starting shop from the options. Items are numbered 1 up to the item count, with
 * generated titles, not promoted and with a default remaining time; then the promoted ids and the
 * remaining times are applied over them. An id that is not in the shop throws.
 */
#include "tools/seller-centre/ShopStock.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "tools/seller-centre/Utf8.h"
#include "tools/seller-centre/WholeNumber.h"

namespace sellercentre::server {

namespace {

// Titles take turns over these, so that a keyword picks every fifth item.
constexpr std::string_view kKinds[] = {"纯棉短袖T恤", "修身牛仔裤", "碎花连衣裙", "透气跑步鞋",
                                       "帆布双肩包"};
constexpr std::string_view kDefaultRemainingTime = "1天0时0分";

sellercentre::ShopItem& ItemNumbered(sellercentre::Shop& shop, std::int64_t id) {
  const auto it = std::ranges::find(shop.items, id, &sellercentre::ShopItem::id);
  if (it == shop.items.end()) throw std::invalid_argument("no item " + std::to_string(id));
  return *it;
}

void SetRemainingTime(sellercentre::Shop& shop, std::string_view entry) {
  const std::size_t equals = entry.find('=');
  const auto id = WholeNumber<std::int64_t>(entry.substr(0, equals));
  // "5" has no '=' and "=TIME" has an empty id, so both throw; a later entry for the same id
  // replaces the earlier time.
  if (equals == std::string_view::npos || !id) {
    throw std::invalid_argument("a remaining time is ID=TIME, not " + std::string(entry));
  }
  ItemNumbered(shop, *id).remainingTime = Utf8ToGbk(entry.substr(equals + 1));
}

}  // namespace

sellercentre::Shop StockShop(const ServerOptions& options) {
  sellercentre::Shop shop;
  shop.showcaseTotal = options.slots;
  shop.rowsPerPage = options.rowsPerPage;
  for (std::int64_t id = 1; id <= options.items; ++id) {
    // Titles cycle through the kinds: id 7 takes index (7 - 1) % 5 = 1.
    const std::string_view kind = kKinds[(id - 1) % std::size(kKinds)];
    shop.items.push_back(
        {id, Utf8ToGbk(kind) + " " + std::to_string(id), false, Utf8ToGbk(kDefaultRemainingTime)});
  }
  for (const std::int64_t id : options.promoted) ItemNumbered(shop, id).promoted = true;
  for (const std::string& entry : options.remaining) SetRemainingTime(shop, entry);
  shop.notice.edition = options.edition;
  return shop;
}

}  // namespace sellercentre::server
