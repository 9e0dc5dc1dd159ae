#include "platform/qt/DiskUrlCache.h"

#include <QDirIterator>
#include <QScopedValueRollback>

namespace platform::qt {
namespace {

std::string Encoded(const QUrl& url) {
  return url.toEncoded().toStdString();
}

}  // namespace

DiskUrlCache::DiskUrlCache(const QString& directory, QObject* parent) : QNetworkDiskCache(parent) {
  setCacheDirectory(directory);
  {
    // Its first size is measured by an expiry, which may delete files: before they are read.
    const QScopedValueRollback<bool> measuring(measuring_, true);
    cacheSize();
  }
  ReadAddresses();
}

QIODevice* DiskUrlCache::prepare(const QNetworkCacheMetaData& metaData) {
  QIODevice* device = QNetworkDiskCache::prepare(metaData);
  if (device) writing_.insert(device, metaData.url());
  return device;
}

void DiskUrlCache::insert(QIODevice* device) {
  const QUrl url = writing_.take(device);
  QNetworkDiskCache::insert(device);
  if (url.isValid()) addresses_.insert(Encoded(url));
}

bool DiskUrlCache::remove(const QUrl& url) {
  bool wasWriting = false;
  for (auto entry = writing_.begin(); entry != writing_.end();) {
    wasWriting = wasWriting || entry.value() == url;
    entry = entry.value() == url ? writing_.erase(entry) : std::next(entry);
  }
  const bool removed = QNetworkDiskCache::remove(url);
  // A removal that cancels a write leaves the copy stored before it.
  if (!wasWriting || !metaData(url).isValid()) addresses_.erase(Encoded(url));
  return removed;
}

void DiskUrlCache::clear() {
  writing_.clear();
  addresses_.clear();
  QNetworkDiskCache::clear();
}

qint64 DiskUrlCache::expire() {
  // The size is known but for the first time, when it is measured by an expiry too.
  if (measuring_) return QNetworkDiskCache::expire();
  bool overMaximum = false;
  {
    const QScopedValueRollback<bool> measuring(measuring_, true);
    overMaximum = cacheSize() >= maximumCacheSize();
  }
  const qint64 size = QNetworkDiskCache::expire();
  if (overMaximum) ReadAddresses();
  return size;
}

void DiskUrlCache::ReadAddresses() {
  addresses_.clear();
  QDirIterator files(cacheDirectory(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QNetworkCacheMetaData metaData = fileMetaData(files.next());
    if (metaData.isValid()) addresses_.insert(Encoded(metaData.url()));
  }
}

}  // namespace platform::qt
