#pragma once

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QUrl>

namespace platform::qt {

class DiskUrlCache;
class RecordingReply;

// The network access both browsers share: their disk cache, and the bodies of the replies each
// frame received, kept per frame and address.
class BrowserNetwork : public QNetworkAccessManager {
  Q_OBJECT
 public:
  // Takes ownership of cache.
  explicit BrowserNetwork(DiskUrlCache* cache, QObject* parent = nullptr);

  DiskUrlCache& Cache() const { return *cache_; }
  // The body of the last reply for address received in frame; null when there is none.
  QByteArray Body(const QObject* frame, const QUrl& address) const;
  // Forgets the bodies of every other address of frame (what a finished document has loaded).
  void KeepOnly(const QObject* frame, const QUrl& address);

 signals:
  // A request of frame has been sent; the browser has not heard of reply yet.
  void requestSent(QObject* frame, RecordingReply* reply);

 protected:
  QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                               QIODevice* outgoingData) override;

 private:
  void Keep(QObject* frame, const QUrl& address, const QByteArray& body);

  DiskUrlCache* cache_;
  QHash<const QObject*, QHash<QUrl, QByteArray>> bodies_;
};

}  // namespace platform::qt
