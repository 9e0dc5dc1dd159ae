#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::qt {

// What the disk cache holds, by the file of each entry (its path under the cache's data
// directory): the entry's address, size and age. In memory only; each call costs what it
// touches, not the number of entries.
class CacheIndex {
 public:
  struct Entry {
    std::string address;  // encoded, as the cache's metadata gives it
    std::int64_t bytes = 0;
    std::int64_t stored = 0;  // milliseconds since the epoch
  };

  // Holds the entry of file, in place of the one it held.
  void Put(const std::string& file, Entry entry);
  // Forgets the entry of file; false when there was none.
  bool Take(const std::string& file);
  bool Holds(const std::string& file) const { return entries_.contains(file); }
  std::size_t Count() const { return entries_.size(); }
  std::int64_t TotalBytes() const { return totalBytes_; }
  // The file of the entry stored first; none when the index is empty.
  std::optional<std::string> Oldest() const;
  // The addresses that hold text (none for an empty text). The first call for a text visits
  // every entry; from then on its matches are kept in step with each change.
  std::vector<std::string> AddressesContaining(const std::string& text);
  void ForEach(const std::function<void(const std::string& file, const Entry&)>& visit) const;

 private:
  struct Held {
    Entry entry;
    std::multimap<std::int64_t, std::string>::iterator age;
  };

  std::unordered_map<std::string, Held> entries_;
  std::multimap<std::int64_t, std::string> byAge_;
  std::unordered_map<std::string, std::unordered_set<std::string>> watched_;
  std::int64_t totalBytes_ = 0;
};

}  // namespace platform::qt
