#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/FreshProgram.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/reference/Pages.h"
#include "tests/reference/PlainRows.h"

// The cancel pass over any recommended-items mark-up, every row qualifying, its ticks and
// submit on a simulated page of twenty rows' check boxes; it reads and consumes the rows of
// the plain reading.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const sellercentre::Page page = tests::reference::RecommendedPage(20);
  const std::string markup(reinterpret_cast<const char*>(data), size);
  const auto program = tests::fuzz::FreshProgram();
  program->Show(program->WorkingBrowser(), page);
  showcase::RunState& run = program->form.run;
  run.RecommendedHtml = markup;
  run.CancelThreshold = INT32_MIN;

  program->form.CancelExpiredRecommendations();

  const tests::reference::RowMarkers& markers = tests::reference::RecommendedRowMarkers();
  const auto plain =
      tests::reference::ReadAll<tests::reference::PlainRows>(markup, markers.start, markers.end);
  tests::fuzz::Require(run.RecommendedHtml == plain.rest, "the text left is the plain reading's");
  tests::fuzz::Require(run.CancelIndex == static_cast<std::int64_t>(plain.rows.size()),
                       "every row of the plain reading is worked");
  return 0;
}
