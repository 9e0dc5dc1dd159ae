/*
 * Entries live in a hash map keyed by file and are linked through their Held records into a list
 * ordered by age, with running totals of bytes and of file hashes. Pointers into the map stay
 * valid because unordered_map never moves its elements on rehash. Each watched text keeps its set
 * of matching addresses up to date through Put and Forget.
 */
#include "platform/qt/CacheIndex.h"

#include "text/Text.h"

namespace platform::qt {

void CacheIndex::Put(const std::string& file, Entry entry) {
  // A file put again is first unlinked, then relinked below as newest, and its digest is not added
  // a second time.
  auto [found, added] = entries_.try_emplace(file);
  Held& held = found->second;
  if (added) {
    filesDigest_ += FileDigest(file);
  } else {
    Forget(held);
  }
  for (auto& [text, matches] : watched_) {
    if (text::Contains(entry.address, text)) matches.insert(entry.address);
  }
  totalBytes_ += entry.bytes;
  held.entry = std::move(entry);
  held.file = &found->first;
  held.older = newest_;
  held.newer = nullptr;
  (newest_ ? newest_->newer : oldest_) = &held;
  newest_ = &held;
}

bool CacheIndex::Take(const std::string& file) {
  const auto found = entries_.find(file);
  if (found == entries_.end()) return false;
  Forget(found->second);
  filesDigest_ -= FileDigest(file);
  entries_.erase(found);
  return true;
}

void CacheIndex::Forget(Held& held) {
  for (auto& [text, matches] : watched_) matches.erase(held.entry.address);
  totalBytes_ -= held.entry.bytes;
  (held.older ? held.older->newer : oldest_) = held.newer;
  (held.newer ? held.newer->older : newest_) = held.older;
}

std::optional<std::string> CacheIndex::Oldest() const {
  if (!oldest_) return std::nullopt;
  return *oldest_->file;
}

std::vector<std::string> CacheIndex::AddressesContaining(const std::string& text) {
  if (text.empty()) return {};
  auto [watch, added] = watched_.try_emplace(text);
  // Only a text's first call scans the entries; later calls return the set that Put and Forget
  // have kept current.
  if (added) {
    // In the order of age, which is mostly the order the entries lie in memory.
    for (const Held* held = oldest_; held; held = held->newer) {
      if (text::Contains(held->entry.address, text)) watch->second.insert(held->entry.address);
    }
  }
  return {watch->second.begin(), watch->second.end()};
}

void CacheIndex::ForEach(
    const std::function<void(const std::string& file, const Entry&)>& visit) const {
  for (const Held* held = oldest_; held; held = held->newer) visit(*held->file, held->entry);
}

}  // namespace platform::qt
