/*
 * Converts text between GBK and UTF-8 with iconv, opening a new converter on each call.
 */
#include "tools/seller-centre/Utf8.h"

#include <iconv.h>

#include <memory>
#include <stdexcept>

namespace sellercentre::server {

namespace {

std::string Recode(std::string_view text, const char* to, const char* from) {
  const std::unique_ptr<void, int (*)(iconv_t)> cd(iconv_open(to, from), iconv_close);
  if (cd.get() == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  // Four output bytes for each input byte, plus four, are taken as enough: a 3-byte input gets a
  // 16-byte buffer, which is trimmed after the conversion to what was written.
  std::string output(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  // Any failure, whether from bad input or a full buffer, throws instead of returning part of the
  // text.
  if (iconv(cd.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    throw std::invalid_argument("text that is not " + std::string(from) + " or has no " + to +
                                " form");
  }
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  return Recode(gbk, "UTF-8", "GBK");
}

std::string Utf8ToGbk(std::string_view utf8) {
  return Recode(utf8, "GBK", "UTF-8");
}

}  // namespace sellercentre::server
