#include <gtest/gtest.h>

#include "text/Gbk.h"
#include "text/Text.h"

namespace text {
namespace {

TEST(TextRules, PosCountsBytesFromOneAndGivesZeroForNone) {
  EXPECT_EQ(Pos("b", "abcb"), 2);
  EXPECT_EQ(Pos("abcb", "abcb"), 1);
  EXPECT_EQ(Pos("x", "abcb"), 0);
  EXPECT_EQ(Pos("", "abc"), 0) << "an empty text occurs nowhere";
  EXPECT_EQ(Pos("abcde", "abc"), 0);
  EXPECT_EQ(Pos("B", "abcb"), 0) << "case-sensitive";
  // A Chinese character takes two bytes.
  EXPECT_EQ(Pos("x", Utf16ToGbk(u"中文x")), 5);
}

TEST(TextRules, CopyClampsPositionAndCount) {
  struct Case {
    std::int64_t position;
    std::int64_t count;
    const char* expected;
  };
  const Case cases[] = {
      {1, 3, "abc"},
      {2, 2, "bc"},
      {0, 2, "ab"},
      {-7, 2, "ab"},
      {4, 10, "def"},
      {6, 1, "f"},
      {7, 1, ""},
      {100, 5, ""},
      {2, 0, ""},
      {2, -3, ""},
      {1, INT64_MAX, "abcdef"},
      {INT64_MAX, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Copy("abcdef", c.position, c.count), c.expected)
        << "position " << c.position << " count " << c.count;
  }
  EXPECT_EQ(Copy("", 1, 5), "");
}

TEST(TextRules, RemoveFirstTakesOnlyTheFirstOccurrence) {
  std::string text = "<TR><TD><TR>";
  RemoveFirst(text, "<TR>");
  EXPECT_EQ(text, "<TD><TR>");
  RemoveFirst(text, "missing");
  EXPECT_EQ(text, "<TD><TR>");
  RemoveFirst(text, "");
  EXPECT_EQ(text, "<TD><TR>");
}

TEST(TextRules, TrimRemovesControlBytesAndBlanksAtBothEnds) {
  EXPECT_EQ(Trim(" \t\r\n 12 \x01"), "12");
  EXPECT_EQ(Trim("a b"), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(""), "");
  // Bytes above 0x20, GBK ones included, stay.
  const std::string chinese = Utf16ToGbk(u"天");
  EXPECT_EQ(Trim(" " + chinese + " "), chinese);
}

TEST(GbkConversion, RoundTripsChineseAndAscii) {
  const std::u16string text = u"出售中的宝贝 <TR class=goods-sid> ：";
  const std::string gbk = Utf16ToGbk(text);
  EXPECT_EQ(gbk.substr(0, 12), "\xB3\xF6\xCA\xDB\xD6\xD0\xB5\xC4\xB1\xA6\xB1\xB4");
  EXPECT_EQ(GbkToUtf16(gbk), text);
  EXPECT_EQ(Utf16ToGbk(u"：").size(), 2u);
}

TEST(GbkConversion, ReplacesWhatCannotBeConverted) {
  EXPECT_EQ(Utf16ToGbk(u"a\U0001F600b"), "a?b") << "an emoji has no GBK form";
  EXPECT_EQ(GbkToUtf16(std::string("a\xFF"
                                   "b",
                                   3)),
            u"a\uFFFDb");
  EXPECT_EQ(GbkToUtf16(std::string("a\xB3", 2)), u"a\uFFFD") << "a lead byte at the end";
}

}  // namespace
}  // namespace text
