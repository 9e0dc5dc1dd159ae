#pragma once

#include <QString>

// Which elements the legacy style writes in a way of their own; names in capitals.
namespace platform::qt {

// Written without content or end tag.
bool IsLegacyVoid(const QString& tag);
// Their texts are written without entities, as the parser reads them.
bool HasLegacyRawText(const QString& tag);

}  // namespace platform::qt
