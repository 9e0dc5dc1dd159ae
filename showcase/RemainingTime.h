#pragma once

#include <cstdint>
#include <string>

namespace showcase {

// days × 1440 + hours × 60 + minutes in 32-bit two's complement (a sum beyond the range wraps).
std::int32_t MinutesOf(std::int32_t days, std::int32_t hours, std::int32_t minutes);

// Minutes of a remaining-time text of days "天", hours "时" and minutes "分" (GBK), summed in
// 32-bit two's complement; a part that does not convert counts 0.
std::int32_t ParseRemainingTime(const std::string& text);

}  // namespace showcase
