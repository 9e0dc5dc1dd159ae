/*
 * Builds the inputs for the differential tests. It first renders both lists at 0, 1, 3 and 60 rows
 * and at real size, then adds every regular file under the fuzz corpus directory, read as raw
 * bytes and named by its path.
 */
#include "tests/reference/TestTexts.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/reference/Pages.h"

namespace tests::reference {

std::vector<NamedText> TestTexts() {
  std::vector<NamedText> texts;
  for (const int rows : {0, 1, 3, 60}) {
    const std::string count = std::to_string(rows);
    texts.push_back({"items on sale, " + count + " rows", OnSalePage(rows).markup});
    texts.push_back({"recommended items, " + count + " rows", RecommendedPage(rows).markup});
  }
  texts.push_back(
      {"items on sale, real size", RealSize(OnSalePage(50), OnSaleRowMarkers().start).markup});
  texts.push_back({"recommended items, real size",
                   RealSize(RecommendedPage(50), RecommendedRowMarkers().start).markup});

  // The number of rendered texts is remembered so a corpus directory that yields no regular files
  // throws, instead of the tests silently running on rendered pages alone.
  const std::size_t rendered = texts.size();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FUZZ_CORPUS_DIR)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps every byte of the corpus file as it is, which matters for GBK and
    // arbitrary fuzz input.
    std::ifstream in(entry.path(), std::ios::binary);
    texts.push_back({entry.path().string(), std::string(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>())});
  }
  if (texts.size() == rendered) throw std::runtime_error("no fuzz corpus in " FUZZ_CORPUS_DIR);
  return texts;
}

}  // namespace tests::reference
