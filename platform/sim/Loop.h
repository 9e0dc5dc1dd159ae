#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace platform::sim {

// The simulated message loop: a clock in milliseconds from 0 and the events waiting on it,
// run in order of due time, then of posting. Handlers may pump the loop again from inside
// an event, as a modal box's nested loop does.
class Loop {
 public:
  // More events than this at one moment means a flow that never settles.
  static constexpr std::size_t kMaxEventsAtOneMoment = 100000;

  std::int64_t Now() const { return now_; }
  std::size_t PendingEvents() const { return events_.size(); }

  // A delay below 0 counts as 0.
  void Post(std::int64_t delayMs, std::function<void()> event);

  // Runs every event due now, also those posted meanwhile for now.
  void RunUntilIdle();
  // Runs the events due up to now + ms, moving the clock to each; ends at now + ms.
  void AdvanceBy(std::int64_t ms);
  // Runs events until done() holds or ms have passed; tells whether done() holds.
  bool RunUntil(const std::function<bool()>& done, std::int64_t ms);

 private:
  // Runs the first event due at or before limit; false when there is none.
  bool RunNextDueBy(std::int64_t limit);
  void MoveClockTo(std::int64_t time);

  using Key = std::pair<std::int64_t, std::uint64_t>;  // due time, posting order
  std::map<Key, std::function<void()>> events_;
  std::int64_t now_ = 0;
  std::uint64_t posted_ = 0;
  std::size_t eventsAtThisMoment_ = 0;
};

}  // namespace platform::sim
