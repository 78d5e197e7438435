// The stop hook: asks the stop test, and while stopped serves the front-end
// clients in step on every process; processor 0 alone touches the sockets.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "brannock.h"
#include "hpfrt.h"
#include "nodecodes.h"
#include "quick_entries.h"
#include "server_control.h"
#include "server_io.h"
#include "server_peers.h"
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

// Processor 0's bookkeeping per client descriptor.
long long accepted_ns[FD_SETSIZE];
long long last_request_ns[FD_SETSIZE];  // 0: no request yet

long long now_ns() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// accept errors after which the server goes on.
bool transient_accept_error(int e) {
  return e == EINTR || e == ECONNABORTED || e == EPROTO || e == EMFILE || e == ENFILE ||
         e == ENOBUFS || e == ENOMEM || e == EPERM;
}

// Closes a connection that is not taken as a client: the server's log says
// why, the client gets CLIENT_REFUSED as its first integer.
void refuse(int c, const char *why) {
  fprintf(stderr, "client refused: %s\n", why);
  fflush(server_out());
  uint32_t v = htonl((uint32_t)CLIENT_REFUSED);
  ssize_t w = send(c, &v, sizeof v, MSG_DONTWAIT | MSG_NOSIGNAL);
  (void)w;
  char sink[256];  // unread input would turn the close into a reset
  while (recv(c, sink, sizeof sink, MSG_DONTWAIT) > 0) {
  }
  close(c);
}

// Makes room for one client when the table is full: drops the oldest client
// that never sent a request, else the one idle the longest if it has been
// idle for CLIENT_IDLE_S. False when every client is in use.
bool make_room() {
  long long now = now_ns(), idle_limit = (long long)CLIENT_IDLE_S * 1000000000LL;
  int silent = -1, idle = -1;
  for (int fd = 0; fd < nfds; fd++) {
    if (fd == msock || !FD_ISSET(fd, &afds)) continue;
    if (last_request_ns[fd] == 0) {
      if (silent < 0 || accepted_ns[fd] < accepted_ns[silent]) silent = fd;
    } else if (now - last_request_ns[fd] >= idle_limit) {
      if (idle < 0 || last_request_ns[fd] < last_request_ns[idle]) idle = fd;
    }
  }
  int victim = silent >= 0 ? silent : idle;
  if (victim < 0) return false;
  drop_client(victim, silent >= 0 ? "no request yet, its place goes to a new client"
                                   : "idle, its place goes to a new client");
  return true;
}

// While the program runs, processor 0's timer thread looks for requests
// waiting (client_request_waiting): it accepts the connections waiting
// itself, handing them to the next accept_and_poll, and it peeks at the
// clients' input only under clients_lock, which every change of afds holds,
// so that it never peeks at a descriptor being closed.
struct ClientsHeld {
  ClientsHeld() { clients_lock(); }
  ~ClientsHeld() { clients_unlock(); }
  ClientsHeld(const ClientsHeld &) = delete;
  ClientsHeld &operator=(const ClientsHeld &) = delete;
};
struct Handed {
  int fd;
  long uid;
};
Handed handed[ACCEPT_BATCH];
int nhanded = 0;

void nonblocking_listener() {
  int fl = fcntl(msock, F_GETFL);
  if (fl >= 0 && !(fl & O_NONBLOCK)) fcntl(msock, F_SETFL, fl | O_NONBLOCK);
}

// A new client's first request, sent right after its connection, is
// waited for this long, so that it is served at the look that took the
// connection and not at the next.
enum { FIRST_REQUEST_WAIT_MS = 5 };

