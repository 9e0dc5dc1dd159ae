#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sellercentre/Page.h"

namespace platform::sim {

// Positions of a page's elements by tag, by id and by name or id, and each element's number
// among those of its tag: what the document's look-ups and the failure plan's keys ask for,
// read in one pass over the elements instead of one pass a question.
class PageIndex {
 public:
  explicit PageIndex(const std::vector<sellercentre::PageElement>& elements);

  // Whether it was read from a list of that many elements.
  bool Covers(std::size_t elementCount) const { return tagOrdinal_.size() == elementCount; }

  // The position of element index (from 0) of that tag, in upper case.
  std::optional<std::size_t> ByTag(const std::string& upperTag, std::size_t index) const;
  // The first element whose id is id; an empty id names none.
  std::optional<std::size_t> ById(const std::string& id) const;
  // Element index of those whose name or id is name; an empty name names none.
  std::optional<std::size_t> ByIdOrName(const std::string& name, std::size_t index) const;
  // How many elements of its tag come before the one at position.
  std::size_t TagOrdinal(std::size_t position) const { return tagOrdinal_[position]; }

 private:
  std::unordered_map<std::string, std::vector<std::size_t>> byTag_;
  std::unordered_map<std::string, std::vector<std::size_t>> byIdOrName_;
  std::unordered_map<std::string, std::size_t> byId_;
  std::vector<std::size_t> tagOrdinal_;
};

}  // namespace platform::sim
