#include "platform/sim/Memo.h"

namespace sim {

Memo::Memo(platform::ControlDesign design) : ControlBase(std::move(design)) {
  if (!Design().caption.empty()) lines_.push_back(Design().caption);
}

}  // namespace sim
