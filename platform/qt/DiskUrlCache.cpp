#include "platform/qt/DiskUrlCache.h"

#include <QDirIterator>

namespace platform::qt {

DiskUrlCache::DiskUrlCache(const QString& directory, QObject* parent) : QNetworkDiskCache(parent) {
  setCacheDirectory(directory);
}

QList<QUrl> DiskUrlCache::Addresses() const {
  QList<QUrl> addresses;
  QDirIterator files(cacheDirectory(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QNetworkCacheMetaData metaData = fileMetaData(files.next());
    if (metaData.isValid()) addresses.append(metaData.url());
  }
  return addresses;
}

}  // namespace platform::qt
