#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <memory>

namespace platform::qt {

// Passes a reply through to the browser unchanged and keeps every byte of its body, so that a
// document's source can be given back exactly as the server sent it.
class RecordingReply : public QNetworkReply {
  Q_OBJECT
 public:
  // Takes ownership of inner, which may already be finished (a synchronous request); recorded
  // follows the end of the body, unless the reply is finished when made.
  explicit RecordingReply(QNetworkReply* inner, QObject* parent = nullptr);
  ~RecordingReply() override;

  const QByteArray& Body() const { return body_; }

  void abort() override;
  void close() override;
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;
  void setReadBufferSize(qint64 size) override;
  void ignoreSslErrors() override;

 signals:
  void recorded();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;

 private:
  void CopyMetaData();
  void TakeAvailable();
  void OnMetaDataChanged();
  void OnReadyRead();
  void OnError(QNetworkReply::NetworkError code);
  void OnFinished();

  // Not a child: the manager deletes all its replies, children of children too, when it goes.
  std::unique_ptr<QNetworkReply> inner_;
  QByteArray unread_;
  QByteArray body_;
};

}  // namespace platform::qt
