/*
 * Converts between QString and GBK by way of UTF-16, and copies UTF-16 code units to and from
 * QString one for one.
 */
#include "platform/qt/TextConversion.h"

#include "text/Gbk.h"

namespace platform::qt {

QString FromGbk(const std::string& gbk) {
  return FromUtf16(text::GbkToUtf16(gbk));
}

std::string ToGbk(const QString& text) {
  return text::Utf16ToGbk(ToUtf16(text));
}

QString FromUtf16(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<int>(text.size()));
}

std::u16string ToUtf16(const QString& text) {
  return text.toStdU16String();
}

}  // namespace platform::qt
