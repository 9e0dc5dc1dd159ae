#include "platform/sim/Edit.h"

namespace platform::sim {

Edit::Edit(platform::ControlDesign design)
    : ControlBase(std::move(design)), text_(Design().caption) {}

}  // namespace platform::sim
