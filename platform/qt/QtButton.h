#pragma once

#include <QPushButton>
#include <functional>

#include "platform/qt/WidgetControl.h"

namespace platform::qt {

class EventGate;

class QtButton : public WidgetControl<platform::Button, QPushButton> {
 public:
  // Its clicks reach the program through gate, which must outlive it.
  QtButton(QPushButton* button, EventGate& gate);
  void SetOnClick(std::function<void()> handler, platform::Delivery delivery) override {
    onClick_ = std::move(handler);
    delivery_ = delivery;
  }

 private:
  std::function<void()> onClick_;
  platform::Delivery delivery_ = platform::Delivery::InTurn;
};

}  // namespace platform::qt
