/*
 * Maps the disk cache onto the platform URL cache: every search hit becomes a normal entry, and a
 * delete removes an entry by URL.
 */
#include "platform/qt/QtUrlCache.h"

#include "platform/qt/DiskUrlCache.h"

namespace platform::qt {

std::vector<CacheEntry> QtUrlCache::ContentEntriesContaining(const std::string& text) {
  std::vector<CacheEntry> entries;
  for (std::string& address : cache_.AddressesContaining(text)) {
    entries.push_back({std::move(address), kNormalCacheEntry});
  }
  return entries;
}

bool QtUrlCache::DeleteEntry(const std::string& sourceUrl) {
  // The address is parsed as already percent-encoded bytes; the result is whatever the cache's
  // remove reports.
  return cache_.remove(QUrl::fromEncoded(QByteArray::fromStdString(sourceUrl)));
}

}  // namespace platform::qt
