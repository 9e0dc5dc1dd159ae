#include "platform/sim/Markup.h"

#include <algorithm>

namespace platform::sim {
namespace {

constexpr std::string_view kRootOpening = "<HTML";
constexpr std::string_view kRootClosing = "</HTML>";

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return UpperAscii(a) == UpperAscii(b);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::optional<std::string_view> RootInnerMarkup(std::string_view markup) {
  if (!StartsWithIgnoringCase(markup, kRootOpening) || markup.size() == kRootOpening.size()) {
    return std::nullopt;
  }
  const char afterName = markup[kRootOpening.size()];
  if (afterName != '>' && static_cast<unsigned char>(afterName) > ' ') return std::nullopt;
  const std::size_t innerStart = markup.find('>') + 1;
  // The last closing tag, looked for from the end: the text is a whole page.
  const auto closesAt = [&](std::size_t at) {
    return std::ranges::equal(markup.substr(at, kRootClosing.size()), kRootClosing,
                              [](char a, char b) { return UpperAscii(a) == b; });
  };
  for (std::size_t at = markup.size() + 1; at-- > innerStart;) {
    if (at + kRootClosing.size() <= markup.size() && closesAt(at)) {
      return markup.substr(innerStart, at - innerStart);
    }
  }
  return std::nullopt;
}

}  // namespace platform::sim
