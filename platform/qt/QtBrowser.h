#pragma once

#include <QObject>
#include <QWebView>
#include <functional>
#include <memory>

#include "platform/Browser.h"

namespace platform::qt {

class BrowserNetwork;
class EventGate;
class PageActions;

// A browser control on a QWebView. Its events reach the handlers through the event loop and
// the gate, never from inside a call made on the browser. Actions on its pages return once
// the navigation they started has been answered (see PageActions).
class QtBrowser : public QObject, public platform::Browser {
  Q_OBJECT
 public:
  // The view loads through network; both, and gate, must outlive the browser.
  QtBrowser(QWebView* view, BrowserNetwork& network, EventGate& gate);
  ~QtBrowser() override;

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
  // Runs the program's own load or stop of the main frame, which ends the load it replaces.
  void Replace(const std::function<void()>& action);

  QWebView* view_;
  BrowserNetwork& network_;
  EventGate& gate_;
  std::unique_ptr<PageActions> actions_;
  bool navigated_ = false;
  bool loading_ = false;
  bool replacing_ = false;
  std::function<void(FrameId, const std::u16string&)> onDocumentComplete_;
  std::function<void()> onDownloadComplete_;
};

}  // namespace platform::qt
