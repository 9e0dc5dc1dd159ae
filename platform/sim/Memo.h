#pragma once

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/sim/ControlBase.h"

namespace platform::sim {

// A multi-line text box holding its design line at first.
class Memo : public ControlBase<platform::Memo> {
 public:
  explicit Memo(platform::ControlDesign design);
  void AddLine(const std::string& line) override { lines_.push_back(line); }
  void Clear() override { lines_.clear(); }
  std::vector<std::string> Lines() const override { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace platform::sim
