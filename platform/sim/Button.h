#pragma once

#include <functional>

#include "platform/Controls.h"
#include "platform/sim/ControlBase.h"

namespace platform::sim {

class Button : public ControlBase<platform::Button> {
 public:
  using ControlBase::ControlBase;
  // The simulation's calls never wait inside, so every delivery is at once.
  void SetOnClick(std::function<void()> handler, platform::Delivery /*delivery*/) override {
    onClick_ = std::move(handler);
  }
  // The user's click: a disabled button does not react. Tells whether the handler ran.
  bool Click();

 private:
  std::function<void()> onClick_;
};

}  // namespace platform::sim
