/*
 * Scales design pixels from 96 dots per inch to the screen's setting, one number at a time, for
 * control rectangles and window positions alike.
 */
#include "platform/qt/LayoutScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdint>

namespace platform::qt {
namespace {

constexpr std::int64_t kDesignDotsPerInch = 96;

}  // namespace

LayoutScale LayoutScale::OfScreen() {
  return LayoutScale(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
}

int LayoutScale::Scaled(int designPixels) const {
  // Widened to 64 bits so that a large coordinate times the setting cannot overflow int. At 120
  // dots per inch, 13 gives 1560, plus 48 is 1608, which divides to 16.
  const std::int64_t product = std::int64_t{designPixels} * dotsPerInch_;
  // Division truncates toward zero: adding half with the product's sign rounds half away.
  const std::int64_t half = product < 0 ? -kDesignDotsPerInch / 2 : kDesignDotsPerInch / 2;
  return static_cast<int>((product + half) / kDesignDotsPerInch);
}

QRect LayoutScale::Geometry(const ControlDesign& design) const {
  return QRect(Scaled(design.left), Scaled(design.top), Scaled(design.width),
               Scaled(design.height));
}

WindowDesign LayoutScale::Scaled(WindowDesign design) const {
  design.left = Scaled(design.left);
  design.top = Scaled(design.top);
  design.clientWidth = Scaled(design.clientWidth);
  design.clientHeight = Scaled(design.clientHeight);
  return design;
}

}  // namespace platform::qt
