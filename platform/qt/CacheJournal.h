#pragma once

#include <QFile>
#include <QString>
#include <cstddef>
#include <string>

#include "platform/qt/CacheIndex.h"

namespace platform::qt {

// The index file beside the disk cache: a line for each entry stored or forgotten, appended as
// it happens, so that a process that ends at once loses nothing written before. Read back at
// the next start and written anew, compact, when it has grown well past what it describes.
class CacheJournal {
 public:
  explicit CacheJournal(QString path) : path_(std::move(path)) {}

  // Adds what the file records to index; how many records it read. A file of another format,
  // or none, records nothing.
  std::size_t ReadInto(CacheIndex& index) const;
  // Replaces the file with one record for each entry of index.
  bool Rewrite(const CacheIndex& index);

  void RecordPut(const std::string& file, const CacheIndex::Entry& entry);
  void RecordTake(const std::string& file);

 private:
  void Append(const QByteArray& line);

  QString path_;
  QFile appending_;
};

}  // namespace platform::qt
