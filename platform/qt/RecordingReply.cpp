/*
 * Wraps an inner network reply and re-emits its signals as its own, copying each chunk of body
 * into both unread_, which the browser reads, and body_, which keeps everything. The constructor
 * either drains an inner reply that has already finished or connects the inner signals to the On
 * handlers. Each On handler tells the browser at once through a Tell method or, while held, stores
 * what came in the held fields. Release replays those in the order metadata, data, error,
 * finished. readData consumes only unread_, so body_ only ever grows.
 */
#include "platform/qt/RecordingReply.h"

#include <QMetaObject>
#include <cstring>

namespace platform::qt {

RecordingReply::RecordingReply(QNetworkReply* inner, QObject* parent)
    : QNetworkReply(parent), inner_(inner) {
  // Detached so that only inner_ deletes it; as a child it would be freed both by its parent and
  // by the unique_ptr.
  inner_->setParent(nullptr);
  setOperation(inner_->operation());
  setRequest(inner_->request());
  // Unbuffered, so reads come straight to readData over unread_.
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  CopyMetaData();
  // An inner reply that has already finished sends no more signals, so its body and error are
  // taken now, and neither recorded nor answered is emitted.
  if (inner_->isFinished()) {
    TakeAvailable();
    if (inner_->error() != NoError) setError(inner_->error(), inner_->errorString());
    setFinished(true);
    return;
  }
  // Its body is read only once it says so: a reply that the cache answers reads straight from
  // the cache's copy, and one read before its readyRead would never say more, nor finish.
  connect(inner_.get(), &QNetworkReply::metaDataChanged, this, &RecordingReply::OnMetaDataChanged);
  connect(inner_.get(), &QNetworkReply::readyRead, this, &RecordingReply::OnReadyRead);
  connect(inner_.get(), &QNetworkReply::errorOccurred, this, &RecordingReply::OnError);
  connect(inner_.get(), &QNetworkReply::finished, this, &RecordingReply::OnFinished);
  connect(inner_.get(), &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
  connect(inner_.get(), &QNetworkReply::uploadProgress, this, &QNetworkReply::uploadProgress);
  connect(inner_.get(), &QNetworkReply::encrypted, this, &QNetworkReply::encrypted);
  connect(inner_.get(), &QNetworkReply::sslErrors, this, &QNetworkReply::sslErrors);
}

RecordingReply::~RecordingReply() = default;

void RecordingReply::Hold() {
  held_ = true;
}

void RecordingReply::Release() {
  if (!held_) return;
  held_ = false;
  // After an abort the held notices are dropped, though their flags stay set.
  if (aborted_) return;
  if (heldMetaData_) TellMetaData();
  if (!heldData_.isEmpty()) {
    // The held bytes were added to body_ when they came; they become readable only now.
    unread_ += heldData_;
    heldData_.clear();
    TellData();
  }
  if (heldError_) TellError(*heldError_);
  if (heldFinished_) TellFinished();
}

void RecordingReply::abort() {
  aborted_ = true;
  // A reply that has failed or finished has reported its end already; a second end would be
  // a second error of the inner reply.
  if (!inner_->isFinished() && inner_->error() == NoError) inner_->abort();
  close();
}

void RecordingReply::close() {
  // The same guard as abort: a reply that has already ended is not closed again.
  if (!inner_->isFinished() && inner_->error() == NoError) inner_->close();
  QNetworkReply::close();
}

qint64 RecordingReply::bytesAvailable() const {
  return unread_.size() + QNetworkReply::bytesAvailable();
}

void RecordingReply::setReadBufferSize(qint64 size) {
  QNetworkReply::setReadBufferSize(size);
  inner_->setReadBufferSize(size);
}

void RecordingReply::ignoreSslErrors() {
  inner_->ignoreSslErrors();
}

qint64 RecordingReply::readData(char* data, qint64 maxSize) {
  // End of stream (-1) only once the reply has finished and is drained; before that an empty
  // buffer returns 0, which means no data yet.
  if (unread_.isEmpty() && isFinished()) return -1;
  // For example, with maxSize 4096 and 10 bytes unread, 10 are copied and unread_ is left empty.
  const qint64 count = std::min<qint64>(maxSize, unread_.size());
  std::memcpy(data, unread_.constData(), static_cast<std::size_t>(count));
  unread_.remove(0, static_cast<int>(count));
  return count;
}

void RecordingReply::CopyMetaData() {
  setUrl(inner_->url());
  for (const auto& [name, value] : inner_->rawHeaderPairs()) setRawHeader(name, value);
  // Each standard attribute from the status code up to User is copied, and only the ones the inner
  // reply has set.
  for (int code = QNetworkRequest::HttpStatusCodeAttribute; code < QNetworkRequest::User; ++code) {
    const auto attribute = static_cast<QNetworkRequest::Attribute>(code);
    const QVariant value = inner_->attribute(attribute);
    if (value.isValid()) setAttribute(attribute, value);
  }
}

void RecordingReply::TakeAvailable() {
  if (!inner_->isOpen()) return;
  const QByteArray bytes = inner_->readAll();
  (held_ ? heldData_ : unread_) += bytes;
  body_ += bytes;
}

void RecordingReply::OnMetaDataChanged() {
  if (held_) {
    heldMetaData_ = true;
    return;
  }
  TellMetaData();
}

void RecordingReply::OnReadyRead() {
  TakeAvailable();
  if (!held_) TellData();
}

void RecordingReply::OnError(QNetworkReply::NetworkError code) {
  if (held_) {
    heldError_ = code;
    return;
  }
  TellError(code);
}

void RecordingReply::OnFinished() {
  TakeAvailable();
  // Both are emitted before the hold check, so listeners learn that the answer has ended even
  // while the browser does not.
  emit recorded();
  emit answered();
  if (held_) {
    heldFinished_ = true;
    return;
  }
  TellFinished();
}

void RecordingReply::TellMetaData() {
  CopyMetaData();
  emit metaDataChanged();
}

void RecordingReply::TellData() {
  emit readyRead();
}

void RecordingReply::TellError(QNetworkReply::NetworkError code) {
  setError(code, inner_->errorString());
  emit errorOccurred(code);
  // The browser engine still listens to the signal's older name.
  QMetaObject::invokeMethod(this, "error", Qt::DirectConnection,
                            Q_ARG(QNetworkReply::NetworkError, code));
}

void RecordingReply::TellFinished() {
  // Copied again at the end so that the final headers and status are the ones the browser sees.
  CopyMetaData();
  setFinished(true);
  emit readChannelFinished();
  emit finished();
}

}  // namespace platform::qt