// Accepts the connections waiting on msock (at most ACCEPT_BATCH) and takes
// those of the program's own user as clients; taken[] gets them.
int accept_clients(int taken[ACCEPT_BATCH]) {
  int ntaken = 0;
  int fresh[ACCEPT_BATCH];
  long uids[ACCEPT_BATCH];
  int n = 0;
  {
    // those the timer thread accepted first, their users known
    ClientsHeld hold;
    for (; n < nhanded; n++) {
      fresh[n] = handed[n].fd;
      uids[n] = handed[n].uid;
    }
    nhanded = 0;
    nonblocking_listener();
  }
  int known = n;
  while (n < ACCEPT_BATCH) {
    int c = accept4(msock, nullptr, nullptr, SOCK_CLOEXEC);
    if (c >= 0) {
      fresh[n++] = c;
      continue;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
    if (!transient_accept_error(errno)) err("accept error\n");
    fprintf(stderr, "accept: %s\n", strerror(errno));
    break;
  }
  if (n == 0) return 0;
  peer_uids(fresh + known, uids + known, n - known);
  char why[128];
  for (int k = 0; k < n; k++) {
    int c = fresh[k];
    if (peer_refused(c, uids[k], why, sizeof why)) {
      refuse(c, why);
    } else if (c >= nfds) {
      refuse(c, "descriptor outside the set");
    } else if (nclients >= MAX_CLIENTS && !make_room()) {
      snprintf(why, sizeof why, "%d clients connected, the most there may be", MAX_CLIENTS);
      refuse(c, why);
    } else {
      // uids[k] < 0 here: a client on another machine, reachable only when
      // the listening address was opened on purpose.
      if (uids[k] < 0) fprintf(stderr, "client %d from another machine\n", c);
      set_no_delay(c);
      ClientsHeld hold;
      FD_SET(c, &afds);
      nclients++;
      accepted_ns[c] = now_ns();
      last_request_ns[c] = 0;
      taken[ntaken++] = c;
    }
  }
  return ntaken;
}

// True when the client has closed its end (it waits for no reply).
bool hung_up(int fd) {
  pollfd p = {fd, POLLIN | POLLRDHUP, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

}  // namespace

extern "C" void accept_and_poll(fd_set *ready, int timeout_ms) {
  bool waiting;  // connections the timer thread accepted
  {
    ClientsHeld hold;
    waiting = nhanded > 0;
  }
  memcpy(ready, &afds, sizeof *ready);
  if (waiting) timeout_ms = 0;
  timeval tv = {timeout_ms / 1000, (timeout_ms % 1000) * 1000};
  if (select(nfds, ready, nullptr, nullptr, &tv) < 0) {
    if (errno != EINTR) err("select: error \n");
    FD_ZERO(ready);
    if (!waiting) return;
  }
  if (msock >= 0 && msock < FD_SETSIZE && (waiting || FD_ISSET(msock, ready))) {
    FD_CLR(msock, ready);
    int taken[ACCEPT_BATCH];
    int n = accept_clients(taken);
    pollfd fresh[ACCEPT_BATCH];
    for (int k = 0; k < n; k++) fresh[k] = {taken[k], POLLIN, 0};
    if (n > 0 && poll(fresh, (nfds_t)n, FIRST_REQUEST_WAIT_MS) > 0)
      for (int k = 0; k < n; k++)
        if (fresh[k].revents) FD_SET(fresh[k].fd, ready);
  }
  // Clients that have gone away are dropped, so they are not reported ready
  // again and again; so is a client that closed its end with a request
  // unread: nobody waits for its answer, and carried out later it would
  // undo what others asked meanwhile.
  for (int fd = 0; fd < nfds; fd++) {
    if (!FD_ISSET(fd, ready)) continue;
    char b;
    ssize_t n = recv(fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      FD_CLR(fd, ready);
      drop_client(fd, n == 0 ? "disconnected" : strerror(errno));
    } else if (n > 0 && hung_up(fd)) {
      FD_CLR(fd, ready);
      drop_client(fd, "closed before its request was served");
    }
  }
}

extern "C" {

void wait_client_input(int timeout_ms, const fd_set *skip) {
  std::vector<pollfd> fds;
  {
    ClientsHeld hold;
    for (int fd = 0; fd < nfds; fd++)
      if (FD_ISSET(fd, &afds) && !FD_ISSET(fd, skip)) fds.push_back({fd, POLLIN, 0});
    for (int k = 0; k < nhanded; k++)
      if (!FD_ISSET(handed[k].fd, skip)) fds.push_back({handed[k].fd, POLLIN, 0});
  }
  // (a descriptor closed meanwhile ends the wait early at worst)
  if (poll(fds.data(), (nfds_t)fds.size(), timeout_ms) < 0 && errno != EINTR) {
    timespec t = {timeout_ms / 1000, (long)(timeout_ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
  }
}

int client_request_waiting(int (*wanted)(int cmd), fd_set *other) {
  ClientsHeld hold;
  if (msock < 0 || msock >= FD_SETSIZE) return 0;
  nonblocking_listener();
  int first = nhanded;
  for (;;) {
    int c = nhanded < ACCEPT_BATCH ? accept4(msock, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    if (c < 0 && errno == EINTR) continue;
    if (c < 0) {
      // (the next accept_and_poll reports what is wrong)
      if (nhanded == ACCEPT_BATCH || (errno != EAGAIN && errno != EWOULDBLOCK)) FD_SET(msock, other);
      break;
    }
    handed[nhanded++] = {c, -1};
  }
  if (nhanded > first) {
    int fresh[ACCEPT_BATCH];
    long uids[ACCEPT_BATCH];
    for (int k = first; k < nhanded; k++) fresh[k - first] = handed[k].fd;
    peer_uids(fresh, uids, nhanded - first);
    for (int k = first; k < nhanded; k++) handed[k].uid = uids[k - first];
  }
  // (a client whose input is something else, or a part of a request, is
  // not waited for again until other is emptied)
  auto head_wanted = [&](int fd) {
    uint32_t head;
    ssize_t n = recv(fd, &head, sizeof head, MSG_PEEK | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;  // nothing yet
    if (n == (ssize_t)sizeof head && wanted((int)ntohl(head))) return true;
    if (fd < FD_SETSIZE) FD_SET(fd, other);
    return false;
  };
  char why[128];
  for (int k = 0; k < nhanded; k++) {  // (a refused connection's request counts for nothing)
    int fd = handed[k].fd;
    if (!peer_refused(fd, handed[k].uid, why, sizeof why)) {
      if (head_wanted(fd)) return 1;
    } else if (fd < FD_SETSIZE) {
      FD_SET(fd, other);
    }
  }
  for (int fd = 0; fd < nfds; fd++)
    if (fd != msock && FD_ISSET(fd, &afds) && head_wanted(fd)) return 1;
  return 0;
}

int64_t hpf_run_count = 0;
volatile int64_t hpf_ask_at = 0;
int hpf_hook_uncounted = 0;
uint64_t hpf_break_line_bits[HPF_BREAK_LINE_WORDS];

// A hook that the stop test lets pass costs a test and a decrement: the rest
// is out of line, so that this path saves no registers.
void hpf_server_(const int *line, const char *routine, const char *file) {
  hpf_server_entry(line, routine, file);
}

// A hook that pghpf wrote out as a test in the program, past that test.
void hpf_server_due_(const int *line, const char *routine, const char *file) {
  hpf_server_due_entry(line, routine, file);
}

// A hook that pghpf wrote out as a test of its line's word only.
void hpf_server_marked_(const int *line, const char *routine, const char *file) {
  hpf_server_marked_entry(line, routine, file);
}

// The client whose request is served first when several wait, so that
// none waits behind the others for ever; the same on every process.
static int next_client = 0;

__attribute__((noinline)) void hpf_stop_hook(const int *line, const char *routine, const char *file) {
  rt_program_ran();
  hpf_server_ensure_started();
  if (DoWeStopHere(*line, routine, file, last_sockfd) == STOP_NO) return;
  var_frames_at_stop();  // every entry to its live frame's storage
  var_modules_refresh();  // and a module's ALLOCATABLE to where it is now
  bool me_zero = pghpf_myprocnum_() == 0;
  for (;;) {
    // Processor 0 waits in select, the others in the broadcast: a stopped
    // program waits without spinning.
    if (me_zero) accept_and_poll(&rfds, STOP_WAIT_MS);
    distribute_array(reinterpret_cast<int *>(&rfds), FDSET_WORDS);
    hpf_distribute_oneitem_(&nclients);
    // One request a poll: serving one may answer or drop other clients
    // (typed statements answer WHERE, PAUSE and PROCS while they run), and
    // their readiness from this poll is then out of date: a read of a
    // request that is not there would wait out its deadline and drop the
    // client.
    for (int k = 0; k < nfds; k++) {
      int i = (next_client + k) % nfds;
      if (i == msock || !FD_ISSET(i, &rfds)) continue;
      next_client = i + 1;
      if (me_zero) last_request_ns[i] = now_ns();
      rt_printf(stdout, "before server \n");
      int r = server(*line, routine, file, i);
      rt_printf(stdout, "return val = %d\n", r);
      if (r == SERVER_RESUME) {
        fflush(stdout);
        return;
      }
      break;
    }
  }
}

void distribute_sock_event(int32_t *set) {
  if (!var_index_ok(SOCK_RECV) || stack[SOCK_RECV].type != TYPE_INT || stack[SOCK_RECV].ndims < 1 ||
      stack[SOCK_RECV].nelems < FDSET_WORDS) {
    fprintf(stderr, "distribute_sock_event: entry %d is no integer array of %d elements\n",
            SOCK_RECV, FDSET_WORDS);
    return;
  }
  push_data &e = stack[SOCK_RECV];
  memcpy(e.buf, set, FDSET_WORDS * sizeof(int32_t));
  hpf_distribute_item_(static_cast<int32_t *>(e.buf), static_cast<const hpf_desc *>(e.desc));
  memcpy(set, e.buf, FDSET_WORDS * sizeof(int32_t));
}

}  // extern "C"
