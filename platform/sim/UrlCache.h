#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/UrlCache.h"

namespace platform::sim {

// The URL cache: one entry per source address, in the order first stored. Its enumeration visits
// the entries in that order, and fails where told to, whatever the text looked for.
class UrlCache : public platform::UrlCache {
 public:
  std::vector<platform::CacheEntry> ContentEntriesContaining(const std::string& text) override;
  bool DeleteEntry(const std::string& sourceUrl) override;

  // Stores the address, or gives its entry the type.
  void Add(const std::string& sourceUrl, std::uint32_t entryType = platform::kNormalCacheEntry);
  bool Holds(const std::string& sourceUrl) const;
  const std::vector<platform::CacheEntry>& Entries() const { return entries_; }
  // Every deletion asked for, in order, whether it deleted or not.
  const std::vector<std::string>& Deletions() const { return deletions_; }

  // The entry stays: as one in use.
  void RefuseDeletionOf(const std::string& sourceUrl) { undeletable_.insert(sourceUrl); }
  // The enumeration fails after reading count entries.
  void FailEnumerationAfter(std::size_t count) { enumerationLimit_ = count; }

 private:
  std::vector<platform::CacheEntry> entries_;
  std::vector<std::string> deletions_;
  std::set<std::string> undeletable_;
  std::optional<std::size_t> enumerationLimit_;
};

}  // namespace platform::sim
