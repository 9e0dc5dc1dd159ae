#include "platform/qt/CheckedCacheIndex.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QNetworkDiskCache>
#include <unordered_set>
#include <vector>

#include "platform/qt/CacheJournal.h"

namespace platform::qt {
namespace {

// A journal that has grown past this many records for each entry is written anew.
constexpr std::size_t kRecordsPerEntry = 2;
constexpr std::size_t kRecordsAlwaysKept = 256;

// The entry files' paths under dataDirectory, from the directory listing alone.
std::unordered_set<std::string> ListedFiles(const QString& dataDirectory) {
  std::unordered_set<std::string> files;
  QDirIterator listing(dataDirectory, {"*.d"}, QDir::Files, QDirIterator::Subdirectories);
  while (listing.hasNext()) {
    files.insert(listing.next().mid(dataDirectory.size()).toStdString());
  }
  return files;
}

}  // namespace

CacheIndex CheckedCacheIndex(const QString& dataDirectory, const QString& journalPath) {
  CacheIndex index;
  CacheJournal journal(journalPath);
  const std::size_t records = journal.ReadInto(index);
  const std::unordered_set<std::string> listed = ListedFiles(dataDirectory);

  std::vector<std::string> gone;
  index.ForEach([&](const std::string& file, const CacheIndex::Entry&) {
    if (!listed.contains(file)) gone.push_back(file);
  });
  for (const std::string& file : gone) index.Take(file);

  bool read = false;
  // A reader of its own: this runs beside the cache's thread, which must not share one.
  QNetworkDiskCache reader;
  for (const std::string& file : listed) {
    if (index.Holds(file)) continue;
    const QString path = dataDirectory + QString::fromStdString(file);
    const QNetworkCacheMetaData metaData = reader.fileMetaData(path);
    if (!metaData.isValid()) continue;
    const QFileInfo info(path);
    index.Put(file, {metaData.url().toEncoded().toStdString(), info.size(),
                     info.lastModified().toMSecsSinceEpoch()});
    read = true;
  }

  if (!gone.empty() || read || records > kRecordsPerEntry * index.Count() + kRecordsAlwaysKept) {
    journal.Rewrite(index);
  }
  return index;
}

}  // namespace platform::qt
