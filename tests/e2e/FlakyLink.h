#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tests::e2e {

// A TCP link on 127.0.0.1 in front of a server, which can be made to fail as a server that
// goes away fails: its port closed (connections refused), or taking each request and closing
// the connection without an answer. Requests pass unchanged until then.
class FlakyLink {
 public:
  enum class Fault { Refused, ClosedWithoutAnswer };

  // Listens on a free port; forwards to targetPort once Connect names it.
  FlakyLink();
  ~FlakyLink();
  FlakyLink(const FlakyLink&) = delete;
  FlakyLink& operator=(const FlakyLink&) = delete;

  void Connect(int targetPort) { target_ = targetPort; }
  int Port() const { return port_; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }

  // From the first request whose bytes hold text on (that request too), every request fails
  // the fault's way, until Mend.
  void BreakAt(const std::string& text, Fault fault);
  void Mend();
  // Requests that failed so far.
  int Failed() const { return failed_; }
  // The request line of every request that reached the link, in the order they came.
  std::vector<std::string> Requests() const;

 private:
  void Listen();
  void Accept();
  void Pump(int client);
  // Whether a request holding these bytes must fail; breaks the link when they hold the text.
  bool MustFail(const std::string& bytes);
  void Record(const std::string& bytes);
  void Break();
  void CloseAll();

  int port_ = 0;
  std::atomic<int> target_{0};
  std::atomic<int> listener_{-1};
  std::atomic<bool> stopping_{false};
  std::atomic<int> failed_{0};
  std::atomic<int> pumps_{0};
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::string breakAt_;
  Fault fault_ = Fault::Refused;
  bool broken_ = false;
  std::set<int> open_;  // sockets of live connections, both ends
  std::vector<std::string> requests_;
};

}  // namespace tests::e2e
