#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/FreshProgram.h"
#include "tests/fuzz/FuzzCheck.h"

// A download of the notice panel whose saved source is the input: the notice is read, the
// working browser sent to its start page and the edition checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  const auto program = tests::fuzz::FreshProgram();
  sellercentre::Page page;
  page.markup = "<HTML></HTML>";
  page.source = source;
  program->Show(program->NoticePanel(), page);
  tests::fuzz::Require(program->form.run.NoticeHtml == source.substr(0, source.find('\0')),
                       "the notice is the source up to its first NUL byte");
  return 0;
}
