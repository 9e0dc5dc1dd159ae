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

  // Adds what the file records to index; false for a file of another format, or none, which
  // records nothing and is to be written anew before anything is appended to it.
  bool ReadInto(CacheIndex& index);
  // Replaces the file with one record for each entry of index.
  void Rewrite(const CacheIndex& index);
  // The file has grown well past what it describes, an index of that many entries: it is
  // written anew then, which costs in all a step for each record appended.
  bool Overgrown(std::size_t entries) const;

  void RecordPut(const std::string& file, const CacheIndex::Entry& entry);
  void RecordTake(const std::string& file);

 private:
  void Append(const QByteArray& line);

  QString path_;
  QFile appending_;
  std::size_t records_ = 0;  // in the file
};

}  // namespace platform::qt
