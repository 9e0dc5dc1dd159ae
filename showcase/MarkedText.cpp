/*
 * Holds a text field in a gap buffer while its rows are worked. MarkedRows takes the caller's
 * string, tracks the first occurrence of a start and an end marker, and Row copies the text
 * between them. ConsumeRow deletes both markers by widening the gap and then finds each marker
 * again, which makes the next pair current. The destructor closes the gap and moves the remaining
 * text back into the caller's field.
 */
#include "showcase/MarkedText.h"

#include <algorithm>
#include <cstring>

#include "text/Text.h"

namespace showcase {

using text::Copy;
using text::FindBytes;
using text::Pos;

std::string TextBetween(std::string_view text, std::string_view open, std::string_view close) {
  const std::int64_t from = Pos(open, text) + static_cast<std::int64_t>(open.size());
  return Copy(text, from, Pos(close, text) - from);
}

MarkedRows::MarkedRows(std::string& field, std::string_view start, std::string_view end)
    : field_(field), start_{start}, end_{end} {
  // The caller's field stays empty until the destructor writes the text back.
  TakeField();
}

MarkedRows::~MarkedRows() {
  if (holdsText_) WriteBack();
}

std::string MarkedRows::Row() const {
  // The piece of Pos(end) - Pos(start) bytes at Pos(start), positions counted from 1.
  const auto position = [](const Marker& marker) {
    return marker.at == kNone ? std::int64_t{0} : static_cast<std::int64_t>(marker.at) + 1;
  };
  // An absent marker counts as position 0. First is raised to 1, and count is cut to what is left
  // of the text: start at index 4 and end at index 10 give positions 5 and 11, so the row is the 6
  // bytes from index 4, start marker included and end marker excluded.
  const std::int64_t first = std::max<std::int64_t>(position(start_), 1);
  const std::int64_t count =
      std::min(position(end_) - position(start_), static_cast<std::int64_t>(Size()) - first + 1);
  if (count < 1) return {};

  std::string row;
  row.reserve(static_cast<std::size_t>(count));
  const auto from = static_cast<std::size_t>(first - 1);
  const std::size_t to = from + static_cast<std::size_t>(count);
  // The logical range may straddle the gap: bytes before gapStart_ are copied as stored, and the
  // rest is read from behind gapEnd_.
  if (from < gapStart_) row.append(buffer_, from, std::min(to, gapStart_) - from);
  if (to > gapStart_) {
    const std::size_t rightFrom = std::max(from, gapStart_);
    row.append(buffer_, gapEnd_ + (rightFrom - gapStart_), to - rightFrom);
  }
  return row;
}

void MarkedRows::ConsumeRow() {
  // Each Remove finds both markers again, so end_ already holds its shifted index when it is
  // removed in turn.
  Remove(start_);
  Remove(end_);
}

void MarkedRows::TakeField() {
  buffer_ = std::move(field_);
  field_.clear();
  gapStart_ = gapEnd_ = 0;
  start_.at = Find(start_.text, 0, kNone);
  end_.at = Find(end_.text, 0, kNone);
  holdsText_ = true;
}

void MarkedRows::WriteBack() {
  buffer_.erase(gapStart_, gapEnd_ - gapStart_);
  gapEnd_ = gapStart_;
  field_ = std::move(buffer_);
  holdsText_ = false;
}

std::size_t MarkedRows::Find(std::string_view needle, std::size_t from, std::size_t before) const {
  const std::size_t n = needle.size();
  if (n == 0 || n > Size()) return kNone;
  before = std::min(before, Size() - n + 1);
  if (from >= before) return kNone;

  const std::string_view bytes = buffer_;
  // Wholly ahead of the gap.
  if (from + n <= gapStart_) {
    const std::size_t lastEnd = std::min(before + n - 1, gapStart_);
    const std::size_t found = FindBytes(bytes.substr(from, lastEnd - from), needle);
    if (found != std::string_view::npos) return from + found;
  }
  // Across the gap.
  const std::size_t acrossFrom = std::max(from, gapStart_ >= n ? gapStart_ - n + 1 : 0);
  for (std::size_t at = acrossFrom; at < std::min(before, gapStart_); ++at) {
    if (OccursAt(needle, at)) return at;
  }
  // Behind the gap.
  const std::size_t behindFrom = std::max(from, gapStart_);
  if (behindFrom >= before) return kNone;
  const std::size_t gap = gapEnd_ - gapStart_;
  const std::size_t found =
      FindBytes(bytes.substr(behindFrom + gap, before + n - 1 - behindFrom), needle);
  return found == std::string_view::npos ? kNone : behindFrom + found;
}

bool MarkedRows::OccursAt(std::string_view needle, std::size_t at) const {
  const std::size_t n = needle.size();
  if (at + n > Size()) return false;
  // ahead is the number of needle bytes that lie before the gap; behind is the stored index of the
  // rest, past the gap when the match reaches it.
  const std::size_t ahead = at < gapStart_ ? std::min(n, gapStart_ - at) : 0;
  const std::size_t behind = at + ahead < gapStart_ ? at + ahead : at + ahead + gapEnd_ - gapStart_;
  return buffer_.compare(at, ahead, needle.data(), ahead) == 0 &&
         buffer_.compare(behind, n - ahead, needle.data() + ahead, n - ahead) == 0;
}

void MarkedRows::Remove(Marker& marker) {
  if (marker.at == kNone) return;
  const std::size_t at = marker.at;
  const std::size_t count = marker.text.size();
  MoveGapTo(at);
  gapEnd_ += count;
  Refind(start_, at, count);
  Refind(end_, at, count);
}

void MarkedRows::Refind(Marker& marker, std::size_t at, std::size_t count) const {
  const std::size_t n = marker.text.size();
  if (n == 0) return;
  // A marker that the removal joined starts within n - 1 bytes ahead of the hole.
  const std::size_t joinFrom = at >= n - 1 ? at - (n - 1) : 0;
  const bool found = marker.at != kNone;
  if (found && marker.at + n <= at) return;
  if (found && marker.at < at + count) {
    // The removal cut into the first occurrence: search on from the hole.
    marker.at = Find(marker.text, joinFrom, kNone);
    return;
  }
  // The marker lay behind the hole or was absent. The deletion may have joined bytes into a new
  // occurrence ahead of it: removing "XY" from "abXYcd" joins "bc" at index 1 for marker "bc".
  // When nothing is joined, a found marker shifts back by count.
  const std::size_t joined = Find(marker.text, joinFrom, at);
  if (joined != kNone) {
    marker.at = joined;
  } else if (found) {
    marker.at -= count;
  }
}

void MarkedRows::MoveGapTo(std::size_t at) {
  if (gapStart_ == gapEnd_) {
    gapStart_ = gapEnd_ = at;
  } else if (at < gapStart_) {
    const std::size_t moved = gapStart_ - at;
    // Moving left: the bytes between at and the gap shift to the gap's far end, so the gap then
    // opens at at.
    std::memmove(buffer_.data() + gapEnd_ - moved, buffer_.data() + at, moved);
    gapStart_ = at;
    gapEnd_ -= moved;
  } else if (at > gapStart_) {
    const std::size_t moved = at - gapStart_;
    // Moving right: the bytes just behind the gap slide to its start, which carries the gap to at.
    std::memmove(buffer_.data() + gapStart_, buffer_.data() + gapEnd_, moved);
    gapStart_ = at;
    gapEnd_ += moved;
  }
}

}  // namespace showcase
