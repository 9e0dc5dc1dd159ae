#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/Page.h"

namespace platform::sim {

// A site whose pages and answers a test sets. An address without a page gives an error
// page; a script not in the table raises.
class FixedSite : public Site {
 public:
  struct ClickCall {
    std::string address;
    std::size_t index = 0;
    bool operator==(const ClickCall&) const = default;
  };
  struct ScriptCall {
    std::string address;
    std::string code;
    bool operator==(const ScriptCall&) const = default;
  };

  // Pages are served with their address set to the one asked for.
  void SetPage(const std::string& address, Page page) { pages_[address] = std::move(page); }
  // A click on element index of any page leads to address.
  void SetClickResult(std::size_t index, std::string address);
  // The script runs, leading to address when one is given.
  void SetScriptResult(const std::string& code, std::optional<std::string> address);

  Page Load(const std::string& address) override;
  std::optional<std::string> Click(Page& page, std::size_t index) override;
  std::optional<std::string> RunScript(Page& page, const std::string& code) override;

  const std::vector<std::string>& LoadCalls() const { return loads_; }
  const std::vector<ClickCall>& ClickCalls() const { return clicks_; }
  const std::vector<ScriptCall>& ScriptCalls() const { return scripts_; }

 private:
  std::map<std::string, Page> pages_;
  std::map<std::size_t, std::string> clickResults_;
  std::map<std::string, std::optional<std::string>> scriptResults_;
  std::vector<std::string> loads_;
  std::vector<ClickCall> clicks_;
  std::vector<ScriptCall> scripts_;
};

}  // namespace platform::sim
