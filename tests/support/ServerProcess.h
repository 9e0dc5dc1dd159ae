#pragma once

#include <httplib.h>
#include <sys/types.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tests::support {

// The loopback seller centre run as its own process on a free port, as a developer runs it.
class ServerProcess {
 public:
  static constexpr const char* kPassword = "loopback-Pw-7";

  // Starts the server with the password, a free port and these further arguments.
  explicit ServerProcess(const std::vector<std::string>& arguments = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port_; }
  // "127.0.0.1:port", the host of every page it serves.
  std::string Host() const;
  httplib::Client Client() const;
  // The Cookie header value of a session opened with the password.
  std::string SessionCookie() const;
  // The shop as /shop.json gives it.
  nlohmann::json Shop() const;
  std::vector<std::int64_t> PromotedIds() const;
  // Ends the server and gives everything it wrote to stdout and stderr after the port line.
  std::string StopAndCollectOutput();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  int port_ = 0;
};

struct ProcessResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// Runs the server with exactly these arguments until it ends by itself.
ProcessResult RunServerToEnd(const std::vector<std::string>& arguments);

}  // namespace tests::support
