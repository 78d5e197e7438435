// Stand-ins for the connection and signal helpers of start-up.
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "server_control.h"

namespace {

// Connects s to a within CONNECT_TIMEOUT_S; s stays blocking.
bool connect_within(int s, const sockaddr *a, socklen_t len) {
  int fl = fcntl(s, F_GETFL);
  if (fl < 0 || fcntl(s, F_SETFL, fl | O_NONBLOCK) != 0) return connect(s, a, len) == 0;
  bool ok = connect(s, a, len) == 0;
  if (!ok && errno == EINPROGRESS) {
    pollfd p = {s, POLLOUT, 0};
    int r;
    do r = poll(&p, 1, CONNECT_TIMEOUT_S * 1000);
    while (r < 0 && errno == EINTR);
    int e = 0;
    socklen_t el = sizeof e;
    if (r == 0) errno = ETIMEDOUT;
    ok = r > 0 && getsockopt(s, SOL_SOCKET, SO_ERROR, &e, &el) == 0 && e == 0;
    if (r > 0 && e != 0) errno = e;
  }
  fcntl(s, F_SETFL, fl);
  return ok;
}

}  // namespace

extern "C" {

volatile sig_atomic_t interrupt_requested = 0;

int connectsock(const char *host, const char *service, const char *protocol) {
  addrinfo hints;
  memset(&hints, 0, sizeof hints);
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = strcmp(protocol, "udp") == 0 ? SOCK_DGRAM : SOCK_STREAM;
  addrinfo *res = nullptr;
  int rc = getaddrinfo(host, service, &hints, &res);
  if (rc != 0) {
    fprintf(stderr, "connectsock: %s:%s: %s\n", host, service, gai_strerror(rc));
    return -1;
  }
  int s = -1;
  for (addrinfo *a = res; a; a = a->ai_next) {
    s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (s < 0) continue;
    if (connect_within(s, a->ai_addr, a->ai_addrlen)) break;
    close(s);
    s = -1;
  }
  freeaddrinfo(res);
  if (s < 0) fprintf(stderr, "connectsock: cannot connect to %s:%s: %s\n", host, service, strerror(errno));
  return s;
}

// The handler takes SIGUSR1; a peer that closes never kills the program.
int set_signal_handler(void (*handler)(int)) {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  if (sigaction(SIGUSR1, &sa, nullptr) != 0) return -1;
  signal(SIGPIPE, SIG_IGN);
  return 0;
}

// Asks the stop test to stop the program at its next agreed hook.
void interrupt_prog(int /*sig*/) {
  interrupt_requested = 1;
  static const char msg[] = "interrupt_prog: interrupt request\n";
  ssize_t r = write(2, msg, sizeof msg - 1);
  (void)r;
}

}  // extern "C"
