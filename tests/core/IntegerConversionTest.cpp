/*
 * Checks the integer rule shared by IsValidInteger, StrToInt and StrToIntOrZero: what each
 * accepts, and that every refusal gives 0 from StrToIntOrZero and a ConvertError quoting the text.
 */
#include <gtest/gtest.h>

#include "showcase/IntegerConversion.h"

namespace showcase {
namespace {

TEST(IntegerConversion, ConvertsWhatTheRuleAccepts) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // Hex takes up to eight digits wrapped to 32 bits, so $FFFFFFFF is -1 and -$FFFFFFFF is 1.
  // Decimal must fit the signed range, and leading blanks and zeros are allowed.
  const Case cases[] = {
      {"12", 12},
      {"   12", 12},
      {"+7", 7},
      {"-0", 0},
      {"012", 12},
      {"$1F", 31},
      {"0x1f", 31},
      {"0X1F", 31},
      {"x1f", 31},
      {"X10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
      {"$80000000", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"+2147483647", INT32_MAX},
      {"0000000000002147483647", INT32_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsValidInteger(c.text)) << c.text;
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  }
}

TEST(IntegerConversion, RefusesEverythingElseWithTheSystemText) {
  // Only leading spaces pass. Trailing blanks, tabs, newlines, inner blanks, doubled signs,
  // full-width digits and a ninth hex digit are all refused.
  const char* const refused[] = {
      "12 ",        "",
      "   ",        "+",
      "-",          "$",
      "0x",         "x",
      "2147483648", "-2147483649",
      "1e3",        "12abc",
      "\t12",       "$100000000",
      "1 2",        "--1",
      "+-1",        "$-1",
      "0x 1",       "１２",
      "12\n",       "99999999999999999999",
  };
  for (const char* text : refused) {
    EXPECT_FALSE(IsValidInteger(text)) << text;
    EXPECT_EQ(StrToIntOrZero(text), 0) << text;
    try {
      StrToInt(text);
      ADD_FAILURE() << "converted: " << text;
    } catch (const ConvertError& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("'") + text + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace showcase
