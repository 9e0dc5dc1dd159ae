/*
 * Runs the recommend cycle as a chain of page completions steered by flags in run. Button1Click
 * checks both boxes, starts a login and arms the timer, and each tick resets the flags and calls
 * it again. Every completed top-level page goes first to the login check, then to the recommended
 * list, then to the on-sale list. Each stage clears its own flag and sets the next one before
 * navigating, so the following completion reaches the right block.
 */
#include "showcase/BrowserText.h"
#include "showcase/IntegerConversion.h"
#include "showcase/RecommendedList.h"
#include "showcase/Unit1.h"
#include "showcase/Wrapping.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace showcase {

using text::Contains;
using text::Utf16ToGbk;

namespace {

// 35791 × 60000 = 2,147,460,000 still fits in 32 bits; 35792 minutes does not.
constexpr std::int32_t kMillisecondsPerMinute = 60000;

}  // namespace

void TForm1::Button1Click() {
  static const std::string emptyPageBox = Utf16ToGbk(u"请输入出售中宝贝的页码！");
  static const std::string emptyPeriodBox = Utf16ToGbk(u"请输入推荐频率！");

  // Empty boxes are checked before converting, so each gets its own message instead of a
  // conversion error.
  if (Edit6->Text().empty()) {
    ShowMessage(emptyPageBox);
    return;
  }
  if (Edit5->Text().empty()) {
    ShowMessage(emptyPeriodBox);
    return;
  }
  std::int32_t page = 0;
  std::int32_t period = 0;
  // A failed conversion in either box shows its text and changes no state and no control.
  try {
    page = StrToInt(Edit6->Text());
    period = StrToInt(Edit5->Text());
  } catch (const ConvertError& error) {
    ShowMessage(error.what());
    return;
  }

  // Set before navigating, so the login page's completion is handled by LoginBlock.
  run.LoginPending = true;
  Navigate(*WebBrowser1, HttpAddress(hosts_.LoginHost, "/seller_admin.htm"));
  run.StartPage = page;
  // Button1Click is also reached from the timer, which calls it directly, so the disabled button
  // does not stop later rounds.
  for (platform::Control* setting : std::initializer_list<platform::Control*>{
           Edit5, Edit6, Edit1, Edit2, Edit3, Edit4, CheckBox2}) {
    setting->SetEnabled(false);
  }
  // A 32-bit product: periods beyond 35791 minutes wrap, as the timer's own type would.
  Timer1->SetInterval(WrappingMultiply(period, kMillisecondsPerMinute));
  Button1->SetEnabled(false);
}

// Restores the flags that FormCreate sets, then repeats the start so that every round logs in
// again. The boxes are disabled, so they still hold the same values.
void TForm1::Timer1Timer() {
  run.CancelIndex = 0;
  Memo1->Clear();
  run.LoginPending = true;
  run.FirstOnSalePage = true;
  run.PageJumpPending = true;
  run.RecommendedHtml.clear();
  run.RecommendedPagePending = true;
  Button1Click();
}

void TForm1::WebBrowser1DocumentComplete(platform::FrameId pDisp, const std::u16string& /*URL*/) {
  // Completions of any frame other than the one Application() names are ignored.
  if (pDisp != WebBrowser1->Application()) return;
  if (WebBrowser1->ReadyState() != platform::kReadyStateComplete) return;

  // While a login is pending, a page without the logged-in marker stops the dispatch, and the next
  // completion checks again.
  if (run.LoginPending && !LoginBlock()) return;
  // After a successful login this runs on the same event, against whatever page the browser holds,
  // and returns early unless the row marker is there.
  if (run.RecommendedPagePending) RecommendedItemsBlock();
  if (run.OnSalePagePending) OnSaleBlock();
}

bool TForm1::LoginBlock() {
  static const std::string loggedInMarker = Utf16ToGbk(u"出售中的宝贝");
  static const std::string loginSucceeded = Utf16ToGbk(u"：用户登录成功！");

  run.LoginCheckHtml.clear();
  run.LoginCheckHtml = RootInnerHtml(*WebBrowser1);
  if (!Contains(run.LoginCheckHtml, loggedInMarker)) return false;

  LogToPaneAndFile(loginSucceeded);
  // Starts the timer whose interval Button1Click set.
  Timer1->SetEnabled(true);
  run.LoginPending = false;
  Navigate(*WebBrowser1, RecommendedListAddress(hosts_));
  run.RecommendedPagePending = true;
  return true;
}

void TForm1::RecommendedItemsBlock() {
  static const std::string cancelling = Utf16ToGbk(u"：取消推荐");

  run.RecommendedHtml.clear();
  run.RecommendedHtml = RootOuterHtml(*WebBrowser1);
  // Without rows the flags stay as they are, so the next completion tries this block again.
  if (!Contains(run.RecommendedHtml, kRecommendedRowMarker)) return;

  LogToPane(cancelling);
  CancelExpiredRecommendations();
  // PageJumpPending makes the first on-sale completion jump to CurrentPage instead of working that
  // page.
  run.PageJumpPending = true;
  run.OnSalePagePending = true;
  run.RecommendedPagePending = false;
  // Edit6 may hold the last page that OnSaleBlock wrote there during an earlier round.
  run.StartPage = StrToInt(Edit6->Text());
  run.CurrentPage = run.StartPage;
  Navigate(*WebBrowser1, OnSaleListAddress(hosts_));
}

}  // namespace showcase
