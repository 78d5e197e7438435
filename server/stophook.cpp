// The stop hook: asks the stop test, and while stopped serves the front-end
// clients in step on every process; processor 0 alone touches the sockets.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "brannock.h"
#include "hpfrt.h"
#include "nodecodes.h"
#include "server_control.h"
#include "server_io.h"
#include "server_state.h"
#include "server_vars.h"
#include "server_wire.h"

namespace {

// Replies leave at once, without waiting for the acknowledgement of the
// last one: a client's small requests and replies would otherwise each wait
// for a delayed acknowledgement.
void set_no_delay(int c) {
  int one = 1;
  setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// accept errors after which the server goes on.
bool transient_accept_error(int e) {
  return e == EINTR || e == ECONNABORTED || e == EAGAIN || e == EWOULDBLOCK || e == EPROTO ||
         e == EMFILE || e == ENFILE || e == ENOBUFS || e == ENOMEM || e == EPERM;
}

// Processor 0: polls the active set into rfds, accepts a waiting client and
// drops ready clients that have gone away, so they are not reported ready
// again and again.
void poll_clients() {
  memcpy(&rfds, &afds, sizeof rfds);
  timeval tv = {0, 0};
  if (select(nfds, &rfds, nullptr, nullptr, &tv) < 0) {
    if (errno != EINTR) err("select: error \n");
    FD_ZERO(&rfds);
    return;
  }
  if (msock >= 0 && msock < FD_SETSIZE && FD_ISSET(msock, &rfds)) {
    int c = accept(msock, nullptr, nullptr);
    if (c < 0) {
      if (!transient_accept_error(errno)) err("accept error\n");
      fprintf(server_out(), "accept: %s\n", strerror(errno));
    } else if (c >= nfds) {
      fprintf(server_out(), "client %d refused: descriptor outside the set\n", c);
      close(c);
    } else {
      set_no_delay(c);
      FD_SET(c, &afds);
      nclients++;
    }
  }
  for (int fd = 0; fd < nfds; fd++) {
    if (fd == msock || !FD_ISSET(fd, &rfds)) continue;
    char b;
    ssize_t n = recv(fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      FD_CLR(fd, &rfds);
      drop_client(fd, n == 0 ? "disconnected" : strerror(errno));
    }
  }
}

}  // namespace

extern "C" {

long hpf_hooks_to_skip = 0;

void hpf_server_(const int *line, const char *routine, const char *file) {
  if (hpf_hooks_to_skip > 0) {
    hpf_hooks_to_skip--;
    return;
  }
  if (DoWeStopHere(*line, routine, file, last_sockfd) == STOP_NO) return;
  bool me_zero = pghpf_myprocnum_() == 0;
  for (;;) {
    if (me_zero) poll_clients();
    distribute_array(reinterpret_cast<int *>(&rfds), FDSET_WORDS);
    distribute_oneitem_(&nclients);
    for (int i = 0; i < nfds; i++) {
      if (i == msock || !FD_ISSET(i, &rfds)) continue;
      fputs("before server \n", stdout);
      int r = server(*line, routine, file, i);
      printf("return val = %d\n", r);
      if (r == SERVER_RESUME) {
        fflush(stdout);
        return;
      }
    }
  }
}

void distribute_sock_event(int32_t *set) {
  if (!var_index_ok(SOCK_RECV) || stack[SOCK_RECV].type != TYPE_INT || stack[SOCK_RECV].ndims < 1 ||
      stack[SOCK_RECV].nelems < FDSET_WORDS) {
    fprintf(server_out(), "distribute_sock_event: entry %d is no integer array of %d elements\n",
            SOCK_RECV, FDSET_WORDS);
    return;
  }
  push_data &e = stack[SOCK_RECV];
  memcpy(e.buf, set, FDSET_WORDS * sizeof(int32_t));
  distribute_item_(static_cast<int32_t *>(e.buf), static_cast<const hpf_desc *>(e.desc));
  memcpy(set, e.buf, FDSET_WORDS * sizeof(int32_t));
}

}  // extern "C"
