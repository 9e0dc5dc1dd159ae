#pragma once

#include <string>

namespace platform {

// Modal boxes centred on the screen, with one OK button. Each call returns when the user
// has closed the box; meanwhile timer, browser and notification events go on.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A report: no icon. Title and text in GBK.
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
  // A failure: the error icon.
  virtual void ShowError(const std::string& title, const std::string& text) = 0;
};

}  // namespace platform
