#pragma once

#include <QList>
#include <QNetworkDiskCache>
#include <QUrl>

namespace platform::qt {

// The browsers' disk cache, which can also list what it holds.
class DiskUrlCache : public QNetworkDiskCache {
  Q_OBJECT
 public:
  explicit DiskUrlCache(const QString& directory, QObject* parent = nullptr);
  // The source addresses of the stored entries; a file that cannot be read is passed over.
  QList<QUrl> Addresses() const;
};

}  // namespace platform::qt
