#pragma once

#include <cstdint>
#include <string>

#include "platform/Services.h"
#include "showcase/EventDispatcher.h"
#include "showcase/Hosts.h"
#include "showcase/RunState.h"

namespace showcase {

// The main window: its controls, in declaration order, and its handlers. The run state that
// the handlers share lives in run; the controls are owned by the platform's desktop.
class TForm1 {
 public:
  // Builds the window and its controls from the design and wires every event through the
  // dispatcher. FormCreate is not run here: Create() runs it.
  TForm1(platform::Services& services, Hosts hosts);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Runs FormCreate as the platform does while the window is created: a failure is shown in
  // the error box and the window is still created.
  void Create();

  platform::Window* Window = nullptr;
  platform::Control* GroupBox5 = nullptr;
  platform::Browser* WebBrowser5 = nullptr;
  platform::Control* StatusBar1 = nullptr;
  platform::Control* GroupBox1 = nullptr;
  platform::Browser* WebBrowser1 = nullptr;
  platform::Control* GroupBox2 = nullptr;
  platform::Control* GroupBox3 = nullptr;
  platform::Timer* Timer1 = nullptr;
  platform::Control* GroupBox4 = nullptr;
  platform::Memo* Memo1 = nullptr;
  platform::Button* Button1 = nullptr;
  platform::Button* Button2 = nullptr;
  platform::Button* Button3 = nullptr;
  platform::Edit* Edit1 = nullptr;
  platform::Control* Label2 = nullptr;
  platform::Edit* Edit2 = nullptr;
  platform::Control* Label3 = nullptr;
  platform::Edit* Edit3 = nullptr;
  platform::Control* Label4 = nullptr;
  platform::Control* Label5 = nullptr;
  platform::CheckBox* CheckBox2 = nullptr;
  platform::Control* Label8 = nullptr;
  platform::Edit* Edit4 = nullptr;
  platform::Control* Panel1 = nullptr;
  platform::CheckBox* CheckBox3 = nullptr;
  platform::Edit* Edit5 = nullptr;
  platform::CheckBox* CheckBox4 = nullptr;
  platform::Control* Label1 = nullptr;
  platform::Control* Label6 = nullptr;
  platform::Control* Label7 = nullptr;
  platform::Control* Label9 = nullptr;
  platform::Control* Label10 = nullptr;
  platform::Edit* Edit6 = nullptr;
  platform::Control* Label11 = nullptr;

  RunState run;

  // Start-up and closing.
  void FormCreate();
  void FormClose();  // ends the process; never returns
  bool ReadCancelThreshold();

  // Cycle control and page flow.
  void Button1Click();
  void Timer1Timer();
  void WebBrowser1DocumentComplete(platform::FrameId pDisp, const std::u16string& URL);

  // The passes and the walk, run from the page flow.
  void CancelExpiredRecommendations();
  void RecommendOnSaleItems();
  void PurgeCacheEntries(const std::string& text);

  // The maker's notice.
  void WebBrowser5DownloadComplete();
  std::string GetDocumentSource(platform::Browser& browser);
  std::string GetNoticeStartUrl();
  void CheckEdition();

  // Notification-area hiding.
  void WMSysCommand(std::uint32_t command, std::intptr_t lParam);
  void WMTrayNotify(std::uintptr_t wParam, std::intptr_t lParam);
  void Button3Click();
  void FormDestroy();

  // Run log: a time-stamped line to the pane; to the pane, then anew to log.txt.
  void LogToPane(const std::string& message);
  void LogToPaneAndFile(const std::string& message);
  void LogToPaneAndFile(const std::string& paneMessage, const std::string& fileMessage);

  // A report in the modal message box, titled by the application's title.
  void ShowMessage(const std::string& text);

  const Hosts& hosts() const { return hosts_; }

 private:
  void BuildControls();
  void WireEvents();
  std::string LogLine(const std::string& message) const;
  platform::NotifyIconData TrayIconIdentity() const;

  // The three blocks of the document-complete handler.
  bool LoginBlock();
  void RecommendedItemsBlock();
  void OnSaleBlock();

  platform::Services& services_;
  Hosts hosts_;
  EventDispatcher dispatcher_;
};

}  // namespace showcase
