#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace sellercentre::server {

// The decimal number that the whole text is, or nothing: no blanks, signs other than a leading
// minus, or trailing characters.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

}  // namespace sellercentre::server
