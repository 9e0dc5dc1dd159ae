/*
 * Simulates the URL cache as a vector in insertion order, searched linearly by source address. Add
 * keeps each address unique. DeleteEntry logs every request before deciding. Enumeration stops at
 * an optional limit to imitate a walk that fails part way.
 */
#include "platform/sim/UrlCache.h"

#include <algorithm>
#include <iterator>

#include "text/Text.h"

namespace platform::sim {
namespace {

template <class Entries>
auto FindEntry(Entries& entries, const std::string& sourceUrl) {
  return std::find_if(entries.begin(), entries.end(), [&](const platform::CacheEntry& entry) {
    return entry.sourceUrl == sourceUrl;
  });
}

}  // namespace

std::vector<platform::CacheEntry> UrlCache::ContentEntriesContaining(const std::string& text) {
  // With no limit the count is the whole size. With FailEnumerationAfter(2) and five entries, only
  // the first two are tested, so matches further on are never returned.
  const std::size_t count = std::min(entries_.size(), enumerationLimit_.value_or(entries_.size()));
  std::vector<platform::CacheEntry> found;
  std::copy_if(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(count),
               std::back_inserter(found), [&](const platform::CacheEntry& entry) {
                 return text::Contains(entry.sourceUrl, text);
               });
  return found;
}

bool UrlCache::DeleteEntry(const std::string& sourceUrl) {
  // Logged first, so refused and missing deletions still appear in Deletions().
  deletions_.push_back(sourceUrl);
  const auto entry = FindEntry(entries_, sourceUrl);
  // A refused address reports failure and keeps its place in the order.
  if (entry == entries_.end() || undeletable_.contains(sourceUrl)) return false;
  entries_.erase(entry);
  return true;
}

void UrlCache::Add(const std::string& sourceUrl, std::uint32_t entryType) {
  const auto entry = FindEntry(entries_, sourceUrl);
  if (entry == entries_.end()) {
    entries_.push_back({sourceUrl, entryType});
  } else {
    entry->entryType = entryType;
  }
}

bool UrlCache::Holds(const std::string& sourceUrl) const {
  return FindEntry(entries_, sourceUrl) != entries_.end();
}

}  // namespace platform::sim
