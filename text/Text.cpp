#include "text/Text.h"

#include <string.h>

namespace text {

std::size_t FindBytes(std::string_view text, std::string_view needle) {
  if (needle.empty()) return 0;
  // Also keeps a null data() of an empty view away from memmem.
  if (needle.size() > text.size()) return std::string_view::npos;
  const void* found = ::memmem(text.data(), text.size(), needle.data(), needle.size());
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
               : std::string_view::npos;
}

std::int64_t Pos(std::string_view needle, std::string_view text) {
  if (needle.empty()) return 0;
  const std::size_t at = FindBytes(text, needle);
  return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::string Copy(std::string_view text, std::int64_t position, std::int64_t count) {
  if (position < 1) position = 1;
  const auto size = static_cast<std::int64_t>(text.size());
  if (position > size || count < 1) return {};
  const std::int64_t available = size - position + 1;
  return std::string(text.substr(static_cast<std::size_t>(position - 1),
                                 static_cast<std::size_t>(count < available ? count : available)));
}

void RemoveFirst(std::string& text, std::string_view needle) {
  const std::int64_t at = Pos(needle, text);
  if (at > 0) text.erase(static_cast<std::size_t>(at - 1), needle.size());
}

std::string Trim(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

}  // namespace text
