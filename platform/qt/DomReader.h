#pragma once

#include "platform/qt/LegacyMarkup.h"

class QWebFrame;

namespace platform::qt {

// The frame's documentElement with its elements, texts and comments; raises PlatformError when
// the document has none.
MarkupNode ReadRootElement(QWebFrame& frame);

}  // namespace platform::qt
