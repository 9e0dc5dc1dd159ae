#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace showcase {

// The failure of the integer conversion: "'<text>' is not a valid integer value".
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Blanks (0x20) in front, an optional sign, then decimal digits within the 32-bit signed range
// or a hexadecimal prefix ("$", "x", "X", "0x", "0X") and digits that fit in 32 bits, taken
// as two's complement and negated after "-". Nothing may follow the last digit.
std::optional<std::int32_t> TryStrToInt(const std::string& text);

// As TryStrToInt, raising ConvertError when the text does not convert.
std::int32_t StrToInt(const std::string& text);

// As TryStrToInt, giving 0 when the text does not convert.
std::int32_t StrToIntOrZero(const std::string& text);

bool IsValidInteger(const std::string& text);

}  // namespace showcase
