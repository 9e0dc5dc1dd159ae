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
  // The content entries; a failing enumeration gives those read before the failure.
  virtual std::vector<CacheEntry> ContentEntries() = 0;
  // False when the entry could not be deleted (gone, in use).
  virtual bool DeleteEntry(const std::string& sourceUrl) = 0;
};

}  // namespace platform
