#include "showcase/EventDispatcher.h"

#include <exception>

namespace showcase {
namespace {

bool IsGbkLeadByte(unsigned char c) {
  return c >= 0x81 && c <= 0xFE;
}

}  // namespace

std::string ApplicationTitle(const std::string& programFileName) {
  std::string title = programFileName.substr(0, programFileName.find('.'));
  // Walk by character so that the trail byte of a double-byte character is never lowered.
  for (std::size_t i = 0, character = 0; i < title.size(); ++character) {
    const auto c = static_cast<unsigned char>(title[i]);
    if (IsGbkLeadByte(c) && i + 1 < title.size()) {
      i += 2;
      continue;
    }
    if (character > 0 && c >= 'A' && c <= 'Z') title[i] = static_cast<char>(c - 'A' + 'a');
    ++i;
  }
  return title;
}

std::string ErrorBoxText(const std::string& failureText) {
  // Every byte of a double-byte GBK character sorts after '.', so the last byte decides.
  if (!failureText.empty() && static_cast<unsigned char>(failureText.back()) > '.') {
    return failureText + ".";
  }
  return failureText;
}

EventDispatcher::EventDispatcher(const platform::Application& application,
                                 platform::Dialogs& dialogs)
    : application_(application), dialogs_(dialogs) {}

std::string EventDispatcher::Title() const {
  return ApplicationTitle(application_.ProgramFileName());
}

void EventDispatcher::Run(const std::function<void()>& handler) {
  std::string failure;
  try {
    handler();
    return;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // The box opens outside the catch so that handlers run meanwhile may throw on their own.
  dialogs_.ShowError(Title(), ErrorBoxText(failure));
}

}  // namespace showcase
