#pragma once

#include <cstdint>
#include <string>

#include "platform/Services.h"
#include "showcase/EventDispatcher.h"
#include "showcase/Hosts.h"
#include "showcase/RunState.h"

namespace showcase {

// Where TForm1's members are defined, and the run-state flags each sets (+) or clears (-):
//   Unit1.cpp          the constructor, Create, BuildControls, WireEvents, ShowMessage
//   StartUp.cpp        FormCreate (-LoginPending -RecommendedPagePending -OnSalePagePending
//                      +PageJumpPending +FirstOnSalePage), ReadCancelThreshold, FormClose
//   PageFlow.cpp       Button1Click (+LoginPending); Timer1Timer (+LoginPending
//                      +RecommendedPagePending +PageJumpPending +FirstOnSalePage, then
//                      Button1Click); WebBrowser1DocumentComplete and its blocks: LoginBlock
//                      (-LoginPending +RecommendedPagePending), RecommendedItemsBlock
//                      (-RecommendedPagePending +OnSalePagePending +PageJumpPending)
//   CancelPass.cpp     CancelExpiredRecommendations (+RecommendedPagePending
//                      +OnSalePagePending at its start; +OnSalePagePending at each row, then
//                      -OnSalePagePending when the row is at the limit)
//   OnSaleWalk.cpp     OnSaleBlock (-FirstOnSalePage on the cycle's first page with rows
//                      and a free slot; -RecommendedPagePending -PageJumpPending only at the
//                      jump that PageJumpPending asks for, the first page's jump to
//                      CurrentPage, not at the walk's later jumps; -OnSalePagePending once no
//                      slot is left)
//   RecommendPass.cpp  RecommendOnSaleItems (+OnSalePagePending when it ticked any row)
//   Notice.cpp         WebBrowser5DownloadComplete, GetDocumentSource, GetNoticeStartUrl,
//                      CheckEdition
//   Tray.cpp           WMSysCommand, WMTrayNotify, Button3Click, FormDestroy, TrayIconIdentity
//   RunLogLines.cpp    LogToPane, LogToPaneAndFile, LogLine
//   CachePurge.cpp     PurgeCacheEntries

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

  // The controls keep their design names (FormDesign.cpp); beside each, its role.
  platform::Window* window = nullptr;        // the main window (not a design control)
  platform::Control* GroupBox5 = nullptr;    // frame "参考信息" of the notice panel
  platform::Browser* WebBrowser5 = nullptr;  // notice panel: the maker's notice, edition check
  platform::Control* StatusBar1 = nullptr;   // status bar, design only
  platform::Control* GroupBox1 = nullptr;    // frame "网页信息" of the working browser
  platform::Browser* WebBrowser1 = nullptr;  // working browser: login, item lists, page actions
  platform::Control* GroupBox2 = nullptr;    // frame "操作" of the buttons
  platform::Control* GroupBox3 = nullptr;    // frame "设置" of the settings
  platform::Timer* Timer1 = nullptr;         // cycle timer, every Edit5 minutes
  platform::Control* GroupBox4 = nullptr;    // frame "运行日志" of the run-log pane
  platform::Memo* Memo1 = nullptr;           // run-log pane
  platform::Button* Button1 = nullptr;       // "登陆淘宝": start (login, then the cycle)
  platform::Button* Button2 = nullptr;       // "帮助": help, no handler
  platform::Button* Button3 = nullptr;       // "开始挂机": hide to the tray
  platform::Edit* Edit1 = nullptr;           // cancel limit: days
  platform::Control* Label2 = nullptr;       // "天" after Edit1
  platform::Edit* Edit2 = nullptr;           // cancel limit: hours
  platform::Control* Label3 = nullptr;       // "时" after Edit2
  platform::Edit* Edit3 = nullptr;           // cancel limit: minutes
  platform::Control* Label4 = nullptr;       // "分" after Edit3
  platform::Control* Label5 = nullptr;       // note under the cancel limit
  platform::CheckBox* CheckBox2 = nullptr;   // keyword switch: recommend only titles with Edit4
  platform::Control* Label8 = nullptr;       // note under the keyword box
  platform::Edit* Edit4 = nullptr;           // keyword box
  platform::Control* Panel1 = nullptr;       // panel of the period, page box and recommend switches
  platform::CheckBox* CheckBox3 = nullptr;   // "推荐优质宝贝": disabled at start, no effect
  platform::Edit* Edit5 = nullptr;           // period box, minutes
  platform::CheckBox* CheckBox4 = nullptr;   // "推荐位使用数": disabled at start, no effect
  platform::Control* Label1 = nullptr;       // note under CheckBox4
  platform::Control* Label6 = nullptr;       // caption of the cancel limit
  platform::Control* Label7 = nullptr;       // caption of the period box
  platform::Control* Label9 = nullptr;       // "分钟" after Edit5
  platform::Control* Label10 = nullptr;      // caption of the page box
  platform::Edit* Edit6 = nullptr;           // page box: the items-on-sale page to start from
  platform::Control* Label11 = nullptr;      // "页" after Edit6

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
