#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.h"

namespace tests::reference {

// The row rules in their plain form, kept as the reference for showcase::MarkedRows: every
// row searches the text from its start and closes the hole of each removed marker at once,
// on the field itself, so a page costs the square of its rows.
class PlainRows {
 public:
  PlainRows(std::string& field, std::string_view start, std::string_view end)
      : text_(field), start_(start), end_(end) {}

  bool HasRow() const { return text::Contains(text_, start_); }
  std::string Row() const {
    const std::int64_t start = text::Pos(start_, text_);
    return text::Copy(text_, start, text::Pos(end_, text_) - start);
  }
  void ConsumeRow() {
    text::RemoveFirst(text_, start_);
    text::RemoveFirst(text_, end_);
  }
  template <class Call>
  void WithFieldShown(Call&& call) {
    call();
  }

 private:
  std::string& text_;
  std::string_view start_;
  std::string_view end_;
};

// Every row as Rows reads it, and the text left after the last.
struct Reading {
  std::vector<std::string> rows;
  std::string rest;
  bool operator==(const Reading&) const = default;
};

// Reads text to its end. After every showEvery-th row (never when 0) the field is shown to a
// call that drops its first byte, as a handler run from a modal box may change it.
template <class Rows>
Reading ReadAll(std::string text, std::string_view start, std::string_view end,
                std::size_t showEvery = 0) {
  Reading reading;
  {
    Rows rows(text, start, end);
    while (rows.HasRow()) {
      reading.rows.push_back(rows.Row());
      rows.ConsumeRow();
      if (showEvery > 0 && reading.rows.size() % showEvery == 0) {
        rows.WithFieldShown([&] {
          if (!text.empty()) text.erase(0, 1);
        });
      }
    }
  }
  reading.rest = std::move(text);
  return reading;
}

}  // namespace tests::reference
