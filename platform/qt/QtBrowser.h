#pragma once

#include <QObject>
#include <QWebView>

#include "platform/Browser.h"
#include "platform/qt/NavigationOrder.h"

namespace platform::qt {

class BrowserNetwork;

// A browser control on a QWebView. Its events reach the handlers through the event loop, never
// from inside a call made on the browser, as the old control's events did. The program's
// navigations go after the page's own (see NavigationOrder).
class QtBrowser : public QObject, public platform::Browser {
  Q_OBJECT
 public:
  // The view loads through network, which must outlive it.
  QtBrowser(QWebView* view, BrowserNetwork& network);

  void Navigate(const std::u16string& address) override;
  void Stop() override;
  FrameId Application() const override;
  std::int32_t ReadyState() const override;
  std::shared_ptr<platform::Document> CurrentDocument() override;
  void SetOnDocumentComplete(
      std::function<void(FrameId frame, const std::u16string& url)> handler) override;
  void SetOnDownloadComplete(std::function<void()> handler) override;

 private:
  void Watch(QWebFrame* frame);
  void OnFrameFinished(QWebFrame* frame);

  QWebView* view_;
  BrowserNetwork& network_;
  NavigationOrder order_;
  bool navigated_ = false;
  bool loading_ = false;
  std::function<void(FrameId, const std::u16string&)> onDocumentComplete_;
  std::function<void()> onDownloadComplete_;
};

}  // namespace platform::qt
