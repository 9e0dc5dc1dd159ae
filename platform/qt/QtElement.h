/*
 * Holds one page element and the browser's page actions. The setters script the element directly,
 * while Click runs under the actions so it waits for any navigation it starts.
 */
#pragma once

#include <QWebElement>

#include "platform/Browser.h"

namespace platform::qt {

class PageActions;

class QtElement : public platform::Element {
 public:
  // actions must outlive the element.
  QtElement(QWebElement element, PageActions& actions)
      : element_(std::move(element)), actions_(actions) {}
  void SetAttribute(const std::u16string& name, const std::u16string& value,
                    std::int32_t flags) override;
  void SetChecked(bool checked) override;
  void SetValue(const std::u16string& value) override;
  void Click() override;

 private:
  QWebElement element_;
  PageActions& actions_;
};

}  // namespace platform::qt
