#pragma once

#include <vector>

#include "platform/Design.h"

namespace showcase {

// The main window's design: the window, and its controls in declaration order (every parent
// comes before its children). Captions and design texts are GBK.
platform::WindowDesign MainWindowDesign();
const std::vector<platform::ControlDesign>& MainWindowControls();

}  // namespace showcase
