#include "platform/qt/QtUrlCache.h"

#include "platform/qt/DiskUrlCache.h"

namespace platform::qt {

std::vector<CacheEntry> QtUrlCache::ContentEntries() {
  std::vector<CacheEntry> entries;
  for (const QUrl& address : cache_.Addresses()) {
    entries.push_back({address.toEncoded().toStdString(), kNormalCacheEntry});
  }
  return entries;
}

bool QtUrlCache::DeleteEntry(const std::string& sourceUrl) {
  return cache_.remove(QUrl::fromEncoded(QByteArray::fromStdString(sourceUrl)));
}

}  // namespace platform::qt
