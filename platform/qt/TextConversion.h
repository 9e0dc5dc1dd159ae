#pragma once

#include <QString>
#include <string>
#include <string_view>

// The platform's GBK and UTF-16 texts as Qt strings and back.
namespace platform::qt {

QString FromGbk(const std::string& gbk);
std::string ToGbk(const QString& text);
// Unit for unit: a leading U+FEFF or U+FFFE is text, not a byte-order mark.
QString FromUtf16(std::u16string_view text);
std::u16string ToUtf16(const QString& text);

}  // namespace platform::qt
