#include "platform/qt/CacheJournal.h"

#include <QSaveFile>

namespace platform::qt {
namespace {

const QByteArray kHeading = "showcase disk cache index 1\n";

QByteArray PutRecord(const std::string& file, const CacheIndex::Entry& entry) {
  // An encoded address holds no blank and no line break.
  return "+ " + QByteArray::fromStdString(file) + ' ' +
         QByteArray::number(static_cast<qlonglong>(entry.bytes)) + ' ' +
         QByteArray::number(static_cast<qlonglong>(entry.stored)) + ' ' +
         QByteArray::fromStdString(entry.address) + '\n';
}

// Applies one line; false for a line that is no record (a line cut short by a crash).
bool Apply(const QByteArray& line, CacheIndex& index) {
  const QList<QByteArray> fields = line.split(' ');
  if (fields.size() == 2 && fields[0] == "-") {
    index.Take(fields[1].toStdString());
    return true;
  }
  if (fields.size() != 5 || fields[0] != "+") return false;
  bool bytesRead = false;
  bool storedRead = false;
  CacheIndex::Entry entry{fields[4].toStdString(), fields[2].toLongLong(&bytesRead),
                          fields[3].toLongLong(&storedRead)};
  if (!bytesRead || !storedRead || entry.address.empty()) return false;
  index.Put(fields[1].toStdString(), std::move(entry));
  return true;
}

}  // namespace

std::size_t CacheJournal::ReadInto(CacheIndex& index) const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly) || file.readLine() != kHeading) return 0;
  std::size_t records = 0;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine();
    if (line.endsWith('\n') && Apply(line.chopped(1), index)) ++records;
  }
  return records;
}

bool CacheJournal::Rewrite(const CacheIndex& index) {
  appending_.close();
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(kHeading);
  index.ForEach([&](const std::string& name, const CacheIndex::Entry& entry) {
    file.write(PutRecord(name, entry));
  });
  return file.commit();
}

void CacheJournal::RecordPut(const std::string& file, const CacheIndex::Entry& entry) {
  Append(PutRecord(file, entry));
}

void CacheJournal::RecordTake(const std::string& file) {
  Append("- " + QByteArray::fromStdString(file) + '\n');
}

void CacheJournal::Append(const QByteArray& line) {
  if (!appending_.isOpen()) {
    appending_.setFileName(path_);
    if (!appending_.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    if (appending_.size() == 0) appending_.write(kHeading);
  }
  appending_.write(line);
  // Unbuffered in effect: the program may end at once after any call.
  appending_.flush();
}

}  // namespace platform::qt
