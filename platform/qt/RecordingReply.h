#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <memory>
#include <optional>

namespace platform::qt {

// Passes a reply through to the browser and keeps every byte of its body, so that a
// document's source can be given back exactly as the server sent it. A held reply still
// takes its answer from the server, but the browser hears of it only once released: a
// navigation that a page started is answered while the page it leaves stays the document.
class RecordingReply : public QNetworkReply {
  Q_OBJECT
 public:
  // Takes ownership of inner, which may already be finished (a synchronous request); recorded
  // follows the end of the body, unless the reply is finished when made.
  explicit RecordingReply(QNetworkReply* inner, QObject* parent = nullptr);
  ~RecordingReply() override;

  const QByteArray& Body() const { return body_; }
  // The server's answer has come to its end, or the request failed.
  bool Answered() const { return inner_->isFinished(); }

  void Hold();
  // Tells the browser all that came while held; nothing after an abort.
  void Release();

  void abort() override;
  void close() override;
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;
  void setReadBufferSize(qint64 size) override;
  void ignoreSslErrors() override;

 signals:
  void recorded();
  // The inner reply has finished, whether held or not.
  void answered();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;

 private:
  void CopyMetaData();
  void TakeAvailable();
  void OnMetaDataChanged();
  void OnReadyRead();
  void OnError(QNetworkReply::NetworkError code);
  void OnFinished();
  void TellMetaData();
  void TellData();
  void TellError(QNetworkReply::NetworkError code);
  void TellFinished();

  // Not a child: the manager deletes all its replies, children of children too, when it goes.
  std::unique_ptr<QNetworkReply> inner_;
  QByteArray unread_;
  QByteArray body_;
  bool held_ = false;
  bool aborted_ = false;
  // What came while held, in the order it is told.
  bool heldMetaData_ = false;
  QByteArray heldData_;
  std::optional<QNetworkReply::NetworkError> heldError_;
  bool heldFinished_ = false;
};

}  // namespace platform::qt
