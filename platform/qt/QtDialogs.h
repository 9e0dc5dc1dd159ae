#pragma once

#include "platform/Dialogs.h"

namespace platform::qt {

// QMessageBox without a parent: centred on the screen, application-modal, its own event loop
// running the timers, browsers and tray clicks meanwhile.
class QtDialogs : public platform::Dialogs {
 public:
  void ShowMessage(const std::string& title, const std::string& text) override;
  void ShowError(const std::string& title, const std::string& text) override;
};

}  // namespace platform::qt
