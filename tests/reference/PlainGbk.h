#pragma once

#include <string>
#include <string_view>

namespace tests::reference {

// UTF-16 to GBK in its plain form, kept as the reference for text::Utf16ToGbk: the whole
// text through iconv, each character that it cannot take written as '?' (a surrogate pair is
// one character).
std::string PlainUtf16ToGbk(std::u16string_view text);

}  // namespace tests::reference
