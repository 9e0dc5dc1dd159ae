#include "platform/qt/PageActions.h"

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWebFrame>
#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/qt/BrowserNetwork.h"
#include "platform/qt/EventGate.h"
#include "platform/qt/RecordingReply.h"
#include "platform/qt/WatchedPage.h"

namespace platform::qt {
namespace {

// A server that never answers must not stop the program for good.
constexpr std::chrono::seconds kAnswerLimit(30);
// Later than the engine's own timer for what a page schedules at once.
constexpr std::chrono::milliseconds kEngineTurn(10);

}  // namespace

PageActions::PageActions(WatchedPage& page, BrowserNetwork& network, EventGate& gate)
    : gate_(gate) {
  connect(&page, &WatchedPage::navigationStarting, this, &PageActions::OnNavigationStarting);
  connect(&network, &BrowserNetwork::requestSent, this, &PageActions::OnRequestSent);
  connect(&page, &QWebPage::frameCreated, this, &PageActions::Watch);
  Watch(page.mainFrame());
}

void PageActions::Watch(QWebFrame* frame) {
  connect(frame, &QWebFrame::loadStarted, this, [this, frame] { OnFrameLoadStarted(frame); });
  connect(frame, &QWebFrame::loadFinished, this, [this, frame] { OnFrameLoadFinished(frame); });
}

void PageActions::Run(const std::function<void()>& action) {
  const EventGate::Hold hold(gate_);
  // A link starts its navigation inside the click.
  const QScopedValueRollback<bool> running(running_, true);
  requestSent_ = false;
  std::exception_ptr failure;
  try {
    action();
  } catch (...) {
    // A script may fail after it has started a navigation.
    failure = std::current_exception();
  }
  WaitForAnswers();
  // Behind the events that came meanwhile, after the program's call.
  gate_.Deliver([this] { ReleaseHeld(); });
  if (failure) std::rethrow_exception(failure);
}

void PageActions::OnNavigationStarting(QWebFrame* frame, const QUrl& address) {
  if (Running()) starting_.push_back({frame, address});
}

void PageActions::OnRequestSent(QObject* frame, RecordingReply* reply) {
  const auto started = std::ranges::find_if(starting_, [&](const Starting& navigation) {
    return navigation.frame == frame && navigation.address == DocumentAddress(reply->url());
  });
  if (started == starting_.end()) return;
  starting_.erase(started);
  requestSent_ = true;
  reply->Hold();
  held_.push_back(reply);
  connect(reply, &RecordingReply::answered, this, &PageActions::QuitWhenAnswered);
}

void PageActions::OnFrameLoadStarted(QWebFrame* frame) {
  for (Starting& navigation : starting_) {
    if (navigation.frame == frame) navigation.began = true;
  }
}

void PageActions::OnFrameLoadFinished(QWebFrame* frame) {
  // Its load ended without a request (a blank page, a refusal): nothing is on its way. The
  // end of the load that it replaces comes before it begins.
  std::erase_if(starting_, [&](const Starting& navigation) {
    return navigation.frame == frame && navigation.began;
  });
  QuitWhenAnswered();
}

void PageActions::WaitForAnswers() {
  QEventLoop loop;
  loop_ = &loop;
  turnPassed_ = false;
  // The engine starts what it scheduled from its own timer, due at once but rounded up to the
  // next millisecond or so; timers fire in the order they fall due, so one due later than that
  // fires after it. Were it first, an answer released meanwhile would cancel what the engine
  // still has scheduled. Once a request of the action has left, the engine's timer has fired:
  // a page schedules one navigation at a time, so there is no need to wait for the turn.
  QTimer turn;
  turn.setSingleShot(true);
  turn.setTimerType(Qt::PreciseTimer);
  connect(&turn, &QTimer::timeout, this, [this] {
    turnPassed_ = true;
    QuitWhenAnswered();
  });
  turn.start(kEngineTurn);
  QTimer::singleShot(kAnswerLimit, &loop, &QEventLoop::quit);
  loop.exec();
  loop_ = nullptr;
  starting_.clear();
}

bool PageActions::Answered() const {
  return (turnPassed_ || requestSent_) && starting_.empty() &&
         std::ranges::all_of(held_, [](const QPointer<RecordingReply>& reply) {
           return !reply || reply->Answered();
         });
}

void PageActions::QuitWhenAnswered() {
  if (loop_ && Answered()) loop_->quit();
}

void PageActions::ReleaseHeld() {
  // Taken first: the engine may start the next navigation from inside a release.
  const std::vector<QPointer<RecordingReply>> held = std::exchange(held_, {});
  for (const QPointer<RecordingReply>& reply : held) {
    if (reply) reply->Release();
  }
}

}  // namespace platform::qt
