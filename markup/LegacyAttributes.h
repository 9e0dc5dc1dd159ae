#pragma once

#include <string_view>

// Whether an attribute's value stands bare or in double quotes in the mark-up style the page
// readers' markers are written in (`<TR class=goods-sid>`).
namespace markup {

// Bare when the attribute is one of HTML 4.01's (name in any letter case) and the value is
// non-empty printable ASCII without blank, '"', '\'', '=', '<', '>' or '`'; otherwise the value
// stands in double quotes. value is the value's bytes (any encoding: a byte above 0x7E quotes it).
bool AttributeValueStandsBare(std::string_view name, std::string_view value);
// The same rule over UTF-16 text: a code unit above 0x7E quotes the value.
bool AttributeValueStandsBare(std::u16string_view name, std::u16string_view value);
// Its two halves: the name is one of HTML 4.01's, and the value may stand bare after one.
bool IsStandardAttribute(std::u16string_view name);
bool ValueMayStandBare(std::u16string_view value);

}  // namespace markup
