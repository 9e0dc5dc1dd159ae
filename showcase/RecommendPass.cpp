#include <string_view>

#include "showcase/BrowserText.h"
#include "showcase/MarkedText.h"
#include "showcase/OnSaleList.h"
#include "showcase/PageAction.h"
#include "showcase/Unit1.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace showcase {

using text::Contains;
using text::Copy;
using text::GbkToUtf16;
using text::Pos;
using text::Trim;
using text::Utf16ToGbk;

namespace {

constexpr std::string_view kTitleStart = "<A title=\"";
constexpr std::string_view kTitleEnd = "\" href=";
constexpr std::string_view kNotRecommended = "promoted=\"0\"";
constexpr std::string_view kCheckBoxId = "selectedIds:";
// The recommend button is the page's third button.
constexpr std::int32_t kRecommendButton = 2;
constexpr std::string_view kRecommendFallback = "javascript:doPromoted()";
// The windows read from the title attribute and from the check box's id.
constexpr std::int64_t kTitleBytes = 100;
constexpr std::int64_t kCheckBoxIdBytes = 100;

// The title inside the kTitleBytes from the title attribute; a longer title reads as empty.
std::string ItemTitle(const std::string& row) {
  const std::string window = Copy(row, Pos(kTitleStart, row), kTitleBytes);
  const auto from = static_cast<std::int64_t>(kTitleStart.size()) + 1;
  return Trim(Copy(window, from, Pos(kTitleEnd, window) - from));
}

// The check box's id, "selectedIds:" included: up to the first blank within kCheckBoxIdBytes.
std::string CheckBoxId(const std::string& row) {
  const std::string window = Copy(row, Pos(kCheckBoxId, row), kCheckBoxIdBytes);
  return Trim(Copy(window, 1, Pos(" ", window) - 1));
}

}  // namespace

void TForm1::RecommendOnSaleItems() {
  static const std::string recommendedItem = Utf16ToGbk(u"：推荐第");
  static const std::string itemTitle = Utf16ToGbk(u"个商品:");
  static const std::string listingEnds = Utf16ToGbk(u"：下架时间:");
  static const std::string rowEnd = Utf16ToGbk(u"编辑宝贝</A>");

  run.RecommendedCount = 0;
  std::size_t rowCount = 0;
  // The fallback tick of every row goes through the document found now.
  const std::shared_ptr<platform::Document> startDocument = RequireDocument(*WebBrowser1);

  {
    // Each row ends at its edit link; the markers of every row read go.
    MarkedRows rows(run.OnSaleHtml, kOnSaleRowMarker, rowEnd);
    while (rows.HasRow() && run.RemainingSlots > 0) {
      const std::string row = rows.Row();
      const std::string keyword = Edit4->Text();
      const bool wanted =
          !CheckBox2->Checked() || keyword.empty() || Contains(ItemTitle(row), keyword);
      // Rows beyond the table's last entry are read but never collected.
      if (wanted && rowCount + 1 < RunState::kRowTableSize) run.OnSaleRows[++rowCount] = row;
      rows.ConsumeRow();
    }
  }

  for (std::size_t rowNumber = rowCount; rowNumber >= 1 && run.RemainingSlots > 0; --rowNumber) {
    const std::string& row = run.OnSaleRows[rowNumber];
    if (!Contains(row, kNotRecommended)) continue;
    std::string& title = run.ChosenTitles[static_cast<std::size_t>(run.RecommendedCount)];
    title = ItemTitle(row);
    const std::u16string id = GbkToUtf16(CheckBoxId(row));
    --run.RemainingSlots;
    const bool ticked = PageActionSucceeded([&] {
      RequireDocument(*WebBrowser1)->ElementById(id)->SetAttribute(u"checked", u"true", 0);
    });
    if (!ticked) startDocument->AllItem(id, 0)->SetChecked(true);

    LogToPaneAndFile(recommendedItem + std::to_string(rowNumber) + itemTitle + title);
    LogToPane(listingEnds + run.RemainingTimeText);
    const std::string remaining = RemainingSlotsMessage(run.RemainingSlots);
    LogToPaneAndFile(remaining, remaining + ".");
    ++run.RecommendedCount;
  }

  if (run.RecommendedCount <= 0) return;
  run.OnSalePagePending = true;
  const bool pressed = PageActionSucceeded([&] {
    RequireDocument(*WebBrowser1)->ElementByTagName(u"button", kRecommendButton)->Click();
  });
  if (!pressed) {
    Navigate(*WebBrowser1, std::string(kRecommendFallback));
    ShowMessage("error 235!");
  }
}

}  // namespace showcase
