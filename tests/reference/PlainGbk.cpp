/*
 * Converts UTF-16 text to GBK with iconv in a single pass. Each character that iconv rejects
 * becomes one '?', and the surrogate checks make a rejected pair count as one character rather
 * than two.
 */
#include "tests/reference/PlainGbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace tests::reference {
namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string PlainUtf16ToGbk(std::u16string_view text) {
  const iconv_t converter = iconv_open("GBK", "UTF-16LE");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  std::string output(text.size() * 2, '\0');
  char* in = reinterpret_cast<char*>(const_cast<char16_t*>(text.data()));
  std::size_t inLeft = text.size() * 2;
  char* out = output.data();
  std::size_t outLeft = output.size();
  while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    // GBK takes at most two bytes a character, and never more than its UTF-16 form: no E2BIG.
    const auto* unit = reinterpret_cast<const char16_t*>(in);
    // A valid high/low pair is skipped whole (4 bytes), so an astral character that GBK lacks
    // gives one '?'. A lone surrogate or any other rejected unit skips 2 bytes.
    const bool pair = inLeft >= 4 && IsHighSurrogate(unit[0]) && IsLowSurrogate(unit[1]);
    *out++ = '?';
    --outLeft;
    in += pair ? 4 : 2;
    inLeft -= pair ? 4 : 2;
  }
  iconv_close(converter);
  // Trims the unused tail: u"a" reserves 2 bytes, iconv writes 1, outLeft is 1, and the result is
  // 1 byte.
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace tests::reference
