/*
 * Formats the simulated local time as text.
 */
#include "platform/sim/Clock.h"

#include <cstdio>

namespace platform::sim {

Clock::Clock(const Loop& loop, std::chrono::sys_seconds start) : loop_(loop), start_(start) {}

platform::LocalTimeText Clock::Now() const {
  using namespace std::chrono;
  // Loop milliseconds are truncated to whole seconds: at 2500 ms, two seconds are added to the
  // start.
  const auto now = start_ + readingsTook_ + duration_cast<seconds>(milliseconds{loop_.Now()});
  // The step is added after the reading, so with a step of 5 s the first reading adds nothing and
  // the second adds 5 s.
  readingsTook_ += stepPerReading_;
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{now - day};
  char shortDate[16];
  char longTime[16];
  std::snprintf(shortDate, sizeof shortDate, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  std::snprintf(longTime, sizeof longTime, "%02d:%02d:%02d", static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return {shortDate, longTime};
}

}  // namespace platform::sim
