#include "platform/qt/QtUrlCache.h"

#include "platform/qt/DiskUrlCache.h"

namespace platform::qt {

std::vector<CacheEntry> QtUrlCache::ContentEntries() {
  std::vector<CacheEntry> entries;
  entries.reserve(cache_.Addresses().size());
  for (const std::string& address : cache_.Addresses()) {
    entries.push_back({address, kNormalCacheEntry});
  }
  return entries;
}

bool QtUrlCache::DeleteEntry(const std::string& sourceUrl) {
  return cache_.remove(QUrl::fromEncoded(QByteArray::fromStdString(sourceUrl)));
}

}  // namespace platform::qt
