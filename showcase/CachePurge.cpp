#include "showcase/Unit1.h"
#include "text/Text.h"

namespace showcase {

using text::Contains;

void TForm1::PurgeCacheEntries(const std::string& text) {
  // Every matching entry goes, not just the first; a deletion that fails is no concern here.
  for (const platform::CacheEntry& entry : services_.urlCache.ContentEntries()) {
    if ((entry.entryType & platform::kNormalCacheEntry) != 0 && Contains(entry.sourceUrl, text)) {
      services_.urlCache.DeleteEntry(entry.sourceUrl);
    }
  }
}

}  // namespace showcase
