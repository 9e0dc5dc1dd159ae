#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "tests/reference/PlainGbk.h"
#include "tests/reference/TestTexts.h"
#include "text/Gbk.h"

// The table-driven conversion of page text to GBK beside iconv over the whole text.
namespace tests::reference {
namespace {

TEST(GbkConversion, EveryCodeUnitConvertsAsIconvConvertsIt) {
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const std::u16string text = {u'a', static_cast<char16_t>(unit), u'\u4E2D'};
    ASSERT_EQ(text::Utf16ToGbk(text), PlainUtf16ToGbk(text))
        << "code unit " << static_cast<std::uint32_t>(unit);
  }
}

TEST(GbkConversion, SurrogatesAndPagesConvertAsIconvConvertsThem) {
  const std::u16string texts[] = {
      u"\U0001F600",    // a pair GBK does not hold: one '?'
      u"x\U000E0001y",  // a tag character, which iconv drops
      u"\xD800",        // a high surrogate at the end
      u"\xD800x\xDC00\xDC00\xD800",
      u"\uFEFFa\uFEFF",  // byte-order marks, at the start and inside
  };
  for (const std::u16string& text : texts) {
    EXPECT_EQ(text::Utf16ToGbk(text), PlainUtf16ToGbk(text));
  }
  for (const NamedText& page : TestTexts()) {
    const std::u16string text = text::GbkToUtf16(page.text);
    EXPECT_EQ(text::Utf16ToGbk(text), PlainUtf16ToGbk(text)) << page.name;
  }

  std::mt19937 random(936);
  const char16_t pieces[] = {u'a', u'<', 0x80, 0x20AC, 0x4E2D, 0xD83D, 0xDE00, 0xDB40, 0xDC01};
  for (int i = 0; i < 20000; ++i) {
    std::u16string text;
    for (int n = i % 24; n > 0; --n) text += pieces[random() % std::size(pieces)];
    ASSERT_EQ(text::Utf16ToGbk(text), PlainUtf16ToGbk(text)) << "text " << i;
  }
}

}  // namespace
}  // namespace tests::reference
