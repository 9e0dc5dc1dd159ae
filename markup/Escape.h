#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// The mark-up style's escaping, over GBK bytes (char) or UTF-16 code units (char16_t). GBK
// needs no care: its trail bytes are 0x40 and above, above every character escaped here.
namespace markup {
namespace detail {

// Each unit as entityOf names it, or as it stands where entityOf gives no entity.
template <class Char, class EntityOf>
void AppendEscaped(std::basic_string<Char>& out, std::basic_string_view<Char> text,
                   EntityOf entityOf) {
  for (const Char c : text) {
    const std::string_view entity = entityOf(c);
    if (entity.empty()) {
      out += c;
    } else {
      out.append(entity.begin(), entity.end());
    }
  }
}

}  // namespace detail

// Text between tags: '&', '<' and '>' as entities, and in UTF-16 text U+00A0 as "&nbsp;" (in
// GBK the byte 0xA0 is part of a character).
template <class Char>
void AppendEscapedText(std::basic_string<Char>& out, std::basic_string_view<Char> text) {
  detail::AppendEscaped(out, text, [](Char c) -> std::string_view {
    if (c == Char('&')) return "&amp;";
    if (c == Char('<')) return "&lt;";
    if (c == Char('>')) return "&gt;";
    if constexpr (std::is_same_v<Char, char16_t>) {
      if (c == u'\u00A0') return "&nbsp;";
    }
    return {};
  });
}

// The inside of a double-quoted attribute value: '&' and '"' as entities.
template <class Char>
void AppendEscapedAttributeValue(std::basic_string<Char>& out, std::basic_string_view<Char> value) {
  detail::AppendEscaped(out, value, [](Char c) -> std::string_view {
    if (c == Char('&')) return "&amp;";
    if (c == Char('"')) return "&quot;";
    return {};
  });
}

}  // namespace markup
