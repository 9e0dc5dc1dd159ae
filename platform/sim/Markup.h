#pragma once

#include <optional>
#include <string>
#include <string_view>

// ASCII case rules and the root element of a page's mark-up, over GBK bytes.
namespace platform::sim {

std::string UpperAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// What lies between the root element's opening tag and its last closing "</HTML>", or nothing
// when the mark-up is not one root element.
std::optional<std::string_view> RootInnerMarkup(std::string_view markup);

}  // namespace platform::sim
