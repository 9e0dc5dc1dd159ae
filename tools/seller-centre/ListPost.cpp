/*
 * Checks that a post came from an item list's form and collects the item ids ticked in it. It
 * refuses the whole post at the first id that is not a number or not in the shop, and lets an
 * empty tick list through with no ids.
 */
#include "tools/seller-centre/ListPost.h"

#include <algorithm>
#include <optional>

#include "tools/seller-centre/WholeNumber.h"

namespace sellercentre::server {

namespace {

constexpr std::string_view kAction = "goods/goods_item_action";
constexpr const char* kTicked = "selectedIds";

// The number is checked before the shop, so "x1" gets 400 while "99" in a shop without item 99
// gets 404; "-1" parses and then gets 404.
std::variant<std::int64_t, Refusal> ItemId(const std::string& text,
                                           const sellercentre::Shop& shop) {
  const std::optional<std::int64_t> id = WholeNumber<std::int64_t>(text);
  if (!id) return Refusal{400, "an item id is a number, not '" + text + "'"};
  if (std::ranges::find(shop.items, *id, &sellercentre::ShopItem::id) == shop.items.end()) {
    return Refusal{404, "no item " + text};
  }
  return *id;
}

}  // namespace

std::variant<std::vector<std::int64_t>, Refusal> ReadTickedIds(const httplib::Request& request,
                                                               std::string_view eventField,
                                                               const sellercentre::Shop& shop) {
  if (!request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    return Refusal{400, "not a form post"};
  }
  if (request.get_param_value("action") != kAction) {
    return Refusal{400, "action is not " + std::string(kAction)};
  }
  const std::string event(eventField);
  if (request.get_param_value(event.c_str()).empty()) return Refusal{400, event + " is not set"};
  std::vector<std::int64_t> ids;
  // Every selectedIds value, in posted order; a repeated id is kept repeated.
  for (std::size_t i = 0; i < request.get_param_value_count(kTicked); ++i) {
    auto id = ItemId(request.get_param_value(kTicked, i), shop);
    if (auto* refusal = std::get_if<Refusal>(&id)) return std::move(*refusal);
    ids.push_back(std::get<std::int64_t>(id));
  }
  return ids;
}

}  // namespace sellercentre::server
