#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "sellercentre/Pages.h"
#include "tests/reference/Pages.h"
#include "text/Gbk.h"

// Writes the seed corpora of the fuzz targets, one directory a target, from the simulated
// seller centre's pages and the texts those pages carry: fuzz_seeds <corpus directory>.
namespace {

using text::Utf16ToGbk;

std::string Source(const sellercentre::Page& page) {
  return page.source.value_or(page.markup);
}

// The bytes of UTF-16 text in memory, as the conversion's target reads its input.
std::string Utf16Bytes(const std::u16string& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

std::map<std::string, std::vector<std::string>> Seeds() {
  sellercentre::NoticeValues current;
  current.startPage = "http://selling.test/auction/goods/goods_on_sale.htm";
  sellercentre::NoticeValues bare;
  bare.edition.reset();

  const std::string onSale = tests::reference::OnSalePage(3).markup;
  const std::string recommended = tests::reference::RecommendedPage(3).markup;
  return {
      {"integer_conversion", {"41", "-5", " 20", "$7FFFFFFF", "0x10", "-2147483648", "2147483648"}},
      {"remaining_time",
       {Utf16ToGbk(u"1天12时30分"), Utf16ToGbk(u" 1 天 12 时 30分"), Utf16ToGbk(u"1天12时30 分"),
        Utf16ToGbk(u"6天23时59分"), Utf16ToGbk(u"12时")}},
      {"notice",
       {Source(sellercentre::RenderNoticePage(current)),
        Source(sellercentre::RenderNoticePage(bare))}},
      {"cancel_pass", {recommended, tests::reference::RecommendedPage(1).markup}},
      {"recommend_pass", {onSale, tests::reference::OnSalePage(1).markup}},
      {"gbk",
       {Utf16Bytes(text::GbkToUtf16(tests::reference::OnSalePage(1).markup)),
        Utf16Bytes(u"x\U0001F600\xD800y\uFEFF\U000E0001")}},
      {"on_sale_walk", {onSale, tests::reference::OnSalePage(0).markup}},
      {"marked_rows",
       // The first byte picks the markers and how often the text is shown (MarkedRowsFuzz).
       {std::string(1, '\x00') + recommended, "\x21" + onSale, "\x02()a((b)c)(d))",
        "\x76[]]x[[]]]y[]]]"}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
    return 2;
  }
  for (const auto& [target, seeds] : Seeds()) {
    const std::filesystem::path directory = std::filesystem::path(argv[1]) / target;
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      std::ofstream(directory / ("seed-" + std::to_string(i + 1)), std::ios::binary) << seeds[i];
    }
  }
  return 0;
}
