#pragma once

#include <string>

namespace showcase {

// Appends line and CR LF to log.txt in the current directory, opening and closing the file for
// this line alone. An open, write or close failure raises std::runtime_error with its text.
void AppendLogLine(const std::string& line);

}  // namespace showcase
