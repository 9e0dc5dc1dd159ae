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
  return converter.Run(reinterpret_cast<const char*>(text.data()), text.size() * 2, skip, "?");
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
