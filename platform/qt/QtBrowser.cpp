#include "platform/qt/QtBrowser.h"

#include <QScopedValueRollback>
#include <QWebFrame>

#include "platform/qt/BrowserNetwork.h"
#include "platform/qt/EventGate.h"
#include "platform/qt/GuardedScript.h"
#include "platform/qt/HeldInput.h"
#include "platform/qt/PageActions.h"
#include "platform/qt/QtDocument.h"
#include "platform/qt/TextConversion.h"
#include "platform/qt/WatchedPage.h"

namespace platform::qt {
namespace {

constexpr std::int32_t kReadyStateLoading = 1;
const QString kScriptScheme = QStringLiteral("javascript:");

FrameId IdOf(const QWebFrame* frame) {
  return reinterpret_cast<FrameId>(frame);
}

}  // namespace

QtBrowser::QtBrowser(QWebView* view, BrowserNetwork& network, EventGate& gate)
    : view_(view), network_(network), gate_(gate) {
  auto* page = new WatchedPage(view_);
  view_->setPage(page);
  page->setNetworkAccessManager(&network_);
  actions_ = std::make_unique<PageActions>(*page, network_, gate_);
  new HeldInput(*view_, gate_);
  QWebFrame* main = page->mainFrame();
  connect(main, &QWebFrame::loadStarted, this, [this] { loading_ = true; });
  Watch(main);
  connect(page, &QWebPage::frameCreated, this, &QtBrowser::Watch);
}

QtBrowser::~QtBrowser() = default;

void QtBrowser::Navigate(const std::u16string& address) {
  navigated_ = true;
  const QString text = FromUtf16(address);
  QWebFrame* main = view_->page()->mainFrame();
  // The engine does not run a script address that it is asked to load: it runs in the page
  // shown, and its failure is the caller's to hear.
  if (text.startsWith(kScriptScheme, Qt::CaseInsensitive)) {
    const QString code = QUrl::fromPercentEncoding(text.mid(kScriptScheme.size()).toUtf8());
    actions_->Run([&] { RunInPage(*main, code); });
    return;
  }
  // A bare host or path is taken for the web address it stands for.
  const QUrl url = QUrl::fromUserInput(text);
  Replace([&] { main->load(url); });
}

void QtBrowser::Stop() {
  Replace([&] { view_->page()->triggerAction(QWebPage::Stop); });
  loading_ = false;
}

FrameId QtBrowser::Application() const {
  return IdOf(view_->page()->mainFrame());
}

std::int32_t QtBrowser::ReadyState() const {
  return loading_ ? kReadyStateLoading : kReadyStateComplete;
}

std::shared_ptr<platform::Document> QtBrowser::CurrentDocument() {
  if (!navigated_) return nullptr;
  return std::make_shared<QtDocument>(view_->page()->mainFrame(), network_, *actions_);
}

void QtBrowser::SetOnDocumentComplete(
    std::function<void(FrameId frame, const std::u16string& url)> handler) {
  onDocumentComplete_ = std::move(handler);
}

void QtBrowser::SetOnDownloadComplete(std::function<void()> handler) {
  onDownloadComplete_ = std::move(handler);
}

void QtBrowser::Watch(QWebFrame* frame) {
  connect(frame, &QWebFrame::loadFinished, this, [this, frame] { OnFrameFinished(frame); });
}

void QtBrowser::OnFrameFinished(QWebFrame* frame) {
  const bool main = frame == view_->page()->mainFrame();
  // A load that the program's load, stop or page action replaced is not heard of.
  if (main && (replacing_ || actions_->Running())) return;
  if (main) loading_ = false;
  network_.KeepOnly(frame, frame->url());
  const FrameId id = IdOf(frame);
  const std::u16string url =
      ToUtf16((frame->url().isEmpty() ? frame->requestedUrl() : frame->url()).toString());
  const auto report = [this, id, url, main] {
    if (main && onDownloadComplete_) onDownloadComplete_();
    if (onDocumentComplete_) onDocumentComplete_(id, url);
  };
  // Never from inside the engine's signal, which may come from a call on the browser.
  QMetaObject::invokeMethod(
      this, [this, report] { gate_.Deliver(report); }, Qt::QueuedConnection);
}

void QtBrowser::Replace(const std::function<void()>& action) {
  // Only a load under way can be replaced; a new load that fails at once is still heard of.
  const QScopedValueRollback<bool> replacing(replacing_, loading_);
  action();
}

}  // namespace platform::qt
