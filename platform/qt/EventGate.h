#pragma once

#include <QObject>
#include <deque>
#include <functional>

#include "platform/Controls.h"

namespace platform::qt {

// The way every event of the desktop reaches the program. While a page action waits for the
// navigation it started, the event loop runs, but the program must not: its events wait here
// and follow, in the order they came, once the program's call is back in the loop.
class EventGate : public QObject {
  Q_OBJECT
 public:
  // Holds the program's events for its lifetime; holds may nest.
  class Hold {
   public:
    explicit Hold(EventGate& gate);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    EventGate& gate_;
  };

  bool Held() const { return holds_ > 0; }
  // Not held and nothing waiting: an event now would run at once.
  bool Open() const { return !Held() && waiting_.empty(); }
  // Runs event now, or after the hold behind those that came before it.
  void Deliver(std::function<void()> event);
  // Runs event now when delivery says at once, else as above.
  void Deliver(platform::Delivery delivery, std::function<void()> event);

 private:
  void Release();
  void DeliverLater();
  void DeliverWaiting();

  int holds_ = 0;
  std::deque<std::function<void()>> waiting_;
};

}  // namespace platform::qt
