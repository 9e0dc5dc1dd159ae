#pragma once

#include <QString>
#include <string>

// The platform's GBK and UTF-16 texts as Qt strings and back.
namespace platform::qt {

QString FromGbk(const std::string& gbk);
std::string ToGbk(const QString& text);
QString FromUtf16(const std::u16string& text);
std::u16string ToUtf16(const QString& text);

}  // namespace platform::qt
