/*
 * Records each shell request so tests can read it back: icon calls are logged and answered by the
 * refusal switch, update addresses are logged, and an exit becomes a thrown ProcessExited.
 */
#include "platform/sim/Shell.h"

#include "platform/sim/ProcessExited.h"

namespace platform::sim {

bool Shell::NotifyIcon(platform::NotifyIconMessage message, const platform::NotifyIconData& data) {
  notifyCalls_.push_back({message, data});
  return !refuseNotifyIcon_;
}

void Shell::OpenUpdateAddress(const std::string& address) {
  openedAddresses_.push_back(address);
}

void Shell::ExitProcess(std::uint32_t code) {
  // Stored before the throw, so ExitCode() still reports the code after the exception unwinds the
  // caller.
  exitCode_ = code;
  throw ProcessExited{code};
}

}  // namespace platform::sim
