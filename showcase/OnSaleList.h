#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the walk and the recommend pass share about the items-on-sale list.
namespace showcase {

inline constexpr std::string_view kOnSaleRowMarker = "<TR class=goods-sid>";

// "：还剩余" + count + "个橱窗位", the line both write after a change of the free slots.
std::string RemainingSlotsMessage(std::int32_t remainingSlots);

}  // namespace showcase
