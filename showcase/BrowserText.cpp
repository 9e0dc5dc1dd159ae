/*
 * Wraps browser calls so that callers pass and receive GBK text. Text going in is converted to
 * UTF-16 and text coming out back to GBK, and every document call goes through RequireDocument
 * first.
 */
#include "showcase/BrowserText.h"

#include "platform/PlatformError.h"
#include "text/Gbk.h"

namespace showcase {

using text::GbkToUtf16;
using text::Utf16ToGbk;

std::shared_ptr<platform::Document> RequireDocument(platform::Browser& browser) {
  auto document = browser.CurrentDocument();
  // Throws instead of returning null, so the wrappers below dereference the result directly.
  if (!document) throw platform::PlatformError("The browser holds no document");
  return document;
}

void Navigate(platform::Browser& browser, const std::string& address) {
  browser.Navigate(GbkToUtf16(address));
}

std::string RootInnerHtml(platform::Browser& browser) {
  return Utf16ToGbk(RequireDocument(browser)->RootInnerHtml());
}

std::string RootOuterHtml(platform::Browser& browser) {
  return Utf16ToGbk(RequireDocument(browser)->RootOuterHtml());
}

void ExecJavaScript(platform::Browser& browser, const std::string& code) {
  RequireDocument(browser)->ExecScript(GbkToUtf16(code), u"JavaScript");
}

}  // namespace showcase
