#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/Browser.h"
#include "platform/sim/Page.h"

namespace platform::sim {

class Browser;

// The document object model over one page of the simulated browser. It keeps working on
// its page after the browser has moved on.
class Document : public platform::Document {
 public:
  Document(Browser& browser, std::shared_ptr<Page> page);

  std::u16string RootInnerHtml() override;
  std::u16string RootOuterHtml() override;
  std::unique_ptr<platform::Element> ElementByTagName(const std::u16string& tag,
                                                      std::int32_t index) override;
  std::unique_ptr<platform::Element> ElementById(const std::u16string& id) override;
  std::unique_ptr<platform::Element> AllItem(const std::u16string& name,
                                             std::int32_t index) override;
  void ExecScript(const std::u16string& code, const std::u16string& language) override;
  std::string SaveSource() override;

 private:
  // The element at position; raises PlatformError naming what was sought when there is none.
  std::unique_ptr<platform::Element> ElementAt(std::optional<std::size_t> position,
                                               const std::string& sought);

  Browser& browser_;
  std::shared_ptr<Page> page_;
};

}  // namespace platform::sim
