#include "platform/qt/CheckedCacheIndex.h"

#include <dirent.h>

#include <QFileInfo>
#include <QNetworkDiskCache>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/qt/CacheJournal.h"

namespace platform::qt {
namespace {

// A journal that has grown past this many records for each entry is written anew.
constexpr std::size_t kRecordsPerEntry = 2;
constexpr std::size_t kRecordsAlwaysKept = 256;

// The entry files' paths under dataDirectory ("a/1b2c3d4e.d"), from the listings of its
// folders alone: names, no file's details.
std::vector<std::string> ListedFiles(const QString& dataDirectory) {
  std::vector<std::string> files;
  for (const char folder : std::string_view("0123456789abcdef")) {
    const std::string path = dataDirectory.toStdString() + folder;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(path.c_str()), closedir);
    if (!listing) continue;
    while (const dirent* entry = readdir(listing.get())) {
      const std::string_view name(entry->d_name);
      if (name.ends_with(".d")) files.push_back(std::string{folder, '/'}.append(name));
    }
  }
  return files;
}

// Drops the entries of index whose file is not among files.
void DropGone(CacheIndex& index, const std::vector<std::string>& files) {
  const std::unordered_set<std::string> listed(files.begin(), files.end());
  std::vector<std::string> gone;
  index.ForEach([&](const std::string& file, const CacheIndex::Entry&) {
    if (!listed.contains(file)) gone.push_back(file);
  });
  for (const std::string& file : gone) index.Take(file);
}

}  // namespace

CacheIndex CheckedCacheIndex(const QString& dataDirectory, const QString& journalPath) {
  CacheIndex index;
  CacheJournal journal(journalPath);
  const std::size_t records = journal.ReadInto(index);
  const std::vector<std::string> listed = ListedFiles(dataDirectory);

  std::vector<std::string> unknown;
  for (const std::string& file : listed) {
    if (!index.Holds(file)) unknown.push_back(file);
  }
  // Every entry's file is listed when as many listed files are known as there are entries.
  const bool anyGone = listed.size() - unknown.size() != index.Count();
  if (anyGone) DropGone(index, listed);

  QNetworkDiskCache reader;
  for (const std::string& file : unknown) {
    const QString path = dataDirectory + QString::fromStdString(file);
    const QNetworkCacheMetaData metaData = reader.fileMetaData(path);
    if (!metaData.isValid()) continue;
    // Written after the journal's last record: the newest entries.
    index.Put(file, {metaData.url().toEncoded().toStdString(), QFileInfo(path).size()});
  }

  if (anyGone || !unknown.empty() ||
      records > kRecordsPerEntry * index.Count() + kRecordsAlwaysKept) {
    journal.Rewrite(index);
  }
  return index;
}

}  // namespace platform::qt
