// Stand-ins for the stop test and the command handler. Every process keeps
// the same stop state, changed only by requests that processor 0 read and
// broadcast, so every process stops at the same breakpoints.
#include <arpa/inet.h>
#include <pthread.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "brannock.h"
#include "dunmere.h"
#include "element_types.h"
#include "nodecodes.h"
#include "hpfrt.h"
#include "quick_entries.h"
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
  REQUEST_MS = 5000,            // a request must arrive, and its reply leave, within this
  CHECK_NS = 10 * 1000 * 1000,  // time between two looks for news while running
  GROUP_WAIT_MS = 2000,         // a request waits this long for every process to stop
  WAIT_GRACE_NS = 100 * 1000 * 1000,  // a pause lets an MPI wait end this long, for a hook
  GATHER_MS = 5000,             // a pause tries this long to bring the processes together
  CHASE_MS = 2000,              // longest run of a round of it without an anchor
  ANCHOR_MS = 2000,             // and with one
  ANCHOR_SLACK_MS = 300,        // a round with an anchor found by work ends this long after
                                // four times the time its first run to it took
  SURFACE_MS = 200,             // longest run out of a called unit before the rounds
  CUT_GRACE_MS = 200,           // and of a run that was cut, to a hook as shallow as its points
  CHASE_SLACK_MS = 1000         // a round's runner that passes no hook is waited for this long more
};

static_assert((int)STEER_REFUSED == (int)CLIENT_REFUSED, "one refusal code");

bool started = false;
bool stepping = false;  // stop at the next hook
// Breakpoints by (file of the program tables, line); file -1: a file the
// tables do not name. break_lines holds their lines, for the quick test.
std::set<std::pair<int, int>> breakpoints;
std::multiset<int> break_lines;

// No process waits for another while running, and none counts hooks: a
// timer thread makes the next hook of each process look for news, every
// CHECK_NS, wherever the process is and however many hooks it passes.
// Processor 0 reads pause requests there, stops at once and tells the
// others, and each of them stops at its next look. A process that stops
// tells processor 0 where; processor 0 lets the processes serve together
// when all have stopped in one unit, and serves alone otherwise (see
// assemble_zero).
enum NoteKind {
  NOTE_PAUSE = 1,  // 0 -> all: stop at the next hook
  NOTE_STOPPED,    // p -> 0: stopped at line, file, routine, for reason `why`
  NOTE_JOIN,       // 0 -> all: every process stopped in one unit: serve together
  NOTE_RESUME,     // 0 -> all: go on (a = 1: stop at the next hook; line = 1:
                   // processor 0 had been told this process's stop)
  NOTE_BREAK = 6,  // 0 -> all: a = 1 set, 0 remove the breakpoint at (file, line)
  NOTE_ENDED,      // p -> 0: this process has ended its run
  NOTE_CHASE       // 0 -> p: run on to the place (line, file, routine, where),
                   // depth a and values count, for at most why ms
};
// WHY_WAITING: a pause that found the process waiting in one of the
// program's own MPI calls, not at a hook. WHY_MEET: a run to another
// process's place got there.
enum StopWhy { WHY_STEP = 1, WHY_PAUSE, WHY_BREAK, WHY_WAITING, WHY_MEET };
// A hash of the values of some units' registered scalars: of those the
// program has set (see add_scalar), and of all. A scalar's first value
// is each process's own: one that a process first registered after the
// program had set it there (a routine written in two copies registers when
// the timer first sends it through its hooked copy) looks never set on that
// process only, so that the first hashes differ while every value is alike.
// Two points hold the same values where either hash agrees.
struct Values {
  int64_t set, all;
};
bool values_alike(const Values &a, const Values &b) { return a.set == b.set || a.all == b.all; }
// The values of the scalars of the units whose code runs on the stack from
// a stop outwards (the callers', a host's), unit by unit (see
// place_callers), and which units have entries in the table at all: a
// unit whose registrations are made only when its hooked copy runs (one
// that calls nothing, written in two copies) has entries on the processes
// that ran that copy, and may run on the stack through a caller's code that
// the compiler merged with it. The units by their names' hashes, in
// increasing order; past MOST their values are summed in rest.
struct Callers {
  enum { MOST = 10 };
  uint32_t n, more;
  uint64_t registered[4];  // a bit per unit with entries, by its name's hash
  Values rest;
  uint64_t unit[MOST];
  Values values[MOST];
};
struct Note {
  int32_t kind, epoch, line, file, why, a;
  Values count;
  int64_t work;  // of a stop: the process's work so far (work_ns); of a
                 // chase: non-zero where the callers' values do not count
  Callers callers;  // of a stop and a chase: the callers' values (place_callers)
  char routine[128], where[HPFRT_NOTE_BYTES - 24 - sizeof(Values) - 8 - sizeof(Callers) - 128];
};
static_assert(sizeof(Note) == HPFRT_NOTE_BYTES, "a notice fills its message");

// Hooks that pass without asking: so many that the program never counts
// them down; the timer (and a step) sets the count to 0, so that the next
// hook asks. Every loop passes a hook that tests the count.
const long SKIP_ALL = LONG_MAX / 2;

std::atomic<int> news_tick{0};

void *ticker(void *) {
  for (;;) {
    timespec t = {0, CHECK_NS};
    nanosleep(&t, nullptr);
    news_tick.store(1, std::memory_order_relaxed);
    __atomic_store_n(&hpf_hooks_to_skip, 0L, __ATOMIC_RELAXED);
  }
  return nullptr;
}

