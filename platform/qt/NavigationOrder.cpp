#include "platform/qt/NavigationOrder.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebFrame>
#include <QWebPage>

namespace platform::qt {
namespace {

QUrl WithoutFragment(const QUrl& address) {
  return address.adjusted(QUrl::RemoveFragment);
}

}  // namespace

NavigationOrder::NavigationOrder(QWebFrame& frame, QNetworkAccessManager& network) : frame_(frame) {
  // The engine runs a navigation it scheduled from its own zero-delay timer; a timer started
  // after that one fires after it.
  turn_.setSingleShot(true);
  turn_.setInterval(0);
  connect(&turn_, &QTimer::timeout, this, &NavigationOrder::Proceed);
  connect(&frame_, &QWebFrame::loadStarted, this, &NavigationOrder::OnLoadStarted);
  connect(&network, &QNetworkAccessManager::finished, this, &NavigationOrder::OnReplyFinished);
}

void NavigationOrder::Load(const QUrl& address) {
  address_ = address;
  turn_.start();
}

void NavigationOrder::Stop() {
  address_.reset();
  turn_.stop();
  if (!unanswered_) Act([this] { frame_.page()->triggerAction(QWebPage::Stop); });
}

bool NavigationOrder::LoadEnded() {
  const bool replaced = pageLoad_ && (acting_ || address_);
  // A load may end without the reply looked for: refused, ignored, or never on the network.
  if (unanswered_) ProceedLater();
  pageLoad_ = unanswered_ = false;
  return !replaced;
}

void NavigationOrder::OnLoadStarted() {
  pageLoad_ = unanswered_ = !acting_;
  pageAddress_ = WithoutFragment(frame_.requestedUrl());
}

void NavigationOrder::OnReplyFinished(QNetworkReply* reply) {
  if (!unanswered_ || reply->request().originatingObject() != &frame_ ||
      WithoutFragment(reply->request().url()) != pageAddress_) {
    return;
  }
  unanswered_ = false;
  ProceedLater();
}

void NavigationOrder::ProceedLater() {
  // Not from inside the reply's or the engine's own signal.
  QMetaObject::invokeMethod(this, &NavigationOrder::Proceed, Qt::QueuedConnection);
}

void NavigationOrder::Proceed() {
  if (!address_ || turn_.isActive() || unanswered_) return;
  const QUrl address = *address_;
  address_.reset();
  Act([&] { frame_.load(address); });
}

void NavigationOrder::Act(const std::function<void()>& action) {
  acting_ = true;
  action();
  acting_ = false;
}

}  // namespace platform::qt
