#include "text/Gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace text {
namespace {

// One conversion between two iconv encodings; an input sequence the target cannot take (or
// that is not valid input) is written as replacement and skipped.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // skipBytes(at, left): how many input bytes one unconvertible character takes.
  template <class SkipBytes>
  std::string Run(const char* input, std::size_t inputBytes, SkipBytes skipBytes,
                  const std::string& replacement) {
    std::string output;
    char buffer[4096];
    char* in = const_cast<char*>(input);
    std::size_t inLeft = inputBytes;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
      char* out = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t result = iconv(cd_, &in, &inLeft, &out, &outLeft);
      output.append(buffer, static_cast<std::size_t>(out - buffer));
      if (result != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one unit of input.
      output += replacement;
      const std::size_t skip = std::min(inLeft, skipBytes(in, inLeft));
      in += skip;
      inLeft -= skip;
    }
    return output;
  }

 private:
  iconv_t cd_;
};

bool IsAscii(char16_t unit) {
  return unit < 0x80;
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Where the run of ASCII units from at ends; eight units at a time while it can, a test that
// compilers turn into one vector compare.
std::u16string_view::const_iterator AsciiRunEnd(std::u16string_view::const_iterator at,
                                                std::u16string_view::const_iterator end) {
  constexpr std::ptrdiff_t kBlock = 8;
  while (end - at >= kBlock) {
    char16_t units = 0;
    for (std::ptrdiff_t i = 0; i < kBlock; ++i) units |= at[i];
    if (!IsAscii(units)) break;
    at += kBlock;
  }
  return std::find_if_not(at, end, IsAscii);
}

// The GBK bytes of a UTF-16 code unit; none for the characters GBK does not hold and for the
// surrogates.
struct GbkCode {
  std::uint8_t size = 0;
  char bytes[2] = {};
};

// The GBK code of every code unit, asked of iconv once: iconv costs a call per character, a
// page's worth of calls on every page read.
const std::vector<GbkCode>& GbkCodes() {
  static const std::vector<GbkCode> codes = [] {
    std::vector<GbkCode> table(0x10000);
    Converter converter("GBK", "UTF-16LE");
    const auto skip = [](const char*, std::size_t) -> std::size_t { return 2; };
    for (std::size_t unit = 0; unit < table.size(); ++unit) {
      const auto character = static_cast<char16_t>(unit);
      if (IsHighSurrogate(character) || IsLowSurrogate(character)) continue;
      const std::string bytes =
          converter.Run(reinterpret_cast<const char*>(&character), 2, skip, "");
      if (bytes.empty() || bytes.size() > sizeof GbkCode::bytes) continue;
      table[unit].size = static_cast<std::uint8_t>(bytes.size());
      bytes.copy(table[unit].bytes, sizeof table[unit].bytes);
    }
    return table;
  }();
  return codes;
}

// A character beyond the BMP, rare in pages, as iconv gives it: GBK holds none, and iconv
// drops the tag characters, so one '?' or nothing.
std::string PairToGbk(const char16_t* pair) {
  const auto wholePair = [](const char*, std::size_t) -> std::size_t { return 4; };
  return Converter("GBK", "UTF-16LE").Run(reinterpret_cast<const char*>(pair), 4, wholePair, "?");
}

}  // namespace

std::string Utf16ToGbk(std::u16string_view text) {
  const std::vector<GbkCode>& codes = GbkCodes();
  std::string output;
  // GBK takes at most two bytes a UTF-16 unit: the text is never moved while it grows. Pages
  // run to megabytes, and the pages left untouched cost nothing.
  output.reserve(2 * text.size());
  for (auto at = text.begin(); at != text.end();) {
    // Page mark-up is mostly ASCII, which GBK holds as the same bytes.
    const auto other = AsciiRunEnd(at, text.end());
    const std::size_t written = output.size();
    output.resize(written + static_cast<std::size_t>(other - at));
    std::transform(at, other, output.begin() + static_cast<std::ptrdiff_t>(written),
                   [](char16_t unit) { return static_cast<char>(unit); });
    if (other == text.end()) break;
    at = other + 1;
    if (IsHighSurrogate(*other) && at != text.end() && IsLowSurrogate(*at)) {
      ++at;
      output += PairToGbk(&*other);
      continue;
    }
    const GbkCode& code = codes[*other];
    if (code.size == 0) {
      output += '?';
    } else {
      output.append(code.bytes, code.size);
    }
  }
  return output;
}

std::u16string GbkToUtf16(std::string_view text) {
  Converter converter("UTF-16LE", "GBK");
  auto skip = [](const char*, std::size_t) -> std::size_t { return 1; };
  const std::string bytes =
      converter.Run(text.data(), text.size(), skip, std::string("\xFD\xFF", 2));
  std::u16string result(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < result.size(); ++i) {
    result[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                      (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return result;
}

}  // namespace text
