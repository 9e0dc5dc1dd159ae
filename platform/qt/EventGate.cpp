#include "platform/qt/EventGate.h"

#include <QMetaObject>

namespace platform::qt {

EventGate::Hold::Hold(EventGate& gate) : gate_(gate) {
  ++gate_.holds_;
}

EventGate::Hold::~Hold() {
  gate_.Release();
}

void EventGate::Deliver(std::function<void()> event) {
  if (Open()) return event();
  waiting_.push_back(std::move(event));
  // Also from a message box's loop inside an event that waited: the next ones still run.
  if (!Held()) DeliverLater();
}

void EventGate::Deliver(platform::Delivery delivery, std::function<void()> event) {
  if (delivery == platform::Delivery::AtOnce) return event();
  Deliver(std::move(event));
}

void EventGate::Release() {
  // The hold ends inside the program's own call; what waited runs after that call.
  if (--holds_ == 0 && !waiting_.empty()) DeliverLater();
}

void EventGate::DeliverLater() {
  QMetaObject::invokeMethod(this, &EventGate::DeliverWaiting, Qt::QueuedConnection);
}

void EventGate::DeliverWaiting() {
  while (!Held() && !waiting_.empty()) {
    std::function<void()> event = std::move(waiting_.front());
    waiting_.pop_front();
    event();
  }
}

}  // namespace platform::qt
