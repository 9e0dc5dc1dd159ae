#include <algorithm>

#include "showcase/Edition.h"
#include "showcase/Unit1.h"

namespace showcase {
namespace {

using platform::kScMinimize;
constexpr std::uint32_t kMessageIconTip =
    platform::kNifMessage | platform::kNifIcon | platform::kNifTip;
static_assert(kWindowTitle.size() < sizeof platform::NotifyIconData::szTip,
              "the tip keeps a NUL at its end");

}  // namespace

// The icon is named by the window's handle and the identifier 0.
platform::NotifyIconData TForm1::TrayIconIdentity() const {
  platform::NotifyIconData record;
  record.cbSize = platform::kNotifyIconRecordSize;
  record.hWnd = window->Handle();
  record.uID = 0;
  return record;
}

void TForm1::WMSysCommand(std::uint32_t command, std::intptr_t lParam) {
  if (command != kScMinimize) {
    window->DefaultSysCommand(command, lParam);
    return;
  }
  platform::NotifyIconData record = TrayIconIdentity();
  record.uFlags = kMessageIconTip;
  record.uCallbackMessage = platform::kTrayCallbackMessage;
  record.hIcon = services_.application.Icon();
  std::ranges::copy(kWindowTitle, record.szTip.begin());
  const bool added = services_.shell.NotifyIcon(platform::NotifyIconMessage::Add, record);
  // With no notification area to take the icon, nothing could bring a hidden window back: it
  // is minimised the ordinary way, and the taskbar keeps it. A refused add while hidden is a
  // repeated add of the icon already there.
  if (!added && window->Visible()) {
    window->DefaultSysCommand(command, lParam);
    return;
  }
  // Hidden, not minimised: the window keeps its normal state.
  window->Hide();
}

void TForm1::WMTrayNotify(std::uintptr_t /*wParam*/, std::intptr_t lParam) {
  if (lParam != platform::kWmLButtonDown) return;
  services_.shell.NotifyIcon(platform::NotifyIconMessage::Delete, TrayIconIdentity());
  window->Show();
}

void TForm1::Button3Click() {
  window->SendSysCommand(kScMinimize, 0);
}

void TForm1::FormDestroy() {
  services_.shell.NotifyIcon(platform::NotifyIconMessage::Delete, TrayIconIdentity());
}

}  // namespace showcase
