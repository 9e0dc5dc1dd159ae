#pragma once

#include <optional>
#include <string>

#include "platform/qt/EngineMarkup.h"

class QWebFrame;

// The frame's documentElement in the legacy style of LegacyMarkup.h: the engine's own
// serialisation rewritten, or, for the mark-up that cannot be read back from it exactly, the
// nodes read one by one. Raises PlatformError when the document has no root element.
namespace platform::qt {

std::u16string RootOuterMarkup(QWebFrame& frame);
std::u16string RootInnerMarkup(QWebFrame& frame);

// The engine's serialisation rewritten; nothing when the nodes must be read instead.
std::optional<LegacyRootMarkup> RootMarkupFromEngine(QWebFrame& frame);

}  // namespace platform::qt
