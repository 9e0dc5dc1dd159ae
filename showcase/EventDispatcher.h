#pragma once

#include <functional>
#include <string>

#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace showcase {

// The application's title: the program file's name up to its first full stop, every letter
// after the first in lower case.
std::string ApplicationTitle(const std::string& programFileName);

// The text of the error box: a full stop is added when the last character sorts after it.
std::string ErrorBoxText(const std::string& failureText);

// Runs every event handler: a failure that escapes the handler is shown in the error box and
// the program goes on.
class EventDispatcher {
 public:
  EventDispatcher(const platform::Application& application, platform::Dialogs& dialogs);
  void Run(const std::function<void()>& handler);
  std::string Title() const;

 private:
  const platform::Application& application_;
  platform::Dialogs& dialogs_;
};

}  // namespace showcase
