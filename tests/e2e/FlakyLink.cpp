/*
 * Relays TCP connections from a loopback listening port to a target port, and breaks that relay on
 * demand. An acceptor thread polls the listener and starts one detached pump thread per client.
 * Each pump connects to the target, copies bytes both ways, records request lines from the client
 * side and asks MustFail before forwarding each client chunk. The mutex guards the break text, the
 * fault, the broken flag, the open-socket set and the recorded requests, while the listener
 * descriptor and the counters are atomics read across threads. Break shuts down every open socket
 * and, for Refused, closes the listener, which Mend reopens on the same port.
 */
#include "tests/e2e/FlakyLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tests::e2e {

namespace {

// Poll timeout for the acceptor and the pumps; it bounds how long each takes to notice stopping_
// or a closed listener, and the destructor waits for the pumps in steps of it.
constexpr int kPollMs = 50;

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Loops because send may take fewer bytes than asked. MSG_NOSIGNAL makes a write to a peer that
// has gone return an error instead of raising SIGPIPE. An error or a zero send returns false,
// which ends the pump.
bool SendAll(int socket, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t sent = send(socket, data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= sent;
  }
  return true;
}

}  // namespace

// Listen runs before the acceptor starts, so the port is known and the listener open by the time
// the constructor returns; a failed bind throws from here.
FlakyLink::FlakyLink() {
  Listen();
  acceptor_ = std::thread([this] { Accept(); });
}

// Order matters: stopping_ ends the acceptor loop, which then closes the listener; CloseAll shuts
// down the live sockets so that each pump's reads return and its loop exits.
FlakyLink::~FlakyLink() {
  stopping_ = true;
  acceptor_.join();
  CloseAll();
  // Each pump ends at its next poll.
  while (pumps_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
}

// Every socket is closed on exec: a server started later must not hold the port open.
void FlakyLink::Listen() {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  // port_ is 0 on the first call, so the kernel picks a free port, and getsockname reads it back;
  // a later call from Mend binds that same port again, which SO_REUSEADDR lets succeed while the
  // old connections are still closing.
  sockaddr_in address = Loopback(port_);
  socklen_t size = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener, 64) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(listener);
    throw std::runtime_error("the link cannot listen on port " + std::to_string(port_) + ": " +
                             std::strerror(errno));
  }
  port_ = ntohs(address.sin_port);
  listener_ = listener;
}

void FlakyLink::BreakAt(const std::string& text, Fault fault) {
  const std::lock_guard lock(mutex_);
  breakAt_ = text;
  fault_ = fault;
}

// Clears the break text and the broken flag under the lock, then reopens the listener if a Refused
// break closed it; failed_ keeps its count.
void FlakyLink::Mend() {
  {
    const std::lock_guard lock(mutex_);
    breakAt_.clear();
    broken_ = false;
  }
  if (listener_ < 0) Listen();
}

// The listener is read once per pass because Break on another thread may close it and set -1;
// after poll returns, the descriptor is compared again so that a stale one is not accepted on.
void FlakyLink::Accept() {
  while (!stopping_) {
    const int listener = listener_;
    if (listener < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
      continue;
    }
    pollfd waiting{listener, POLLIN, 0};
    if (poll(&waiting, 1, kPollMs) <= 0 || listener_ != listener) continue;
    const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    // pumps_ is raised before the thread starts, so the destructor's wait cannot miss a pump that
    // has not run yet.
    ++pumps_;
    std::thread([this, client] {
      Pump(client);
      --pumps_;
    }).detach();
  }
  // exchange(-1) ensures that only one of this line and Break closes the descriptor.
  if (listener_ >= 0) close(listener_.exchange(-1));
}

// target_ is read when the client arrives; when the connect to it fails, both sockets are closed
// with nothing forwarded.
void FlakyLink::Pump(int client) {
  const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(target_);
  if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(server);
    close(client);
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    open_.insert(client);
    open_.insert(server);
  }
  // End 0 is the client and end 1 the server. Each readable end is read into one 64 KiB buffer and
  // written to the other. The connection ends on a zero or failed read, a failed send, or a client
  // chunk that MustFail rejects, which is then never forwarded. A chunk is recorded before the
  // check, so a failed request still appears in Requests.
  std::vector<char> buffer(64 * 1024);
  bool open = true;
  while (open && !stopping_) {
    pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    if (poll(ends, 2, kPollMs) <= 0) continue;
    for (int i = 0; i < 2 && open; ++i) {
      if (!(ends[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t got = recv(ends[i].fd, buffer.data(), buffer.size(), 0);
      const bool fromClient = i == 0;
      if (got > 0 && fromClient) Record(std::string(buffer.data(), got));
      open = got > 0 && !(fromClient && MustFail(std::string(buffer.data(), got))) &&
             SendAll(ends[1 - i].fd, buffer.data(), got);
    }
  }
  // Break or CloseAll may have shut these sockets down while leaving them in open_; the erase here
  // decides who closes each one.
  const std::lock_guard lock(mutex_);
  // Closed only by whoever takes them out, so that no number is closed twice.
  for (const int end : {client, server}) {
    if (open_.erase(end)) close(end);
  }
}

std::vector<std::string> FlakyLink::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

// Only the part before the first CR LF is kept, e.g. "GET /x HTTP/1.1".
void FlakyLink::Record(const std::string& bytes) {
  // A request's head comes first on its connection; a body that follows holds no method.
  if (!bytes.starts_with("GET ") && !bytes.starts_with("POST ")) return;
  const std::lock_guard lock(mutex_);
  requests_.push_back(bytes.substr(0, bytes.find("\r\n")));
}

// Once broken_ is set, every later client chunk fails without the text being looked at. Only the
// chunk that first holds breakAt_ calls Break, so the sockets are shut down and the listener
// closed once per break. Each failing chunk adds one to failed_.
bool FlakyLink::MustFail(const std::string& bytes) {
  bool breaks = false;
  {
    const std::lock_guard lock(mutex_);
    breaks = !broken_ && !breakAt_.empty() && bytes.find(breakAt_) != std::string::npos;
    if (!broken_ && !breaks) return false;
    broken_ = true;
  }
  ++failed_;
  if (breaks) Break();
  return true;
}

void FlakyLink::Break() {
  const std::lock_guard lock(mutex_);
  // A server that goes away takes its kept connections with it.
  for (const int end : open_) shutdown(end, SHUT_RDWR);
  // For ClosedWithoutAnswer the listener stays open, so new connections are accepted and then fail
  // at their first request.
  if (fault_ == Fault::Refused && listener_ >= 0) close(listener_.exchange(-1));
}

void FlakyLink::CloseAll() {
  const std::lock_guard lock(mutex_);
  for (const int end : open_) shutdown(end, SHUT_RDWR);
}

}  // namespace tests::e2e
