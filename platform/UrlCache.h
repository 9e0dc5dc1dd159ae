#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr std::uint32_t kNormalCacheEntry = 1;

struct CacheEntry {
  std::string sourceUrl;  // 8-bit, as the cache records it
  std::uint32_t entryType = 0;
};

// The URL cache shared by the browsers.
class UrlCache {
 public:
  virtual ~UrlCache() = default;
  // The content entries whose source address holds text, byte for byte (none for an empty
  // text); a failing enumeration gives those read before the failure. A cache that knows its
  // entries by address answers without visiting the others.
  virtual std::vector<CacheEntry> ContentEntriesContaining(const std::string& text) = 0;
  // False when the entry could not be deleted (gone, in use).
  virtual bool DeleteEntry(const std::string& sourceUrl) = 0;
};

}  // namespace platform
