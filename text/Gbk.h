#pragma once

#include <string>
#include <string_view>

// Conversion between the system's GBK text (code page 936) and UTF-16 at the browser boundary.
namespace text {

// A character GBK cannot hold becomes '?'.
std::string Utf16ToGbk(std::u16string_view text);
// A byte sequence that is not GBK becomes U+FFFD.
std::u16string GbkToUtf16(std::string_view text);

}  // namespace text
