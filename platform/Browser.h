#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The browser control and its document object model. Addresses, scripts, names and mark-up
// cross this boundary as UTF-16; the saved source is the bytes as the document holds them.
// Every operation raises PlatformError when the engine refuses it, a member is missing or
// it is called on nothing (a lookup that finds no element raises too).
namespace platform {

// Identity of a window or frame of the browser; equal for the same object.
using FrameId = std::uintptr_t;

class Element {
 public:
  virtual ~Element() = default;
  virtual void SetAttribute(const std::u16string& name, const std::u16string& value,
                            std::int32_t flags) = 0;
  // The checked property of an input element; raises on any other element.
  virtual void SetChecked(bool checked) = 0;
  virtual void SetValue(const std::u16string& value) = 0;
  virtual void Click() = 0;
};

class Document {
 public:
  virtual ~Document() = default;
  // documentElement.innerHTML and documentElement.outerHTML.
  virtual std::u16string RootInnerHtml() = 0;
  virtual std::u16string RootOuterHtml() = 0;
  // getElementsByTagName(tag).item(index): element index of that tag, from 0, document order.
  virtual std::unique_ptr<Element> ElementByTagName(const std::u16string& tag,
                                                    std::int32_t index) = 0;
  virtual std::unique_ptr<Element> ElementById(const std::u16string& id) = 0;
  // all.item(name, index): element index among those whose name or id is name.
  virtual std::unique_ptr<Element> AllItem(const std::u16string& name, std::int32_t index) = 0;
  // parentWindow.execScript(code, language).
  virtual void ExecScript(const std::u16string& code, const std::u16string& language) = 0;
  // The document's source as saved by the engine, byte for byte.
  virtual std::string SaveSource() = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Returns at once; a "javascript:" address runs its script in the page shown.
  virtual void Navigate(const std::u16string& address) = 0;
  virtual void Stop() = 0;
  // The top-level object: DocumentComplete names it only for the top-level document.
  virtual FrameId Application() const = 0;
  // 4 when the document is complete.
  virtual std::int32_t ReadyState() const = 0;
  // The current document, or nothing.
  virtual std::shared_ptr<Document> CurrentDocument() = 0;
  virtual void SetOnDocumentComplete(
      std::function<void(FrameId frame, const std::u16string& url)> handler) = 0;
  virtual void SetOnDownloadComplete(std::function<void()> handler) = 0;
};

constexpr std::int32_t kReadyStateComplete = 4;

}  // namespace platform
