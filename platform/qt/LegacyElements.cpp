#include "platform/qt/LegacyElements.h"

#include <QSet>

namespace platform::qt {

bool IsLegacyVoid(const QString& tag) {
  static const QSet<QString> names{"AREA",  "BASE",  "BASEFONT", "BGSOUND", "BR",    "COL",
                                   "EMBED", "FRAME", "HR",       "IMG",     "INPUT", "KEYGEN",
                                   "LINK",  "META",  "PARAM",    "SOURCE",  "TRACK", "WBR"};
  return names.contains(tag);
}

bool HasLegacyRawText(const QString& tag) {
  static const QSet<QString> names{"SCRIPT",  "STYLE",    "XMP",       "IFRAME",
                                   "NOEMBED", "NOFRAMES", "PLAINTEXT", "NOSCRIPT"};
  return names.contains(tag);
}

}  // namespace platform::qt
