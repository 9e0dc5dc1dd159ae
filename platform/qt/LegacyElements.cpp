/*
 * Tells whether a tag is in one of the two element tables, viewing the QString's UTF-16 data as a
 * string view without copying it.
 */
#include "platform/qt/LegacyElements.h"

#include <algorithm>

namespace platform::qt {
namespace {

template <std::size_t N>
bool Holds(const std::u16string_view (&names)[N], const QString& tag) {
  const std::u16string_view name(reinterpret_cast<const char16_t*>(tag.utf16()),
                                 static_cast<std::size_t>(tag.size()));
  // Matching is case-sensitive, so callers pass upper-case tags.
  return std::ranges::find(names, name) != std::end(names);
}

}  // namespace

bool IsLegacyVoid(const QString& tag) {
  return Holds(kLegacyVoidElements, tag);
}

bool HasLegacyRawText(const QString& tag) {
  return Holds(kLegacyRawTextElements, tag);
}

}  // namespace platform::qt
