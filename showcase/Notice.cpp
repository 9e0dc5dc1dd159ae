#include <algorithm>
#include <optional>

#include "showcase/BrowserText.h"
#include "showcase/Unit1.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace showcase {

using text::Copy;
using text::Pos;
using text::Trim;
using text::Utf16ToGbk;

namespace {

// A tagged value of the notice: the bytes after the first opening marker up to the first
// closing marker anywhere in the source; nothing when the opening marker is missing, and empty
// text when the closing marker is missing or starts before the opening one has ended.
std::optional<std::string> TaggedValue(const std::string& source, std::string_view opening,
                                       std::string_view closing) {
  const std::int64_t start = Pos(opening, source);
  if (start == 0) return std::nullopt;
  const std::int64_t valueStart = start + static_cast<std::int64_t>(opening.size());
  const std::int64_t end = Pos(closing, source);
  if (end < valueStart) return std::string();
  return Copy(source, valueStart, end - valueStart);
}

// An address that would run script in whatever page the working browser shows: the seller's
// logged-in pages must not run code downloaded with the notice.
bool IsScriptAddress(const std::string& address) {
  std::string scheme = Trim(address).substr(0, std::string_view("javascript:").size());
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return scheme.starts_with("javascript:") || scheme.starts_with("vbscript:");
}

}  // namespace

void TForm1::WebBrowser5DownloadComplete() {
  run.NoticeHtml = GetDocumentSource(*WebBrowser5);
  CheckEdition();
}

std::string TForm1::GetDocumentSource(platform::Browser& browser) {
  const auto document = browser.CurrentDocument();
  if (!document) return {};
  const std::string saved = document->SaveSource();
  return saved.substr(0, saved.find('\0'));
}

std::string TForm1::GetNoticeStartUrl() {
  return TaggedValue(run.NoticeHtml, "url2=\"", "\"/url2").value_or(hosts_.MakerHost);
}

void TForm1::CheckEdition() {
  static const std::string newEditionMessage = Utf16ToGbk(u"检测到新版本，请下载新版本后使用!");

  const std::string startPage = GetNoticeStartUrl();
  Navigate(*WebBrowser1, IsScriptAddress(startPage) ? hosts_.MakerHost : startPage);
  const auto edition = TaggedValue(run.NoticeHtml, "edition3=\"", "\"/edition3");
  if (edition && *edition == run.ProgramVersion) return;

  ShowMessage(newEditionMessage);
  Button1->SetEnabled(false);
  Button2->SetEnabled(false);
  Button3->SetEnabled(false);
  services_.shell.OpenUpdateAddress(HttpAddress(hosts_.MakerHost, "/data/Quorvane.rar"));
}

}  // namespace showcase
