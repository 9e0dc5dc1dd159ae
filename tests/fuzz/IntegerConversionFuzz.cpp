#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "showcase/IntegerConversion.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The value of a text of blanks, a sign and decimal digits, as the standard library reads it;
// nothing for other texts.
std::optional<std::optional<std::int32_t>> PlainDecimal(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  if (error != std::errc() || magnitude > limit) return std::optional<std::int32_t>();
  const auto value = static_cast<std::int64_t>(magnitude);
  return std::optional<std::int32_t>(static_cast<std::int32_t>(negative ? -value : value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> value = showcase::TryStrToInt(text);
  try {
    tests::fuzz::Require(showcase::StrToInt(text) == value, "StrToInt gives the value");
  } catch (const showcase::ConvertError& error) {
    tests::fuzz::Require(!value, "StrToInt fails only without a value");
    // The failure's text is a C string: it ends at a NUL byte of the text, as the box shows it.
    const std::string expected = "'" + text + "' is not a valid integer value";
    tests::fuzz::Require(std::strcmp(error.what(), expected.c_str()) == 0,
                         "the failure names the text");
  }
  if (const auto decimal = PlainDecimal(text)) {
    tests::fuzz::Require(value == *decimal,
                         "a decimal text reads as the standard library reads it");
  }
  if (value) {
    tests::fuzz::Require(showcase::TryStrToInt(std::to_string(*value)) == value,
                         "a value reads back from its decimal text");
  }
  return 0;
}
