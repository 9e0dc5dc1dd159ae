#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/fuzz/FuzzCheck.h"
#include "tests/reference/PlainGbk.h"
#include "text/Gbk.h"

// Any UTF-16 page text converted to GBK by the table, as iconv converts the whole text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data, text.size() * 2);
  tests::fuzz::Require(text::Utf16ToGbk(text) == tests::reference::PlainUtf16ToGbk(text),
                       "the table converts as iconv does");
  return 0;
}
