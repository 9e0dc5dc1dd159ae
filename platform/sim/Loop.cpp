#include "platform/sim/Loop.h"

#include <algorithm>
#include <stdexcept>

namespace platform::sim {

void Loop::Post(std::int64_t delayMs, std::function<void()> event) {
  events_.emplace(Key{now_ + std::max<std::int64_t>(delayMs, 0), posted_++}, std::move(event));
}

void Loop::RunUntilIdle() {
  while (RunNextDueBy(now_)) {
  }
}

void Loop::AdvanceBy(std::int64_t ms) {
  const std::int64_t target = now_ + ms;
  while (RunNextDueBy(target)) {
  }
  MoveClockTo(target);
}

bool Loop::RunUntil(const std::function<bool()>& done, std::int64_t ms) {
  const std::int64_t deadline = now_ + ms;
  while (!done()) {
    if (!RunNextDueBy(deadline)) {
      MoveClockTo(deadline);
      return done();
    }
  }
  return true;
}

bool Loop::RunNextDueBy(std::int64_t limit) {
  if (events_.empty() || events_.begin()->first.first > limit) return false;
  auto node = events_.extract(events_.begin());
  MoveClockTo(node.key().first);
  if (++eventsAtThisMoment_ > kMaxEventsAtOneMoment) {
    throw std::logic_error("the simulated loop ran too many events at one moment");
  }
  node.mapped()();
  return true;
}

void Loop::MoveClockTo(std::int64_t time) {
  // A nested pump may already have gone further; time never runs back.
  if (time > now_) {
    now_ = time;
    eventsAtThisMoment_ = 0;
  }
}

}  // namespace platform::sim
