#include "platform/qt/CacheIndex.h"

#include "text/Text.h"

namespace platform::qt {

void CacheIndex::Put(const std::string& file, Entry entry) {
  Take(file);
  for (auto& [text, matches] : watched_) {
    if (text::Contains(entry.address, text)) matches.insert(entry.address);
  }
  totalBytes_ += entry.bytes;
  const auto age = byAge_.emplace(entry.stored, file);
  entries_.emplace(file, Held{std::move(entry), age});
}

bool CacheIndex::Take(const std::string& file) {
  const auto found = entries_.find(file);
  if (found == entries_.end()) return false;
  const Entry& entry = found->second.entry;
  for (auto& [text, matches] : watched_) matches.erase(entry.address);
  totalBytes_ -= entry.bytes;
  byAge_.erase(found->second.age);
  entries_.erase(found);
  return true;
}

std::optional<std::string> CacheIndex::Oldest() const {
  if (byAge_.empty()) return std::nullopt;
  return byAge_.begin()->second;
}

std::vector<std::string> CacheIndex::AddressesContaining(const std::string& text) {
  if (text.empty()) return {};
  auto [watch, added] = watched_.try_emplace(text);
  if (added) {
    for (const auto& [file, held] : entries_) {
      if (text::Contains(held.entry.address, text)) watch->second.insert(held.entry.address);
    }
  }
  return {watch->second.begin(), watch->second.end()};
}

void CacheIndex::ForEach(
    const std::function<void(const std::string& file, const Entry&)>& visit) const {
  for (const auto& [file, held] : entries_) visit(file, held.entry);
}

}  // namespace platform::qt
