// Stand-ins for the connection and signal helpers of start-up.
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "server_control.h"

extern "C" {

// Opens client sockets by host and service name, and sets up signals: a caller's handler on
// SIGUSR1, with SIGPIPE ignored. connectsock tries the resolved addresses in order, IPv4 or IPv6,
// until one connects; the caller then owns the descriptor, and -1 reports failure.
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
    if (connect(s, a->ai_addr, a->ai_addrlen) == 0) break;
    close(s);
    // Back to -1, so that a failure on the last address does not return a descriptor that is
    // already closed.
    s = -1;
  }
  freeaddrinfo(res);
  if (s < 0) fprintf(stderr, "connectsock: cannot connect to %s:%s\n", host, service);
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

void interrupt_prog(int /*sig*/) {
  static const char msg[] = "interrupt_prog: interrupt request\n";
  // write may be called inside a signal handler, printf may not; the - 1 leaves out the
  // terminating NUL.
  ssize_t r = write(2, msg, sizeof msg - 1);
  (void)r;
}

}  // extern "C"
