#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::qt {

// What the disk cache holds, by the file of each entry (its path under the cache's data
// directory): the entry's address and size, and the order of their ages. In memory only; each call
// costs what it touches, not the number of entries. The entries are kept in the order they were
// put, which is the order they were stored in: each is put when it is stored, or read back in that
// order.
class CacheIndex {
 public:
  CacheIndex() = default;
  CacheIndex(CacheIndex&&) = default;
  CacheIndex& operator=(CacheIndex&&) = default;

  struct Entry {
    std::string address;  // encoded, as the cache's metadata gives it
    std::int64_t bytes = 0;
    bool operator==(const Entry&) const = default;
  };

  // Room for count entries, made before they come.
  void Reserve(std::size_t count) { entries_.reserve(count); }
  // Holds the entry of file, in place of the one it held.
  void Put(const std::string& file, Entry entry);
  // Forgets the entry of file; false when there was none.
  bool Take(const std::string& file);
  bool Holds(const std::string& file) const { return entries_.contains(file); }
  std::size_t Count() const { return entries_.size(); }
  // A digest of the set of files held, which does not depend on their order: the sum of
  // FileDigest over them.
  std::size_t FilesDigest() const { return filesDigest_; }
  static std::size_t FileDigest(const std::string& file) { return std::hash<std::string>{}(file); }
  std::int64_t TotalBytes() const { return totalBytes_; }
  // The file of the entry put first; none when the index is empty.
  std::optional<std::string> Oldest() const;
  // The addresses that hold text (none for an empty text). The first call for a text visits
  // every entry; from then on its matches are kept in step with each change.
  std::vector<std::string> AddressesContaining(const std::string& text);
  // Visits the entries from the one put first on.
  void ForEach(const std::function<void(const std::string& file, const Entry&)>& visit) const;

 private:
  // An entry in the order of age: a list through the entries themselves, which stay in place.
  struct Held {
    Entry entry;
    const std::string* file = nullptr;
    Held* older = nullptr;
    Held* newer = nullptr;
  };

  // Takes held's entry out of everything but entries_.
  void Forget(Held& held);

  std::unordered_map<std::string, Held> entries_;
  Held* oldest_ = nullptr;
  Held* newest_ = nullptr;
  std::unordered_map<std::string, std::unordered_set<std::string>> watched_;
  std::int64_t totalBytes_ = 0;
  std::size_t filesDigest_ = 0;
};

}  // namespace platform::qt
