#pragma once

#include <QNetworkCacheMetaData>

namespace platform::qt {

// What a stored answer's Vary header allows. The browser sends the same Accept-Encoding with
// every request; any other header that Vary names (the cookie, above all) may differ from the
// one the answer was stored for.
enum class VaryReuse {
  AsStored,         // no Vary, or only Accept-Encoding
  AfterRevalidate,  // the site must confirm it for each request
  Never,            // Vary: *
};

VaryReuse ReuseUnderVary(const QNetworkCacheMetaData& metaData);

}  // namespace platform::qt
