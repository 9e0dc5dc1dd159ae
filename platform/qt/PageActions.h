#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <vector>

class QEventLoop;
class QWebFrame;

namespace platform::qt {

class BrowserNetwork;
class EventGate;
class RecordingReply;
class WatchedPage;

// Runs the program's actions on a page: a click, a script, a script address. The engine only
// schedules most navigations that a page starts, and the program's next action or navigation
// in the same call would replace them before their request leaves. So an action returns only
// once each navigation it started has been sent and answered (or has failed), which keeps the
// requests in the order the page started them. Meanwhile the event loop runs: user input
// reaches the widgets at once, and what it asks of the program waits in the gate. The answer
// reaches the page only after the program's call, as the page shown stays the document until
// then; a later navigation that replaces it drops it unseen, as its request has been answered.
class PageActions : public QObject {
  Q_OBJECT
 public:
  // All must outlive this.
  PageActions(WatchedPage& page, BrowserNetwork& network, EventGate& gate);

  // Runs action, then waits as above; what action raises is raised after the wait.
  void Run(const std::function<void()>& action);
  bool Running() const { return running_; }

 private:
  struct Starting {
    QPointer<QWebFrame> frame;
    QUrl address;
    // The frame's load has begun since; a load that ends then took this one with it.
    bool began = false;
  };

  void OnNavigationStarting(QWebFrame* frame, const QUrl& address);
  void OnRequestSent(QObject* frame, RecordingReply* reply);
  void Watch(QWebFrame* frame);
  void OnFrameLoadStarted(QWebFrame* frame);
  void OnFrameLoadFinished(QWebFrame* frame);
  void WaitForAnswers();
  bool Answered() const;
  void QuitWhenAnswered();
  void ReleaseHeld();

  EventGate& gate_;
  bool running_ = false;
  QEventLoop* loop_ = nullptr;
  bool turnPassed_ = false;
  // A request of this action has been sent: the engine has started what it scheduled.
  bool requestSent_ = false;
  // Navigations that are starting, and requests of those that have started.
  std::vector<Starting> starting_;
  std::vector<QPointer<RecordingReply>> held_;
};

}  // namespace platform::qt
