#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QWebFrame;

namespace platform::qt {

// Puts the program's navigations of a frame after the page's own. QtWebKit only schedules a
// form submission or a script's location change, and a load issued before it starts replaces
// it: its request never leaves. A load issued while the page's request runs cuts that off. So
// the program's load waits for the engine's next timer turn, in which what it scheduled starts,
// and then for the reply to a navigation that the page started; the page that reply brings is
// not reported, since the program's load replaces it at once.
class NavigationOrder : public QObject {
  Q_OBJECT
 public:
  // frame loads through network; both must outlive this.
  NavigationOrder(QWebFrame& frame, QNetworkAccessManager& network);

  void Load(const QUrl& address);
  // Drops the program's waiting load and stops the frame, unless the page's own request is not
  // answered yet: stopping would cut it off, so it goes on and its page completes.
  void Stop();
  bool LoadWaiting() const { return address_.has_value(); }
  // To be called at each end of the frame's load: false when it was the page's own load and the
  // program's load or stop replaces it, so that nobody hears of it.
  bool LoadEnded();

 private:
  void OnLoadStarted();
  void OnReplyFinished(QNetworkReply* reply);
  void ProceedLater();
  void Proceed();
  // Runs the program's own load or stop of the frame.
  void Act(const std::function<void()>& action);

  QWebFrame& frame_;
  QTimer turn_;
  std::optional<QUrl> address_;
  bool acting_ = false;
  // The frame's current load is one that the page started, at pageAddress_.
  bool pageLoad_ = false;
  // ... and no reply has answered its request yet.
  bool unanswered_ = false;
  QUrl pageAddress_;
};

}  // namespace platform::qt
