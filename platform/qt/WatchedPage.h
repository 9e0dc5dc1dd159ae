#pragma once

#include <QUrl>
#include <QWebPage>

namespace platform::qt {

// The address of the document that address names: without its fragment.
QUrl DocumentAddress(const QUrl& address);

// A web page that tells which navigations its frames are about to start.
class WatchedPage : public QWebPage {
  Q_OBJECT
 public:
  using QWebPage::QWebPage;

 signals:
  // frame is about to load a new document from address (a document address).
  void navigationStarting(QWebFrame* frame, const QUrl& address);

 protected:
  bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request,
                               NavigationType type) override;
};

}  // namespace platform::qt
