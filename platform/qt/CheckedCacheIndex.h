#pragma once

#include <QString>

#include "platform/qt/CacheIndex.h"
#include "platform/qt/CacheJournal.h"

namespace platform::qt {

// The index of the cache whose entry files lie under dataDirectory, as journal records it,
// checked against the files there: the journal is not trusted after a crash. A file that it
// does not hold is read; an entry whose file is gone is dropped. The journal is written anew
// when it differed or has grown well past the index.
CacheIndex CheckedCacheIndex(const QString& dataDirectory, CacheJournal& journal);

}  // namespace platform::qt
