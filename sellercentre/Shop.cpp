/*
 * Holds the shop's items and their showcase promotion. The paging methods cut the item list into
 * pages of rowsPerPage rows. Recommend and Unrecommend flip promoted flags, and each call appends
 * one ShopAction to received.
 */
#include "sellercentre/Shop.h"

#include <algorithm>

namespace sellercentre {
namespace {

ShopItem* FindItem(std::vector<ShopItem>& items, std::int64_t id) {
  // The first item with the id wins; nullptr when there is none.
  const auto it = std::ranges::find(items, id, &ShopItem::id);
  return it == items.end() ? nullptr : &*it;
}

}  // namespace

std::int32_t Shop::UsedSlots() const {
  return static_cast<std::int32_t>(std::ranges::count(items, true, &ShopItem::promoted));
}

std::int32_t Shop::PageCount() const {
  // A rowsPerPage below 1 counts as 1; 41 items at 20 rows give (41 + 19) / 20 = 3 pages.
  const auto rows = static_cast<std::int64_t>(std::max(rowsPerPage, 1));
  const auto count = static_cast<std::int64_t>(items.size());
  return static_cast<std::int32_t>(std::max<std::int64_t>(1, (count + rows - 1) / rows));
}

std::int32_t Shop::ClampPage(std::int32_t page) const {
  return std::clamp(page, 1, PageCount());
}

std::span<const ShopItem> Shop::OnSalePage(std::int32_t page) const {
  const auto rows = static_cast<std::size_t>(std::max(rowsPerPage, 1));
  const std::size_t first = static_cast<std::size_t>(ClampPage(page) - 1) * rows;
  const std::span<const ShopItem> all(items);
  // Reached only by an empty shop, where first is 0.
  if (first >= all.size()) return {};
  return all.subspan(first, std::min(rows, all.size() - first));
}

std::vector<ShopItem> Shop::PromotedItems() const {
  std::vector<ShopItem> promoted;
  std::ranges::copy_if(items, std::back_inserter(promoted), &ShopItem::promoted);
  return promoted;
}

void Shop::Recommend(const std::vector<std::int64_t>& ids) {
  ShopAction action{ShopAction::Kind::Recommend, ids, {}};
  for (const std::int64_t id : ids) {
    ShopItem* item = FindItem(items, id);
    // UsedSlots recounts each time: with showcaseTotal 2 and one slot used, ids {5, 6} promote
    // only 5, though requested keeps both.
    if (item == nullptr || item->promoted || UsedSlots() >= showcaseTotal) continue;
    item->promoted = true;
    action.applied.push_back(id);
  }
  received.push_back(std::move(action));
}

void Shop::Unrecommend(const std::vector<std::int64_t>& ids) {
  ShopAction action{ShopAction::Kind::Unrecommend, ids, {}};
  for (const std::int64_t id : ids) {
    ShopItem* item = FindItem(items, id);
    // Unknown or unpromoted ids stay in requested only.
    if (item == nullptr || !item->promoted) continue;
    item->promoted = false;
    action.applied.push_back(id);
  }
  received.push_back(std::move(action));
}

}  // namespace sellercentre
