#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace showcase {

// The bytes between the first open and the first close in text, each searched in the whole
// text: empty when close comes first or is missing; a missing open counts as position 0.
std::string TextBetween(std::string_view text, std::string_view open, std::string_view close);

// The rows of a page text, read and consumed one at a time: a row runs from the first start
// marker up to, not including, the first end marker (empty when that end is missing or comes
// first), and consuming it removes the first start marker, then the first end marker.
//
// Removing a marker can join the bytes around it into a new marker. Searching the whole text
// again and closing the hole after every row would make a page cost the square of its rows,
// so the removed bytes are collected in one gap that moves with the reading, and after a
// removal only the bytes around the hole are searched for a joined marker before the search
// goes on from where it stood. Pages whose markers come row by row cost one pass.
//
// The text is taken out of the field it is given and written back to it when the reader goes
// away, also when a failure ends the reading, and around a call that may let other handlers
// see the field.
class MarkedRows {
 public:
  MarkedRows(std::string& field, std::string_view start, std::string_view end);
  ~MarkedRows();
  MarkedRows(const MarkedRows&) = delete;
  MarkedRows& operator=(const MarkedRows&) = delete;

  bool HasRow() const { return start_.at != kNone; }
  std::string Row() const;
  void ConsumeRow();

  // Writes the text back, runs call (a modal box's nested loop may run handlers that read or
  // replace the field), then goes on with the field as the call left it.
  template <class Call>
  void WithFieldShown(Call&& call) {
    WriteBack();
    call();
    TakeField();
  }

 private:
  static constexpr std::size_t kNone = std::string::npos;

  // A marker and the logical position of its first occurrence, or kNone.
  struct Marker {
    std::string_view text;
    std::size_t at = kNone;
  };

  void TakeField();
  void WriteBack();

  std::size_t Size() const { return buffer_.size() - (gapEnd_ - gapStart_); }
  // Position of the first occurrence of needle that starts in [from, before), or kNone.
  std::size_t Find(std::string_view needle, std::size_t from, std::size_t before) const;
  bool OccursAt(std::string_view needle, std::size_t at) const;
  void Remove(Marker& marker);
  // Brings marker.at up to date after the bytes [at, at + count) were removed.
  void Refind(Marker& marker, std::size_t at, std::size_t count) const;
  void MoveGapTo(std::size_t at);

  std::string& field_;
  bool holdsText_ = false;
  Marker start_;
  Marker end_;
  // The text is buffer_ without the bytes [gapStart_, gapEnd_).
  std::string buffer_;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
};

}  // namespace showcase
