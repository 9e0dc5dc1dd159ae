/*
 * Builds the free-slots line from two GBK pieces, converted once into statics, around the count's
 * decimal text.
 */
#include "showcase/OnSaleList.h"

#include "text/Gbk.h"

namespace showcase {

using text::Utf16ToGbk;

std::string RemainingSlotsMessage(std::int32_t remainingSlots) {
  static const std::string before = Utf16ToGbk(u"：还剩余");
  static const std::string after = Utf16ToGbk(u"个橱窗位");
  return before + std::to_string(remainingSlots) + after;
}

}  // namespace showcase
