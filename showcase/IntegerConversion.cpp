/*
 * Parses 32-bit integers from text with hand-written decimal and hexadecimal scanners. TryStrToInt
 * does all the work, and the three public wrappers only choose between throwing, giving zero and a
 * yes/no answer.
 */
#include "showcase/IntegerConversion.h"

#include <cstddef>

namespace showcase {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t HexPrefixLength(const std::string& text, std::size_t at) {
  // A lone '$', 'x' or 'X' is a one-byte prefix and "0x" or "0X" a two-byte one; a '0' followed by
  // anything else is read as decimal.
  if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) return 1;
  if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
    return 2;
  }
  return 0;
}

std::optional<std::uint32_t> HexValue(const std::string& text, std::size_t at) {
  // A prefix with no digits after it fails, as does any byte that is not a hex digit, trailing
  // blanks included.
  if (at >= text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; at < text.size(); ++at) {
    const int digit = HexDigit(text[at]);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Checked after every digit: "$100000000" fails on its ninth digit.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// Magnitude of a run of decimal digits, or nothing past limit.
std::optional<std::uint64_t> DecimalValue(const std::string& text, std::size_t at,
                                          std::uint64_t limit) {
  if (at >= text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  if (const std::size_t prefix = HexPrefixLength(text, at); prefix > 0) {
    const auto value = HexValue(text, at + prefix);
    if (!value) return std::nullopt;
    // Negation wraps modulo 2^32, so "-$1" and "$FFFFFFFF" both give -1.
    const std::uint32_t bits = negative ? 0u - *value : *value;
    return static_cast<std::int32_t>(bits);
  }
  // The magnitude 2147483648 is accepted only after '-'; the negation below runs in 64 bits, so it
  // cannot overflow.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  const auto magnitude = DecimalValue(text, at, limit);
  if (!magnitude) return std::nullopt;
  const auto value = static_cast<std::int64_t>(*magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t StrToInt(const std::string& text) {
  if (const auto value = TryStrToInt(text)) return *value;
  throw ConvertError("'" + text + "' is not a valid integer value");
}

std::int32_t StrToIntOrZero(const std::string& text) {
  return TryStrToInt(text).value_or(0);
}

bool IsValidInteger(const std::string& text) {
  return TryStrToInt(text).has_value();
}

}  // namespace showcase
