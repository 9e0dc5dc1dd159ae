#pragma once

#include <QHash>
#include <QNetworkDiskCache>
#include <QUrl>
#include <string>
#include <unordered_set>

namespace platform::qt {

// The browsers' disk cache, which also keeps the addresses of its entries in memory: read from
// the disk once, when it opens, and kept in step through the cache's own calls, so that listing
// them costs no reading of the disk however many entries it holds.
class DiskUrlCache : public QNetworkDiskCache {
  Q_OBJECT
 public:
  explicit DiskUrlCache(const QString& directory, QObject* parent = nullptr);

  // The encoded source addresses of the stored entries.
  const std::unordered_set<std::string>& Addresses() const { return addresses_; }

  QIODevice* prepare(const QNetworkCacheMetaData& metaData) override;
  void insert(QIODevice* device) override;
  bool remove(const QUrl& url) override;
  void clear() override;

 protected:
  // Over its maximum size the cache deletes its oldest files without a call per entry.
  qint64 expire() override;

 private:
  // From the entries' files; a file that cannot be read is passed over.
  void ReadAddresses();

  std::unordered_set<std::string> addresses_;
  // Entries being written, by the device that takes their content.
  QHash<QIODevice*, QUrl> writing_;
  bool measuring_ = false;
};

}  // namespace platform::qt
