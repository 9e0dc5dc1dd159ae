#include "platform/sim/Document.h"

#include "platform/PlatformError.h"
#include "platform/sim/Browser.h"
#include "platform/sim/Element.h"
#include "platform/sim/Markup.h"
#include "text/Gbk.h"

namespace platform::sim {
namespace {

std::string_view RequireRootInner(const Page& page) {
  const auto inner = RootInnerMarkup(page.markup);
  if (!inner) throw platform::PlatformError("The document has no root element");
  return *inner;
}

}  // namespace

Document::Document(Browser& browser, std::shared_ptr<Page> page)
    : browser_(browser), page_(std::move(page)) {}

std::u16string Document::RootInnerHtml() {
  browser_.failures_.Check(BrowserOperation::InnerHtml, {});
  return text::GbkToUtf16(RequireRootInner(*page_));
}

std::u16string Document::RootOuterHtml() {
  browser_.failures_.Check(BrowserOperation::OuterHtml, {});
  RequireRootInner(*page_);
  return browser_.Utf16MarkupOf(page_);
}

std::unique_ptr<platform::Element> Document::ElementByTagName(const std::u16string& tag,
                                                              std::int32_t index) {
  const std::string upperTag = UpperAscii(text::Utf16ToGbk(tag));
  const std::string sought = IndexedKey(upperTag, index);
  browser_.failures_.Check(BrowserOperation::ElementByTagName, {upperTag, sought});
  return ElementAt(index < 0 ? std::nullopt : browser_.IndexOf(page_).ByTag(upperTag, index),
                   sought);
}

std::unique_ptr<platform::Element> Document::ElementById(const std::u16string& id) {
  const std::string text = text::Utf16ToGbk(id);
  browser_.failures_.Check(BrowserOperation::ElementById, {text});
  return ElementAt(browser_.IndexOf(page_).ById(text), "id " + text);
}

std::unique_ptr<platform::Element> Document::AllItem(const std::u16string& name,
                                                     std::int32_t index) {
  const std::string text = text::Utf16ToGbk(name);
  const std::string sought = IndexedKey(text, index);
  browser_.failures_.Check(BrowserOperation::AllItem, {text, sought});
  return ElementAt(index < 0 ? std::nullopt : browser_.IndexOf(page_).ByIdOrName(text, index),
                   sought);
}

void Document::ExecScript(const std::u16string& code, const std::u16string& language) {
  const std::string text = text::Utf16ToGbk(code);
  browser_.failures_.Check(BrowserOperation::ExecScript, {text});
  if (!EqualsIgnoringCase(text::Utf16ToGbk(language), "JavaScript")) {
    throw platform::PlatformError("Unknown script language " + text::Utf16ToGbk(language));
  }
  browser_.RunScript(*page_, text);
}

std::string Document::SaveSource() {
  browser_.failures_.Check(BrowserOperation::SaveSource, {});
  return page_->source.value_or(page_->markup);
}

std::unique_ptr<platform::Element> Document::ElementAt(std::optional<std::size_t> position,
                                                       const std::string& sought) {
  if (!position) throw platform::PlatformError("No element " + sought);
  return std::make_unique<Element>(browser_, page_, *position);
}

}  // namespace platform::sim
