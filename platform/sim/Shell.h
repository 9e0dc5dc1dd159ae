#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace platform::sim {

// Records what the program asks of the shell.
class Shell : public platform::Shell {
 public:
  struct NotifyCall {
    platform::NotifyIconMessage message;
    platform::NotifyIconData data;
  };

  bool NotifyIcon(platform::NotifyIconMessage message,
                  const platform::NotifyIconData& data) override;
  void OpenUpdateAddress(const std::string& address) override;
  // Records the code and throws ProcessExited.
  [[noreturn]] void ExitProcess(std::uint32_t code) override;

  // As a shell without a notification area: every icon call is refused (and recorded).
  void RefuseNotifyIcon(bool refuse) { refuseNotifyIcon_ = refuse; }

  const std::vector<NotifyCall>& NotifyCalls() const { return notifyCalls_; }
  const std::vector<std::string>& OpenedAddresses() const { return openedAddresses_; }
  std::optional<std::uint32_t> ExitCode() const { return exitCode_; }

 private:
  bool refuseNotifyIcon_ = false;
  std::vector<NotifyCall> notifyCalls_;
  std::vector<std::string> openedAddresses_;
  std::optional<std::uint32_t> exitCode_;
};

}  // namespace platform::sim
