#include "platform/sim/FailurePlan.h"

#include <algorithm>

#include "platform/PlatformError.h"

namespace platform::sim {
namespace {

const char* NameOf(BrowserOperation operation) {
  switch (operation) {
    case BrowserOperation::Navigate:
      return "Navigate";
    case BrowserOperation::Stop:
      return "Stop";
    case BrowserOperation::InnerHtml:
      return "innerHTML";
    case BrowserOperation::OuterHtml:
      return "outerHTML";
    case BrowserOperation::ElementByTagName:
      return "getElementsByTagName";
    case BrowserOperation::ElementById:
      return "getElementById";
    case BrowserOperation::AllItem:
      return "all.item";
    case BrowserOperation::SetAttribute:
      return "setAttribute";
    case BrowserOperation::SetChecked:
      return "checked";
    case BrowserOperation::SetValue:
      return "value";
    case BrowserOperation::Click:
      return "click";
    case BrowserOperation::ExecScript:
      return "execScript";
    case BrowserOperation::SaveSource:
      return "Save";
  }
  return "?";
}

}  // namespace

std::string IndexedKey(std::string_view name, std::int64_t index) {
  return std::string(name) + "[" + std::to_string(index) + "]";
}

void FailurePlan::Fail(BrowserOperation operation, std::optional<std::string> argument) {
  rules_.emplace(operation, std::move(argument));
}

void FailurePlan::Check(BrowserOperation operation, const std::vector<std::string>& keys) const {
  const auto [first, last] = rules_.equal_range(operation);
  for (auto rule = first; rule != last; ++rule) {
    const std::optional<std::string>& argument = rule->second;
    if (!argument) {
      throw platform::PlatformError(std::string("Simulated failure of ") + NameOf(operation));
    }
    if (std::find(keys.begin(), keys.end(), *argument) != keys.end()) {
      throw platform::PlatformError(std::string("Simulated failure of ") + NameOf(operation) +
                                    " on " + *argument);
    }
  }
}

void FailurePlan::CheckWithKeysFrom(BrowserOperation operation,
                                    const std::function<std::vector<std::string>()>& keysOf) const {
  if (rules_.contains(operation)) Check(operation, keysOf());
}

}  // namespace platform::sim
