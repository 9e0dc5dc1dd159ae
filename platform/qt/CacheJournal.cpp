#include "platform/qt/CacheJournal.h"

#include <QSaveFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace platform::qt {
namespace {

constexpr std::string_view kHeading = "showcase disk cache index 2\n";
constexpr qint64 kPieceBytes = 64 * 1024;
constexpr qint64 kTypicalRecordBytes = 64;
// A file of more records than this many for each entry, and these, has grown too far.
constexpr std::size_t kRecordsPerEntry = 2;
constexpr std::size_t kRecordsAlwaysKept = 256;

QByteArray PutRecord(const std::string& file, const CacheIndex::Entry& entry) {
  // An encoded address holds no blank and no line break.
  return "+ " + QByteArray::fromStdString(file) + ' ' +
         QByteArray::number(static_cast<qlonglong>(entry.bytes)) + ' ' +
         QByteArray::fromStdString(entry.address) + '\n';
}

// The blank-separated fields of a line, when it has count of them.
template <std::size_t count>
std::optional<std::array<std::string_view, count>> Fields(std::string_view line) {
  std::array<std::string_view, count> fields;
  for (std::size_t field = 0; field < count; ++field) {
    const std::size_t blank = field + 1 < count ? line.find(' ') : line.npos;
    if ((blank == line.npos) != (field + 1 == count)) return std::nullopt;
    fields[field] = line.substr(0, blank);
    line.remove_prefix(blank == line.npos ? line.size() : blank + 1);
  }
  return fields;
}

bool ReadNumber(std::string_view field, std::int64_t& number) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
  return error == std::errc() && end == field.data() + field.size();
}

// Applies one line; a line that is no record (one cut short by a crash) changes nothing.
void Apply(std::string_view line, CacheIndex& index) {
  if (line.starts_with("- ")) {
    if (const auto fields = Fields<2>(line)) index.Take(std::string((*fields)[1]));
    return;
  }
  const auto fields = Fields<4>(line);
  CacheIndex::Entry entry;
  if (!fields || (*fields)[0] != "+" || !ReadNumber((*fields)[2], entry.bytes) ||
      (*fields)[3].empty()) {
    return;
  }
  entry.address = (*fields)[3];
  index.Put(std::string((*fields)[1]), std::move(entry));
}

}  // namespace

bool CacheJournal::ReadInto(CacheIndex& index) {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // An estimate from the file's size; the room is made at once rather than step by step.
  index.Reserve(static_cast<std::size_t>(file.size() / kTypicalRecordBytes));
  // Read in pieces: a buffer the size of the file would be fresh memory to fault in.
  std::string text(kPieceBytes, '\0');
  std::size_t held = 0;
  bool headed = false;
  for (qint64 read; (read = file.read(text.data() + held, kPieceBytes)) > 0;) {
    const std::string_view piece(text.data(), held + static_cast<std::size_t>(read));
    std::size_t begin = 0;
    for (std::size_t end; (end = piece.find('\n', begin)) != piece.npos; begin = end + 1) {
      const std::string_view line = piece.substr(begin, end - begin);
      if (!headed && line != kHeading.substr(0, kHeading.size() - 1)) return false;
      if (headed) Apply(line, index);
      records_ += headed ? 1 : 0;
      headed = true;
    }
    // The rest of a line waits for the next piece; a last line without its line break was
    // cut short.
    held = piece.size() - begin;
    std::copy(piece.begin() + static_cast<std::ptrdiff_t>(begin), piece.end(), text.begin());
    text.resize(std::max(text.size(), held + static_cast<std::size_t>(kPieceBytes)));
  }
  return headed;
}

void CacheJournal::Rewrite(const CacheIndex& index) {
  appending_.close();
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(kHeading.data(), kHeading.size());
  index.ForEach([&](const std::string& name, const CacheIndex::Entry& entry) {
    file.write(PutRecord(name, entry));
  });
  if (file.commit()) records_ = index.Count();
}

bool CacheJournal::Overgrown(std::size_t entries) const {
  return records_ > kRecordsPerEntry * entries + kRecordsAlwaysKept;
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
    if (appending_.size() == 0) appending_.write(kHeading.data(), kHeading.size());
  }
  appending_.write(line);
  ++records_;
  // Unbuffered in effect: the program may end at once after any call.
  appending_.flush();
}

}  // namespace platform::qt
