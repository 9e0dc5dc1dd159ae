#pragma once

#include <QString>
#include <string_view>

// Which elements the legacy style writes in a way of their own; names in capitals.
namespace platform::qt {

// Written without content or end tag.
inline constexpr std::u16string_view kLegacyVoidElements[] = {
    u"AREA", u"BASE",  u"BASEFONT", u"BGSOUND", u"BR",   u"COL",   u"EMBED",  u"FRAME", u"HR",
    u"IMG",  u"INPUT", u"KEYGEN",   u"LINK",    u"META", u"PARAM", u"SOURCE", u"TRACK", u"WBR"};
// Their texts are written without entities, as the parser reads them.
inline constexpr std::u16string_view kLegacyRawTextElements[] = {
    u"SCRIPT", u"STYLE", u"XMP", u"IFRAME", u"NOEMBED", u"NOFRAMES", u"PLAINTEXT", u"NOSCRIPT"};

bool IsLegacyVoid(const QString& tag);
bool HasLegacyRawText(const QString& tag);

}  // namespace platform::qt
