#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/Browser.h"
#include "platform/sim/Page.h"

namespace platform::sim {

class Browser;

// An element of a simulated page: page->elements[position].
class Element : public platform::Element {
 public:
  Element(Browser& browser, std::shared_ptr<Page> page, std::size_t position);

  // Recorded; "checked" with "true" also ticks an input element.
  void SetAttribute(const std::u16string& name, const std::u16string& value,
                    std::int32_t flags) override;
  void SetChecked(bool checked) override;
  void SetValue(const std::u16string& value) override;
  // The site applies the click; the page goes on to the address it gives.
  void Click() override;

 private:
  PageElement& Target() const { return page_->elements[position_]; }
  // What a failure rule may name this element by: its id, its name, "TAG[n]".
  std::vector<std::string> Keys() const;

  Browser& browser_;
  std::shared_ptr<Page> page_;
  std::size_t position_;
};

}  // namespace platform::sim
