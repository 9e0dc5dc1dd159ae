/*
 * Wraps each reply in a RecordingReply and records its body by originating frame and address, so
 * Body can return the bytes a frame received; a frame's records are dropped when the frame is
 * destroyed.
 */
#include "platform/qt/BrowserNetwork.h"

#include <QPointer>
#include <QWebSettings>

#include "platform/qt/DiskUrlCache.h"
#include "platform/qt/RecordingReply.h"

namespace platform::qt {

BrowserNetwork::BrowserNetwork(DiskUrlCache* cache, QObject* parent)
    : QNetworkAccessManager(parent), cache_(cache) {
  setCache(cache_);
  // The disk cache is the browsers' only cache, so that what is deleted from it is loaded anew.
  QWebSettings::setObjectCacheCapacities(0, 0, 0);
  QWebSettings::setMaximumPagesInCache(0);
}

QByteArray BrowserNetwork::Body(const QObject* frame, const QUrl& address) const {
  return bodies_.value(frame).value(address);
}

void BrowserNetwork::KeepOnly(const QObject* frame, const QUrl& address) {
  const auto found = bodies_.find(frame);
  if (found == bodies_.end()) return;
  const QByteArray kept = found->value(address);
  found->clear();
  // A null kept means the address was never recorded, so the frame's table is left empty rather
  // than holding a null body.
  if (!kept.isNull()) found->insert(address, kept);
}

QNetworkReply* BrowserNetwork::createRequest(Operation operation, const QNetworkRequest& request,
                                             QIODevice* outgoingData) {
  auto* reply = new RecordingReply(
      QNetworkAccessManager::createRequest(operation, request, outgoingData), this);
  QObject* frame = request.originatingObject();
  // A request with no originating frame passes through unrecorded, and requestSent is not emitted
  // for it.
  if (!frame) return reply;
  if (reply->isFinished()) {
    Keep(frame, reply->url(), reply->Body());
  } else {
    connect(reply, &RecordingReply::recorded, this,
            [this, reply, origin = QPointer<QObject>(frame)] {
              // The QPointer is null once the frame is destroyed before the reply records, and the
              // body is then dropped.
              if (origin) Keep(origin, reply->url(), reply->Body());
            });
  }
  emit requestSent(frame, reply);
  return reply;
}

void BrowserNetwork::Keep(QObject* frame, const QUrl& address, const QByteArray& body) {
  // This connects only on a frame's first body: KeepOnly clears the inner table but keeps the
  // frame's key, so no second connection follows.
  if (!bodies_.contains(frame)) {
    connect(frame, &QObject::destroyed, this, [this, frame] { bodies_.remove(frame); });
  }
  bodies_[frame].insert(address, body);
}

}  // namespace platform::qt
