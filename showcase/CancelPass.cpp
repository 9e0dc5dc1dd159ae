#include <string_view>

#include "showcase/BrowserText.h"
#include "showcase/MarkedText.h"
#include "showcase/PageAction.h"
#include "showcase/RecommendedList.h"
#include "showcase/RemainingTime.h"
#include "showcase/Unit1.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace showcase {

using text::Copy;
using text::Pos;
using text::RemoveFirst;
using text::Utf16ToGbk;

namespace {

constexpr std::string_view kRecommendedCell = "<TD class=recommended>";
constexpr std::string_view kLinkEnd = "target=_blank>";
constexpr std::string_view kCellEnd = "</TD>";
// The title's slice after the second link end, and the remaining-time cell after the title's.
constexpr std::int64_t kTitleSliceBytes = 350;
constexpr std::int64_t kTimeCellBytes = 40;
// The page's check boxes come after 17 other INPUT elements, one a row in row order.
constexpr std::int64_t kInputsBeforeFirstRow = 17;

// The exact script, 161 bytes: any edit to it changes what the site receives.
constexpr std::string_view kUnrecommendScript =
    "document.ListForm.elements['action'].value = \"goods/goods_item_action\";"
    "document.ListForm.event_submit_do_unrecommend.value=\"anything\";"
    "document.ListForm.submit();";
static_assert(kUnrecommendScript.size() == 161);

// "doupromoted" is the exact text.
constexpr std::string_view kUnrecommendFallback = "javascript:submitAction('doupromoted')";

struct RecommendedRow {
  std::string title;
  std::string remainingTime;
};

// The title follows the row's second link end; the remaining time sits in the cell after the
// title's.
RecommendedRow ReadRow(std::string row) {
  RemoveFirst(row, kLinkEnd);
  const std::string slice = Copy(row, Pos(kLinkEnd, row), kTitleSliceBytes);
  const auto titleFrom = static_cast<std::int64_t>(kLinkEnd.size()) + 1;
  const std::string window = Copy(
      slice, Pos(kCellEnd, slice) + static_cast<std::int64_t>(kCellEnd.size()), kTimeCellBytes);
  return {Copy(slice, titleFrom, Pos("</A>", slice) - titleFrom),
          TextBetween(window, "<TD>", kCellEnd)};
}

}  // namespace

void TForm1::CancelExpiredRecommendations() {
  static const std::string cancelledItem = Utf16ToGbk(u"：取消推荐商品:");

  run.CancelIndex = 0;
  bool anyQualified = false;
  run.RecommendedPagePending = true;
  run.OnSalePagePending = true;
  {
    // Each row ends at the next recommended cell; its two markers go once it is worked.
    MarkedRows rows(run.RecommendedHtml, kRecommendedRowMarker, kRecommendedCell);
    // Boxes below run a nested loop: every field is read again after them.
    while (rows.HasRow()) {
      run.OnSalePagePending = true;
      const RecommendedRow row = ReadRow(rows.Row());
      run.RemainingTimeText = row.remainingTime;
      if (ParseRemainingTime(run.RemainingTimeText) >= run.CancelThreshold) {
        run.OnSalePagePending = false;
        const auto checkBox = static_cast<std::int32_t>(run.CancelIndex + kInputsBeforeFirstRow);
        const bool ticked = PageActionSucceeded([&] {
          RequireDocument(*WebBrowser1)
              ->ElementByTagName(u"INPUT", checkBox)
              ->SetAttribute(u"checked", u"true", 0);
        });
        if (!ticked) rows.WithFieldShown([&] { ShowMessage("error 236!"); });
        LogToPaneAndFile(cancelledItem + row.title);
        anyQualified = true;
      }
      ++run.CancelIndex;
      rows.ConsumeRow();
    }
  }

  if (!anyQualified) return;
  if (!PageActionSucceeded(
          [&] { ExecJavaScript(*WebBrowser1, std::string(kUnrecommendScript)); })) {
    Navigate(*WebBrowser1, std::string(kUnrecommendFallback));
    ShowMessage("error 237!");
  }
}

}  // namespace showcase
