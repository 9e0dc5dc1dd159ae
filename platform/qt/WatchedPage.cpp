#include "platform/qt/WatchedPage.h"

#include <QNetworkRequest>
#include <QWebFrame>

namespace platform::qt {
namespace {

// A link or script that only moves to another place of the document shown loads nothing.
bool WithinDocument(const QWebFrame& frame, const QUrl& address, QWebPage::NavigationType type) {
  const bool form = type == QWebPage::NavigationTypeFormSubmitted ||
                    type == QWebPage::NavigationTypeFormResubmitted;
  return !form && address.hasFragment() && DocumentAddress(address) == DocumentAddress(frame.url());
}

}  // namespace

QUrl DocumentAddress(const QUrl& address) {
  return address.adjusted(QUrl::RemoveFragment);
}

bool WatchedPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request,
                                          NavigationType type) {
  const bool accepted = QWebPage::acceptNavigationRequest(frame, request, type);
  // Without a frame the navigation would open a window, which this page does not.
  if (accepted && frame && !WithinDocument(*frame, request.url(), type)) {
    emit navigationStarting(frame, DocumentAddress(request.url()));
  }
  return accepted;
}

}  // namespace platform::qt
