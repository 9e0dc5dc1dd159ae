#include <gtest/gtest.h>

#include "showcase/RemainingTime.h"
#include "text/Gbk.h"

namespace showcase {
namespace {

using text::Utf16ToGbk;

TEST(RemainingTime, ConvertsDaysHoursAndMinutes) {
  struct Case {
    std::u16string text;
    std::int32_t minutes;
  };
  const Case cases[] = {
      {u"1天12时30分", 2190},
      {u"1天12时29分", 2189},
      {u"12时30分", 750},
      {u"30分", 30},
      {u"5天", 7200},
      {u"1天12时", 2160},
      {u"", 0},
      {u" 1 天 12 时 30分", 2190},  // day and hour parts are trimmed; a blank before minutes passes
      {u" 1 天 12 时 30 分", 2160},  // a blank between the minutes and 分 makes them 0
      {u"-1天", -1440},
      {u"abc天2时", 120},    // a part that does not convert counts 0
      {u"30分1天", 0},       // parts are read in order: what stands before 天 is the day
      {u"1天\n30分", 1440},  // a line break before the minutes is not trimmed
      {u"剩余", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseRemainingTime(Utf16ToGbk(c.text)), c.minutes) << Utf16ToGbk(c.text);
  }
}

TEST(RemainingTime, SumWrapsInThirtyTwoBits) {
  // 2147483647 days wrap; the result is the two's-complement sum, not undefined behaviour.
  const std::int32_t wrapped = static_cast<std::int32_t>(2147483647u * 1440u);
  EXPECT_EQ(ParseRemainingTime(Utf16ToGbk(u"2147483647天")), wrapped);
  EXPECT_EQ(MinutesOf(INT32_MIN, 0, -1), static_cast<std::int32_t>(0u - 1u));
}

}  // namespace
}  // namespace showcase
