#pragma once

#include <string>

#include "platform/Controls.h"
#include "platform/sim/ControlBase.h"

namespace platform::sim {

// A one-line edit box holding its design text at first.
class Edit : public ControlBase<platform::Edit> {
 public:
  explicit Edit(platform::ControlDesign design);
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace platform::sim
