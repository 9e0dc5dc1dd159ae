// Qt's HTTP client leaves Nagle's algorithm on and writes a form post's head and body apart:
// the body then waits for the head's acknowledgement, which a server delays by tens of
// milliseconds, and every page action waits for its post's answer. Browsers turn the algorithm
// off on their connections; Qt offers no hook to its sockets, so every TCP socket the program
// makes is made with TCP_NODELAY. Compiled into each program that links the adapter, where it
// stands in for the C library's socket().
#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using SocketCall = int (*)(int, int, int);

// The kernel's own call, for a process in which the C library's socket() is not found after
// this one: the program still gets its sockets.
int KernelSocket(int domain, int type, int protocol) {
  return static_cast<int>(syscall(SYS_socket, domain, type, protocol));
}

SocketCall PlainSocket() {
  static const SocketCall call = [] {
    const auto library = reinterpret_cast<SocketCall>(dlsym(RTLD_NEXT, "socket"));
    return library != nullptr ? library : &KernelSocket;
  }();
  return call;
}

bool IsTcp(int domain, int type) {
  // type may carry SOCK_NONBLOCK and SOCK_CLOEXEC.
  constexpr int kTypeMask = 0xf;
  return (domain == AF_INET || domain == AF_INET6) && (type & kTypeMask) == SOCK_STREAM;
}

}  // namespace

extern "C" int socket(int domain, int type, int protocol) {
  const int descriptor = PlainSocket()(domain, type, protocol);
  if (descriptor >= 0 && IsTcp(domain, type)) {
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  return descriptor;
}
