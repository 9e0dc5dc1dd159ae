#include "platform/sim/PageIndex.h"

#include "platform/sim/Markup.h"
#include "platform/sim/Page.h"

namespace platform::sim {
namespace {

std::optional<std::size_t> At(const std::vector<std::size_t>* positions, std::size_t index) {
  if (!positions || index >= positions->size()) return std::nullopt;
  return (*positions)[index];
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

PageIndex::PageIndex(const std::vector<PageElement>& elements) {
  tagOrdinal_.reserve(elements.size());
  for (std::size_t position = 0; position < elements.size(); ++position) {
    const PageElement& element = elements[position];
    std::vector<std::size_t>& sameTag = byTag_[UpperAscii(element.tag)];
    tagOrdinal_.push_back(sameTag.size());
    sameTag.push_back(position);
    if (!element.id.empty()) {
      byId_.try_emplace(element.id, position);
      byIdOrName_[element.id].push_back(position);
    }
    if (!element.name.empty() && element.name != element.id) {
      byIdOrName_[element.name].push_back(position);
    }
  }
}

std::optional<std::size_t> PageIndex::ByTag(const std::string& upperTag, std::size_t index) const {
  return At(Find(byTag_, upperTag), index);
}

std::optional<std::size_t> PageIndex::ById(const std::string& id) const {
  const std::size_t* position = Find(byId_, id);
  return position ? std::optional(*position) : std::nullopt;
}

std::optional<std::size_t> PageIndex::ByIdOrName(const std::string& name, std::size_t index) const {
  return At(Find(byIdOrName_, name), index);
}

}  // namespace platform::sim
