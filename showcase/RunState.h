#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace showcase {

// The state that the page flow shares across events: one per program instance.
struct RunState {
  // Flags.
  bool LoginPending = false;
  bool RecommendedPagePending = false;
  bool OnSalePagePending = false;
  bool PageJumpPending = false;
  bool FirstOnSalePage = false;

  // Numbers.
  std::int32_t CancelThreshold = 0;
  std::int32_t TotalSlots = 0;
  std::int32_t UsedSlots = 0;
  std::int32_t RemainingSlots = 0;
  std::int64_t StartPage = 0;
  std::int64_t CurrentPage = 0;
  std::int64_t CancelIndex = 0;

  // Page texts, GBK, held until replaced.
  std::string LoginCheckHtml;
  std::string RecommendedHtml;
  std::string OnSaleHtml;
  std::string RemainingTimeText;
  std::string NoticeHtml;
  std::string ProgramVersion;

  // The recommend pass's tables: rows of one page from entry 1, titles ticked from entry 0.
  static constexpr std::size_t kRowTableSize = 51;
  std::int64_t RecommendedCount = 0;
  std::array<std::string, kRowTableSize> OnSaleRows;
  std::array<std::string, kRowTableSize> ChosenTitles;
};

}  // namespace showcase
