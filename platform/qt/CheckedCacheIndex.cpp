#include "platform/qt/CheckedCacheIndex.h"

#include <dirent.h>

#include <QFileInfo>
#include <QNetworkDiskCache>
#include <algorithm>
#include <functional>
#include <iterator>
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

// Brings index in step with the files listed: drops the entries whose file is gone and gives
// the files it does not hold.
std::vector<std::string> Reconcile(CacheIndex& index, const QString& dataDirectory) {
  std::unordered_set<std::string> listed;
  ForEachListedFile(dataDirectory, [&](const std::string& file) { listed.insert(file); });
  std::vector<std::string> gone;
  index.ForEach([&](const std::string& file, const CacheIndex::Entry&) {
    if (!listed.contains(file)) gone.push_back(file);
  });
  for (const std::string& file : gone) index.Take(file);
  std::vector<std::string> unknown;
  std::ranges::copy_if(listed, std::back_inserter(unknown),
                       [&](const std::string& file) { return !index.Holds(file); });
  return unknown;
}

}  // namespace

CacheIndex CheckedCacheIndex(const QString& dataDirectory, CacheJournal& journal) {
  CacheIndex index;
  const bool readable = journal.ReadInto(index);
  // Most starts find the directory as the journal describes it: the same number of files and
  // the same digest of their names tell so without looking each one up.
  std::size_t listed = 0;
  std::size_t digest = 0;
  ForEachListedFile(dataDirectory, [&](const std::string& file) {
    ++listed;
    digest += CacheIndex::FileDigest(file);
  });
  const bool differs = listed != index.Count() || digest != index.FilesDigest();
  const std::vector<std::string> unknown =
      differs ? Reconcile(index, dataDirectory) : std::vector<std::string>{};

  QNetworkDiskCache reader;
  for (const std::string& file : unknown) {
    const QString path = dataDirectory + QString::fromStdString(file);
    const QNetworkCacheMetaData metaData = reader.fileMetaData(path);
    if (!metaData.isValid()) continue;
    // Written after the journal's last record: the newest entries.
    index.Put(file, {metaData.url().toEncoded().toStdString(), QFileInfo(path).size()});
  }

  if (!readable || differs || journal.Overgrown(index.Count())) {
    journal.Rewrite(index);
  }
  return index;
}

}  // namespace platform::qt
