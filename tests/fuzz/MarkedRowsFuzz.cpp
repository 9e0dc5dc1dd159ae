#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "showcase/MarkedText.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/reference/Pages.h"
#include "tests/reference/PlainRows.h"

// The linear row reader beside the plain one on any text. The first byte's low nibble picks
// the markers: 0 and 1 the passes' own, 2 to 15 two markers of 1 to 4 bytes taken from the
// input (short ones join far more often); its high nibble how often the field is shown to a
// call that changes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto control = static_cast<unsigned char>(input[0]);
  input.remove_prefix(1);
  const std::size_t showEvery = control >> 4;

  std::string start;
  std::string end;
  switch (control & 0x0F) {
    case 0:
      start = tests::reference::RecommendedRowMarkers().start;
      end = tests::reference::RecommendedRowMarkers().end;
      break;
    case 1:
      start = tests::reference::OnSaleRowMarkers().start;
      end = tests::reference::OnSaleRowMarkers().end;
      break;
    default: {
      const std::size_t sizes = (control & 0x0F) - 2;
      const std::size_t startSize = 1 + sizes % 4;
      const std::size_t endSize = 1 + sizes / 4;
      if (input.size() < startSize + endSize) return 0;
      start = input.substr(0, startSize);
      end = input.substr(startSize, endSize);
      input.remove_prefix(startSize + endSize);
    }
  }

  const std::string text(input);
  tests::fuzz::Require(
      tests::reference::ReadAll<showcase::MarkedRows>(text, start, end, showEvery) ==
          tests::reference::ReadAll<tests::reference::PlainRows>(text, start, end, showEvery),
      "the linear reading is the plain one");
  return 0;
}
