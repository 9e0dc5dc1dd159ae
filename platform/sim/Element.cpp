#include "platform/sim/Element.h"

#include "platform/PlatformError.h"
#include "platform/sim/Browser.h"
#include "platform/sim/Markup.h"
#include "text/Gbk.h"

namespace platform::sim {

Element::Element(Browser& browser, std::shared_ptr<Page> page, std::size_t position)
    : browser_(browser), page_(std::move(page)), position_(position) {}

void Element::SetAttribute(const std::u16string& name, const std::u16string& value,
                           std::int32_t /*flags*/) {
  browser_.failures_.CheckWithKeysFrom(BrowserOperation::SetAttribute, [this] { return Keys(); });
  const std::string nameText = text::Utf16ToGbk(name);
  const std::string valueText = text::Utf16ToGbk(value);
  PageElement& target = Target();
  target.attributes[nameText] = valueText;
  if (target.isInput && EqualsIgnoringCase(nameText, "checked") && valueText == "true") {
    target.checked = true;
  }
}

void Element::SetChecked(bool checked) {
  browser_.failures_.CheckWithKeysFrom(BrowserOperation::SetChecked, [this] { return Keys(); });
  if (!Target().isInput) throw platform::PlatformError("The element has no checked property");
  Target().checked = checked;
}

void Element::SetValue(const std::u16string& value) {
  browser_.failures_.CheckWithKeysFrom(BrowserOperation::SetValue, [this] { return Keys(); });
  Target().value = text::Utf16ToGbk(value);
}

void Element::Click() {
  browser_.failures_.CheckWithKeysFrom(BrowserOperation::Click, [this] { return Keys(); });
  browser_.FollowPage(browser_.site_.Click(*page_, position_));
}

std::vector<std::string> Element::Keys() const {
  const PageElement& target = Target();
  const auto sameTagBefore =
      static_cast<std::int64_t>(browser_.IndexOf(page_).TagOrdinal(position_));
  std::vector<std::string> keys{IndexedKey(UpperAscii(target.tag), sameTagBefore)};
  if (!target.id.empty()) keys.push_back(target.id);
  if (!target.name.empty()) keys.push_back(target.name);
  return keys;
}

}  // namespace platform::sim
