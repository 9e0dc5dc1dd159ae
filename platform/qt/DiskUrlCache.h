#pragma once

#include <QHash>
#include <QNetworkDiskCache>
#include <QPointer>
#include <QUrl>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/CacheIndex.h"
#include "platform/qt/CacheJournal.h"

namespace platform::qt {

// The browsers' disk cache, with an index of its entries (address, size, order of age) in memory
// and in a file beside it. The index is read and checked against the directory when it is first
// needed (the first entry stored or removed, the first listing), not while the program starts,
// and is kept in step through the cache's own calls from then on: listing entries by address and
// the cache's expiry cost what they touch, not the number of entries.
class DiskUrlCache : public QNetworkDiskCache {
  Q_OBJECT
 public:
  explicit DiskUrlCache(const QString& directory, QObject* parent = nullptr);

  // The encoded source addresses of the stored entries that hold text (none for an empty text).
  std::vector<std::string> AddressesContaining(const std::string& text);

  // A stored answer that varies with a request header other than the encoding is handed out
  // as expired, so that the site confirms it for each request.
  QNetworkCacheMetaData metaData(const QUrl& url) override;
  // An answer that varies with everything (Vary: *) is not kept.
  QIODevice* prepare(const QNetworkCacheMetaData& metaData) override;
  void insert(QIODevice* device) override;
  bool remove(const QUrl& url) override;

 protected:
  // Deletes the oldest entries by the index, without visiting the others.
  qint64 expire() override;

 private:
  // The index, read when first asked for; before any change to the directory.
  CacheIndex& Index();
  // The entry file of url, under the data directory, as the cache names it.
  static std::string FileOf(const QUrl& url);
  // Brings the index in step with what the disk holds for url now; written tells that the
  // cache has just stored it anew.
  void Reindex(const QUrl& url, bool written);
  // Writes the journal anew once it has grown well past the index.
  void KeepJournalCompact();

  QString dataDirectory_;
  std::optional<CacheIndex> index_;
  CacheJournal journal_;
  // Entries being written, by the device that takes their content; a device that a removal
  // cancelled is deleted with its write.
  struct Write {
    QPointer<QIODevice> device;
    QUrl url;
  };
  QHash<QIODevice*, Write> writing_;
};

}  // namespace platform::qt
