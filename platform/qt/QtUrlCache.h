#pragma once

#include "platform/UrlCache.h"

namespace platform::qt {

class DiskUrlCache;

class QtUrlCache : public platform::UrlCache {
 public:
  explicit QtUrlCache(DiskUrlCache& cache) : cache_(cache) {}
  // Every entry is a normal one: the disk cache keeps nothing but content.
  std::vector<CacheEntry> ContentEntriesContaining(const std::string& text) override;
  bool DeleteEntry(const std::string& sourceUrl) override;

 private:
  DiskUrlCache& cache_;
};

}  // namespace platform::qt
