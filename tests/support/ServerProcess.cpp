#include "tests/support/ServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>

extern char** environ;

namespace tests::support {

namespace {

struct Spawned {
  pid_t pid = -1;
  int output = -1;  // read end of the pipe that takes stdout and stderr
};

Spawned Spawn(const std::vector<std::string>& arguments) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  std::vector<std::string> command{SELLER_CENTRE};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  Spawned spawned;
  const int failed = posix_spawn(&spawned.pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (failed != 0) {
    close(pipeEnds[0]);
    throw std::runtime_error("cannot start " + command[0]);
  }
  spawned.output = pipeEnds[0];
  return spawned;
}

// Reads until the end of the output, or, with stopAtLine, up to the first line's end.
std::string Read(int fd, bool stopAtLine) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  std::string text;
  while (Clock::now() < deadline && !(stopAtLine && text.find('\n') != std::string::npos)) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char byte = 0;
    if (read(fd, &byte, 1) != 1) break;
    text += byte;
  }
  return text;
}

int WaitForExit(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& arguments) {
  std::vector<std::string> all{"--port", "0", "--password", kPassword};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const Spawned spawned = Spawn(all);
  pid_ = spawned.pid;
  output_ = spawned.output;
  const std::string line = Read(output_, true);
  try {
    port_ = std::stoi(line);
  } catch (const std::exception&) {
    port_ = 0;
  }
  if (port_ <= 0) {
    StopAndCollectOutput();
    throw std::runtime_error("the seller centre did not start: " + line);
  }
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) StopAndCollectOutput();
}

std::string ServerProcess::Host() const {
  return "127.0.0.1:" + std::to_string(port_);
}

httplib::Client ServerProcess::Client() const {
  return httplib::Client("127.0.0.1", port_);
}

std::string ServerProcess::SessionCookie() const {
  const auto answer = Client().Post("/seller_admin.htm",
                                    std::string("TPL_username=seller&TPL_password=") + kPassword,
                                    "application/x-www-form-urlencoded");
  if (!answer || answer->status != 303) throw std::runtime_error("the password was refused");
  const std::string cookie = answer->get_header_value("Set-Cookie");
  return cookie.substr(0, cookie.find(';'));
}

nlohmann::json ServerProcess::Shop() const {
  const auto answer = Client().Get("/shop.json");
  if (!answer || answer->status != 200) throw std::runtime_error("no /shop.json");
  return nlohmann::json::parse(answer->body);
}

std::vector<std::int64_t> ServerProcess::PromotedIds() const {
  std::vector<std::int64_t> ids;
  const nlohmann::json shop = Shop();
  for (const auto& item : shop["items"]) {
    if (item["promoted"].get<bool>()) ids.push_back(item["id"].get<std::int64_t>());
  }
  return ids;
}

std::string ServerProcess::StopAndCollectOutput() {
  kill(pid_, SIGTERM);
  std::string output = Read(output_, false);
  WaitForExit(pid_);
  close(output_);
  pid_ = -1;
  return output;
}

ProcessResult RunServerToEnd(const std::vector<std::string>& arguments) {
  const Spawned spawned = Spawn(arguments);
  ProcessResult result;
  result.output = Read(spawned.output, false);
  close(spawned.output);
  kill(spawned.pid, SIGTERM);  // in case it did not end; an exit code already given stays
  result.exitCode = WaitForExit(spawned.pid);
  return result;
}

}  // namespace tests::support
