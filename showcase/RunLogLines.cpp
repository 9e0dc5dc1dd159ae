/*
 * Stamps each message with short date and long time; pane and file take separate stamps.
 */
#include "showcase/RunLog.h"
#include "showcase/Unit1.h"

namespace showcase {

std::string TForm1::LogLine(const std::string& message) const {
  const platform::LocalTimeText now = services_.clock.Now();
  // No separator stands between the time and the message.
  return now.shortDate + " " + now.longTime + message;
}

void TForm1::LogToPane(const std::string& message) {
  Memo1->AddLine(LogLine(message));
}

void TForm1::LogToPaneAndFile(const std::string& message) {
  LogToPaneAndFile(message, message);
}

void TForm1::LogToPaneAndFile(const std::string& paneMessage, const std::string& fileMessage) {
  LogToPane(paneMessage);
  // The file's line gets a time stamp of its own.
  AppendLogLine(LogLine(fileMessage));
}

}  // namespace showcase
