#pragma once

#include <QWebElement>

#include "platform/Browser.h"

namespace platform::qt {

class QtElement : public platform::Element {
 public:
  explicit QtElement(QWebElement element) : element_(std::move(element)) {}
  void SetAttribute(const std::u16string& name, const std::u16string& value,
                    std::int32_t flags) override;
  void SetChecked(bool checked) override;
  void SetValue(const std::u16string& value) override;
  void Click() override;

 private:
  QWebElement element_;
};

}  // namespace platform::qt
