/*
 * Checks every Vary header of the stored answer, field by field.
 */
#include "platform/qt/VaryRule.h"

namespace platform::qt {

VaryReuse ReuseUnderVary(const QNetworkCacheMetaData& metaData) {
  VaryReuse reuse = VaryReuse::AsStored;
  for (const auto& [name, value] : metaData.rawHeaders()) {
    if (name.compare("Vary", Qt::CaseInsensitive) != 0) continue;
    for (const QByteArray& field : value.split(',')) {
      const QByteArray header = field.trimmed();
      // A star ends the scan at once, so "Cookie, *" gives Never, while "Accept-Encoding, Cookie"
      // gives AfterRevalidate.
      if (header == "*") return VaryReuse::Never;
      if (!header.isEmpty() && header.compare("Accept-Encoding", Qt::CaseInsensitive) != 0) {
        reuse = VaryReuse::AfterRevalidate;
      }
    }
  }
  return reuse;
}

}  // namespace platform::qt
