#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/FreshProgram.h"
#include "tests/reference/Pages.h"

// Any items-on-sale mark-up completing in the working browser while the walk waits for the
// list's first page (slot counts, the last page number, the first jump), then again as a
// worked page (slot counts, the recommend pass, the count-down and jump). Failures end the
// handler in the error box, as they would in the program.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const sellercentre::Page rendered = tests::reference::OnSalePage(20);
  sellercentre::Page page = rendered;
  page.markup.assign(reinterpret_cast<const char*>(data), size);
  const auto program = tests::fuzz::FreshProgram();
  showcase::RunState& run = program->form.run;
  run.OnSalePagePending = true;
  run.FirstOnSalePage = true;
  run.PageJumpPending = true;
  run.StartPage = run.CurrentPage = 41;

  program->Show(program->WorkingBrowser(), page);
  run.PageJumpPending = false;
  program->Show(program->WorkingBrowser(), page);
  return 0;
}
