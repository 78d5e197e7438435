// Stand-ins for the stop test and the command handler. Every process keeps
// the same stop state, changed only by requests that processor 0 read and
// broadcast, so every process stops at the same hooks.
#include <arpa/inet.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <time.h>

#include <climits>
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "brannock.h"
#include "dunmere.h"
#include "hpfrt.h"
#include "server_control.h"
#include "server_copy.h"
#include "server_state.h"
#include "server_tables.h"
#include "server_vars.h"
#include "server_visual.h"
#include "server_wire.h"
#include "steer_protocol.h"

// Programs built without the typed-statement path leave it unresolved;
// programs with it link dunmere and ask for callFuncDynamic.
extern "C" int callFuncDynamic(char *statements, char *routine, int *result) __attribute__((weak));
extern "C" const char *dynamicCallMessage() __attribute__((weak));
extern "C" int dynamicCallRunning() __attribute__((weak));
extern void (*dynamicCallWaiting)() __attribute__((weak));

namespace {

enum {
  BREAKPOINTS_MAX = 256,
  REQUEST_MS = 5000,           // a request must arrive, and its reply leave, within this
  AGREE_NS = 50 * 1000 * 1000  // aimed time between two agreements on a pause
};

static_assert((int)STEER_REFUSED == (int)CLIENT_REFUSED, "one refusal code");

bool started = false;
bool stepping = false;  // stop at the next hook
// Breakpoints by (file of the program tables, line); file -1: a file the
// tables do not name. break_lines holds their lines, for the quick test.
std::set<std::pair<int, int>> breakpoints;
std::set<int> break_lines;

// Every process counts down the same hooks to the next agreement, where
// processor 0 tells all whether to pause and how many hooks follow until the
// next one; between agreements the stop test sends nothing.
long countdown = 1;
long interval = 1;
long long last_agree_ns = 0;
// Processor 0: pause requests read from clients while the program runs, and
// the clients owed their answer.
bool pause_requested = false;
std::vector<int> pause_waiters;

bool me_zero() { return pghpf_myprocnum_() == 0; }

long long now_ns() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Processor 0: the client is still connected.
bool alive(int fd) { return fd >= 0 && fd < FD_SETSIZE && FD_ISSET(fd, &afds); }

void reply_int(int fd, int v) {
  if (me_zero() && alive(fd) && send_int(fd, v) != 0) drop_client(fd, "reply failed");
}

// Processor 0: takes new clients; of the requests waiting at the head of
// their input, reads the command of each that wanted(command) accepts and
// calls take(fd, command); the others stay for later.
template <class Wanted, class Take>
void take_waiting_commands(Wanted wanted, Take take) {
  fd_set ready;
  accept_and_poll(&ready, 0);
  for (int fd = 0; fd < nfds; fd++) {
    if (fd == msock || !FD_ISSET(fd, &ready)) continue;
    uint32_t head;
    if (recv(fd, &head, sizeof head, MSG_PEEK | MSG_DONTWAIT) != (ssize_t)sizeof head) continue;
    int cmd = (int)ntohl(head);
    if (!wanted(cmd)) continue;
    if (recv(fd, &head, sizeof head, MSG_DONTWAIT) != (ssize_t)sizeof head) continue;
    take(fd, cmd);
  }
}

// Processor 0, while the program runs: reads the PAUSE requests; other
// requests wait for the next stop.
void read_pause_requests() {
  take_waiting_commands([](int cmd) { return cmd == STEER_PAUSE; },
                        [](int fd, int) {
                          pause_requested = true;
                          pause_waiters.push_back(fd);
                        });
}



// Next number of hooks between agreements: aims at AGREE_NS between them
// at the rate of the last interval, changing by a factor of 8 at most.
long next_interval(long long elapsed) {
  long long want = elapsed > 0 ? (long long)((double)interval * AGREE_NS / (double)elapsed)
                               : (long long)interval * 8;
  if (want > (long long)interval * 8) want = (long long)interval * 8;
  if (want < interval / 8) want = interval / 8;
  if (want < 1) want = 1;
  if (want > (1L << 30)) want = 1L << 30;
  return (long)want;
}

// Collective, at the same hook on every process: true when the program is
// to pause here.
bool agree_on_pause() {
  int msg[2] = {0, 1};
  if (me_zero()) {
    read_pause_requests();
    long long now = now_ns();
    msg[0] = interrupt_requested || pause_requested;
    msg[1] = (int)next_interval(last_agree_ns ? now - last_agree_ns : 0);
    last_agree_ns = now;
  }
  distribute_array(msg, 2);
  interval = countdown = msg[1];
  if (!msg[0]) return false;
  interrupt_requested = 0;
  pause_requested = false;
  if (me_zero()) {
    fputs("server: pausing the program\n", stdout);
    for (int fd : pause_waiters) {
      wire_set_deadline(REQUEST_MS);
      reply_int(fd, 0);
    }
    wire_set_deadline(0);
  }
  pause_waiters.clear();
  return true;
}

const char *last_component(const char *path) {
  const char *slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// Index in the program tables of the file a hook or a client names: the
// same name, else the only file with the same last path component; -1
// when there is none (-2 when several share that component).
int table_file(const char *name) {
  if (!name) return -1;
  for (int i = 0; i < nfiles; i++)
    if (strcmp(files[i].fileName, name) == 0) return i;
  int found = -1;
  for (int i = 0; i < nfiles; i++)
    if (strcmp(last_component(files[i].fileName), last_component(name)) == 0)
      found = found == -1 ? i : -2;
  return found;
}

// True when the program tables give line a hook in file f, or in any file
// when f is -1 (a file the tables do not name).
bool hooked(int line, int f) {
  for (int i = 0; i < nfiles; i++) {
    if (f >= 0 && i != f) continue;
    if (line >= 0 && line < files[i].fileSize && files[i].lineInfo[line].isExecutable) return true;
  }
  return false;
}

bool has_text(int cmd) {
  return cmd == STEER_LIST || cmd == STEER_GET || cmd == STEER_SET || cmd == STEER_VIS ||
         cmd == STEER_EVAL || cmd == STEER_BREAK_IN;
}

bool has_int(int cmd) { return cmd == STEER_BREAK || cmd == STEER_BREAK_IN; }

enum {
  TEXT_READ_MOST = 1 << 20,  // longest request text read; a longer one ends its client
  TEXT_NUL = -1              // text fault: the text holds a NUL
};

// What a request's text is, for its refusals.
const char *text_noun(int cmd) {
  switch (cmd) {
  case STEER_LIST: return "the scope name";
  case STEER_VIS: return "the call";
  case STEER_BREAK_IN: return "the file name";
  case STEER_EVAL: return "the statements";
  default: return "the name";
  }
}

// The refusal of a request's text: fault is TEXT_NUL or the text's length.
void text_refusal(char *why, size_t size, int cmd, int fault) {
  bool many = cmd == STEER_EVAL;
  if (fault == TEXT_NUL)
    snprintf(why, size, "%s %s a NUL character", text_noun(cmd), many ? "hold" : "holds");
  else
    snprintf(why, size, "%s %s %d bytes long: at most %d are taken", text_noun(cmd), many ? "are" : "is",
             fault, RECEIVED_LIST_SIZE - 1);
}

// Processor 0: the text of a request (an XDR string) into receivedHPFList.
// A text longer than that takes, up to TEXT_READ_MOST bytes, is read in
// pieces and dropped, so that the connection goes on; *fault then gets its
// length, and TEXT_NUL when the text holds a NUL (recvStringHeldNul says so
// too). A length that is negative or longer than that cannot be skipped in
// time: the client gets the refusal and is dropped. 0, or -1 (client dropped).
int recv_text(int fd, int cmd, int *fault) {
  *fault = 0;
  recvStringHeldNul = 0;
  receivedHPFList[0] = '\0';
  int len = 0;
  if (recv_int(fd, &len) != 0) {
    drop_client(fd, "connection ended inside a text length");
    return -1;
  }
  if (len < 0 || len > TEXT_READ_MOST) {
    char why[160];
    if (len < 0) {
      snprintf(why, sizeof why, "%s has a negative length, %d", text_noun(cmd), len);
    } else {
      text_refusal(why, sizeof why, cmd, len);
      size_t n = strlen(why);
      snprintf(why + n, sizeof why - n, ", and more than %d are not read", TEXT_READ_MOST);
    }
    printf("server: %s\n", why);
    // Typed statements answer in their own form: refused, status -1.
    bool sent = cmd == STEER_EVAL ? send_int(fd, -2) == 0 && send_int(fd, -1) == 0 && send_String(fd, why) == 0
                                  : send_int(fd, -1) == 0 && send_String(fd, why) == 0;
    if (sent) {
      // What has come of the text already is read, so that closing does
      // not reset the connection before the client reads the refusal.
      char sink[4096];
      for (int k = 0; k < 64 && recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0; k++) {
      }
    }
    drop_client(fd, "request text too long");
    return -1;
  }
  int take = len < RECEIVED_LIST_SIZE ? len : 0;
  int rest = ((len + 3) & ~3) - take;
  if (take > 0 && recv_raw_data(fd, receivedHPFList, take) != take) {
    drop_client(fd, "connection ended inside a text");
    return -1;
  }
  receivedHPFList[take] = '\0';
  for (char sink[4096]; rest > 0;) {
    int n = rest < (int)sizeof sink ? rest : (int)sizeof sink;
    if (recv_raw_data(fd, sink, n) != n) {
      drop_client(fd, "connection ended inside a text");
      return -1;
    }
    rest -= n;
  }
  if (len >= RECEIVED_LIST_SIZE) {
    *fault = len;
  } else if (memchr(receivedHPFList, 0, (size_t)len)) {
    recvStringHeldNul = 1;
    *fault = TEXT_NUL;
  }
  return 0;
}

// Processor 0 reads one request; every process gets the command, its text
// (in receivedHPFList), its integer and what is wrong with its text (0:
// nothing; see recv_text).
int read_request(int fd, int *arg, int *fault) {
  int cmd = STEER_GONE;
  int extra[2] = {0, 0};  // the integer, the text's fault
  if (me_zero()) {
    // The whole request must arrive by the deadline: a silent or trickling
    // client holds the others up for REQUEST_MS at most.
    wire_set_deadline(REQUEST_MS);
    receivedHPFList[0] = '\0';
    if (recv_int(fd, &cmd) != 0) {
      drop_client(fd, "no request");
      cmd = STEER_GONE;
    } else if (cmd < STEER_WHERE || cmd > STEER_BREAK_IN) {
      fprintf(stdout, "server: unknown request %d\n", cmd);
      drop_client(fd, "unknown request");
      cmd = STEER_GONE;
    } else if (has_text(cmd) && recv_text(fd, cmd, &extra[1]) != 0) {
      cmd = STEER_GONE;
    } else if (has_int(cmd) && recv_int(fd, &extra[0]) != 0) {
      drop_client(fd, "request cut short");
      cmd = STEER_GONE;
    }
  }
  distribute_oneitem_(&cmd);
  if (has_text(cmd)) c_distribute_string_();
  if (has_int(cmd) || has_text(cmd)) distribute_array(extra, 2);
  *arg = extra[0];
  *fault = extra[1];
  return cmd;
}

enum { REASON_SIZE = 2 * SERVER_NAME_SIZE + 128 };

// Writes the reason of a refusal into why (REASON_SIZE bytes); returns -1.
int because(char *why, const char *format, ...) __attribute__((format(printf, 2, 3)));
int because(char *why, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  vsnprintf(why, REASON_SIZE, format, ap);
  va_end(ap);
  return -1;
}

// Every process: prints the reason (unless printed already); processor 0
// sends the refusal.
void refuse(int fd, const char *why, bool printed = false) {
  if (!printed) printf("server: %s\n", why);
  if (me_zero() && alive(fd) && (send_int(fd, -1) != 0 || send_String(fd, why) != 0))
    drop_client(fd, "reply failed");
}

// Collective: true when every process may write the storage of entry i.
bool writable(int i) {
  int32_t bad = !var_storage_writable(stack[i].buf, (size_t)stack[i].sizeof_data);
  hpfrt_allreduce_int(&bad, 1, HPFRT_IOR);
  return bad == 0;
}

// Index of a variable visible in routine that can travel (for_set: and be
// set), or -1 with the reason in why. The answer is the same on every
// process.
int transferable_var(const char *routine, const char *name, bool for_set, char *why) {
  int i = find_visible_var(routine, name);
  if (i < 0) return because(why, "no variable %s in %s", name, routine);
  const push_data &e = stack[i];
  if (var_refusal(i, why, REASON_SIZE)) return -1;
  if (var_wire_size(e.type) == 0)
    return because(why, "%s has type %d, which cannot travel", name, e.type);
  if (for_set && (e.attributes & ATTR_NAMED_CONSTANT))
    return because(why, "%s is a named constant and cannot be set", name);
  // A distributed array travels through its serial copy, and a serial copy
  // that is set is scattered into its array.
  int array = e.isDistributed ? i : var_copied_array(i);
  if (array == VAR_STALE_COPY)
    return because(why, "%s was registered before its array and is never filled", name);
  if (array >= 0 && !copy_routine_exists(array))
    return because(why, "%s: no copy between %s and its serial copy for type %d, rank %d", name,
                   stack[array].name, e.type, e.ndims);
  if (for_set && (!writable(i) || (array >= 0 && !writable(array == i ? e.localIndex : array))))
    return because(why, "%s cannot be set: its storage is read-only (a named constant, or a "
                   "dummy argument bound to one)", name);
  return i;
}

// The breakpoints' file of a hook's file name: its index in the program
// tables, -1 when the tables do not tell it.
int hook_file(const char *file) {
  int f = table_file(file);
  return f < 0 ? -1 : f;
}

}  // namespace

extern "C" {

int DoWeStopHere(int line, const char * /*routine*/, const char *file, int /*sockfd*/) {
  // The routines that typed statements call run to their end.
  if (dynamicCallRunning && dynamicCallRunning()) return STOP_NO;
  if (!started) {
    started = true;
    int stop = 1;
    if (me_zero()) {
      const char *v = getenv(STEER_STOP_AT_START_ENV);
      stop = !(v && strcmp(v, "0") == 0);
    }
    distribute_oneitem_(&stop);
    stepping = stop != 0;
  }
  // A hook on a line that may hold a breakpoint comes here while hooks are
  // skipped: the skipped ones count as they would have.
  countdown += hpf_hooks_to_skip;
  hpf_hooks_to_skip = 0;
  if (--countdown <= 0 && agree_on_pause()) stepping = true;
  if (stepping) return 0;
  if (!break_lines.empty() && break_lines.count(line) && breakpoints.count({hook_file(file), line}))
    return 0;
  // The hooks before the next agreement would only count down, but on lines
  // that may hold a breakpoint: they return at once in the hook.
  if (countdown > 1) {
    hpf_hooks_to_skip = countdown - 1;
    countdown = 1;
  }
  return STOP_NO;
}

}  // extern "C"

namespace {

// Where the program stopped while typed statements run.
struct {
  int line;
  const char *routine, *file;
} typed_stop;

// Processor 0, while typed statements run: WHERE and PAUSE requests at the
// head of a client's input get their answer; other requests wait for the
// statements' end.
void serve_while_typed() {
  take_waiting_commands([](int cmd) { return cmd == STEER_WHERE || cmd == STEER_PAUSE; },
                        [](int fd, int cmd) {
                          wire_set_deadline(REQUEST_MS);
                          if (cmd == STEER_PAUSE) reply_int(fd, 0);
                          else if (send_int(fd, typed_stop.line) != 0 || send_String(fd, typed_stop.routine) != 0 ||
                                   send_String(fd, typed_stop.file) != 0)
                            drop_client(fd, "reply failed");
                          wire_set_deadline(0);
                        });
}

// Requests that neither read nor write a serial copy nor let the program
// go on: the gathers that get owes may wait past them.
bool leaves_serial_copies(int cmd) {
  return cmd == STEER_WHERE || cmd == STEER_LIST || cmd == STEER_GET || cmd == STEER_BREAK ||
         cmd == STEER_BREAK_IN || cmd == STEER_PAUSE || cmd == STEER_GONE;
}

int serve(int line, const char *routine, const char *file, int fd) {
  int arg = 0, fault = 0;
  int cmd = read_request(fd, &arg, &fault);
  // A text that is too long or holds a NUL is refused whatever the request
  // (typed statements give their own reasons).
  if (fault != 0 && cmd != STEER_EVAL) {
    char why[REASON_SIZE];
    text_refusal(why, sizeof why, cmd, fault);
    refuse(fd, why);
    return 0;
  }
  if (!leaves_serial_copies(cmd)) settle_gathers();
  switch (cmd) {
  case STEER_WHERE:
    if (me_zero() && alive(fd) &&
        (send_int(fd, line) != 0 || send_String(fd, routine) != 0 || send_String(fd, file) != 0))
      drop_client(fd, "reply failed");
    return 0;
  case STEER_LIST:
    send_localVars(fd, receivedHPFList[0] ? receivedHPFList : routine);
    return 0;
  case STEER_GET: {
    char why[REASON_SIZE];
    int i = transferable_var(routine, receivedHPFList, false, why);
    if (i < 0) {
      refuse(fd, why);
    } else {
      reply_int(fd, 0);
      send_registered_data(receivedHPFList, i, fd);
    }
    return 0;
  }
  case STEER_SET: {
    char why[REASON_SIZE];
    int i = transferable_var(routine, receivedHPFList, true, why);
    if (i < 0) {
      refuse(fd, why);
      return 0;
    }
    int r, copied = var_copied_array(i);
    if (stack[i].isDistributed) {
      reply_int(fd, stack[i].type);
      r = set_ParallelVar(fd, i);
    } else {
      r = set_variable(fd, i);
      // A serial copy set by its own name goes to its array as well.
      if (r == 0 && copied >= 0) r = copy_from_serial_to_parallel(copied);
    }
    if (r == 0)
      reply_int(fd, 0);
    else if (wire_refusal()[0])
      refuse(fd, wire_refusal(), true);
    else
      refuse(fd, "the value could not be set");
    return 0;
  }
  case STEER_VIS:
    if (executeFunctionCall(receivedHPFList, routine) == 0)
      reply_int(fd, 0);
    else
      refuse(fd, vis_refusal());
    return 0;
  case STEER_BREAK:
  case STEER_BREAK_IN: {
    // The tables are the same on every process, so is the answer.
    char why[REASON_SIZE];
    const char *name = cmd == STEER_BREAK ? file : receivedHPFList;
    int f = cmd == STEER_BREAK ? hook_file(file) : table_file(name);
    if (f == -1 && cmd == STEER_BREAK_IN) {
      because(why, "no breakpoint at line %d: no file %s in the program tables", arg, name);
    } else if (f == -2) {
      because(why, "no breakpoint at line %d: several files of the program tables are named %s",
              arg, name);
    } else if (!hooked(arg, f)) {
      because(why, "no breakpoint at line %d: no hook there in %s", arg, name);
    } else if (breakpoints.size() >= BREAKPOINTS_MAX && !breakpoints.count({f, arg})) {
      because(why, "no breakpoint at line %d: %d breakpoints already", arg, BREAKPOINTS_MAX);
    } else {
      breakpoints.insert({f, arg});
      break_lines.insert(arg);
      hpf_mark_break_line(arg);
      reply_int(fd, 0);
      return 0;
    }
    refuse(fd, why);
    return 0;
  }
  case STEER_PAUSE:  // already stopped
    reply_int(fd, 0);
    return 0;
  case STEER_EVAL: {
    int result[2] = {-2, -1};
    const char *why = "typed statements are not built into this program";
    char tooLong[128];
    if (fault > 0) {
      text_refusal(tooLong, sizeof tooLong, cmd, fault);
      why = tooLong;
      printf("server: %s\n", why);
    } else if (callFuncDynamic) {
      char scope[SERVER_NAME_SIZE];
      snprintf(scope, sizeof scope, "%s", routine);
      typed_stop = {line, routine, file};
      if (&dynamicCallWaiting) dynamicCallWaiting = serve_while_typed;
      callFuncDynamic(receivedHPFList, scope, result);
      why = !dynamicCallMessage ? "" : dynamicCallMessage();
    } else {
      fprintf(stdout, "server: %s\n", why);
    }
    // The build took its own time: the reply gets a deadline of its own.
    if (me_zero()) wire_set_deadline(REQUEST_MS);
    reply_int(fd, result[0]);
    reply_int(fd, result[1]);
    if (me_zero() && alive(fd) && send_String(fd, why) != 0) drop_client(fd, "reply failed");
    return 0;
  }
  case STEER_STEP:
  case STEER_RESUME:
    stepping = cmd == STEER_STEP;
    reply_int(fd, 0);
    return SERVER_RESUME;
  default:  // the client went away
    return 0;
  }
}

}  // namespace

extern "C" {

int server(int line, const char *routine, const char *file, int fd) {
  int r = serve(line, routine, file, fd);
  if (me_zero()) wire_set_deadline(0);
  return r;
}

// Called before every stop hook; nothing to record. pghpf renames the
// hooks' calls to hpf_setjmp.
int setjmp_(const int * /*line*/, ...) { return 0; }
int hpf_setjmp_(const int * /*line*/, ...) { return 0; }

}  // extern "C"
