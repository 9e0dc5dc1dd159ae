#include "platform/sim/Memo.h"

namespace platform::sim {

Memo::Memo(platform::ControlDesign design) : ControlBase(std::move(design)) {
  if (!Design().caption.empty()) lines_.push_back(Design().caption);
}

}  // namespace platform::sim
