#include "platform/qt/QtBrowser.h"

#include <QWebFrame>
#include <QWebPage>

#include "platform/qt/BrowserNetwork.h"
#include "platform/qt/GuardedScript.h"
#include "platform/qt/QtDocument.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

constexpr std::int32_t kReadyStateLoading = 1;
const QString kScriptScheme = QStringLiteral("javascript:");

FrameId IdOf(const QWebFrame* frame) {
  return reinterpret_cast<FrameId>(frame);
}

}  // namespace

QtBrowser::QtBrowser(QWebView* view, BrowserNetwork& network)
    : view_(view), network_(network), order_(*view->page()->mainFrame(), network) {
  view_->page()->setNetworkAccessManager(&network_);
  QWebFrame* main = view_->page()->mainFrame();
  connect(main, &QWebFrame::loadStarted, this, [this] { loading_ = true; });
  Watch(main);
  connect(view_->page(), &QWebPage::frameCreated, this, &QtBrowser::Watch);
}

void QtBrowser::Navigate(const std::u16string& address) {
  navigated_ = true;
  const QString text = FromUtf16(address);
  QWebFrame* main = view_->page()->mainFrame();
  // The engine does not run a script address that it is asked to load. It runs at once, not
  // after the page's own navigation: it belongs to the page shown now, and its failure is the
  // caller's to hear.
  if (text.startsWith(kScriptScheme, Qt::CaseInsensitive)) {
    RunInPage(*main, QUrl::fromPercentEncoding(text.mid(kScriptScheme.size()).toUtf8()));
    return;
  }
  // As the old control did, a bare host or path is taken for the address it stands for.
  order_.Load(QUrl::fromUserInput(text));
}

void QtBrowser::Stop() {
  order_.Stop();
}

FrameId QtBrowser::Application() const {
  return IdOf(view_->page()->mainFrame());
}

std::int32_t QtBrowser::ReadyState() const {
  return loading_ || order_.LoadWaiting() ? kReadyStateLoading : kReadyStateComplete;
}

std::shared_ptr<platform::Document> QtBrowser::CurrentDocument() {
  if (!navigated_) return nullptr;
  return std::make_shared<QtDocument>(view_->page()->mainFrame(), network_);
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
  if (main) loading_ = false;
  network_.KeepOnly(frame, frame->url());
  if (main && !order_.LoadEnded()) return;
  const FrameId id = IdOf(frame);
  const std::u16string url =
      ToUtf16((frame->url().isEmpty() ? frame->requestedUrl() : frame->url()).toString());
  QMetaObject::invokeMethod(
      this,
      [this, id, url, main] {
        if (main && onDownloadComplete_) onDownloadComplete_();
        if (onDocumentComplete_) onDocumentComplete_(id, url);
      },
      Qt::QueuedConnection);
}

}  // namespace platform::qt
