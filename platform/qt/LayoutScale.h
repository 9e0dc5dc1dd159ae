#pragma once

#include <QRect>

#include "platform/Design.h"

namespace platform::qt {

// The design's pixels are for 96 dots per inch. On another setting every position and size
// grows with it, rounded half away from zero, so that the 8-point font, which follows the
// setting, still fits its labels and boxes.
class LayoutScale {
 public:
  explicit LayoutScale(int dotsPerInch) : dotsPerInch_(dotsPerInch) {}
  // The primary screen's logical setting, read once.
  static LayoutScale OfScreen();

  int Scaled(int designPixels) const;
  QRect Geometry(const ControlDesign& design) const;
  WindowDesign Scaled(WindowDesign design) const;

 private:
  int dotsPerInch_;
};

}  // namespace platform::qt
