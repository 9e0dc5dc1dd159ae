#include "showcase/Gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace showcase {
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

}  // namespace

std::string Utf16ToGbk(std::u16string_view text) {
  Converter converter("GBK", "UTF-16LE");
  // A surrogate pair is one character: one '?'.
  auto skip = [](const char* at, std::size_t left) -> std::size_t {
    const auto unit = [at](std::size_t i) {
      return static_cast<unsigned>(static_cast<unsigned char>(at[i])) |
             static_cast<unsigned>(static_cast<unsigned char>(at[i + 1])) << 8;
    };
    const bool pair = left >= 4 && unit(0) >= 0xD800 && unit(0) <= 0xDBFF && unit(2) >= 0xDC00 &&
                      unit(2) <= 0xDFFF;
    return pair ? 4 : 2;
  };
  // Page mark-up is mostly ASCII, which GBK holds as the same bytes. iconv costs a call per
  // character and more per call, so it gets only the stretches of other characters, with the
  // short ASCII runs between them (blanks, colons), which it converts alike.
  constexpr std::ptrdiff_t kLongAsciiRun = 16;
  std::string output;
  output.reserve(text.size());
  for (auto at = text.begin(); at != text.end();) {
    const auto other = AsciiRunEnd(at, text.end());
    const std::size_t written = output.size();
    output.resize(written + static_cast<std::size_t>(other - at));
    std::transform(at, other, output.begin() + static_cast<std::ptrdiff_t>(written),
                   [](char16_t unit) { return static_cast<char>(unit); });
    auto stretchEnd = other;
    while (stretchEnd != text.end()) {
      const auto ascii = std::find_if(stretchEnd, text.end(), IsAscii);
      const auto asciiEnd = AsciiRunEnd(ascii, text.end());
      stretchEnd = ascii;
      if (asciiEnd == text.end() || asciiEnd - ascii >= kLongAsciiRun) break;
      stretchEnd = asciiEnd;
    }
    if (stretchEnd != other) {
      output += converter.Run(reinterpret_cast<const char*>(&*other),
                              static_cast<std::size_t>(stretchEnd - other) * 2, skip, "?");
    }
    at = stretchEnd;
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

}  // namespace showcase
