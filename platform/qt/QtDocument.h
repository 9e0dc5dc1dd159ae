#pragma once

#include <QPointer>
#include <QWebFrame>

#include "platform/Browser.h"

namespace platform::qt {

class BrowserNetwork;
class PageActions;

// The document of a browser's main frame, whichever the frame shows when an operation runs.
class QtDocument : public platform::Document {
 public:
  // network and actions must outlive the document.
  QtDocument(QWebFrame* frame, const BrowserNetwork& network, PageActions& actions);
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
  QWebFrame& Frame() const;

  QPointer<QWebFrame> frame_;
  const BrowserNetwork& network_;
  PageActions& actions_;
};

}  // namespace platform::qt
