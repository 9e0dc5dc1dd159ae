#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sim {

// The key "NAME[n]": the n-th (from 0) of what goes by that name.
std::string IndexedKey(std::string_view name, std::int64_t index);

// The browser and document operations a test can make fail.
enum class BrowserOperation {
  Navigate,
  Stop,
  InnerHtml,
  OuterHtml,
  ElementByTagName,
  ElementById,
  AllItem,
  SetAttribute,
  SetChecked,
  SetValue,
  Click,
  ExecScript,
  SaveSource,
};

// Which calls fail on demand. A rule without an argument covers every call of the
// operation; one with an argument covers the calls that concern it: the address of a
// navigation, the code of a script, the tag, id or name looked up, and for an element
// operation the element's id, its name or "TAG[n]" (n-th element of its tag, from 0).
class FailurePlan {
 public:
  void Fail(BrowserOperation operation, std::optional<std::string> argument = std::nullopt);
  void Clear() { rules_.clear(); }
  // Raises platform::PlatformError when a rule covers a call concerning any of keys.
  void Check(BrowserOperation operation, const std::vector<std::string>& keys) const;
  // As Check, with the keys made only when a rule covers the operation.
  void CheckWithKeysFrom(BrowserOperation operation,
                         const std::function<std::vector<std::string>()>& keysOf) const;

 private:
  std::multimap<BrowserOperation, std::optional<std::string>> rules_;
};

}  // namespace platform::sim
