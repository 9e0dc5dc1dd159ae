/*
 * Reads a remaining-time text by cutting days, hours and minutes off a copy in that order, each
 * part being the number before its marker. MinutesOf then combines the parts with wrapping
 * arithmetic.
 */
#include "showcase/RemainingTime.h"

#include "showcase/IntegerConversion.h"
#include "showcase/Wrapping.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace showcase {

using text::Pos;
using text::Trim;
using text::Utf16ToGbk;

namespace {

// The number before marker (trimmed or not) and the text after it; 0 and the text uncut when
// the marker is missing.
std::int32_t TakePart(std::string& text, std::string_view marker, bool trim) {
  const std::int64_t at = Pos(marker, text);
  if (at == 0) return 0;
  // Pos counts from 1, so at - 1 bytes come before the marker. For "12天…", at = 3 and the number
  // is "12".
  const std::string number = text.substr(0, static_cast<std::size_t>(at - 1));
  // The marker is removed with the number, so each later marker is searched only in the text that
  // follows it.
  text.erase(0, static_cast<std::size_t>(at - 1) + marker.size());
  // The minute part is converted as it stands, without trimming.
  return StrToIntOrZero(trim ? Trim(number) : number);
}

}  // namespace

// 1440 minutes per day and 60 per hour.
std::int32_t MinutesOf(std::int32_t days, std::int32_t hours, std::int32_t minutes) {
  return WrappingAdd(WrappingAdd(WrappingMultiply(days, 1440), WrappingMultiply(hours, 60)),
                     minutes);
}

std::int32_t ParseRemainingTime(const std::string& text) {
  static const std::string day = Utf16ToGbk(u"天");
  static const std::string hour = Utf16ToGbk(u"时");
  static const std::string minute = Utf16ToGbk(u"分");

  // Example: "2天5时30分" gives 2, 5 and 30, so 2880 + 300 + 30 = 3210.
  std::string rest = text;
  const std::int32_t days = TakePart(rest, day, true);
  const std::int32_t hours = TakePart(rest, hour, true);
  const std::int32_t minutes = TakePart(rest, minute, false);
  return MinutesOf(days, hours, minutes);
}

}  // namespace showcase
