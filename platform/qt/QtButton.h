#pragma once

#include <QPushButton>
#include <functional>

#include "platform/qt/WidgetControl.h"

namespace platform::qt {

class QtButton : public WidgetControl<platform::Button, QPushButton> {
 public:
  explicit QtButton(QPushButton* button);
  void SetOnClick(std::function<void()> handler) override { onClick_ = std::move(handler); }

 private:
  std::function<void()> onClick_;
};

}  // namespace platform::qt
