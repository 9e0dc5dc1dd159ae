#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The seller's shop behind the seller centre, simulated or served: what its pages show and
// what their actions change.
namespace sellercentre {

struct ShopItem {
  std::int64_t id = 0;
  std::string title;  // GBK
  bool promoted = false;
  std::string remainingTime;  // GBK, as the recommended list shows it: "1天12时30分"
};

// A recommend or unrecommend request as the site received it.
struct ShopAction {
  enum class Kind { Recommend, Unrecommend };
  Kind kind = Kind::Recommend;
  std::vector<std::int64_t> requested;  // the ids ticked on the page
  std::vector<std::int64_t> applied;    // the ids whose promoted flag changed
  friend bool operator==(const ShopAction&, const ShopAction&) = default;
};

// The edition the maker's notice announces unless told otherwise.
inline constexpr std::string_view kNoticeEdition = "V1.01";

// The tagged values of the maker's notice; an absent value is left out of the notice.
struct NoticeValues {
  std::optional<std::string> startPage;                              // url2
  std::optional<std::string> edition = std::string(kNoticeEdition);  // edition3
};

// Markers of the items-on-sale page that a test can leave out, as a changed site would.
struct OnSaleMarkers {
  bool slotCounts = true;       // "橱窗推荐总数" with the two counts
  bool maxPage = true;          // "var max_page=P;"
  bool recommendButton = true;  // without it the page has two buttons
  bool pagingField = true;      // the "pageNO" field
};

struct Shop {
  std::vector<ShopItem> items;  // in the order the items-on-sale list shows them
  std::int32_t showcaseTotal = 0;
  std::int32_t rowsPerPage = 20;
  bool loggedIn = true;
  NoticeValues notice;
  std::optional<std::string> totalText;  // served in place of the total, e.g. a non-number
  OnSaleMarkers onSaleMarkers;
  std::vector<ShopAction> received;

  std::int32_t UsedSlots() const;
  // Pages of the items-on-sale list; an empty shop still has page 1.
  std::int32_t PageCount() const;
  // The rows of an items-on-sale page; a number outside the list shows the nearest page.
  std::span<const ShopItem> OnSalePage(std::int32_t page) const;
  std::int32_t ClampPage(std::int32_t page) const;
  std::vector<ShopItem> PromotedItems() const;

  // Promotes the listed items not yet promoted, in the order given, while slots are free.
  void Recommend(const std::vector<std::int64_t>& ids);
  void Unrecommend(const std::vector<std::int64_t>& ids);
};

}  // namespace sellercentre
