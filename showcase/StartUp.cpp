/*
 * Prepares the first round: it sets the flags a fresh login needs, loads the notice page into
 * WebBrowser5, whose completion runs the edition check, and reads the cancel threshold.
 */
#include "showcase/BrowserText.h"
#include "showcase/Edition.h"
#include "showcase/IntegerConversion.h"
#include "showcase/RemainingTime.h"
#include "showcase/Unit1.h"

namespace showcase {

void TForm1::FormCreate() {
  run.RecommendedPagePending = false;
  Timer1->SetEnabled(false);
  run.FirstOnSalePage = true;
  run.CancelIndex = 0;
  run.CurrentPage = 0;
  run.LoginPending = false;
  Memo1->Clear();
  run.PageJumpPending = true;
  run.ProgramVersion = std::string(kEdition);
  run.OnSalePagePending = false;
  CheckBox3->SetEnabled(false);
  CheckBox4->SetEnabled(false);
  Navigate(*WebBrowser5, HttpAddress(hosts_.MakerHost, "/ad/ad.html"));
  ReadCancelThreshold();
  Navigate(*WebBrowser1, HttpAddress(hosts_.MakerHost, ""));
}

bool TForm1::ReadCancelThreshold() {
  run.CancelThreshold = 0;
  for (const platform::Edit* box : {Edit1, Edit2, Edit3}) {
    // Any box that is not an integer leaves the threshold at 0.
    if (!IsValidInteger(box->Text())) return false;
  }
  const std::int32_t days = StrToInt(Edit1->Text());
  const std::int32_t hours = StrToInt(Edit2->Text());
  const std::int32_t minutes = StrToInt(Edit3->Text());
  // Upper limits are inclusive: 6, 23 and 60 give 8640 + 1380 + 60 = 10080 minutes.
  if (days > 6 || hours > 23 || minutes > 60) return false;
  // Negative parts pass: there is no lower limit.
  run.CancelThreshold = MinutesOf(days, hours, minutes);
  return true;
}

void TForm1::FormClose() {
  // Ends the process with code 0 when the form closes.
  services_.shell.ExitProcess(0);
}

}  // namespace showcase