// The timer thread takes no signals: SIGUSR1 and the program's own go to
// the program's thread.
void start_ticker() {
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  pthread_t t;
  if (pthread_create(&t, nullptr, ticker, nullptr) == 0) pthread_detach(t);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

bool pause_now = false;  // stop at this hook: a pause
// The program's own MPI call the process waits in, while it asks the stop
// test from there (hpf_mpi_waiting); null at a hook.
const char *waiting_call = nullptr;
long long pause_seen_ns = 0;  // when a wait in MPI first saw the pause; 0: none
// The file a stop in such a call reports.
const char *const WAITING_FILE = "(waiting in MPI)";
// The program's code that made the call (a return address into it), and,
// at a stop there, the unit whose variables the stop serves ("" when it
// cannot be told: the reason in waiting_why).
const void *waiting_site = nullptr;
uintptr_t waiting_frame = 0;  // that code's frame, as a registration there gives it
std::string waiting_unit;
char waiting_why[160];

bool at_wait(const char *file) { return file && strcmp(file, WAITING_FILE) == 0; }

// The unit whose variables a stop at routine and file serves.
const char *scope_of(const char *routine, const char *file) {
  return at_wait(file) && !waiting_unit.empty() ? waiting_unit.c_str() : routine;
}
int epoch = 0;           // resumptions so far; the same on every process once told

// Processor 0's view of every process.
struct ProcState {
  int state = STEER_PROC_RUNNING;  // RUNNING, STOPPED (somewhere), ENDED
  int epoch = 0, line = 0, why = 0;
  int file = -1;
  std::string routine, where;
  // Where in the run: the stack's depth below the first hook's, a hash of
  // the stopped unit's scalars (see place_values) and one of its callers'
  // (place_callers).
  int depth = 0;
  Values values{};
  Callers callers{};
  // Its work so far (work_ns), and what it was where all last met.
  int64_t work = 0, work_base = 0;
  int64_t round_work = 0;  // its progress when this round began
  bool chased = false;  // sent to run on to another's place in this round
  bool reached = false;  // another process got to where this one began the round
  std::string unit;  // of a wait in MPI: the unit that made the call, "" unknown
};
std::vector<ProcState> procs;
// Processor 0: the processes left the last stop together (or have not
// stopped yet): a step stops each at the same point.
bool left_together = true;
// Processor 0: a breakpoint changed while some process ran, which each
// process took at its own next look: since then a breakpoint may stop the
// processes in different turns of a loop, until they all stop at one point.
bool breaks_apart = false;
// Units (routine, file) whose scalars held different values on processes
// stopped at one breakpoint or step: their values do not tell points apart.
std::set<std::string> own_values;
// The same of the callers' scalars, by the unit stopped in.
std::set<std::string> own_callers;
std::string unit_key(const ProcState &p) { return p.routine + '\n' + p.where; }
// A stop that every process makes at the same point: a breakpoint, or a
// step that began together.
bool fixed_stop(const ProcState &p) { return p.why == WHY_BREAK || (p.why == WHY_STEP && left_together); }
bool zero_ended = false;     // processor 0 has ended its run
bool serving_alone = false;  // processor 0 serves without the others

// A pause brings the processes of one run together (see gather_round):
// a process runs on to the first hook at one of the points where others
// stopped (a place, a depth and values), for a bounded time.
struct Point {
  int line = 0, depth = 0;  // line -1: any hook shallower than depth
  Values values{};
  Callers callers{};
  bool any_callers = false;  // the callers' values do not count
  std::string routine, where;
};
struct Chase {
  bool on = false;
  std::vector<Point> to;
  long long until_ns = 0;
  // Stopped (cut, or out of time) while deeper than every point it runs to
  // (by more than the hooks' own calls differ): it runs on to a hook as
  // shallow, for at most CUT_GRACE_MS more.
  int shallow = 0;
  bool cutting = false;
} chase;
// Two hooks of one routine reach the stop test through calls whose frames
// differ by up to this much.
const int HOOK_DEPTH_SLACK = 16;
// Processor 0: the processes are being brought together, until this time
// (0: not). A round began at round_ns; its first process to get there did
// after hit_ns (-1: none yet). In a round without an anchor the others that
// still run are stopped (cut) after twice that: they are ahead.
long long gather_until_ns = 0, round_ns = 0, hit_ns = -1;
// In a round with an anchor: the most work a process chasing it lacked.
long long lack_ns = 0;
bool round_cut = false;
int gather_rounds = 0, round_ms = 0;
// The processes stopped inside called units have run out to their callers.
bool surfaced = false;
// The point of the processes found ahead of the others, which the others
// run on to (have_anchor). Sure: the one process still running in a round
// in which every other got to another's point (so behind it), stopped
// there (cut_leader, -1: none): no process is past it.
bool have_anchor = false, anchor_sure = false;
int cut_leader = -1;
// Where each process began the round (processor 0).
std::vector<Point> round_from;

// HPF_PAUSE_TRACE=1: processor 0 writes the rounds of bringing the
// processes together to standard error.
bool tracing() {
  static int on = -1;
  if (on < 0) {
    const char *v = getenv("HPF_PAUSE_TRACE");
    on = v && strcmp(v, "1") == 0;
  }
  return on != 0;
}
long long gather_ms();
void trace(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void trace(const char *fmt, ...) {
  if (!tracing()) return;
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
}

// How far p has run since all last met (CPU time); work closer than
// WORK_TIE_NS tells nothing.
int64_t progress(const ProcState &p) { return p.work - p.work_base; }
const int64_t WORK_TIE_NS = 20 * 1000 * 1000;

bool has_entries(const Callers &c, uint64_t unit) { return c.registered[(unit >> 6) % 4] >> (unit & 63) & 1; }

// The callers of two stops hold the same values: each unit that runs on
// both stacks holds the same values on both, and a unit that runs on one
// stack only has no entries on the other process (its registrations were
// never made there; with entries it would run there too).
bool callers_alike(const Callers &a, const Callers &b) {
  if (a.more || b.more)
    return a.n == b.n && a.more == b.more && values_alike(a.rest, b.rest) &&
           std::equal(a.unit, a.unit + a.n, b.unit) && std::equal(a.values, a.values + a.n, b.values, values_alike);
  uint32_t i = 0, j = 0;
  while (i < a.n || j < b.n) {
    if (j == b.n || (i < a.n && a.unit[i] < b.unit[j])) {
      if (has_entries(b, a.unit[i++])) return false;
    } else if (i == a.n || b.unit[j] < a.unit[i]) {
      if (has_entries(a, b.unit[j++])) return false;
    } else if (!values_alike(a.values[i++], b.values[j++])) {
      return false;
    }
  }
  return true;
}

// A short mark of the callers' values, for the trace.
unsigned callers_mark(const Callers &c) {
  uint64_t h = (uint64_t)c.rest.set;
  for (uint32_t k = 0; k < c.n; k++) h = h * 31 + c.unit[k] + (uint64_t)c.values[k].set;
  return (unsigned)(h & 0xffff);
}

bool same_spot(const Point &t, const ProcState &p) {
  return t.line == p.line && t.depth == p.depth && values_alike(t.values, p.values) &&
         (t.any_callers || callers_alike(t.callers, p.callers)) && t.routine == p.routine && t.where == p.where;
}
// The frame of the stop test at the first hook: a stop's depth is taken
// from it.
uintptr_t first_frame = 0;

// The program thread's CPU time since the first hook, less its stops:
// processes that run the same statements are about as far on as their work
// since the point where they last all met.
long long first_cpu_ns = 0;
long long stop_cpu_ns = 0;     // CPU time spent stopped (serving, waiting)
long long stop_began_ns = -1;  // CPU time at the stop being served; -1: none
long long thread_cpu_ns() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}
int64_t work_ns() { return thread_cpu_ns() - first_cpu_ns - stop_cpu_ns; }

void stop_ended() {
  if (stop_began_ns < 0) return;
  stop_cpu_ns += thread_cpu_ns() - stop_began_ns;
  stop_began_ns = -1;
}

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

// Since the pause began to bring the processes together.
long long gather_ms() { return (now_ns() - (gather_until_ns - (long long)GATHER_MS * 1000000LL)) / 1000000LL; }

void nap_ms(int ms) {
  timespec t = {0, (long)ms * 1000000L};
  nanosleep(&t, nullptr);
}

// Processor 0: the client is still connected.
bool alive(int fd) { return fd >= 0 && fd < FD_SETSIZE && FD_ISSET(fd, &afds); }

void reply_int(int fd, int v) {
  if (me_zero() && alive(fd) && send_int(fd, v) != 0) drop_client(fd, "reply failed");
}

// Processor 0: takes new clients and calls take(fd, command) for each
// request waiting at the head of a client's input whose command
// wanted(command) accepts; the others stay for later. take reads the
// request itself (from its command on: take_head skips the command).
template <class Wanted, class Take>
void take_waiting_commands(Wanted wanted, Take take) {
  fd_set ready;
  accept_and_poll(&ready, 0);
  for (int fd = 0; fd < nfds; fd++) {
    if (fd == msock || !FD_ISSET(fd, &ready)) continue;
    uint32_t head;
    if (recv(fd, &head, sizeof head, MSG_PEEK | MSG_DONTWAIT) != (ssize_t)sizeof head) continue;
    int cmd = (int)ntohl(head);
    if (wanted(cmd)) take(fd, cmd);
  }
}

// The command at the head of fd's input, read past; false if it is not
// there whole.
bool take_head(int fd) {
  uint32_t head;
  return recv(fd, &head, sizeof head, MSG_DONTWAIT) == (ssize_t)sizeof head;
}

void take_pause(int fd) {
  if (!take_head(fd)) return;
  pause_requested = true;
  pause_waiters.push_back(fd);
}

// Processor 0, while the program runs: reads the PAUSE requests; other
// requests wait for the next stop.
void read_pause_requests() {
  take_waiting_commands([](int cmd) { return cmd == STEER_PAUSE; }, [](int fd, int) { take_pause(fd); });
}

// Requests that a running program answers at once: they need no stop
// (breakpoints named by file, the list of them, where each process is).
// The others wait for the next stop.
bool answered_running(int cmd) {
  return cmd == STEER_PROCS || cmd == STEER_BREAKS || cmd == STEER_BREAK_IN || cmd == STEER_UNBREAK_IN;
}

// Processor 0, while the program runs: reads the PAUSE requests and
// answers those that need no stop.
void serve_running_requests() {
  take_waiting_commands([](int cmd) { return cmd == STEER_PAUSE || answered_running(cmd); },
                        [](int fd, int cmd) {
                          if (cmd == STEER_PAUSE) {
                            take_pause(fd);
                            return;
                          }
                          serving_alone = true;  // the others take a breakpoint's change at their next look
                          server(0, "", "", fd);
                          serving_alone = false;
                        });
}

// Processor 0: the pause is answered once a process has stopped and
// processor 0 serves; refused when the run ended first.
void answer_pause_waiters(bool ended = false) {
  if (pause_waiters.empty()) return;
  const char *why = "the program ended its run before it stopped";
  fputs(ended ? "server: the run ended before the pause\n" : "server: pausing the program\n", stderr);
  for (int fd : pause_waiters) {
    wire_set_deadline(REQUEST_MS);
    if (!ended)
      reply_int(fd, 0);
    else if (alive(fd) && (send_int(fd, -1) != 0 || send_String(fd, why) != 0))
      drop_client(fd, "reply failed");
  }
  wire_set_deadline(0);
  pause_waiters.clear();
}

Note make_note(int kind) {
  Note n;
  memset(&n, 0, sizeof n);
  n.kind = kind;
  n.epoch = epoch;
  return n;
}

// Processor 0: a notice to every process that has not ended.
void tell_all(const Note &n) {
  for (size_t p = 1; p < procs.size(); p++)
    if (procs[p].state != STEER_PROC_ENDED) hpfrt_note_send((int)p, &n);
}

void apply_break(int op, int file, int line);
void mark_break_lines();
// This process runs on to chase.to for at most ms.
void start_chase(long long ms) {
  chase.on = true;
  chase.cutting = false;
  chase.until_ns = now_ns() + ms * 1000000LL;
  chase.shallow = INT_MIN;
  for (const Point &t : chase.to) chase.shallow = std::max(chase.shallow, t.line < 0 ? INT_MAX : t.depth + HOOK_DEPTH_SLACK);
  mark_break_lines();
}
void note_from(int from, const Note &n);
void cut_round();
void read_notes();
void pause_others();

// Any process but 0: a notice that changes what it stops at.
void take_news(const Note &n) {
  switch (n.kind) {
  case NOTE_PAUSE:
    if (n.epoch == epoch) pause_now = true;
    break;
  case NOTE_RESUME:  // the stop this process did not reach is over
    epoch = n.epoch + 1;
    pause_now = false;
    pause_seen_ns = 0;
    if (chase.on) {
      chase.on = false;
      mark_break_lines();
    }
    break;
  case NOTE_BREAK: apply_break(n.a, n.file, n.line); break;
  default: break;  // stale: meant for a stop this process has left
  }
}

// Processor 0: a pause asked for (by a client or SIGUSR1) stops it here
// and every other process at its next look.
void pause_if_asked() {
  // While the processes are brought together the pause is under way.
  if (gather_until_ns || (!interrupt_requested && !pause_requested)) return;
  interrupt_requested = 0;
  pause_requested = false;
  pause_now = true;
  tell_all(make_note(NOTE_PAUSE));
}

// Every process, running: reads its news.
void look_for_news() {
  if (me_zero()) {
    read_notes();
    cut_round();
    serve_running_requests();
    pause_if_asked();
    return;
  }
  Note n;
  int from = 0;
  while (hpfrt_note_take(&n, &from)) take_news(n);
}

// While this process waits at an exchange point for one behind it: looks
// for news when the timer asks, as a hook would; nonzero when the process
// is to go on to its next hook and stop there.
int news_at_exchange() {
  if (dynamicCallRunning && dynamicCallRunning()) return 0;
  if (news_tick.exchange(0, std::memory_order_relaxed)) {
    look_for_news();
    hpf_hooks_to_skip = 0;
  }
  return pause_now || stepping || chase.on;
}

const char *last_component(const char *path) {
  const char *slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// Index in the program tables of the file a hook or a client names: the
// same name, else the only file with the same last path component; -1
// when there is none (-2 when several share that component). A file that
// several units include has a record for each: the first stands for all.
int table_file(const char *name) {
  if (!name) return -1;
  for (int i = 0; i < nfiles; i++)
    if (strcmp(files[i].fileName, name) == 0) return i;
  int found = -1;
  for (int i = 0; i < nfiles; i++)
    if (strcmp(last_component(files[i].fileName), last_component(name)) == 0 &&
        (found < 0 || strcmp(files[found].fileName, files[i].fileName) != 0))
      found = found == -1 ? i : -2;
  return found;
}

// True when the program tables give line a hook in file f (in any of its
// records), or in any file when f is -1 (a file the tables do not name).
bool hooked(int line, int f) {
  for (int i = 0; i < nfiles; i++) {
    if (f >= 0 && i != f && strcmp(files[i].fileName, files[f].fileName) != 0) continue;
    if (line >= 0 && line < files[i].fileSize && files[i].lineInfo[line].isExecutable) return true;
  }
  return false;
}

// The name of the EXTRINSIC(HPF_LOCAL) routine that holds line of file f
// (as hooked() matches files), or null.
const char *hpf_local_routine(int line, int f) {
  for (int i = 0; i < nfiles; i++) {
    if (f >= 0 && i != f && strcmp(files[i].fileName, files[f].fileName) != 0) continue;
    if (line <= 0 || line >= files[i].fileSize || !files[i].lineInfo || files[i].lineInfo[line].lineNum != line)
      continue;
    int k = files[i].lineInfo[line].funcIndex;
    if (k >= 0 && k < files[i].nfuncs && files[i].functab[k].isVisited == kHpfLocalUnit)
      return files[i].functab[k].funcName;
  }
  return nullptr;
}

// The construct whose statements get no hook that holds line of file f (as
// hooked() matches files): "an INDEPENDENT loop", "a FORALL", or null. The
// line records keep each statement's node code, the line of its control
// parent and of the statement before it.
const char *unhooked_construct(int line, int f) {
  for (int i = 0; i < nfiles; i++) {
    if (f >= 0 && i != f && strcmp(files[i].fileName, files[f].fileName) != 0) continue;
    const intermediateFiles &file = files[i];
    auto record = [&](int l) -> const sourceinfo * {
      return l > 0 && l < file.fileSize && file.lineInfo && file.lineInfo[l].lineNum == l ? &file.lineInfo[l]
                                                                                           : nullptr;
    };
    // (a parent chain is as deep as the nesting; a damaged one is cut)
    int depth = 0;
    for (const sourceinfo *r = record(line); r && depth < 4096; r = record(r->parent), depth++) {
      if (r->stmtID == FORALL_STMT || r->stmtID == FORALL_CONSTRUCT_STMT) return "a FORALL";
      const sourceinfo *before = record(r->prev);
      if (before && before->stmtID == HPF_INDEPENDENT_STMT && before->lineNum != r->lineNum)
        return "an INDEPENDENT loop";
      if (r->parent == r->lineNum) break;
    }
  }
  return nullptr;
}

bool has_text(int cmd) {
  return cmd == STEER_LIST || cmd == STEER_GET || cmd == STEER_SET || cmd == STEER_VIS ||
         cmd == STEER_EVAL || cmd == STEER_BREAK_IN || cmd == STEER_UNBREAK_IN;
}

bool has_int(int cmd) {
  return cmd == STEER_BREAK || cmd == STEER_BREAK_IN || cmd == STEER_UNBREAK || cmd == STEER_UNBREAK_IN;
}

enum {
  TEXT_READ_MOST = 1 << 20,  // longest request text read; a longer one ends its client
  TEXT_NUL = -1              // text fault: the text holds a NUL
};

// What a request's text is, for its refusals.
const char *text_noun(int cmd) {
  switch (cmd) {
  case STEER_LIST: return "the scope name";
  case STEER_VIS: return "the call";
  case STEER_BREAK_IN:
  case STEER_UNBREAK_IN: return "the file name";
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
    fprintf(stderr, "server: %s\n", why);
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
    } else if (cmd < STEER_WHERE || cmd > STEER_PROCS) {
      fprintf(stderr, "server: unknown request %d\n", cmd);
      drop_client(fd, "unknown request");
      cmd = STEER_GONE;
    } else if (has_text(cmd) && recv_text(fd, cmd, &extra[1]) != 0) {
      cmd = STEER_GONE;
    } else if (has_int(cmd) && recv_int(fd, &extra[0]) != 0) {
      drop_client(fd, "request cut short");
      cmd = STEER_GONE;
    }
  }
  if (!serving_alone) {
    hpf_distribute_oneitem_(&cmd);
    if (has_text(cmd)) hpf_c_distribute_string_();
    if (has_int(cmd) || has_text(cmd)) distribute_array(extra, 2);
  }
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
  if (!printed) fprintf(stderr, "server: %s\n", why);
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
  // (a wait in MPI whose unit is not known is in no unit of the program)
  if (waiting_call && waiting_unit.empty())
    return because(why, "no variable %s: processor %d waits in %s, and %s", name, pghpf_myprocnum_(), routine,
                   waiting_why);
  int i = find_visible_var(routine, name);
  if (i < 0 && unregistered_reason(routine, name, why, REASON_SIZE)) return -1;
  if (i < 0) return because(why, "no variable %s in %s", name, routine);
  const push_data &e = stack[i];
  if (var_refusal(i, why, REASON_SIZE)) return -1;
  if (var_wire_size(e.type) == 0)
    return because(why, "%s is of %s: it cannot travel", name,
                   e.type == TYPE_RECORD ? "a derived type" : "a type the server has no element code for");
  if (for_set && (e.attributes & ATTR_NAMED_CONSTANT))
    return because(why, "%s is a named constant and cannot be set", name);
  // A distributed array travels through its serial copy, and a serial copy
  // that is set is scattered into its array.
  int array = e.isDistributed ? i : var_copied_array(i);
  if (array == VAR_STALE_COPY)
    return because(why, "%s was registered before its array and is never filled", name);
  if (array >= 0 && !copy_routine_exists(array)) {
    const push_data &a = stack[array];
    if (!var_index_ok(a.localIndex))
      return because(why, "%s is a distributed array without a serial copy in %s, so it cannot be read or set there",
                     a.name, routine);
    if (a.ndims < 1 || a.ndims > 3)
      return because(why, "%s is a distributed array of rank %d: only ranks 1 to 3 are copied to and from "
                     "their serial copies", a.name, a.ndims);
    const element_type *t = element_by_code(a.type);
    return because(why, "%s is a distributed array of %s elements, which are not copied to and from "
                   "serial copies", a.name, t && t->decl[0] ? t->decl : "derived type");
  }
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

bool assemble(int line, const char *routine, const char *file, int why, int depth);
void at_exit_of_run();
void mark_break_lines();
bool chase_reached(int line, const char *routine, const char *file, int depth);
Values place_values(const char *routine);
Callers place_callers(const char *routine);

}  // namespace

extern "C" {

int DoWeStopHere(int line, const char *routine, const char *file, int /*sockfd*/) {
  hpf_hook_uncounted = 0;
  hpf_hooks_to_skip = 0;
  // The routines that typed statements call run to their end.
  if (dynamicCallRunning && dynamicCallRunning()) return STOP_NO;
  if (!started) {
    started = true;
    int stop = 1;
    if (me_zero()) {
      const char *v = getenv(STEER_STOP_AT_START_ENV);
      stop = !(v && strcmp(v, "0") == 0);
    }
    hpf_distribute_oneitem_(&stop);
    stepping = stop != 0;
    mark_break_lines();
    procs.assign((size_t)pghpf_nprocs_(), ProcState());
    hpfrt_set_exit_hook(at_exit_of_run);
    hpfrt_set_exchange_news(news_at_exchange);
    start_ticker();
    first_frame = (uintptr_t)__builtin_frame_address(0);
    first_cpu_ns = thread_cpu_ns();
  }
  // Every hook reaches this test through the same calls: the same hook
  // of the same call chain is as deep on every process.
  int depth = (int)((intptr_t)first_frame - (intptr_t)(uintptr_t)__builtin_frame_address(0));
  stop_ended();  // a stop served is over
  if (news_tick.exchange(0, std::memory_order_relaxed)) look_for_news();
  int why = 0;
  // A run to another process's place that has not got there in its time
  // stops as a pause does.
  bool chase_over = chase.on && now_ns() >= chase.until_ns;
  if (waiting_call) {
    // Inside an MPI call only a pause stops, once the wait has had
    // WAIT_GRACE_NS to end and let the process stop at its next hook; a
    // step waits for the next hook.
    if (pause_now || chase_over) {
      long long now = now_ns();
      if (!pause_seen_ns) pause_seen_ns = now;
      if (now - pause_seen_ns >= WAIT_GRACE_NS) why = WHY_WAITING;
    }
    if (!why) return STOP_NO;
    char reason[sizeof waiting_why];
    const char *unit = var_unit_of_code(waiting_site, reason, sizeof reason);
    waiting_unit = unit ? unit : "";
    snprintf(waiting_why, sizeof waiting_why, "%s", unit ? "" : reason);
    var_stop_frame(waiting_frame);
  } else if (stepping)
    why = WHY_STEP;
  else if (chase.on && chase_reached(line, routine, file, depth))
    why = WHY_MEET;
  else if (pause_now || chase_over) {
    if (!chase.on || depth <= chase.shallow || now_ns() >= chase.until_ns + CUT_GRACE_MS * 1000000LL) {
      why = WHY_PAUSE;
    } else if (!chase.cutting) {  // every hook asks until one is as shallow
      chase.cutting = true;
      if (chase.until_ns > now_ns()) chase.until_ns = now_ns();
      mark_break_lines();
    }
  }
  else if (!break_lines.empty() && break_lines.count(line) && breakpoints.count({hook_file(file), line}))
    why = WHY_BREAK;
  if (why != 0) {
    stepping = false;
    pause_now = false;
    pause_seen_ns = 0;
    chase.on = false;
    chase.to.clear();
    mark_break_lines();
    stop_began_ns = thread_cpu_ns();
    int was = hpfrt_exchange_state(HPFRT_EXCHANGE_AWAY);  // the others do not wait for a process held here
    bool together = assemble(line, routine, file, why, depth);
    hpfrt_exchange_state(was);
    if (!together) stop_ended();
    // The first hook after the stop looks for news (a SIGUSR1 that came
    // while stopped pauses there); hpf_hooks_to_skip is 0, so it asks.
    news_tick.store(1, std::memory_order_relaxed);
    if (together || stepping) return together ? 0 : STOP_NO;
  }
  // The next hooks pass without asking, but on lines that may hold a
  // breakpoint, until the timer's next tick (one that came meanwhile
  // stands).
  hpf_hooks_to_skip = SKIP_ALL;
  if (news_tick.load(std::memory_order_relaxed)) hpf_hooks_to_skip = 0;
  return STOP_NO;
}

}  // extern "C"

namespace {

// Where the program stopped while typed statements run.
struct {
  int line;
  const char *routine, *file;
} typed_stop;

void send_procs(int fd);

// Processor 0, while typed statements run: WHERE, PROCS and PAUSE requests
// at the head of a client's input get their answer; other requests wait
// for the statements' end.
void serve_while_typed() {
  take_waiting_commands([](int cmd) { return cmd == STEER_WHERE || cmd == STEER_PAUSE || cmd == STEER_PROCS; },
                        [](int fd, int cmd) {
                          if (!take_head(fd)) return;
                          wire_set_deadline(REQUEST_MS);
                          if (cmd == STEER_PAUSE) reply_int(fd, 0);
                          else if (cmd == STEER_PROCS) send_procs(fd);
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
         cmd == STEER_BREAK_IN || cmd == STEER_PAUSE || cmd == STEER_GONE || cmd == STEER_BREAKS ||
         cmd == STEER_UNBREAK || cmd == STEER_UNBREAK_IN || cmd == STEER_PROCS;
}

// Processor 0: a and b stopped at one statement of one call chain.
bool same_statement(const ProcState &a, const ProcState &b) {
  return a.file == b.file && a.line == b.line && a.depth == b.depth && a.routine == b.routine && a.where == b.where;
}

// Processor 0: a and b, stopped at one statement, hold the same values in
// the stopped unit's scalars and in its callers' (as far as values tell:
// not those that were seen to differ by process).
bool same_values(const ProcState &a, const ProcState &b) {
  return (values_alike(a.values, b.values) || own_values.count(unit_key(a))) &&
         (callers_alike(a.callers, b.callers) || own_callers.count(unit_key(a)));
}

// Processes serve together where they stopped at one point of the run: at
// one statement, as deep, with the same values of the unit's scalars and
// of its callers' (a routine called once a step looks alike at each step
// but for its callers' values); at a breakpoint, and after a step that all
// began together, the statement suffices. A unit whose values (or callers'
// values) differed between processes at such a stop holds each process's
// own values (its rank, say): those values do not count there. A process
// waiting in MPI is in the unit that made the call, when known, and serves
// with the processes stopped in that unit.
bool same_place(const ProcState &a, const ProcState &b) {
  bool aw = a.where == WAITING_FILE, bw = b.where == WAITING_FILE;
  if (aw || bw) {
    const std::string &ua = aw ? a.unit : a.routine, &ub = bw ? b.unit : b.routine;
    return !ua.empty() && ua == ub;
  }
  if (!same_statement(a, b)) return false;
  return (fixed_stop(a) && fixed_stop(b)) || same_values(a, b);
}

// Processor 0: the state PROCS reports for process p.
int reported_state(size_t p) {
  const ProcState &s = procs[p];
  if (s.state != STEER_PROC_STOPPED) return s.state;
  return !zero_ended && same_place(s, procs[0]) ? STEER_PROC_STOPPED : STEER_PROC_ELSEWHERE;
}

// Processor 0, serving alone: why a request that needs every process is
// refused.
void alone_refusal(char *why, const char *what) {
  std::string who;
  for (size_t p = 1; p < procs.size(); p++) {
    int st = reported_state(p);
    if (st == STEER_PROC_STOPPED) continue;
    const ProcState &s = procs[p];
    char one[256];
    if (st != STEER_PROC_ELSEWHERE)
      snprintf(one, sizeof one, "%sprocessor %zu %s", who.empty() ? "" : ", ", p,
               st == STEER_PROC_RUNNING ? "is running" : "has ended");
    else  // its place; at processor 0's statement, another turn or call
      snprintf(one, sizeof one, "%sprocessor %zu stopped %sat line %d of %.64s in %.64s", who.empty() ? "" : ", ", p,
               !zero_ended && same_statement(s, procs[0]) ? "at another point of the run, " : "", s.line,
               s.routine.c_str(), s.where.c_str());
    who += one;
  }
  if (zero_ended)
    because(why, "%s needs processor 0 at a stop: it has ended its run", what);
  else
    because(why, "%s needs every process stopped where processor 0 is: %s", what, who.c_str());
}

// The breakpoint lines of the quick test, again from the breakpoints; while
// stepping, every line, so that the hooks which only test their line's word
// ask too.
void mark_break_lines() {
  memset(hpf_break_line_bits, stepping ? 0xff : 0, sizeof hpf_break_line_bits);
  break_lines.clear();
  for (const auto &b : breakpoints) {
    break_lines.insert(b.second);
    hpf_mark_break_line(b.second);
  }
  if (chase.on)
    for (const Point &t : chase.to) {
      if (t.line < 0 || chase.cutting) memset(hpf_break_line_bits, 0xff, sizeof hpf_break_line_bits);
      else hpf_mark_break_line(t.line);
    }
}

// Entry i is a scalar that can be read where its registration put it.
bool readable_scalar(int i) {
  const push_data &e = stack[i];
  char why[256];
  return e.ndims == 0 && e.buf && e.sizeof_data > 0 && e.sizeof_data <= 64 && !(e.attributes & ATTR_UNREGISTERED) &&
         !var_refusal(i, why, sizeof why);
}

// FNV-1a of n bytes, on from h (lower: of their lower-case letters).
const uint64_t FNV_BASIS = 1469598103934665603ULL;
uint64_t fnv(uint64_t h, const void *bytes, size_t n, bool lower = false) {
  const unsigned char *b = static_cast<const unsigned char *>(bytes);
  for (size_t k = 0; k < n; k++) h = (h ^ (lower ? (unsigned char)tolower(b[k]) : b[k])) * 1099511628211ULL;
  return h;
}
// A unit's hash, of its name in any case.
uint64_t unit_hash(const char *name) { return fnv(FNV_BASIS, name, strlen(name), true); }

// The table only grows at its end (and is emptied whole), and an entry
// keeps its unit and name: what is worked out of them is kept up to the
// table's end. A run to another process's point asks for a unit's values
// at every pass of a line, which may lie in a loop of a few instructions.
std::vector<uint64_t> name_hashes;
// The units with entries (a bit of each unit's hash), up to registered_upto.
uint64_t registered_units[4];
int registered_upto = 0;
// Entry i's hash of its unit and name.
uint64_t name_hash(int i) {
  if ((int)name_hashes.size() > max_push_id) name_hashes.clear();
  while ((int)name_hashes.size() <= i) {
    const push_data &e = stack[name_hashes.size()];
    uint64_t h = fnv(FNV_BASIS, e.funcName, strlen(e.funcName));
    h = fnv(h, "\n", 1);
    name_hashes.push_back(fnv(h, e.name, strlen(e.name)));
  }
  return name_hashes[(size_t)i];
}

// The entries of the routine a hook names (by the address of the name,
// which a hook passes alike at every call).
struct RoutineEntries {
  std::string name;
  int upto = 0;
  std::vector<int> entries;
};
std::unordered_map<const char *, RoutineEntries> routine_entries;
const std::vector<int> &entries_of(const char *routine) {
  RoutineEntries &r = routine_entries[routine];
  if (r.upto > max_push_id || r.name != routine) {
    r.name = routine;
    r.upto = 0;
    r.entries.clear();
  }
  for (; r.upto < max_push_id; r.upto++)
    if (strcasecmp(stack[r.upto].funcName, routine) == 0) r.entries.push_back(r.upto);
  return r.entries;
}

// A hash of scalar entry i's unit, name and value; summed over entries,
// so that the order of the entries in the table does not count.
uint64_t scalar_hash(int i) {
  return fnv(name_hash(i), stack[i].buf, (size_t)stack[i].sizeof_data);
}

// Adds scalar entry i to the hashes v: to the first only when the program
// has set it, since one it has not set holds its storage's leftovers, which
// may differ from process to process.
void add_scalar(Values &v, int i) {
  if (!readable_scalar(i)) return;
  uint64_t h = scalar_hash(i);
  v.all = (int64_t)((uint64_t)v.all + h);
  if (!var_never_set(i)) v.set = (int64_t)((uint64_t)v.set + h);
}

// The hashes of the values of the scalars registered in routine, at their
// live frames: processes that run the same statements hold the same values
// at the same point of their runs, and a loop's index or counter tells its
// turns apart.
Values place_values(const char *routine) {
  Values v{0, 0};
  if (!routine || !*routine) return v;
  var_frames_at_stop();
  for (int i : entries_of(routine)) add_scalar(v, i);
  return v;
}

// The same of the scalars of the other units whose code runs on the stack
// from the stop outwards (the callers', and a host's: a contained routine
// or one called once a step is alike at each step but for its callers'
// counters). After place_values, which settles the entries' frames.
Callers place_callers(const char *routine) {
  Callers c;
  memset(&c, 0, sizeof c);
  if (!routine || !*routine) return c;
  if (registered_upto > max_push_id) {
    registered_upto = 0;
    memset(registered_units, 0, sizeof registered_units);
  }
  for (; registered_upto < max_push_id; registered_upto++) {
    uint64_t u = unit_hash(stack[registered_upto].funcName);
    registered_units[(u >> 6) % 4] |= 1ULL << (u & 63);
  }
  memcpy(c.registered, registered_units, sizeof c.registered);
  std::vector<int> live;
  if (!var_live_entries(live)) return c;
  std::map<uint64_t, Values> units;
  for (int i : live) {
    if (strcasecmp(stack[i].funcName, routine) == 0) continue;
    add_scalar(units.emplace(unit_hash(stack[i].funcName), Values{0, 0}).first->second, i);
  }
  for (const auto &u : units) {
    if (c.n < Callers::MOST) {
      c.unit[c.n] = u.first;
      c.values[c.n++] = u.second;
    } else {
      c.more++;
      c.rest.set = (int64_t)((uint64_t)c.rest.set + u.first + (uint64_t)u.second.set);
      c.rest.all = (int64_t)((uint64_t)c.rest.all + u.first + (uint64_t)u.second.all);
    }
  }
  return c;
}

// The hook at line of routine in file, depth deep, is where the chase
// runs to.
bool chase_reached(int line, const char *routine, const char *file, int depth) {
  if (!chase.on) return false;
  bool values_known = false, callers_known = false;
  Values values{0, 0};
  Callers callers;
  for (const Point &t : chase.to) {
    if (t.line < 0) {
      if (depth < t.depth && (t.routine != (routine ? routine : "") || depth < t.depth - HOOK_DEPTH_SLACK))
        return true;
      continue;
    }
    if (line != t.line || depth != t.depth || t.routine != (routine ? routine : "") || t.where != (file ? file : ""))
      continue;
    if (!values_known) {
      values = place_values(routine);
      values_known = true;
    }
    if (!values_alike(values, t.values)) continue;
    if (t.any_callers) return true;
    if (!callers_known) {
      callers = place_callers(routine);
      callers_known = true;
    }
    if (callers_alike(callers, t.callers)) return true;
  }
  return false;
}

void apply_break(int op, int file, int line) {
  if (op)
    breakpoints.insert({file, line});
  else
    breakpoints.erase({file, line});
  mark_break_lines();
}

// Every process alike, or processor 0 telling the others.
void change_break(int op, int file, int line) {
  apply_break(op, file, line);
  if (serving_alone) {
    breaks_apart = true;
    Note n = make_note(NOTE_BREAK);
    n.a = op;
    n.file = file;
    n.line = line;
    tell_all(n);
  }
}

// Processor 0: the PROCS reply.
void send_procs(int fd) {
  if (!me_zero() || !alive(fd)) return;
  bool ok = send_int(fd, (int)procs.size()) == 0;
  for (size_t p = 0; ok && p < procs.size(); p++) {
    int st = reported_state(p);
    bool at = st == STEER_PROC_STOPPED || st == STEER_PROC_ELSEWHERE;
    ok = send_int(fd, st) == 0 && send_int(fd, at ? procs[p].line : 0) == 0 &&
         send_String(fd, at ? procs[p].routine.c_str() : "") == 0 &&
         send_String(fd, at ? procs[p].where.c_str() : "") == 0;
  }
  if (!ok) drop_client(fd, "reply failed");
}

const char *file_name_of(int f) { return f >= 0 && f < nfiles ? files[f].fileName : ""; }

int serve(int line, const char *routine, const char *file, int fd) {
  const char *scope = scope_of(routine, file);  // whose variables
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
  if (!serving_alone && !leaves_serial_copies(cmd)) settle_gathers();
  if (serving_alone && (cmd == STEER_SET || cmd == STEER_VIS ||
                        ((cmd == STEER_LIST || cmd == STEER_GET) && zero_ended))) {
    char why[REASON_SIZE];
    alone_refusal(why, cmd == STEER_SET ? "set" : cmd == STEER_VIS ? "a visualisation call"
                       : cmd == STEER_LIST ? "list" : "get");
    refuse(fd, why);
    return 0;
  }
  switch (cmd) {
  case STEER_WHERE:
    if (me_zero() && alive(fd) &&
        (send_int(fd, zero_ended ? -1 : line) != 0 || send_String(fd, zero_ended ? "" : routine) != 0 ||
         send_String(fd, zero_ended ? "" : file) != 0))
      drop_client(fd, "reply failed");
    return 0;
  case STEER_PROCS:
    send_procs(fd);
    return 0;
  case STEER_LIST:
    send_localVars(fd, receivedHPFList[0] ? receivedHPFList : scope);
    return 0;
  case STEER_GET: {
    char why[REASON_SIZE];
    int i = transferable_var(scope, receivedHPFList, false, why);
    if (i >= 0 && serving_alone && (stack[i].isDistributed || var_copied_array(i) >= 0)) {
      char what[SERVER_NAME_SIZE + 32];
      snprintf(what, sizeof what, "get of the distributed %s", receivedHPFList);
      alone_refusal(why, what);
      i = -1;
    }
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
    int i = transferable_var(scope, receivedHPFList, true, why);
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
    if (executeFunctionCall(receivedHPFList, scope) == 0)
      reply_int(fd, 0);
    else
      refuse(fd, vis_refusal());
    return 0;
  case STEER_BREAK:
  case STEER_BREAK_IN:
  case STEER_UNBREAK:
  case STEER_UNBREAK_IN: {
    // The tables are the same on every process, so is the answer.
    char why[REASON_SIZE];
    bool here = cmd == STEER_BREAK || cmd == STEER_UNBREAK, set = cmd == STEER_BREAK || cmd == STEER_BREAK_IN;
    const char *name = here ? file : receivedHPFList;
    int f = here ? hook_file(file) : table_file(name);
    if (here && zero_ended) {
      because(why, "no breakpoint at line %d: processor 0 has ended its run, name the file", arg);
    } else if (here && file && strcmp(file, WAITING_FILE) == 0) {
      // A stop in an MPI call has no file of the program's own.
      because(why, "no breakpoint at line %d: processor 0 is waiting in %s, name the file", arg, routine);
    } else if (f == -1 && !here) {
      because(why, "no breakpoint at line %d: no file %s in the program tables", arg, name);
    } else if (f == -2) {
      because(why, "no breakpoint at line %d: several files of the program tables are named %s",
              arg, name);
    } else if (!set && !breakpoints.count({f, arg})) {
      because(why, "no breakpoint at line %d of %s", arg, name);
    } else if (!set) {
      change_break(0, f, arg);
      reply_int(fd, 0);
      return 0;
    } else if (!hooked(arg, f) && hpf_local_routine(arg, f)) {
      because(why, "no breakpoint at line %d: %s is an EXTRINSIC(HPF_LOCAL) routine: it has no stops", arg,
              hpf_local_routine(arg, f));
    } else if (!hooked(arg, f) && unhooked_construct(arg, f)) {
      because(why, "no breakpoint at line %d of %s: it lies in %s, whose statements get no stop hooks", arg,
              name, unhooked_construct(arg, f));
    } else if (!hooked(arg, f)) {
      because(why, "no breakpoint at line %d: no hook there in %s", arg, name);
    } else if (breakpoints.size() >= BREAKPOINTS_MAX && !breakpoints.count({f, arg})) {
      because(why, "no breakpoint at line %d: %d breakpoints already", arg, BREAKPOINTS_MAX);
    } else {
      change_break(1, f, arg);
      reply_int(fd, 0);
      return 0;
    }
    refuse(fd, why);
    return 0;
  }
  case STEER_BREAKS:
    if (me_zero() && alive(fd)) {
      bool ok = send_int(fd, (int)breakpoints.size()) == 0;
      for (auto b = breakpoints.begin(); ok && b != breakpoints.end(); ++b)
        ok = send_String(fd, file_name_of(b->first)) == 0 && send_int(fd, b->second) == 0;
      if (!ok) drop_client(fd, "reply failed");
    }
    return 0;
  case STEER_PAUSE:  // processor 0 is stopped already; the others stop too
    if (serving_alone) pause_others();
    reply_int(fd, 0);
    return 0;
  case STEER_EVAL: {
    int result[2] = {-2, -1};
    const char *why = "typed statements are not built into this program";
    char tooLong[REASON_SIZE];
    if (fault > 0) {
      text_refusal(tooLong, sizeof tooLong, cmd, fault);
      why = tooLong;
      fprintf(stderr, "server: %s\n", why);
    } else if (serving_alone) {
      alone_refusal(tooLong, "typed statements");
      why = tooLong;
      fprintf(stderr, "server: %s\n", why);
    } else if (callFuncDynamic) {
      char unit[SERVER_NAME_SIZE];
      snprintf(unit, sizeof unit, "%s", scope);
      typed_stop = {line, routine, file};
      if (&dynamicCallWaiting) dynamicCallWaiting = serve_while_typed;
      callFuncDynamic(receivedHPFList, unit, result);
      why = !dynamicCallMessage ? "" : dynamicCallMessage();
    } else {
      fprintf(stderr, "server: %s\n", why);
    }
    // The build took its own time: the reply gets a deadline of its own.
    if (me_zero()) wire_set_deadline(REQUEST_MS);
    reply_int(fd, result[0]);
    reply_int(fd, result[1]);
    if (me_zero() && alive(fd) && send_String(fd, why) != 0) drop_client(fd, "reply failed");
    return 0;
  }
  case STEER_STEP:
  case STEER_RESUME: {
    // A pause asked for while every process served (SIGUSR1) stops each at
    // its next hook, before any can run far, or to its end.
    int pending = !serving_alone && me_zero() && (interrupt_requested || pause_requested);
    if (!serving_alone) hpf_distribute_oneitem_(&pending);
    if (pending && me_zero()) {
      interrupt_requested = 0;
      pause_requested = false;
    }
    stepping = cmd == STEER_STEP || pending;
    mark_break_lines();
    reply_int(fd, 0);
    // Every process that has stopped goes on; the others forget the stop
    // they were asked for.
    if (serving_alone) {
      Note n = make_note(NOTE_RESUME);
      n.a = stepping;
      for (size_t p = 1; p < procs.size(); p++) {
        if (procs[p].state == STEER_PROC_ENDED) continue;
        n.line = procs[p].state == STEER_PROC_STOPPED;
        hpfrt_note_send((int)p, &n);
      }
    }
    epoch++;
    if (me_zero())
      for (size_t p = 0; p < procs.size(); p++)
        if (procs[p].state != STEER_PROC_ENDED) procs[p].state = STEER_PROC_RUNNING;
    return SERVER_RESUME;
  }
  default:  // the client went away
    return 0;
  }
}

// Processor 0: a notice from process from.
// Processor 0: p got to where others began this round: they are ahead.
void met(const ProcState &p) {
  if (hit_ns < 0) hit_ns = now_ns() - round_ns;
  for (size_t q = 0; q < procs.size() && q < round_from.size(); q++)
    if (&procs[q] != &p && procs[q].chased && same_spot(round_from[q], p)) procs[q].reached = true;
}

// Processor 0, in a round without an anchor: every process either got to
// another's point or runs on from a point another got to. Those still
// running are ahead of all: they are stopped now, not left to run further
// ahead.
// LEADS_ONE when those that run began the round at one point (one of them,
// or several that were together); LEADS_SEVERAL when they began at
// several: those behind among them run on to the points of those ahead.
enum Leads { LEADS_NOT, LEADS_ONE, LEADS_SEVERAL };
Leads only_leaders_run() {
  int first = -1;
  bool several = false;
  for (size_t p = 0; p < procs.size(); p++) {
    const ProcState &ps = procs[p];
    bool running = p == 0 ? chase.on : ps.state == STEER_PROC_RUNNING;
    if (running) {
      if (!ps.reached) return LEADS_NOT;
      if (first < 0) first = (int)p;
      else if (p < round_from.size() && !same_spot(round_from[(size_t)first], procs[p])) several = true;
    } else if (ps.state != STEER_PROC_STOPPED || ps.why != WHY_MEET) {
      return LEADS_NOT;
    }
  }
  return first < 0 ? LEADS_NOT : several ? LEADS_SEVERAL : LEADS_ONE;
}

void note_from(int from, const Note &n) {
  if (from <= 0 || (size_t)from >= procs.size()) return;
  ProcState &p = procs[(size_t)from];
  if (n.kind == NOTE_ENDED) {
    p.state = STEER_PROC_ENDED;
  } else if (n.kind == NOTE_STOPPED && n.epoch == epoch && p.state != STEER_PROC_ENDED) {
    p.state = STEER_PROC_STOPPED;
    p.epoch = n.epoch;
    p.line = n.line;
    p.file = n.file;
    p.why = n.why;
    p.routine.assign(n.routine, strnlen(n.routine, sizeof n.routine));
    p.where.assign(n.where, strnlen(n.where, sizeof n.where));
    p.depth = n.a;
    p.values = n.count;
    p.callers = n.callers;
    p.work = n.work;
    if (gather_until_ns && gather_rounds > 0 && n.why == WHY_MEET) met(p);
    // a wait's unit follows its place's NUL
    size_t k = p.where.size() + 1;
    p.unit.clear();
    if (p.where == WAITING_FILE && k < sizeof n.where) p.unit.assign(n.where + k, strnlen(n.where + k, sizeof n.where - k));
  }
}

// Processor 0, bringing the processes together: stops the runs of this
// round once only those ahead of all run (began at one point that others
// got to). With an anchor found by work,
// at four times (and more): those are past it, or chase it again in the
// next round; and when nobody has got there in four times the most work
// one lacked (and more), the anchor is behind them. A sure anchor's round
// runs its time.
void cut_round() {
  // Before the first round the round's state is the last pause's.
  if (!gather_until_ns || round_cut || gather_rounds == 0) return;
  long long ran = now_ns() - round_ns;
  Leads leads = have_anchor ? LEADS_NOT : only_leaders_run();
  // A sure anchor: the others run on to it for the whole round. Without
  // one the round runs until only those ahead of all run: those behind, a
  // slow one too, get to the points of those ahead, and no work counted
  // decides who is ahead.
  if (have_anchor ? anchor_sure || ran < 4 * (hit_ns < 0 ? lack_ns : hit_ns) + ANCHOR_SLACK_MS * 1000000LL
                  : hit_ns < 0 || leads != LEADS_ONE)
    return;
  round_cut = true;
  int running = 0;
  for (size_t p = 0; p < procs.size(); p++)
    if (p == 0 ? chase.on : procs[p].state == STEER_PROC_RUNNING) {
      running++;
      cut_leader = (int)p;
    }
  if (leads != LEADS_ONE || running != 1) cut_leader = -1;
  trace("pause %lld ms: round %d cut after %lld ms (first there after %lld ms)\n", gather_ms(), gather_rounds,
        ran / 1000000LL, hit_ns < 0 ? -1LL : hit_ns / 1000000LL);
  Note n = make_note(NOTE_PAUSE);
  for (size_t p = 1; p < procs.size(); p++)
    if (procs[p].state == STEER_PROC_RUNNING) hpfrt_note_send((int)p, &n);
  if (chase.on) chase.until_ns = now_ns();
}

void read_notes() {
  Note n;
  int from = 0;
  while (hpfrt_note_take(&n, &from)) note_from(from, n);
}

// Processor 0: every process stopped where processor 0 is.
bool all_here() {
  if (zero_ended) return false;
  for (size_t p = 1; p < procs.size(); p++)
    if (procs[p].state != STEER_PROC_STOPPED || !same_place(procs[p], procs[0])) return false;
  return true;
}

bool any_running() {
  for (size_t p = 1; p < procs.size(); p++)
    if (procs[p].state == STEER_PROC_RUNNING) return true;
  return false;
}

// Processor 0, stopped or ended: tells the running processes to stop,
// and waits up to GROUP_WAIT_MS for them.
void pause_others() {
  if (!any_running()) return;
  tell_all(make_note(NOTE_PAUSE));
  long long since = now_ns();
  do {
    nap_ms(2);
    read_notes();
  } while (any_running() && now_ns() - since < (long long)GROUP_WAIT_MS * 1000000LL);
}

// Processor 0 alone: serves the clients with requests waiting (waiting up
// to timeout_ms for one). SERVER_RESUME when one let the program go on.
int serve_alone(int line, const char *routine, const char *file, int timeout_ms, bool *served) {
  fd_set ready;
  accept_and_poll(&ready, timeout_ms);
  serving_alone = true;
  int r = 0;
  for (int fd = 0; fd < nfds && r != SERVER_RESUME; fd++) {
    if (fd == msock || !FD_ISSET(fd, &ready)) continue;
    *served = true;
    r = server(line, routine, file, fd);
  }
  serving_alone = false;
  fflush(stdout);
  return r;
}

// Processor 0: a and b stopped at the same point of the run (as far as
// place, depth and values tell).
bool same_point(const ProcState &a, const ProcState &b) {
  return same_statement(a, b) && values_alike(a.values, b.values) &&
         (callers_alike(a.callers, b.callers) || own_callers.count(unit_key(a))) && a.why != WHY_WAITING &&
         b.why != WHY_WAITING;
}

bool all_at_one_point() {
  if (zero_ended) return false;
  for (size_t p = 1; p < procs.size(); p++)
    if (procs[p].state != STEER_PROC_STOPPED || !same_point(procs[p], procs[0])) return false;
  return true;
}

// Processor 0: the processes may be brought together: all have stopped at
// hooks (none waits in MPI or has ended), and time is left.
bool may_gather() {
  if (!gather_until_ns || zero_ended || now_ns() >= gather_until_ns) return false;
  // A first round in which no process got to another's point: they run
  // different code, or are too far apart to come together in time.
  if (gather_rounds == 1 && hit_ns < 0) return false;
  for (const ProcState &p : procs)
    if (p.state != STEER_PROC_STOPPED || p.why == WHY_WAITING) return false;
  return true;
}

void end_gather() {
  if (!gather_until_ns) return;
  gather_until_ns = 0;
  gather_rounds = 0;
  surfaced = false;
  have_anchor = anchor_sure = false;
  cut_leader = -1;
  // The pauses asked for meanwhile are this stop's.
  interrupt_requested = 0;
  pause_requested = false;
  for (ProcState &p : procs) p.chased = false;
}

Point point_of(const ProcState &p) {
  Point t;
  t.line = p.line;
  t.depth = p.depth;
  t.values = p.values;
  t.callers = p.callers;
  t.any_callers = own_callers.count(unit_key(p)) != 0;
  t.routine = p.routine;
  t.where = p.where;
  return t;
}

ProcState anchor;  // processor 0's copy of the anchor's stop

void trace_procs(const char *what) {
  if (!tracing()) return;
  trace("pause %lld ms: %s (round %d, anchor %d)\n", gather_until_ns ? gather_ms() : -1LL, what, gather_rounds,
        have_anchor);
  for (size_t p = 0; p < procs.size(); p++) {
    const ProcState &ps = procs[p];
    trace("  %zu: state %d why %d line %d %s depth %d values %04llx callers %04llx work %lld ms\n", p, ps.state, ps.why,
          ps.line, ps.routine.c_str(), ps.depth, (unsigned long long)ps.values.set & 0xffff,
          (unsigned long long)callers_mark(ps.callers), (long long)progress(ps) / 1000000LL);
  }
}

// Processor 0: process p (not 0) runs on to the first hook at one of the
// points to, for at most budget ms.
void send_chase(size_t p, const std::vector<const Point *> &to, int budget) {
  procs[p].state = STEER_PROC_RUNNING;
  for (size_t k = 0; k < to.size(); k++) {
    Note n = make_note(NOTE_CHASE);
    n.line = to[k]->line;
    n.file = k + 1 < to.size();  // more points follow
    n.a = to[k]->depth;
    n.count = to[k]->values;
    n.callers = to[k]->callers;
    n.work = to[k]->any_callers;
    n.why = budget;
    snprintf(n.routine, sizeof n.routine, "%s", to[k]->routine.c_str());
    snprintf(n.where, sizeof n.where, "%s", to[k]->where.c_str());
    hpfrt_note_send((int)p, &n);
  }
}

// Processor 0, before the rounds: each process stopped inside a called unit
// runs on to its caller's next hook (any hook shallower), for a short time.
// A pause stops at the first hook after the timer's tick, often inside a
// small routine called in a loop, at its first statement, where its locals
// still hold what other code left on the stack; its caller's next
// statement is passed once for each call and holds the caller's counters.
// True when processor 0 runs on too.
bool surface_round() {
  surfaced = true;
  bool zero_runs = false;
  for (size_t p = 0; p < procs.size(); p++) {
    const ProcState &ps = procs[p];
    if (ps.depth <= 0) continue;
    Point out;
    out.line = -1;
    out.depth = ps.depth;
    out.routine = ps.routine;
    if (p == 0) {
      chase.to.assign(1, out);
      zero_runs = true;
    } else {
      send_chase(p, {&out}, SURFACE_MS);
    }
  }
  round_ms = SURFACE_MS;
  trace_procs("out of called units");
  if (!zero_runs) return false;
  start_chase(SURFACE_MS);
  return true;
}

// Processor 0, every process stopped: one round of bringing them together
// (the first takes the processes out of called units: surface_round).
// The processes stopped at one point form a group. Without an anchor every
// process runs on to the first hook at another group's point; those behind
// get to one, and those that run ahead of all are cut (see cut_round).
// One process cut alone is then the sure anchor; otherwise the group of a
// process cut or out of time that worked most (largest; processor 0, which
// looks after the clients, least). Every other process runs on to the
// anchor's point. An anchor found by work that nobody reached is dropped
// for another such group. True when processor 0 runs on too.
bool gather_round() {
  if (!surfaced) return surface_round();
  bool dropped = false;
  ProcState was = anchor;
  if (have_anchor && !anchor_sure && gather_rounds > 0 && hit_ns < 0) {
    have_anchor = false;
    dropped = true;
  }
  // After a round that got some to the anchor, one out of time that has
  // worked more than the anchor, or in this round twice what it lacked,
  // is past it: it is the anchor now.
  bool past = false;
  if (have_anchor && !anchor_sure && gather_rounds > 0 && hit_ns >= 0)
    for (const ProcState &ps : procs) {
      if (!ps.chased || ps.why != WHY_PAUSE) continue;
      int64_t lacked = progress(anchor) - ps.round_work;
      if (progress(ps) > progress(anchor) + WORK_TIE_NS ||
          progress(ps) - ps.round_work > 2 * (lacked > 0 ? lacked : 0) + WORK_TIE_NS)
        past = true;
    }
  if (past) have_anchor = false;
  // After a round in which every process but one got to another's point,
  // that one, cut, is ahead of all: the sure anchor.
  if (!have_anchor && gather_rounds > 0 && cut_leader >= 0 && procs[(size_t)cut_leader].why == WHY_PAUSE) {
    anchor = procs[(size_t)cut_leader];
    have_anchor = anchor_sure = true;
  }
  if (!have_anchor && gather_rounds > 0) {
    // The one that has worked most is ahead of the others; between those
    // that worked alike, one that others got to, then the largest group.
    int best = -1, best_size = 0;
    for (size_t p = 0; p < procs.size(); p++) {
      const ProcState &c = procs[p];
      if (!c.chased || c.why != WHY_PAUSE || (dropped && same_point(c, was))) continue;
      int size = 0;
      for (const ProcState &q : procs) size += same_point(q, c);
      bool take = best < 0;
      if (!take) {
        const ProcState &b = procs[(size_t)best];
        int64_t d = progress(c) - progress(b);
        take = d > WORK_TIE_NS ||
               (d >= -WORK_TIE_NS && (c.reached > b.reached || (c.reached == b.reached && size >= best_size)));
      }
      if (take) {
        best = (int)p;
        best_size = size;
      }
    }
    if (best >= 0) {
      anchor = procs[(size_t)best];
      have_anchor = true;
      anchor_sure = false;
    }
  }
  std::vector<Point> points;
  if (have_anchor) {
    points.push_back(point_of(anchor));
  } else {
    for (size_t p = 0; p < procs.size(); p++) {
      bool first = true;
      for (size_t q = 0; q < p && first; q++) first = !same_point(procs[q], procs[p]);
      if (first) points.push_back(point_of(procs[p]));
    }
  }
  long long left_ms = (gather_until_ns - now_ns()) / 1000000LL;
  const long long most = have_anchor ? (long long)ANCHOR_MS : (long long)CHASE_MS;
  int budget = (int)(left_ms < most ? (left_ms > 10 ? left_ms : 10) : most);
  round_ms = budget;
  gather_rounds++;
  round_ns = now_ns();
  hit_ns = -1;
  round_cut = false;
  cut_leader = -1;
  round_from.clear();
  lack_ns = 0;
  for (ProcState &ps : procs) {
    round_from.push_back(point_of(ps));
    ps.round_work = progress(ps);
    ps.reached = false;
    if (have_anchor && progress(anchor) - ps.round_work > lack_ns) lack_ns = progress(anchor) - ps.round_work;
  }
  bool zero_runs = false;
  for (size_t p = 0; p < procs.size(); p++) {
    ProcState &ps = procs[p];
    ps.chased = !have_anchor || !same_point(ps, anchor);
    if (!ps.chased) continue;
    std::vector<const Point *> to;
    for (const Point &t : points)
      if (!same_spot(t, ps)) to.push_back(&t);
    if (p == 0) {
      chase.to.clear();
      for (const Point *t : to) chase.to.push_back(*t);
      zero_runs = true;
      continue;
    }
    send_chase(p, to, budget);
  }
  if (tracing()) {
    trace_procs("round");
    if (have_anchor)
      trace("  anchor%s: line %d values %04llx callers %04llx work %lld ms; most lacked %lld ms; %d ms\n",
            anchor_sure ? " (sure)" : "", anchor.line,
            (unsigned long long)anchor.values.set & 0xffff, (unsigned long long)callers_mark(anchor.callers),
            (long long)progress(anchor) / 1000000LL, lack_ns / 1000000LL, budget);
  }
  if (!zero_runs) return false;
  start_chase(budget);
  return true;
}

// Processor 0 at a stop: waits (up to GROUP_WAIT_MS, while some process
// still runs) for every process to stop where it is, and then lets all
// serve together (true). A pause first brings the processes to one point
// of the run where it can (gather_round). Otherwise it serves alone:
// requests that need every process are refused with the reason, and a
// resume lets every stopped process go on (false).
bool assemble_zero(int line, const char *routine, const char *file, int why, int depth) {
  ProcState &me = procs[0];
  me.state = STEER_PROC_STOPPED;
  me.epoch = epoch;
  me.line = line;
  me.why = why;
  me.file = hook_file(file);
  me.routine = routine ? routine : "";
  me.where = file ? file : "";
  me.unit = at_wait(file) ? waiting_unit : "";
  me.depth = depth;
  me.values = why == WHY_WAITING ? Values{0, 0} : place_values(routine);
  me.callers = why == WHY_WAITING ? Callers{} : place_callers(routine);
  me.work = work_ns();
  if (why == WHY_PAUSE && !gather_until_ns && procs.size() > 1)
    gather_until_ns = now_ns() + (long long)GATHER_MS * 1000000LL;
  if (gather_until_ns && gather_rounds > 0 && why == WHY_MEET) met(me);
  long long since = now_ns(), wait_ns = (long long)GROUP_WAIT_MS * 1000000LL;
  bool served = false;
  for (;;) {
    read_notes();
    if (gather_until_ns && all_at_one_point()) {
      trace_procs("together");
      end_gather();
    }
    if (!gather_until_ns && all_here()) {
      if (all_at_one_point()) {
        for (ProcState &p : procs) p.work_base = p.work;
        breaks_apart = false;
      } else if (left_together && !breaks_apart && fixed_stop(me)) {
        // at one statement, in one turn: the values that differ are each
        // process's own
        for (const ProcState &p : procs) {
          if (p.why == WHY_WAITING) continue;
          if (!values_alike(p.values, me.values)) own_values.insert(unit_key(me));
          if (!callers_alike(p.callers, me.callers)) own_callers.insert(unit_key(me));
        }
      }
      left_together = true;
      if (procs.size() > 1) tell_all(make_note(NOTE_JOIN));
      answer_pause_waiters();
      return true;
    }
    if (any_running() && now_ns() - since < wait_ns) {
      cut_round();
      nap_ms(2);
      continue;
    }
    if (may_gather()) {
      if (gather_round()) return false;
      since = now_ns();
      wait_ns = (long long)(round_ms + CHASE_SLACK_MS) * 1000000LL;
      continue;
    }
    if (gather_until_ns) {
      trace_procs("parted");
      end_gather();
      continue;
    }
    answer_pause_waiters();
    if (serve_alone(line, routine, file, 10, &served) == SERVER_RESUME) {
      left_together = false;
      return false;
    }
  }
}

// Any other process at a stop: tells processor 0 where, and waits for its
// word: serve together (true), or go on (false).
bool assemble_other(int line, const char *routine, const char *file, int why, int depth) {
  Note s = make_note(NOTE_STOPPED);
  s.line = line;
  s.file = hook_file(file);
  s.why = why;
  s.a = depth;
  s.count = why == WHY_WAITING ? Values{0, 0} : place_values(routine);
  s.callers = why == WHY_WAITING ? Callers{} : place_callers(routine);
  s.work = work_ns();
  snprintf(s.routine, sizeof s.routine, "%s", routine ? routine : "");
  snprintf(s.where, sizeof s.where, "%s", file ? file : "");
  if (at_wait(file))  // and the unit that made the call, past its NUL
    snprintf(s.where + strlen(WAITING_FILE) + 1, sizeof s.where - strlen(WAITING_FILE) - 1, "%s",
             waiting_unit.c_str());
  hpfrt_note_send(0, &s);
  int ms = 1;
  for (;;) {
    Note n;
    int from = 0;
    while (hpfrt_note_take(&n, &from)) {
      switch (n.kind) {
      case NOTE_JOIN:
        if (n.epoch == epoch) return true;
        break;
      case NOTE_CHASE: {  // run on to one of these points of others'
        if (n.epoch != epoch) break;
        Point t;
        t.line = n.line;
        t.depth = n.a;
        t.values = n.count;
        t.callers = n.callers;
        t.any_callers = n.work != 0;
        t.routine.assign(n.routine, strnlen(n.routine, sizeof n.routine));
        t.where.assign(n.where, strnlen(n.where, sizeof n.where));
        chase.to.push_back(t);
        if (n.file) break;  // more follow
        start_chase(n.why);
        return false;
      }
      case NOTE_RESUME:
        epoch = n.epoch + 1;
        if (!n.line && why == WHY_BREAK && breakpoints.count({s.file, line})) {
          // The resume crossed this stop, which processor 0 dropped as
          // stale: a breakpoint still set stops again, told anew.
          s.epoch = epoch;
          hpfrt_note_send(0, &s);
          break;
        }
        stepping = n.a != 0;
        mark_break_lines();
        return false;
      case NOTE_BREAK: apply_break(n.a, n.file, n.line); break;
      default: break;
      }
    }
    fflush(stdout);
    nap_ms(ms);
    if (ms < 16) ms *= 2;
  }
}

bool assemble(int line, const char *routine, const char *file, int why, int depth) {
  return me_zero() ? assemble_zero(line, routine, file, why, depth)
                   : assemble_other(line, routine, file, why, depth);
}

// At the normal end of a process's run. Processor 0 waits for the others
// to end, serving the clients alone meanwhile (a process may be stopped);
// the others tell processor 0 they have ended.
void at_exit_of_run() {
  chase.on = false;
  if (procs.size() < 2) {
    if (me_zero()) {
      read_pause_requests();
      answer_pause_waiters(true);
    }
    return;
  }
  if (!me_zero()) {
    Note n = make_note(NOTE_ENDED);
    hpfrt_note_send(0, &n);
    return;
  }
  zero_ended = true;
  end_gather();
  procs[0].state = STEER_PROC_ENDED;
  for (;;) {
    read_notes();
    bool all_ended = true, any_stopped = false;
    for (size_t p = 1; p < procs.size(); p++) {
      all_ended = all_ended && procs[p].state == STEER_PROC_ENDED;
      any_stopped = any_stopped || procs[p].state == STEER_PROC_STOPPED;
    }
    if (all_ended) {
      read_pause_requests();
      answer_pause_waiters(true);
      return;
    }
    read_pause_requests();
    if (interrupt_requested || pause_requested) {
      interrupt_requested = 0;
      pause_requested = false;
      pause_others();
    }
    // A pause is answered once a process has stopped.
    if (any_stopped) answer_pause_waiters();
    bool served = false;
    serve_alone(-1, "", "", 10, &served);
  }
}

}  // namespace

extern "C" {

int server(int line, const char *routine, const char *file, int fd) {
  int r = serve(line, routine, file, fd);
  if (me_zero()) wire_set_deadline(0);
  return r;
}

// Called by the program's own MPI calls while they wait (server/quick):
// when it is time to look for news, asks the stop test as a hook would,
// and stops there for a pause (serving alone, as a process not at a hook).
void hpf_mpi_waiting(const char *call) {
  if (!started || waiting_call || !news_tick.load(std::memory_order_relaxed)) return;
  waiting_call = call;
  static const int no_line = 0;
  hpf_stop_hook(&no_line, call, WAITING_FILE);
  waiting_call = nullptr;
}

// The same, told the return address into the program's code that made the
// call: a stop there serves that unit's variables.
void hpf_mpi_waiting_at(const char *call, const void *site, const void *cfa, int words) {
  waiting_site = site;
  waiting_frame = var_frame_of(cfa, words);
  hpf_mpi_waiting(call);
}

// Called before every stop hook; nothing to record. The tools' hooks call
// hpf_setjmp; pghpf renames a hand-written hook's setjmp to hpf_usetjmp (a
// program's own routine of that name takes its place).
int setjmp_(const int * /*line*/, ...) { return 0; }
int hpf_setjmp_(const int * /*line*/, ...) { return 0; }
__attribute__((weak)) int hpf_usetjmp_(const int * /*line*/, ...) { return 0; }

}  // extern "C"
