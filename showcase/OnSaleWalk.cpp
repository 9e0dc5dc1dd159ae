#include <string_view>

#include "showcase/BrowserText.h"
#include "showcase/IntegerConversion.h"
#include "showcase/MarkedText.h"
#include "showcase/OnSaleList.h"
#include "showcase/PageAction.h"
#include "showcase/Unit1.h"
#include "showcase/Wrapping.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace showcase {

using text::Contains;
using text::Copy;
using text::GbkToUtf16;
using text::Pos;
using text::RemoveFirst;
using text::Trim;
using text::Utf16ToGbk;

namespace {

constexpr std::string_view kCountOpen = ">(";
constexpr std::string_view kCountClose = ")";
constexpr std::string_view kLastPageMarker = "max_page";
// The slot counts' window from the count marker, and the last page's ("max_page=N;").
constexpr std::int64_t kSlotCountsBytes = 200;
constexpr std::int64_t kLastPageBytes = 30;

// Total and used showcase slots stand in the kSlotCountsBytes from the count marker, each inside
// ">(" and ")"; a count that does not read is 0.
void ReadSlotCounts(const std::string& html, std::int32_t& total, std::int32_t& used) {
  static const std::string countMarker = Utf16ToGbk(u"橱窗推荐总数");
  if (!Contains(html, countMarker)) return;
  std::string window = Copy(html, Pos(countMarker, html), kSlotCountsBytes);
  const std::string totalText = TextBetween(window, kCountOpen, kCountClose);
  RemoveFirst(window, kCountOpen);
  RemoveFirst(window, kCountClose);
  total = StrToIntOrZero(Trim(totalText));
  used = StrToIntOrZero(Trim(TextBetween(window, kCountOpen, kCountClose)));
}

// Jumps through the page's own paging field and button, or, when any part of that fails,
// through the page's gotoPage script, which runs unguarded. False when the script was needed.
bool JumpToPage(platform::Browser& browser, std::int64_t page) {
  const std::string number = std::to_string(page);
  const bool throughForm = PageActionSucceeded([&] {
    const auto document = RequireDocument(browser);
    document->AllItem(u"pageNO", 0)->SetValue(GbkToUtf16(number));
    document->AllItem(u"Submit22", 0)->Click();
  });
  if (!throughForm) ExecJavaScript(browser, "gotoPage(\"" + number + "\")");
  return throughForm;
}

}  // namespace

void TForm1::OnSaleBlock() {
  static const std::string usedSlotsBefore = Utf16ToGbk(u"：您当前已经橱窗推荐了");
  static const std::string usedSlotsAfter = Utf16ToGbk(u"件宝贝");
  static const std::string lastSlotUsed = Utf16ToGbk(u"！");
  static const std::string jumpBefore = Utf16ToGbk(u"：跳转到");
  static const std::string jumpAfter = Utf16ToGbk(u"页");

  PurgeCacheEntries(RecommendedListAddress(hosts_));
  run.OnSaleHtml.clear();
  run.OnSaleHtml = RootOuterHtml(*WebBrowser1);
  if (!Contains(run.OnSaleHtml, kOnSaleRowMarker)) return;

  ReadSlotCounts(run.OnSaleHtml, run.TotalSlots, run.UsedSlots);
  run.RemainingSlots = WrappingSubtract(run.TotalSlots, run.UsedSlots);
  LogToPaneAndFile(usedSlotsBefore + std::to_string(run.UsedSlots) + usedSlotsAfter);
  LogToPaneAndFile(RemainingSlotsMessage(run.RemainingSlots));
  if (run.RemainingSlots == 0) {
    PurgeCacheEntries(RecommendedListAddress(hosts_));
    PurgeCacheEntries(OnSaleListAddress(hosts_));
    return;
  }

  if (run.FirstOnSalePage) {
    run.FirstOnSalePage = false;
    if (Contains(run.OnSaleHtml, kLastPageMarker)) {
      const std::string lastPage = Trim(TextBetween(
          Copy(run.OnSaleHtml, Pos(kLastPageMarker, run.OnSaleHtml), kLastPageBytes), "=", ";"));
      run.StartPage = StrToInt(lastPage);
      run.CurrentPage = run.StartPage;
      Edit6->SetText(lastPage);
    } else {
      run.CurrentPage = run.StartPage;
    }
  }

  if (run.PageJumpPending) {
    WebBrowser1->Stop();
    run.RecommendedPagePending = false;
    // A list always has a first page; a seed below it would send the walk to pages that are not.
    if (run.CurrentPage < 1) run.CurrentPage = 1;
    // "errror" with three r's is the exact text.
    if (!JumpToPage(*WebBrowser1, run.CurrentPage)) ShowMessage("errror 238!");
    run.PageJumpPending = false;
    return;
  }

  // Below page 1 the walk has ended: a page that completes after its end is not worked again.
  if (run.CurrentPage < 1) return;
  RecommendOnSaleItems();
  if (run.RemainingSlots == 0) {
    run.OnSalePagePending = false;
    Navigate(*WebBrowser1, HttpAddress(hosts_.MakerHost, ""));
    LogToPane(RemainingSlotsMessage(run.RemainingSlots) + lastSlotUsed);
    PurgeCacheEntries(OnSaleListAddress(hosts_));
    PurgeCacheEntries(RecommendedListAddress(hosts_));
    return;
  }

  --run.CurrentPage;
  LogToPane(jumpBefore + std::to_string(run.CurrentPage) + jumpAfter);
  if (run.CurrentPage == 0) return;
  if (!JumpToPage(*WebBrowser1, run.CurrentPage)) ShowMessage("error 239!");
}

}  // namespace showcase
