#include "platform/sim/FixedSite.h"

#include "sellercentre/SiteError.h"

namespace platform::sim {
namespace {

constexpr const char* kErrorPageMarkup =
    "<HTML><HEAD></HEAD><BODY>The page cannot be displayed</BODY></HTML>";

// Gives the value of key in the table, or nothing.
template <class Table>
auto Lookup(const Table& table, const typename Table::key_type& key)
    -> std::optional<typename Table::mapped_type> {
  const auto entry = table.find(key);
  if (entry == table.end()) return std::nullopt;
  return entry->second;
}

}  // namespace

void FixedSite::SetClickResult(std::size_t index, std::string address) {
  clickResults_[index] = std::move(address);
}

void FixedSite::SetScriptResult(const std::string& code, std::optional<std::string> address) {
  scriptResults_[code] = std::move(address);
}

Page FixedSite::Load(const std::string& address) {
  loads_.push_back(address);
  std::optional<Page> page = Lookup(pages_, address);
  if (!page) {
    page.emplace();
    page->markup = kErrorPageMarkup;
  }
  page->address = address;
  return *std::move(page);
}

std::optional<std::string> FixedSite::Click(Page& page, std::size_t index) {
  clicks_.push_back({page.address, index});
  return Lookup(clickResults_, index);
}

std::optional<std::string> FixedSite::RunScript(Page& page, const std::string& code) {
  scripts_.push_back({page.address, code});
  auto result = Lookup(scriptResults_, code);
  if (!result) throw sellercentre::SiteError("Script error: " + code);
  return *std::move(result);
}

}  // namespace platform::sim
