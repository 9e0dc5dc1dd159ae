#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Byte rules over GBK text: positions count bytes from 1, 0 meaning none.
namespace text {

// Index of the first occurrence of needle in text from 0, std::string_view::npos when none;
// an empty needle occurs at 0. Pages are full of the '<' that every marker begins with, at
// which std::string_view::find stops each time; memmem skips ahead.
std::size_t FindBytes(std::string_view text, std::string_view needle);

// Position of the first occurrence of needle in text; an empty needle occurs nowhere.
std::int64_t Pos(std::string_view needle, std::string_view text);

inline bool Contains(std::string_view text, std::string_view needle) {
  return Pos(needle, text) > 0;
}

// At most count bytes from position onward; a position below 1 counts as 1, a position past
// the end or a count below 1 gives the empty text.
std::string Copy(std::string_view text, std::int64_t position, std::int64_t count);

// Removes the first occurrence of needle, if any.
void RemoveFirst(std::string& text, std::string_view needle);

// Removes the bytes 0x20 and below from both ends.
std::string Trim(std::string_view text);

}  // namespace text
