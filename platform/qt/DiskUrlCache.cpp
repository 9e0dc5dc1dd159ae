/*
 * Extends Qt's disk cache with an index of its entry files, read and checked through
 * CheckedCacheIndex on first need and mirrored in a journal file. prepare maps each write device
 * to its address in writing_, since insert receives only the device; insert and remove let the
 * base class change the directory, then Reindex compares that address's file on disk with the
 * index. insert, remove and expire call Index() before they change anything, so Reindex can always
 * dereference index_. Eviction walks the index from its oldest entry, and every change ends by
 * compacting an overgrown journal.
 */
#include "platform/qt/DiskUrlCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "platform/qt/CheckedCacheIndex.h"
#include "platform/qt/VaryRule.h"

namespace platform::qt {
namespace {

// Where the cache keeps its entry files, and its index file beside them.
const QString kDataFolder = QStringLiteral("data8/");
const QString kIndexFile = QStringLiteral("index.txt");

std::string Encoded(const QUrl& url) {
  return url.toEncoded().toStdString();
}

// The trailing slash lets kDataFolder, kIndexFile and entry file names be appended directly.
QString Folder(const QString& directory) {
  return QDir(directory).absolutePath() + '/';
}

}  // namespace

DiskUrlCache::DiskUrlCache(const QString& directory, QObject* parent)
    : QNetworkDiskCache(parent),
      dataDirectory_(Folder(directory) + kDataFolder),
      journal_(Folder(directory) + kIndexFile) {
  setCacheDirectory(directory);
}

std::vector<std::string> DiskUrlCache::AddressesContaining(const std::string& text) {
  return Index().AddressesContaining(text);
}

QNetworkCacheMetaData DiskUrlCache::metaData(const QUrl& url) {
  QNetworkCacheMetaData stored = QNetworkDiskCache::metaData(url);
  switch (ReuseUnderVary(stored)) {
    case VaryReuse::AsStored:
      return stored;
    case VaryReuse::AfterRevalidate:
      // An expiration at the epoch makes the entry stale at once, so it is confirmed before it is
      // reused.
      stored.setExpirationDate(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
      return stored;
    case VaryReuse::Never:
      break;
  }
  // Default metadata is invalid, which reads as no stored entry.
  return {};
}

QIODevice* DiskUrlCache::prepare(const QNetworkCacheMetaData& metaData) {
  // A null device tells the caller that nothing is stored.
  if (ReuseUnderVary(metaData) == VaryReuse::Never) return nullptr;
  QIODevice* device = QNetworkDiskCache::prepare(metaData);
  if (device) writing_.insert(device, {device, metaData.url()});
  return device;
}

void DiskUrlCache::insert(QIODevice* device) {
  // An unknown or already erased device gives a default Write, whose empty address is invalid and
  // skips Reindex.
  const QUrl url = writing_.take(device).url;
  // Reads the index before the base class moves the new file into place, which also makes index_
  // engaged for Reindex.
  Index();
  QNetworkDiskCache::insert(device);
  if (url.isValid()) Reindex(url, true);
}

bool DiskUrlCache::remove(const QUrl& url) {
  Index();
  // While the address is being written, the cache cancels one of its writes instead, and the
  // copy stored before stays.
  const bool removed = QNetworkDiskCache::remove(url);
  // Drops the writes whose device the base removal deleted; QPointer has gone null for them.
  for (auto write = writing_.begin(); write != writing_.end();) {
    write = write->device.isNull() ? writing_.erase(write) : std::next(write);
  }
  // If the file is still there, the index keeps its entry.
  Reindex(url, false);
  return removed;
}

qint64 DiskUrlCache::expire() {
  CacheIndex& index = Index();
  if (index.TotalBytes() < maximumCacheSize()) return index.TotalBytes();
  // For example, a 50,000,000-byte limit evicts down to below 45,000,000, which leaves room before
  // the next eviction.
  const qint64 goal = maximumCacheSize() * 9 / 10;
  while (index.Count() > 0 && index.TotalBytes() >= goal) {
    // The Count() > 0 condition keeps the index non-empty when Oldest() is read.
    const std::string oldest = *index.Oldest();
    QFile::remove(dataDirectory_ + QString::fromStdString(oldest));
    index.Take(oldest);
    journal_.RecordTake(oldest);
  }
  KeepJournalCompact();
  return index.TotalBytes();
}

CacheIndex& DiskUrlCache::Index() {
  // Only the first call reads and checks; later calls reuse the result.
  if (!index_) index_ = CheckedCacheIndex(dataDirectory_, journal_);
  return *index_;
}

std::string DiskUrlCache::FileOf(const QUrl& url) {
  // The cache's own naming: the address without password and fragment, hashed.
  QUrl named = url;
  named.setPassword(QString());
  named.setFragment(QString());
  const QByteArray hash =
      QCryptographicHash::hash(named.toEncoded(), QCryptographicHash::Sha1).left(8);
  qlonglong leading = 0;
  // The 8 hash bytes become one integer in host byte order.
  std::memcpy(&leading, hash.constData(), sizeof leading);
  const QByteArray id = QByteArray::number(leading, 36).left(8);
  // For example, an id ending in 'b' (98) gives 98 % 16 = 2, so "2/<id>.d".
  const uint folder = static_cast<uint>(id.at(id.size() - 1)) % 16;
  return (QByteArray::number(folder, 16) + '/' + id + ".d").toStdString();
}

void DiskUrlCache::Reindex(const QUrl& url, bool written) {
  const std::string file = FileOf(url);
  const QFileInfo info(dataDirectory_ + QString::fromStdString(file));
  // A file that is gone is journalled only if the index held it.
  if (!info.exists()) {
    if (index_->Take(file)) journal_.RecordTake(file);
  } else if (written || !index_->Holds(file)) {
    const CacheIndex::Entry entry{Encoded(url), info.size()};
    journal_.RecordPut(file, entry);
    index_->Put(file, entry);
  }
  KeepJournalCompact();
}

void DiskUrlCache::KeepJournalCompact() {
  if (journal_.Overgrown(index_->Count())) journal_.Rewrite(*index_);
}

}  // namespace platform::qt
