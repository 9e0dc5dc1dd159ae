#include "markup/Escape.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace markup {
namespace {

template <class Char>
struct Case {
  std::basic_string_view<Char> in;
  std::basic_string_view<Char> text;       // as text between tags
  std::basic_string_view<Char> attribute;  // as a double-quoted attribute value
};

template <class Char>
void ExpectEscaped(const Case<Char>& c) {
  // Appends after what is already written, never in its place.
  std::basic_string<Char> text(1, Char('>'));
  AppendEscapedText(text, c.in);
  EXPECT_EQ(text.substr(1), c.text);
  EXPECT_EQ(text.front(), Char('>'));
  std::basic_string<Char> attribute(1, Char('"'));
  AppendEscapedAttributeValue(attribute, c.in);
  EXPECT_EQ(attribute.substr(1), c.attribute);
}

TEST(Escape, GbkBytes) {
  const Case<char> cases[] = {
      {"", "", ""},
      {"plain", "plain", "plain"},
      {"a&b<c>d\"e", "a&amp;b&lt;c&gt;d\"e", "a&amp;b<c>d&quot;e"},
      {"&amp;", "&amp;amp;", "&amp;amp;"},
      // A GBK character whose trail byte stands where no escaped character can, and one whose
      // lead byte is 0xA0: neither is split nor taken for a no-break space.
      {"\xB1\xE0\xA0\x40", "\xB1\xE0\xA0\x40", "\xB1\xE0\xA0\x40"},
  };
  for (const Case<char>& c : cases) {
    SCOPED_TRACE(std::string(c.in));
    ExpectEscaped(c);
  }
}

TEST(Escape, Utf16Units) {
  const Case<char16_t> cases[] = {
      {u"", u"", u""},
      {u"a&b<c>d\"e", u"a&amp;b&lt;c&gt;d\"e", u"a&amp;b<c>d&quot;e"},
      // The no-break space is an entity in text only.
      {u"1\u00A02", u"1&nbsp;2", u"1\u00A02"},
      {u"推荐&\u00A0", u"推荐&amp;&nbsp;", u"推荐&amp;\u00A0"},
  };
  for (const Case<char16_t>& c : cases) ExpectEscaped(c);
}

}  // namespace
}  // namespace markup
