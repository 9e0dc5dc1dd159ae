#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/PlatformError.h"
#include "tests/fuzz/FreshProgram.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/reference/Pages.h"
#include "tests/reference/PlainRows.h"

namespace {

// Runs the pass with free slots; a row whose check box the page lacks ends it, as it would
// end the handler.
void RunPass(tests::reference::PageProgram& program, const std::string& markup) {
  program.form.run.OnSaleHtml = markup;
  program.form.run.RemainingSlots = 3;
  try {
    program.form.RecommendOnSaleItems();
  } catch (const platform::PlatformError&) {
  }
}

}  // namespace

// The recommend pass over any items-on-sale mark-up, with ticks and the button on a simulated
// page of twenty rows' check boxes: once collecting every row, which must be the plain
// reading's, and once with the title filter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const sellercentre::Page page = tests::reference::OnSalePage(20);
  const std::string markup(reinterpret_cast<const char*>(data), size);
  const auto program = tests::fuzz::FreshProgram();
  program->Show(program->WorkingBrowser(), page);
  const showcase::RunState& run = program->form.run;

  RunPass(*program, markup);
  const tests::reference::RowMarkers& markers = tests::reference::OnSaleRowMarkers();
  const auto plain =
      tests::reference::ReadAll<tests::reference::PlainRows>(markup, markers.start, markers.end);
  tests::fuzz::Require(run.OnSaleHtml == plain.rest, "the text left is the plain reading's");
  const std::size_t collected = std::min(plain.rows.size(), showcase::RunState::kRowTableSize - 1);
  for (std::size_t row = 1; row <= collected; ++row) {
    tests::fuzz::Require(run.OnSaleRows[row] == plain.rows[row - 1],
                         "rows are the plain reading's");
  }

  program->desktop.Find<platform::sim::CheckBox>("CheckBox2").SetChecked(true);
  program->desktop.Find<platform::sim::Edit>("Edit4").SetText("item 1");
  RunPass(*program, markup);
  tests::fuzz::Require(run.OnSaleHtml == plain.rest, "the filter leaves the same text");
  return 0;
}
