#pragma once

#include <string_view>

// What the page flow and the cancel pass share about the recommended-items list.
namespace showcase {

inline constexpr std::string_view kRecommendedRowMarker = "<TR class=data-bd>";

}  // namespace showcase
