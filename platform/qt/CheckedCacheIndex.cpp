#include "platform/qt/CheckedCacheIndex.h"

#include <dirent.h>

#include <QFileInfo>
#include <QNetworkDiskCache>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/qt/CacheJournal.h"

namespace platform::qt {
namespace {

// Visits the entry files' paths under dataDirectory ("a/1b2c3d4e.d"), from the listings of its
// folders alone: names, no file's details, and nothing kept of them.
void ForEachListedFile(const QString& dataDirectory,
                       const std::function<void(const std::string& file)>& visit) {
  std::string file;
  for (const char folder : std::string_view("0123456789abcdef")) {
    const std::string path = dataDirectory.toStdString() + folder;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(path.c_str()), closedir);
    if (!listing) continue;
    while (const dirent* entry = readdir(listing.get())) {
      const std::string_view name(entry->d_name);
      if (!name.ends_with(".d")) continue;
      file.assign({folder, '/'}).append(name);
      visit(file);
    }
  }
}

// Drops the entries of index whose file is not listed.
void DropGone(CacheIndex& index, const QString& dataDirectory) {
  std::unordered_set<std::string> listed;
  ForEachListedFile(dataDirectory, [&](const std::string& file) { listed.insert(file); });
  std::vector<std::string> gone;
  index.ForEach([&](const std::string& file, const CacheIndex::Entry&) {
    if (!listed.contains(file)) gone.push_back(file);
  });
  for (const std::string& file : gone) index.Take(file);
}

}  // namespace

CacheIndex CheckedCacheIndex(const QString& dataDirectory, CacheJournal& journal) {
  CacheIndex index;
  journal.ReadInto(index);
  // Most starts find the directory as the journal describes it: the same number of files and
  // the same digest of their names tell so without looking each one up.
  std::size_t listed = 0;
  std::size_t digest = 0;
  ForEachListedFile(dataDirectory, [&](const std::string& file) {
    ++listed;
    digest += CacheIndex::FileDigest(file);
  });
  std::vector<std::string> unknown;
  bool anyGone = false;
  if (listed != index.Count() || digest != index.FilesDigest()) {
    std::size_t known = 0;
    ForEachListedFile(dataDirectory, [&](const std::string& file) {
      if (index.Holds(file)) {
        ++known;
      } else {
        unknown.push_back(file);
      }
    });
    // Every entry's file is listed when as many listed files are known as there are entries.
    anyGone = known != index.Count();
    if (anyGone) DropGone(index, dataDirectory);
  }

  QNetworkDiskCache reader;
  for (const std::string& file : unknown) {
    const QString path = dataDirectory + QString::fromStdString(file);
    const QNetworkCacheMetaData metaData = reader.fileMetaData(path);
    if (!metaData.isValid()) continue;
    // Written after the journal's last record: the newest entries.
    index.Put(file, {metaData.url().toEncoded().toStdString(), QFileInfo(path).size()});
  }

  if (anyGone || !unknown.empty() || journal.Overgrown(index.Count())) {
    journal.Rewrite(index);
  }
  return index;
}

}  // namespace platform::qt
