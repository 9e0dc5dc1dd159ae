#include "showcase/Unit1.h"

namespace showcase {

void TForm1::PurgeCacheEntries(const std::string& text) {
  // Every matching entry goes, not just the first; a deletion that fails is no concern here.
  for (const platform::CacheEntry& entry : services_.urlCache.ContentEntriesContaining(text)) {
    if ((entry.entryType & platform::kNormalCacheEntry) != 0) {
      services_.urlCache.DeleteEntry(entry.sourceUrl);
    }
  }
}

}  // namespace showcase
