/*
 * Appends one line to log.txt per call: it opens the file, writes the line and CR LF in a loop
 * that survives short writes and interruptions, and closes it. The first failure becomes an
 * exception whose text holds the errno number, the step and the system message.
 */
#include "showcase/RunLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace showcase {
namespace {

[[noreturn]] void RaiseIoError(const char* step, int error) {
  throw std::runtime_error(std::string("I/O error ") + std::to_string(error) + " (" + step +
                           " log.txt: " + std::strerror(error) + ")");
}

}  // namespace

void AppendLogLine(const std::string& line) {
  // Formed anew for every line: a change of directory sends later lines elsewhere.
  const std::filesystem::path path = std::filesystem::current_path() / "log.txt";
  // O_APPEND puts every write at the current end of the file, and O_CREAT makes the file when it
  // is missing.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) RaiseIoError("opening", errno);

  const std::string bytes = line + "\r\n";
  int writeError = 0;
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      // An interrupted write is retried from the same offset.
      if (errno == EINTR) continue;
      writeError = errno;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  // The descriptor is closed before any error is raised, and a write error is reported ahead of a
  // close error.
  const int closeError = ::close(fd) == 0 ? 0 : errno;
  if (writeError != 0) RaiseIoError("writing", writeError);
  if (closeError != 0) RaiseIoError("closing", closeError);
}

}  // namespace showcase
