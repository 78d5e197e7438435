// Stand-ins for the stop test and the command handler. Every process keeps
// the same stop state, changed only by requests that processor 0 read and
// broadcast (a breakpoint change while the program runs at a stop of every
// process at one count), so every process stops at the same breakpoints in
// the same turn. Where the processes stop together is agreed by the run's
// count (agree.cpp).
#include <arpa/inet.h>
#include <pthread.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/stat.h>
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
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "agree.h"
#include "apart.h"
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
extern "C" int callFuncDynamicAlone(char *statements, char *routine, int *result, int module, const char *dir,
                                    long long dir_id, int built) __attribute__((weak));
const char *dynamicWorkDir() __attribute__((weak));
long long dynamicWorkDirId() __attribute__((weak));
extern void (*dynamicCallWaiting)() __attribute__((weak));

namespace {

enum {
  BREAKPOINTS_MAX = 256,
  REQUEST_MS = 5000,            // a request must arrive, and its reply leave, within this
  CHECK_NS = 10 * 1000 * 1000,  // time between two looks for news while running
  GROUP_WAIT_MS = 2000,         // processes told to stop where they stand are waited for this long
  WAIT_GRACE_NS = 20 * 1000 * 1000,  // a pause lets an MPI wait end this long, for a hook
  GATHER_MS = 5000,             // processes run on to the agreed count while it comes this near
  BLOCKED_RETRY_MS = 500,       // a pause retries this long for processes blocked in their MPI calls
  STRANDED_WAIT_MS = 5000       // see stranded
};

static_assert((int)STEER_REFUSED == (int)CLIENT_REFUSED, "one refusal code");

bool started = false;
bool stepping = false;  // stop at the next hook
// Breakpoints by (file of the program tables, line); file -1: a file the
// tables do not name. break_lines holds their lines, for the quick test.
std::set<std::pair<int, int>> breakpoints;
std::multiset<int> break_lines;

// No process waits for another while running: a timer thread makes the
// next hook that counts (or wait in MPI) of each process look for news,
// every CHECK_NS. Where the processes stop is agreed by the run's count
// (agree.cpp): a process that stops tells processor 0 its place and count;
// processor 0 tells every process the count to stop at, sends those below
// it on, and lets the processes serve together once all stopped at one
// count and place, alone otherwise (see assemble_zero).
enum NoteKind {
  NOTE_TARGET = 1,  // 0 -> p: stop at the first counted hook at count or after
                    // (a = 1: at the next hook or MPI wait, where it stands)
  NOTE_STOPPED,     // p -> 0: stopped at line, file, routine, count, for reason `why`
  NOTE_JOIN,        // 0 -> all: every process stopped at one point: serve together
                    // (a = 1: only the breakpoint changes waiting, then go on)
  NOTE_RESUME,      // 0 -> all: go on (a = 1: stop at the next hook; line = 1:
                    // processor 0 had been told this process's stop)
  NOTE_BREAK = 6,   // 0 -> all: a = 1 set, 0 remove the breakpoint at (file, line)
  NOTE_ENDED,       // p -> 0: this process has ended its run
  NOTE_ASK          // 0 -> p: a request served apart follows (apart.h)
};
// WHY_WAITING: a pause that found the process waiting in one of the
// program's own MPI calls, not at a hook. WHY_COUNT: the process got to the
// agreed count. WHY_END: it got to the end of its run with a stop asked.
enum StopWhy { WHY_STEP = 1, WHY_PAUSE, WHY_BREAK, WHY_WAITING, WHY_COUNT, WHY_END };
struct Note {
  int32_t kind, epoch, line, file, why, a;
  int64_t count;
  char routine[128], where[HPFRT_NOTE_BYTES - 24 - 8 - 128];
};
static_assert(sizeof(Note) == HPFRT_NOTE_BYTES, "a notice fills its message");

long long now_ns() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

std::atomic<int> news_tick{0};

// The next hook of this process looks for news (a counted one asks).
void news_now() {
  news_tick.store(1, std::memory_order_relaxed);
  __atomic_store_n(&hpf_ask_at, (int64_t)0, __ATOMIC_RELAXED);
}

// Processor 0 asks every process to stop at its next counted hook when a
// request that stops them (a pause, a breakpoint change) waits while it
// runs: its timer thread sees the request and raises the ask in the shared
// slots (hpfrt_ask_stop), tagged with the resumption it belongs to, and
// each process's timer thread wakes at once. So a request reaches every
// process promptly even while processor 0 runs a nest's plain copy or a
// long call; where they stop together is still agreed by count.
std::mutex watch_mu;       // processor 0: the three below
bool watching = false;     // processor 0 runs (it reads no requests at a stop)
int watch_tag = 0;         // the tag of an ask now: the epoch + 1
std::atomic<int> raised_tag{0};  // the tag asked last
bool zero_done = false;    // processor 0 has ended its run (main thread only)

int stops_every_process(int cmd) {
  return cmd == STEER_PAUSE || cmd == STEER_BREAK_IN || cmd == STEER_UNBREAK_IN;
}

// Processor 0's timer thread: raises the ask for a stopping request that
// waits (clients in other are not looked at again this tick).
void ask_if_requested(fd_set *other) {
  std::lock_guard<std::mutex> hold(watch_mu);
  if (!watching || raised_tag.load() == watch_tag || hpfrt_program_uses_mpi()) return;
  if (!client_request_waiting(stops_every_process, other)) return;
  raised_tag.store(watch_tag);
  hpfrt_ask_stop(watch_tag);
  news_now();
}

// Processor 0, main thread: runs from here on (epoch: its resumptions so
// far), or is stopped or has ended.
void zero_runs(bool running, int now_epoch) {
  std::lock_guard<std::mutex> hold(watch_mu);
  watching = running && !zero_done;
  watch_tag = now_epoch + 1;
}

// The timer thread: every CHECK_NS the next hook looks for news; watch
// (processor 0 of several processes sharing the slots) also looks for
// stopping requests meanwhile, and the others wake at once when asked.
void *ticker(void *watch) {
  fd_set other;  // clients whose input is no stopping request, this tick
  FD_ZERO(&other);
  int seen = hpfrt_stop_asked();
  long long next = now_ns() + CHECK_NS;
  for (;;) {
    long long left = next - now_ns();
    if (left > 0) {
      bool looking = false;
      if (watch) {
        std::lock_guard<std::mutex> hold(watch_mu);
        looking = watching && raised_tag.load() != watch_tag;
      }
      if (looking)
        wait_client_input((int)((left + 999999) / 1000000), &other);
      else
        hpfrt_wait_asked(seen, left);  // (no slots, or processor 0: a sleep)
    }
    if (watch) ask_if_requested(&other);
    int asked = hpfrt_stop_asked();
    if (asked != seen) {
      seen = asked;
      news_now();
    }
    if (now_ns() >= next) {
      news_now();
      FD_ZERO(&other);
      next = now_ns() + CHECK_NS;
    }
  }
  return nullptr;
}

// The timer thread takes no signals: SIGUSR1 and the program's own go to
// the program's thread.
void start_ticker(bool watch) {
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  pthread_t t;
  if (pthread_create(&t, nullptr, ticker, watch ? &watching : nullptr) == 0) pthread_detach(t);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// Where this process is to stop: at the first counted hook at stop_count or
// after (agree::kNone: nowhere), or at the next hook or MPI wait.
int64_t stop_count = agree::kNone;
bool stop_anywhere = false;
bool stop_asked() { return stop_count != agree::kNone || stop_anywhere; }
// The program's own MPI call the process waits in, while it asks the stop
// test from there (hpf_mpi_waiting); null at a hook.
const char *waiting_call = nullptr;
long long pause_seen_ns = 0;  // when a wait in MPI first saw the pause; 0: none
// The file a stop in such a call reports.
const char *const WAITING_FILE = "(waiting in MPI)";
// The file of a stop at the end of the run.
const char *const END_FILE = "(end of run)";
bool ending = false;  // the stop test is asked from the end of the run
bool end_forced = false;  // and stops there whatever was asked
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
  int64_t count = 0;  // the run's count where it stopped
  int64_t told = agree::kNone;  // the count it was last told to stop at
  int64_t seen = -1;  // its published count when the gathering last looked
  std::string routine, where;
  std::string unit;  // of a wait in MPI: the unit that made the call, "" unknown
};
std::vector<ProcState> procs;
bool zero_ended = false;     // processor 0 has ended its run
bool serving_alone = false;  // processor 0 serves without the others

// Processor 0: the processes are being brought to one count (agreed), until
// gather_until_ns (0: not); final once they are told to stop where they
// stand (the time ran out, or the program passes its own messages).
long long gather_until_ns = 0, final_until_ns = 0;
int64_t agreed = agree::kNone;
bool final_stop = false;
// Processor 0: breakpoint changes wait for a stop of every process at one
// count (quiet: served there, and the run goes on).
bool quiet_wanted = false;

// Processor 0: pause requests read from clients while the program runs, and
// the clients owed their answer.
bool pause_requested = false;
std::vector<int> pause_waiters;

bool me_zero() { return pghpf_myprocnum_() == 0; }
// The processes are no replicas: the program passes messages of its own.
bool own_mpi() { return hpfrt_program_uses_mpi() != 0; }

void nap_ms(int ms) {
  timespec t = {0, (long)ms * 1000000L};
  nanosleep(&t, nullptr);
}

// Processor 0: the client is still connected.
bool alive(int fd) { return fd >= 0 && fd < FD_SETSIZE && FD_ISSET(fd, &afds); }

void reply_int(int fd, int v) {
  if (me_zero() && alive(fd) && send_int(fd, v) != 0) drop_client(fd, "reply failed");
}

// A client, told from a later one on the same descriptor.
struct ClientId {
  int fd;
  ino_t socket;
};
ino_t socket_of(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 ? st.st_ino : 0;
}
bool holds(const std::vector<ClientId> &v, int fd) {
  ino_t s = socket_of(fd);
  for (const ClientId &c : v)
    if (c.fd == fd && c.socket == s) return true;
  return false;
}
void add_client(std::vector<ClientId> &v, int fd) {
  if (!holds(v, fd)) v.push_back({fd, socket_of(fd)});
}

// Processor 0: takes new clients and calls take(fd, command) for each
// request waiting at the head of a client's input that wanted(command)
// accepts (or stranded_wanted(fd, command), given it); the others stay for
// later. take reads the request itself (from its command on: take_head
// skips the command).
bool stranded_wanted(int fd, int cmd);
template <class Wanted, class Take>
void take_waiting_commands(Wanted wanted, Take take, bool also_stranded = false) {
  fd_set ready;
  accept_and_poll(&ready, 0);
  for (int fd = 0; fd < nfds; fd++) {
    if (fd == msock || !FD_ISSET(fd, &ready)) continue;
    uint32_t head;
    if (recv(fd, &head, sizeof head, MSG_PEEK | MSG_DONTWAIT) != (ssize_t)sizeof head) continue;
    int cmd = (int)ntohl(head);
    if (wanted(cmd) || (also_stranded && stranded_wanted(fd, cmd))) take(fd, cmd);
  }
}

// Processor 0: the clients whose pause was answered at this stop, and those
// whose pause another client's resume ended (stranded), until it pauses
// again or the program stops. While the program runs, a stranded client's
// resume is answered at once (its stop is over), and its other requests
// that wait for a stop are served at one that comes within STRANDED_WAIT_MS
// of that resume, and refused past it, saying why.
std::vector<ClientId> paused_here, stranded;
long long stranded_until_ns = 0;
bool refusing_stranded = false;  // serve() answers a stranded client
const char *const STRANDED_WHY =
    "the program runs: another client's resume let it go on after this client's pause (pause again)";

bool stranded_wanted(int fd, int cmd) {
  return holds(stranded, fd) && (cmd == STEER_RESUME || now_ns() >= stranded_until_ns);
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
  stranded.erase(std::remove_if(stranded.begin(), stranded.end(), [&](const ClientId &c) { return c.fd == fd; }),
                 stranded.end());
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

// A breakpoint change that a running program of several processes (of
// replicated execution) makes at a stop of all at one count: every
// process then stops at the breakpoint in the same turn.
bool changes_breaks(int cmd) {
  return (cmd == STEER_BREAK_IN || cmd == STEER_UNBREAK_IN) && procs.size() > 1 && !hpfrt_program_uses_mpi();
}

// Processor 0, while the program runs: reads the PAUSE requests and
// answers those that need no stop; a breakpoint change asks for a stop;
// a stranded client's resume is answered, its other requests refused
// once its wait is over.
void serve_running_requests() {
  take_waiting_commands([](int cmd) { return cmd == STEER_PAUSE || answered_running(cmd); },
                        [](int fd, int cmd) {
                          if (cmd == STEER_PAUSE) {
                            take_pause(fd);
                            return;
                          }
                          if (changes_breaks(cmd)) {
                            quiet_wanted = true;
                            return;
                          }
                          serving_alone = true;  // the others take a breakpoint's change at their next look
                          refusing_stranded = !answered_running(cmd);
                          server(0, "", "", fd);
                          serving_alone = refusing_stranded = false;
                        },
                        !stranded.empty());
}

// Processor 0: the pause is answered once a process has stopped and
// processor 0 serves; refused when the run ended first.
// Until when a pause retries for processes blocked in MPI (0: not begun).
long long blocked_retry_until_ns = 0;
void answer_pause_waiters(bool ended = false) {
  blocked_retry_until_ns = 0;
  if (!ended) stranded.clear();  // (the program stopped)
  if (pause_waiters.empty()) return;
  const char *why = "the program ended its run before it stopped";
  fputs(ended ? "server: the run ended before the pause\n" : "server: pausing the program\n", stderr);
  for (int fd : pause_waiters) {
    wire_set_deadline(REQUEST_MS);
    if (!ended) {
      reply_int(fd, 0);
      if (alive(fd)) add_client(paused_here, fd);
    } else if (alive(fd) && (send_int(fd, -1) != 0 || send_String(fd, why) != 0))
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
void read_notes();
void start_gather(int64_t count);

// Any process but 0: a notice that changes what it stops at.
void take_news(const Note &n) {
  switch (n.kind) {
  case NOTE_TARGET:
    if (n.epoch != epoch) break;
    stop_count = n.count;
    stop_anywhere = n.a == 1;
    mark_break_lines();
    break;
  case NOTE_RESUME:  // the stop this process did not reach is over
    epoch = n.epoch + 1;
    stop_count = agree::kNone;
    stop_anywhere = false;
    pause_seen_ns = 0;
    mark_break_lines();
    break;
  case NOTE_BREAK: apply_break(n.a, n.file, n.line); break;
  default: break;  // stale: meant for a stop this process has left
  }
}

// Processor 0: a pause asked for (by a client or SIGUSR1) stops it at its
// next counted hook, and every other process at the same count.
void pause_if_asked() {
  if (gather_until_ns || (!interrupt_requested && !pause_requested && !quiet_wanted)) return;
  interrupt_requested = 0;
  start_gather(hpf_run_count);
}

// Every process, running: publishes its count and reads its news.
void look_for_news() {
  hpfrt_publish_count(hpf_run_count);
  if (me_zero()) {
    read_notes();
    serve_running_requests();
    // Every process was asked to stop for a request: all stop at one
    // count, and go on at once where the request needs no stop of its own
    // (a breakpoint change; one whose client went away).
    if (raised_tag.load() == epoch + 1) quiet_wanted = true;
    pause_if_asked();
    return;
  }
  Note n;
  int from = 0;
  while (hpfrt_note_take(&n, &from)) take_news(n);
  // Asked by processor 0 in this resumption: stop at the next counted hook.
  if (hpfrt_stop_asked() == epoch + 1 && !stop_asked()) {
    stop_count = hpf_run_count;
    mark_break_lines();
  }
  // SIGUSR1 that reached this process: it stops, and the others with it.
  if (interrupt_requested && !stop_asked()) {
    interrupt_requested = 0;
    stop_count = hpf_run_count;
    hpfrt_mpi_alert(1);
  }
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
// hooked() matches files): "an INDEPENDENT loop", "a FORALL", "a DO
// CONCURRENT loop", or null. The line records keep each statement's node
// code, the line of its control parent and of the statement before it.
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
      if (r->stmtID == DO_CONCURRENT_STMT) return "a DO CONCURRENT loop";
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

// A request is served on each process apart, in its own frame.
bool serving_apart = false;

// Where the program stopped while typed statements run.
struct {
  int line;
  const char *routine, *file;
} typed_stop;
void serve_while_typed();

// Collective (but apart): true when every process may write the storage of
// entry i.
bool writable(int i) {
  int32_t bad = !var_storage_writable(stack[i].buf, (size_t)stack[i].sizeof_data);
  if (!serving_apart) hpfrt_allreduce_int(&bad, 1, HPFRT_IOR);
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


enum Assembled { GO_ON, SERVE, QUIET };
Assembled assemble(int line, const char *routine, const char *file, int why, int64_t count);
bool serve_quiet(int line, const char *routine, const char *file);
void at_exit_of_run();

// Until the first stop test every hook asks (the hooks that test their
// line's word only too): it starts the server, and stops at the start.
__attribute__((constructor)) void ask_until_started() {
  memset(hpf_break_line_bits, 0xff, sizeof hpf_break_line_bits);
}

// The count at which the next counted hook asks: at once when news is due.
void set_ask_at() {
  hpf_ask_at = news_tick.load(std::memory_order_relaxed) || stop_anywhere ? 0 : stop_count;
}

}  // namespace

extern "C" {

int DoWeStopHere(int line, const char *routine, const char *file, int /*sockfd*/) {
  // A hook that tests its line's word only, or a wait in MPI, is not
  // counted: no stop by count is made there.
  bool counted = !hpf_hook_uncounted && !waiting_call && !ending;
  hpf_hook_uncounted = 0;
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
    if (me_zero()) zero_runs(!stepping, epoch);
    start_ticker(me_zero() && procs.size() > 1 && hpfrt_count_of(0) >= 0);
  }
  int64_t count = hpf_run_count;
  if (news_tick.exchange(0, std::memory_order_relaxed)) look_for_news();
  int why = 0;
  if (waiting_call) {
    // Inside an MPI call only a pause stops, once the wait has had
    // WAIT_GRACE_NS to end and let the process stop at its next hook; a
    // step waits for the next hook.
    if (stop_asked()) {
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
  } else if (ending) {
    if (end_forced || stop_asked() || (me_zero() && (pause_requested || interrupt_requested))) why = WHY_END;
  } else if (stepping) {
    why = WHY_STEP;
  } else if (agree::stops_here(count, counted, stop_count, stop_anywhere)) {
    why = stop_count > 0 && stop_count != agree::kNone && !stop_anywhere ? WHY_COUNT : WHY_PAUSE;
  } else if (!break_lines.empty() && break_lines.count(line) && breakpoints.count({hook_file(file), line})) {
    why = WHY_BREAK;
  }
  if (why != 0) {
    if (me_zero()) zero_runs(false, epoch);
    stepping = false;
    stop_count = agree::kNone;
    stop_anywhere = false;
    pause_seen_ns = 0;
    mark_break_lines();
    int was = hpfrt_exchange_state(HPFRT_EXCHANGE_AWAY);  // its count is still published
    Assembled a = assemble(line, routine, file, why, count);
    if (a == QUIET && !serve_quiet(line, routine, file)) a = SERVE;
    // A breakpoint just set at this hook (every process stands here) is
    // taken here.
    if (a == QUIET && !waiting_call && !ending && breakpoints.count({hook_file(file), line}))
      a = assemble(line, routine, file, WHY_BREAK, count);
    hpfrt_exchange_state(was);
    // SIGUSR1 reaches every process from the launcher: this stop was its
    // (processor 0 keeps a pause asked while stopped for the resume).
    if (!me_zero()) interrupt_requested = 0;
    // The first hook after the stop looks for news (a SIGUSR1 that came
    // while stopped pauses there).
    news_tick.store(1, std::memory_order_relaxed);
    if (a == SERVE) return 0;
    if (me_zero()) zero_runs(true, epoch);
  }
  set_ask_at();
  return STOP_NO;
}

}  // extern "C"

namespace {

void send_procs(int fd);
std::pair<std::string, std::string> shown_place(const ProcState &s);

// Processor 0, while typed statements run: WHERE, PROCS and PAUSE requests
// at the head of a client's input get their answer; other requests wait
// for the statements' end.
void serve_while_typed() {
  take_waiting_commands([](int cmd) { return cmd == STEER_WHERE || cmd == STEER_PAUSE || cmd == STEER_PROCS; },
                        [](int fd, int cmd) {
                          if (!take_head(fd)) return;
                          wire_set_deadline(REQUEST_MS);
                          if (cmd == STEER_PAUSE) {
                            reply_int(fd, 0);
                            add_client(paused_here, fd);
                          } else if (cmd == STEER_PROCS) {
                            send_procs(fd);
                          } else {
                            std::pair<std::string, std::string> shown{typed_stop.routine, typed_stop.file};
                            if (at_wait(typed_stop.file)) shown = shown_place(procs[0]);
                            if (send_int(fd, typed_stop.line) != 0 || send_String(fd, shown.first.c_str()) != 0 ||
                                send_String(fd, shown.second.c_str()) != 0)
                              drop_client(fd, "reply failed");
                          }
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


// Processor 0: a and b stopped at one statement.
bool same_statement(const ProcState &a, const ProcState &b) {
  return a.file == b.file && a.line == b.line && a.routine == b.routine && a.where == b.where;
}

// Processes serve together where they stopped at one point of the run: at
// one statement, at one count of the run. A process waiting in MPI (its
// program passes its own messages: no replicas) is in the unit that made
// the call, when known, and serves with the processes stopped in that
// unit, each in its own frame.
bool same_place(const ProcState &a, const ProcState &b) {
  bool aw = a.where == WAITING_FILE, bw = b.where == WAITING_FILE;
  if (aw || bw) {
    const std::string &ua = aw ? a.unit : a.routine, &ub = bw ? b.unit : b.routine;
    return !ua.empty() && ua == ub;
  }
  return same_statement(a, b) && (a.count == b.count || own_mpi());
}

// Processor 0: process p runs, blocked in one of the program's own MPI
// calls, which it made while no stop was asked: it cannot stop until the
// call returns. *view (if given) gets its place as a stop there.
bool blocked_in_mpi(size_t p, ProcState *view = nullptr) {
  if (p == 0 || p >= procs.size() || procs[p].state != STEER_PROC_RUNNING || !own_mpi()) return false;
  char call[32], unit[SERVER_NAME_SIZE];
  if (!hpfrt_blocked_of((int)p, call, sizeof call, unit, sizeof unit)) return false;
  if (view) {
    *view = procs[p];
    view->line = 0;
    view->why = WHY_WAITING;
    view->routine = call;
    view->where = WAITING_FILE;
    view->unit = unit;
  }
  return true;
}

// Processor 0: the state PROCS reports for process p.
int reported_state(size_t p) {
  const ProcState &s = procs[p];
  if (blocked_in_mpi(p)) return STEER_PROC_ELSEWHERE;
  if (s.state != STEER_PROC_STOPPED) return s.state;
  return !zero_ended && same_place(s, procs[0]) ? STEER_PROC_STOPPED : STEER_PROC_ELSEWHERE;
}

// Processor 0: whether a process other than processor 0 still runs.
bool any_running() {
  for (size_t p = 1; p < procs.size(); p++)
    if (procs[p].state == STEER_PROC_RUNNING && !blocked_in_mpi(p)) return true;
  return false;
}

// Where a stop is, for refusals: the unit that made an MPI call for a wait.
std::string place_text(const ProcState &s) {
  char t[300];
  if (own_mpi() && s.where != WAITING_FILE) {  // (no replicas: no count to tell)
    snprintf(t, sizeof t, "at line %d of %.64s in %.64s", s.line, s.routine.c_str(), s.where.c_str());
    return t;
  }
  if (s.where == WAITING_FILE)
    snprintf(t, sizeof t, "waiting in %.64s called from %.64s", s.routine.c_str(),
             s.unit.empty() ? "a unit not known" : s.unit.c_str());
  else if (s.where == END_FILE)
    snprintf(t, sizeof t, "at the end of its run, count %lld", (long long)s.count);
  else
    snprintf(t, sizeof t, "at line %d of %.64s in %.64s, count %lld", s.line, s.routine.c_str(), s.where.c_str(),
             (long long)s.count);
  return t;
}

// Processor 0, serving alone: why a request that needs every process is
// refused: each process's place and count.
void alone_refusal(char *why, const char *what) {
  std::string who;
  for (size_t p = 1; p < procs.size(); p++) {
    int st = reported_state(p);
    if (st == STEER_PROC_STOPPED) continue;
    ProcState blocked;
    bool in_call = blocked_in_mpi(p, &blocked);
    const ProcState &s = in_call ? blocked : procs[p];
    char one[400];
    if (in_call) {
      snprintf(one, sizeof one, "%sprocessor %zu is %s, blocked there until the call returns",
               who.empty() ? "" : ", ", p, place_text(s).c_str());
    } else if (st == STEER_PROC_RUNNING) {
      long long c = own_mpi() ? -1 : hpfrt_count_of((int)p);
      if (c >= 0)
        snprintf(one, sizeof one, "%sprocessor %zu is running, at count %lld", who.empty() ? "" : ", ", p, c);
      else
        snprintf(one, sizeof one, "%sprocessor %zu is running", who.empty() ? "" : ", ", p);
    } else if (st != STEER_PROC_ELSEWHERE) {
      snprintf(one, sizeof one, "%sprocessor %zu has ended", who.empty() ? "" : ", ", p);
    } else {
      snprintf(one, sizeof one, "%sprocessor %zu stopped %s", who.empty() ? "" : ", ", p, place_text(s).c_str());
    }
    who += one;
  }
  if (zero_ended)
    because(why, "%s needs processor 0 at a stop: it has ended its run", what);
  else if (own_mpi())
    because(why, "%s needs every process stopped where processor 0 is: %s", what, who.c_str());
  else
    because(why, "%s needs every process stopped where processor 0 is (%s): %s", what, place_text(procs[0]).c_str(),
            who.c_str());
}

// A program that passes its own messages, its processes stopped apart (or
// some still running or blocked in their MPI calls): get and set act on
// each stopped process in its own frame. Processor 0 asks the others one by
// one (NOTE_ASK); the answers say where processes differ.
bool apart_serving() { return serving_alone && own_mpi() && !zero_ended && procs.size() > 1; }

// Read apart or gathered from each process by its own name, a distributed
// array or a serial copy would need the processes together.
bool distributed_entry(int i) { return i >= 0 && (stack[i].isDistributed || var_copied_array(i) >= 0); }

// The variable name in this process's frame, for a get (for_set: a set);
// -1 with the reason in why.
int own_var(const char *scope, const char *name, bool for_set, char *why) {
  serving_apart = true;
  int i = transferable_var(scope, name, for_set, why);
  serving_apart = false;
  return i;
}

// The module, whether it is built already, and processor 0's directory of
// generated files, for typed statements run apart.
struct EvalAsk {
  int32_t module = 0, built = 0;
  int64_t dir_id = 0;
};

// Any process but 0, stopped apart: runs typed statements in unit and
// answers their kind and status (type and items of the answer) and why.
void answer_eval(const char *unit, std::string statements, const std::vector<char> &bytes) {
  EvalAsk e;
  apart::Value v;
  v.status = 0;
  v.type = -2;
  v.items = -1;
  if (bytes.size() < sizeof e || !callFuncDynamicAlone) {
    v.why = "typed statements are not built into this program";
  } else {
    memcpy(&e, bytes.data(), sizeof e);
    std::string dir(bytes.begin() + sizeof e, bytes.end());
    char u[SERVER_NAME_SIZE];
    snprintf(u, sizeof u, "%s", unit);
    int result[2] = {-2, -1};
    callFuncDynamicAlone(&statements[0], u, result, e.module, dir.c_str(), e.dir_id, e.built);
    v.type = result[0];
    v.items = result[1];
    v.why = dynamicCallMessage ? dynamicCallMessage() : "";
  }
  apart::send_value(0, v);
}

// Any process but 0, stopped apart: answers processor 0's ask in the frame
// it stands in.
void answer_ask(const char *routine, const char *file) {
  int kind = 0;
  std::string name;
  std::vector<char> bytes;
  apart::recv_ask(&kind, &name, &bytes);
  char why[REASON_SIZE];
  int i = kind == apart::ASK_EVAL ? -1 : own_var(scope_of(routine, file), name.c_str(), kind != apart::ASK_GET, why);
  if (distributed_entry(i))
    i = because(why, "%s is distributed: it is read and set only where every process stopped in one unit",
                name.c_str());
  if (kind == apart::ASK_EVAL) {
    answer_eval(scope_of(routine, file), name, bytes);
    return;
  }
  apart::Value v = apart::of_entry(i, why, kind == apart::ASK_GET);
  if (kind == apart::ASK_SET && v.status == 0 &&
      decode_recv_data(i, bytes.data(), (int)bytes.size(), XDR_DECODE) != 0) {
    v.status = -1;
    v.why = wire_refusal()[0] ? wire_refusal() : "the value could not be set";
  }
  apart::send_value(0, v);
}

// Processor 0: why process p cannot be asked now ("" when it can).
std::string left_out(size_t p) {
  ProcState blocked;
  std::string who = "processor " + std::to_string(p);
  if (blocked_in_mpi(p, &blocked)) return who + " is " + place_text(blocked) + ", blocked there until the call returns";
  if (procs[p].state == STEER_PROC_STOPPED) return "";
  return who + (procs[p].state == STEER_PROC_ENDED ? " has ended" : " is running");
}

// Processor 0: asks stopped process p to serve a request in its own frame
// and waits for its answer.
apart::Value ask_one(size_t p, int kind, const std::string &name, const std::vector<char> &bytes) {
  Note n = make_note(NOTE_ASK);
  hpfrt_note_send((int)p, &n);
  apart::send_ask((int)p, kind, name, bytes);
  return apart::recv_value((int)p);
}

// Processor 0: the answers of every process to an ask (all[0]: its own,
// filled in by the caller); out[p]: process p was left out, all[p].why the
// reason.
void ask_others(int kind, const char *name, const std::vector<char> &bytes, std::vector<apart::Value> &all,
                std::vector<bool> &out) {
  all.resize(procs.size());
  out.assign(procs.size(), false);
  for (size_t p = 1; p < procs.size(); p++) {
    std::string why = left_out(p);
    if (!why.empty()) {
      all[p] = apart::Value();
      all[p].why = why;
      out[p] = true;
      continue;
    }
    all[p] = ask_one(p, kind, name, bytes);
  }
}

// Processor 0: what the answers say beside the value of process `carrier`:
// the processes whose value differs and theirs, those without the variable
// and those left out, "; " between them.
std::string apart_text(const std::vector<apart::Value> &all, const std::vector<bool> &out, size_t carrier) {
  std::string differ, rest;
  for (size_t p = 0; p < all.size(); p++) {
    if (p == carrier) continue;
    if (all[p].status == 0) {
      std::string d = apart::difference((int)p, all[carrier], all[p]);
      if (!d.empty()) differ += (differ.empty() ? "" : ", ") + d;
      continue;
    }
    rest += std::string(rest.empty() ? "" : "; ") + (out[p] ? "" : "processor " + std::to_string(p) + ": ") +
            all[p].why;
  }
  std::string t;
  if (carrier != 0) t = "the value is processor " + std::to_string(carrier) + "'s";
  if (!differ.empty()) t += (t.empty() ? "differs on " : "; differs on ") + differ;
  if (!rest.empty()) t += (t.empty() ? "" : "; ") + rest;
  return t;
}

// Processor 0: the first process that has the variable; all.size() (the
// request refused with every process's reason) if none.
size_t first_holder(int fd, const std::vector<apart::Value> &all, const std::vector<bool> &out) {
  size_t c = 0;
  while (c < all.size() && all[c].status != 0) c++;
  if (c == all.size()) refuse(fd, apart_text(all, out, 0).insert(0, all[0].why + "; ").c_str());
  return c;
}

// Processor 0, serving apart: name in its own frame (*mine: its entry) and
// every other process's answer to the ask; false when the request was
// refused (a distributed array needs the processes together).
bool ask_every(int fd, int kind, const char *scope, const char *name, std::vector<apart::Value> &all,
               std::vector<bool> &out, int *mine) {
  char why[REASON_SIZE];
  bool for_set = kind != apart::ASK_GET;
  *mine = own_var(scope, name, for_set, why);
  if (distributed_entry(*mine)) {
    char what[SERVER_NAME_SIZE + 32];
    snprintf(what, sizeof what, "%s of the distributed %s", for_set ? "set" : "get", name);
    alone_refusal(why, what);
    refuse(fd, why);
    return false;
  }
  ask_others(kind, name, {}, all, out);
  all[0] = apart::of_entry(*mine, why, !for_set);
  return true;
}

// Processor 0: the reply to a get served apart or gathered: the value of
// processor 0 (or of the first process that has the variable), status 1
// and the text when processes differ or were left out.
void answer_get(int fd, const char *name, const std::vector<apart::Value> &all, const std::vector<bool> &out) {
  size_t c = first_holder(fd, all, out);
  if (c == all.size()) return;
  std::string text = apart_text(all, out, c);
  if (!me_zero() || !alive(fd)) return;
  const apart::Value &v = all[c];
  if (send_int(fd, text.empty() ? 0 : 1) != 0 || (!text.empty() && send_String(fd, text.c_str()) != 0) ||
      send_registration_info_(0, name, v.type, v.ndims, v.items, v.extents, fd) != 0 ||
      send_raw_data(fd, v.bytes.data(), (int)v.bytes.size()) != 0)
    drop_client(fd, "reply failed");
}

// Processor 0, serving apart: a get of name in each process's frame.
void get_apart(int fd, const char *scope, const char *name) {
  std::vector<apart::Value> all;
  std::vector<bool> out;
  int i;
  if (ask_every(fd, apart::ASK_GET, scope, name, all, out, &i)) answer_get(fd, name, all, out);
}

// Processor 0, serving apart: a set of name on every process that has it
// in its frame. The type announced, and the value read, are those of
// processor 0's variable (or of the first process that has it); a value
// that it cannot hold is refused before any process is set.
void set_apart(int fd, const char *scope, const char *name) {
  std::vector<apart::Value> all;
  std::vector<bool> out;
  int i;
  if (!ask_every(fd, apart::ASK_SHAPE, scope, name, all, out, &i)) return;
  size_t c = first_holder(fd, all, out);
  if (c == all.size()) return;
  const apart::Value &shape = all[c];
  reply_int(fd, shape.type);
  std::vector<char> data((size_t)shape.items * (size_t)var_wire_size(shape.type));
  if (recv_raw_data(fd, data.data(), (int)data.size()) != (int)data.size()) {
    drop_client(fd, "VariableData refused");
    return;
  }
  // The first holder first: a value refused there is refused everywhere.
  std::vector<size_t> order{c};
  for (size_t p = 0; p < all.size(); p++)
    if (p != c) order.push_back(p);
  std::string set_on, rest;
  for (size_t p : order) {
    std::string who = "processor " + std::to_string(p);
    apart::Value r = all[p];
    if (r.status == 0 && !apart::same_shape(shape, r)) {
      r.status = -1;
      r.why = name + std::string(" is of another type or shape there");
    } else if (r.status == 0 && p == 0) {
      if (decode_recv_data(i, data.data(), (int)data.size(), XDR_DECODE) != 0) {
        r.status = -1;
        r.why = wire_refusal()[0] ? wire_refusal() : "the value could not be set";
      }
    } else if (r.status == 0) {
      r = ask_one(p, apart::ASK_SET, name, data);
    }
    if (r.status == 0) {
      set_on += (set_on.empty() ? "" : ", ") + std::to_string(p);
      continue;
    }
    if (p == c) {  // refused where it was read: nothing is set
      refuse(fd, r.why.c_str());
      return;
    }
    rest += (rest.empty() ? "" : "; ") + (out[p] ? r.why : who + ": " + r.why);
  }
  if (rest.empty()) {
    reply_int(fd, 0);
    return;
  }
  std::string text = "set on processor" + std::string(set_on.find(',') == std::string::npos ? " " : "s ") + set_on +
                     "; " + rest;
  fprintf(stderr, "server: %s\n", text.c_str());
  reply_int(fd, 1);
  if (me_zero() && alive(fd) && send_String(fd, text.c_str()) != 0) drop_client(fd, "reply failed");
}

// Processor 0, serving apart: typed statements run on each stopped process
// in the unit it stands in, processor 0 first. The processes stopped in one
// unit share a build: the first there builds the module, the others load
// it. The answer is processor 0's, its reason followed by those of the
// processes where the statements did not run.
void eval_apart(int fd, const char *scope, int line, const char *routine, const char *file) {
  int base = nextModule;
  std::vector<std::string> units;  // by module, base on
  std::set<std::string> failed;    // units whose build failed
  // The module of unit u (built: by a process before).
  auto module_of = [&](const std::string &u, bool *built) {
    for (size_t k = 0; k < units.size(); k++)
      if (strcasecmp(units[k].c_str(), u.c_str()) == 0) {
        *built = true;
        return base + (int)k;
      }
    units.push_back(u);
    *built = false;
    return base + (int)units.size() - 1;
  };
  bool built = false;
  int mine = module_of(scope, &built);
  char unit[SERVER_NAME_SIZE];
  snprintf(unit, sizeof unit, "%s", scope);
  typed_stop = {line, routine, file};
  if (&dynamicCallWaiting) dynamicCallWaiting = serve_while_typed;
  int result[2] = {-2, -1};
  std::string text(receivedHPFList);
  callFuncDynamicAlone(receivedHPFList, unit, result, mine, nullptr, 0, 0);
  std::string why = dynamicCallMessage ? dynamicCallMessage() : "";
  if (result[0] == -2) failed.insert(scope);
  EvalAsk e;
  const char *dir = dynamicWorkDir ? dynamicWorkDir() : nullptr;
  e.dir_id = dynamicWorkDirId ? dynamicWorkDirId() : 0;
  std::string rest;
  auto tell = [&](const std::string &t) { rest += (rest.empty() ? "" : "; ") + t; };
  for (size_t p = 1; p < procs.size() && !recvStringHeldNul; p++) {
    std::string who = "processor " + std::to_string(p), out = left_out(p);
    const ProcState &s = procs[p];
    std::string u = s.where == WAITING_FILE ? s.unit : s.routine;
    if (!out.empty()) {
      tell(out);
      continue;
    }
    if (u.empty()) {
      tell(who + " is " + place_text(s) + ": typed statements need its unit");
      continue;
    }
    e.module = module_of(u, &built);
    e.built = built;
    if (built && failed.count(u)) {
      tell(who + " (in " + u + "): not run, the build there failed");
      continue;
    }
    size_t dir_len = dir ? strlen(dir) : 0;
    std::vector<char> ask(sizeof e + dir_len);
    memcpy(ask.data(), &e, sizeof e);
    if (dir_len) memcpy(ask.data() + sizeof e, dir, dir_len);
    apart::Value v = ask_one(p, apart::ASK_EVAL, text, ask);
    if (v.type == -2 && !built) failed.insert(u);
    if (v.type == -2 || v.items < 0)
      tell(who + " (in " + u + "): " +
           (v.why.empty() ? "ended with status " + std::to_string(v.items) : v.why));
  }
  nextModule = base + (int)units.size();
  if (!rest.empty()) {
    why += (why.empty() ? "" : "\n") + rest;
    fprintf(stderr, "server: %s\n", rest.c_str());
  }
  wire_set_deadline(REQUEST_MS);
  reply_int(fd, result[0]);
  reply_int(fd, result[1]);
  if (alive(fd) && send_String(fd, why.c_str()) != 0) drop_client(fd, "reply failed");
}

// Every process of a program that passes its own messages, served
// together: each reads name in its own frame and processor 0 answers with
// its value and where the others differ. False (nothing done) for a
// distributed array, which is gathered as in any program.
bool get_gathered(int fd, const char *scope, const char *name) {
  char why[REASON_SIZE];
  int i = transferable_var(scope, name, false, why);
  int32_t whole = distributed_entry(i);
  hpfrt_allreduce_int(&whole, 1, HPFRT_IOR);
  if (whole) return false;
  apart::Value mine = apart::of_entry(i, why, true);
  if (!me_zero()) {
    apart::send_value(0, mine);
    return true;
  }
  std::vector<apart::Value> all(procs.size());
  std::vector<bool> out(procs.size(), false);
  all[0] = mine;
  for (size_t p = 1; p < procs.size(); p++) all[p] = apart::recv_value((int)p);
  answer_get(fd, name, all, out);
  return true;
}

// The breakpoint lines of the quick test, again from the breakpoints; while
// stepping or stopping where it stands, every line, so that the hooks which
// only test their line's word ask too.
void mark_break_lines() {
  // (the program's own blocking MPI calls wait by testing while a stop may come)
  if (stepping || stop_asked() || !breakpoints.empty()) hpfrt_mpi_alert(1);
  memset(hpf_break_line_bits, stepping || stop_anywhere ? 0xff : 0, sizeof hpf_break_line_bits);
  break_lines.clear();
  for (const auto &b : breakpoints) {
    break_lines.insert(b.second);
    hpf_mark_break_line(b.second);
  }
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
    Note n = make_note(NOTE_BREAK);
    n.a = op;
    n.file = file;
    n.line = line;
    tell_all(n);
  }
}

// The routine and file a stop is reported at: a wait in MPI in the unit
// that made the call, with the call in the file's place; where that unit is
// not known, the call, and that.
std::pair<std::string, std::string> shown_place(const ProcState &s) {
  if (s.where != WAITING_FILE) return {s.routine, s.where};
  if (s.unit.empty()) return {s.routine, "(waiting in MPI, called from a unit not known)"};
  return {s.unit, "(waiting in " + s.routine + ")"};
}

// Processor 0: the PROCS reply.
void send_procs(int fd) {
  if (!me_zero() || !alive(fd)) return;
  bool ok = send_int(fd, (int)procs.size()) == 0;
  for (size_t p = 0; ok && p < procs.size(); p++) {
    int st = reported_state(p);
    bool at = st == STEER_PROC_STOPPED || st == STEER_PROC_ELSEWHERE;
    ProcState blocked;
    const ProcState &s = blocked_in_mpi(p, &blocked) ? blocked : procs[p];
    std::pair<std::string, std::string> shown = shown_place(s);
    ok = send_int(fd, st) == 0 && send_int(fd, at ? s.line : 0) == 0 &&
         send_String(fd, at ? shown.first.c_str() : "") == 0 && send_String(fd, at ? shown.second.c_str() : "") == 0;
  }
  if (!ok) drop_client(fd, "reply failed");
}

void end_gather();
void pause_others();
void resume_alone(bool step);
void resumed();

// Processor 0, running: a stranded client's request that would wait for a
// stop is refused in its own form; its resume is done already.
void answer_stranded(int fd, int cmd) {
  wire_set_deadline(REQUEST_MS);
  if (cmd == STEER_RESUME) {
    reply_int(fd, 0);
  } else if (cmd == STEER_WHERE || cmd == STEER_EVAL) {
    fprintf(stderr, "server: %s\n", STRANDED_WHY);
    if (alive(fd) && (send_int(fd, -2) != 0 || (cmd == STEER_EVAL && send_int(fd, -1) != 0) ||
                      (cmd == STEER_WHERE && send_String(fd, "") != 0) || send_String(fd, STRANDED_WHY) != 0))
      drop_client(fd, "reply failed");
  } else if (cmd != STEER_GONE) {
    refuse(fd, STRANDED_WHY);
  }
}

const char *file_name_of(int f) { return f >= 0 && f < nfiles ? files[f].fileName : ""; }

int serve(int line, const char *routine, const char *file, int fd) {
  const char *scope = scope_of(routine, file);  // whose variables
  int arg = 0, fault = 0;
  int cmd = read_request(fd, &arg, &fault);
  if (refusing_stranded) {
    answer_stranded(fd, cmd);
    return 0;
  }
  // A text that is too long or holds a NUL is refused whatever the request
  // (typed statements give their own reasons).
  if (fault != 0 && cmd != STEER_EVAL) {
    char why[REASON_SIZE];
    text_refusal(why, sizeof why, cmd, fault);
    refuse(fd, why);
    return 0;
  }
  if (!serving_alone && !leaves_serial_copies(cmd)) settle_gathers();
  if (serving_alone && ((cmd == STEER_SET && !apart_serving()) || cmd == STEER_VIS ||
                        ((cmd == STEER_LIST || cmd == STEER_GET) && zero_ended))) {
    char why[REASON_SIZE];
    alone_refusal(why, cmd == STEER_SET ? "set" : cmd == STEER_VIS ? "a visualisation call"
                       : cmd == STEER_LIST ? "list" : "get");
    refuse(fd, why);
    return 0;
  }
  // A breakpoint changed while a process of replicated execution still runs
  // would be taken by some and missed by others. (Those stopped or ended
  // all get the change before any goes on.)
  if (serving_alone && has_int(cmd) && any_running() && !own_mpi()) {
    char why[REASON_SIZE];
    alone_refusal(why, cmd == STEER_BREAK || cmd == STEER_BREAK_IN ? "a breakpoint" : "removing a breakpoint");
    refuse(fd, why);
    return 0;
  }
  switch (cmd) {
  case STEER_WHERE: {
    std::pair<std::string, std::string> shown{routine, file};
    if (me_zero() && at_wait(file)) shown = shown_place(procs[0]);
    if (me_zero() && alive(fd) &&
        (send_int(fd, zero_ended ? -1 : line) != 0 || send_String(fd, zero_ended ? "" : shown.first.c_str()) != 0 ||
         send_String(fd, zero_ended ? "" : shown.second.c_str()) != 0))
      drop_client(fd, "reply failed");
    return 0;
  }
  case STEER_PROCS:
    send_procs(fd);
    return 0;
  case STEER_LIST:
    send_localVars(fd, receivedHPFList[0] ? receivedHPFList : scope);
    return 0;
  case STEER_GET: {
    if (apart_serving()) {
      get_apart(fd, scope, receivedHPFList);
      return 0;
    }
    if (!serving_alone && own_mpi() && procs.size() > 1 && get_gathered(fd, scope, receivedHPFList)) return 0;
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
    if (apart_serving()) {
      set_apart(fd, scope, receivedHPFList);
      return 0;
    }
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
    if (me_zero()) add_client(paused_here, fd);
    return 0;
  case STEER_EVAL: {
    if (fault == 0 && apart_serving() && callFuncDynamicAlone) {
      eval_apart(fd, scope, line, routine, file);
      return 0;
    }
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
    if (me_zero() && cmd == STEER_RESUME) {  // the other clients that paused here lose their stop
      for (const ClientId &c : paused_here)
        if (c.fd != fd && holds(paused_here, c.fd) && alive(c.fd)) add_client(stranded, c.fd);
      paused_here.clear();
      stranded_until_ns = now_ns() + (long long)STRANDED_WAIT_MS * 1000000LL;
    }
    // Every process that has stopped goes on; the others forget the stop
    // they were asked for.
    if (serving_alone) {
      end_gather();
      resume_alone(stepping);
    }
    resumed();
    return SERVER_RESUME;
  }
  default:  // the client went away
    return 0;
  }
}

// Processor 0: a notice from process from.
// Processor 0: p got to where others began this round: they are ahead.

// Processor 0: tells each running process the count to stop at (or to
// stop where it stands), unless told it already.
void tell_targets() {
  int64_t t = final_stop ? -1 : agreed;
  for (size_t p = 1; p < procs.size(); p++) {
    ProcState &ps = procs[p];
    if (ps.state != STEER_PROC_RUNNING || ps.told == t) continue;
    Note n = make_note(NOTE_TARGET);
    n.count = final_stop ? 0 : agreed;
    n.a = final_stop;
    hpfrt_note_send((int)p, &n);
    ps.told = t;
  }
}

// Processor 0: every process is to stop at count (the first counted hook
// there or after); without replicas, or alone, where it stands.
void start_gather(int64_t count) {
  hpfrt_mpi_alert(1);
  long long now = now_ns();
  gather_until_ns = now + (long long)GATHER_MS * 1000000LL;
  final_stop = own_mpi() || procs.size() < 2;
  final_until_ns = final_stop ? now + (long long)GROUP_WAIT_MS * 1000000LL : 0;
  agreed = final_stop ? agree::kNone : count;
  for (size_t p = 0; p < procs.size(); p++) {
    procs[p].told = agree::kNone;
    procs[p].seen = hpfrt_count_of((int)p);
  }
  if (procs[0].state == STEER_PROC_RUNNING && !zero_ended) {
    stop_count = final_stop ? agree::kNone : count;
    stop_anywhere = final_stop;
    mark_break_lines();
  }
  tell_targets();
}

// Processor 0: whether a process still running below the agreed count has
// passed counted hooks since the last look (the counts it publishes).
bool still_coming() {
  bool coming = false;
  for (size_t p = 1; p < procs.size(); p++) {
    ProcState &ps = procs[p];
    if (ps.state != STEER_PROC_RUNNING) continue;
    long long c = hpfrt_count_of((int)p);
    if (c >= 0 && c > ps.seen && (agreed == agree::kNone || c < agreed)) coming = true;
    ps.seen = c;
  }
  return coming;
}

void end_gather() {
  gather_until_ns = final_until_ns = 0;
  final_stop = false;
  agreed = agree::kNone;
  for (ProcState &p : procs) p.told = agree::kNone;
}

// Processor 0: a notice from process from.
void note_from(int from, const Note &n) {
  if (from <= 0 || (size_t)from >= procs.size()) return;
  ProcState &p = procs[(size_t)from];
  if (n.kind == NOTE_ENDED) {
    p.state = STEER_PROC_ENDED;
    return;
  }
  if (n.kind != NOTE_STOPPED || n.epoch != epoch || p.state == STEER_PROC_ENDED) return;
  p.state = STEER_PROC_STOPPED;
  p.epoch = n.epoch;
  p.line = n.line;
  p.file = n.file;
  p.why = n.why;
  p.count = n.count;
  p.routine.assign(n.routine, strnlen(n.routine, sizeof n.routine));
  p.where.assign(n.where, strnlen(n.where, sizeof n.where));
  // a wait's unit follows its place's NUL
  size_t k = p.where.size() + 1;
  p.unit.clear();
  if (p.where == WAITING_FILE && k < sizeof n.where) p.unit.assign(n.where + k, strnlen(n.where + k, sizeof n.where - k));
  // A process that stopped by itself (a breakpoint, SIGUSR1) while
  // processor 0 runs: every process is to stop at its count.
  if (!gather_until_ns && procs[0].state == STEER_PROC_RUNNING && !zero_ended && !own_mpi()) start_gather(n.count);
}

void read_notes() {
  Note n;
  int from = 0;
  while (hpfrt_note_take(&n, &from)) note_from(from, n);
}

// Processor 0: every process stopped where processor 0 is, at its count.
bool all_here() {
  if (zero_ended) return false;
  for (size_t p = 1; p < procs.size(); p++)
    if (procs[p].state != STEER_PROC_STOPPED || !same_place(procs[p], procs[0])) return false;
  return true;
}

// Processor 0, stopped: a pause asked while some process runs stops it at
// processor 0's count (see assemble_zero).
void pause_others() {
  if (any_running() && !gather_until_ns) start_gather(procs[0].count);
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

// Processor 0: every process stopped at one point: they serve together
// (QUIET: only the breakpoint changes that asked for the stop, then on).
Assembled join() {
  bool quiet = quiet_wanted && pause_waiters.empty() && !pause_requested && !interrupt_requested &&
               (procs[0].why == WHY_PAUSE || procs[0].why == WHY_COUNT);
  end_gather();
  Note n = make_note(NOTE_JOIN);
  n.a = quiet;
  if (procs.size() > 1) tell_all(n);
  if (!quiet) {
    quiet_wanted = false;
    pause_requested = false;
    interrupt_requested = 0;
    answer_pause_waiters();
  }
  return quiet ? QUIET : SERVE;
}

// Processor 0, bringing the processes to one count: raises the agreed
// count to the highest a process stopped at, sends those stopped below it
// on (processor 0 too: GO_ON), and joins them once all stopped at one point.
// True with *a when processor 0 leaves the stop or serves; the gathering
// ends when no process runs or the time ran out.
bool gather_step(Assembled *a) {
  ProcState &me = procs[0];
  if (!final_stop) {
    std::vector<int64_t> counts;
    for (const ProcState &p : procs)
      if (p.state == STEER_PROC_STOPPED) counts.push_back(p.count);
    agreed = agree::raise(agreed, counts);
    if (me.why != WHY_END && agree::runs_on(me.count, agreed)) {
      me.state = STEER_PROC_RUNNING;
      stop_count = agreed;
      tell_targets();
      *a = GO_ON;
      return true;
    }
    for (size_t p = 1; p < procs.size(); p++) {
      ProcState &ps = procs[p];
      if (ps.state == STEER_PROC_STOPPED && ps.why != WHY_END && agree::runs_on(ps.count, agreed)) {
        ps.state = STEER_PROC_RUNNING;
        ps.told = agree::kNone;
      }
    }
    tell_targets();
  }
  if (all_here()) {
    *a = join();
    return true;
  }
  long long now = now_ns();
  if (!any_running()) {
    end_gather();
  } else if (!final_stop && now >= gather_until_ns && still_coming()) {
    // A running process whose count still rises gets to the agreed count:
    // it is waited for as long as it comes nearer.
    gather_until_ns = now + (long long)GATHER_MS * 1000000LL;
  } else if (!final_stop && now >= gather_until_ns) {
    // Processes whose count stood still stop where they stand.
    final_stop = true;
    final_until_ns = now + (long long)GROUP_WAIT_MS * 1000000LL;
    tell_targets();
  } else if (final_stop && now >= final_until_ns) {
    end_gather();
  }
  return false;
}

// Processor 0: every process that has stopped goes on, told one by one
// (step: each stops at its next hook).
void resume_alone(bool step) {
  Note n = make_note(NOTE_RESUME);
  n.a = step;
  for (size_t p = 1; p < procs.size(); p++) {
    if (procs[p].state == STEER_PROC_ENDED) continue;
    n.line = procs[p].state == STEER_PROC_STOPPED;
    hpfrt_note_send((int)p, &n);
  }
}

// Every process goes on together: one more resumption.
void resumed() {
  epoch++;
  if (me_zero() && !stepping && breakpoints.empty()) hpfrt_mpi_alert(0);
  if (me_zero()) zero_runs(true, epoch);
  if (me_zero())
    for (size_t p = 0; p < procs.size(); p++)
      if (procs[p].state != STEER_PROC_ENDED) procs[p].state = STEER_PROC_RUNNING;
}

// Processor 0, pausing a program that passes its own messages: a process
// blocked in a call it made before the pause could not stop. Every process
// goes on, its calls now waiting by testing, and the pause is made again,
// for BLOCKED_RETRY_MS at most; then they serve as they stand.
bool retry_blocked_pause() {
  if (!own_mpi() || pause_waiters.empty()) return false;
  bool blocked = false;
  for (size_t p = 1; p < procs.size(); p++) blocked = blocked || blocked_in_mpi(p);
  long long now = now_ns();
  if (!blocked) return false;
  if (!blocked_retry_until_ns)
    blocked_retry_until_ns = now + (long long)BLOCKED_RETRY_MS * 1000000LL;
  else if (now >= blocked_retry_until_ns)
    return false;
  end_gather();
  resume_alone(false);
  resumed();
  pause_requested = true;
  hpfrt_mpi_alert(1);
  // (at its next hook or wait: past its blocking call, not a tick later)
  news_now();
  return true;
}

// Processor 0 at a stop: every other process is to stop at processor 0's
// count (or a higher one a process reports, to which processor 0 runs on:
// GO_ON). Once all stopped at one point they serve together (SERVE, or
// QUIET); otherwise processor 0 serves alone: requests that need every
// process are refused with each one's place and count, and a resume lets
// every stopped process go on (GO_ON).
Assembled assemble_zero(int line, const char *routine, const char *file, int why, int64_t count) {
  ProcState &me = procs[0];
  me.state = STEER_PROC_STOPPED;
  me.epoch = epoch;
  me.line = line;
  me.why = why;
  me.file = hook_file(file);
  me.routine = routine ? routine : "";
  me.where = file ? file : "";
  me.unit = at_wait(file) ? waiting_unit : "";
  me.count = count;
  // (a breakpoint or step of a program that passes its own messages stops
  // processor 0 alone: its processes are no replicas)
  if (!gather_until_ns && !(own_mpi() && (why == WHY_BREAK || why == WHY_STEP))) start_gather(count);
  long long since = now_ns();
  for (;;) {
    read_notes();
    if (gather_until_ns) {
      Assembled a;
      if (gather_step(&a)) return a;
      if (gather_until_ns) {
        nap_ms(1);
        continue;
      }
    }
    if (all_here()) return join();
    // (the others may be stopping at the same breakpoint)
    if (any_running() && now_ns() - since < (long long)GROUP_WAIT_MS * 1000000LL) {
      nap_ms(2);
      continue;
    }
    if (quiet_wanted && pause_waiters.empty() && !pause_requested && !interrupt_requested &&
        (why == WHY_PAUSE || why == WHY_COUNT)) {
      // Stopped apart for breakpoint changes only: served here, and on.
      quiet_wanted = false;
      bool served = false;
      serve_alone(line, routine, file, 0, &served);
      resume_alone(false);
      resumed();
      return GO_ON;
    }
    if (retry_blocked_pause()) return GO_ON;
    // (a pause served here is the stop the breakpoint changes wait for too)
    if (!pause_waiters.empty() || pause_requested || interrupt_requested) quiet_wanted = false;
    answer_pause_waiters();
    pause_requested = false;
    bool served = false;
    if (serve_alone(line, routine, file, 10, &served) == SERVER_RESUME) return GO_ON;
  }
}

// Any other process at a stop: tells processor 0 where, and waits for its
// word: serve together, run on to a higher count, or go on.
Assembled assemble_other(int line, const char *routine, const char *file, int why, int64_t count) {
  Note s = make_note(NOTE_STOPPED);
  s.line = line;
  s.file = hook_file(file);
  s.why = why;
  s.count = count;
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
        if (n.epoch == epoch) return n.a ? QUIET : SERVE;
        break;
      case NOTE_TARGET:  // run on to a higher count (one sent before this stop was known: no)
        if (n.epoch != epoch || n.a || n.count <= count || why == WHY_END || why == WHY_WAITING) break;
        stop_count = n.count;
        mark_break_lines();
        return GO_ON;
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
        return GO_ON;
      case NOTE_BREAK: apply_break(n.a, n.file, n.line); break;
      case NOTE_ASK:  // (processor 0 waits for the answer)
        answer_ask(routine, file);
        break;
      default: break;
      }
    }
    fflush(stdout);
    nap_ms(ms);
    if (ms < 16) ms *= 2;
  }
}

Assembled assemble(int line, const char *routine, const char *file, int why, int64_t count) {
  return me_zero() ? assemble_zero(line, routine, file, why, count)
                   : assemble_other(line, routine, file, why, count);
}

// Every process, joined for breakpoint changes only: serves those waiting
// (processor 0 picks them), then goes on (true); a pause asked meanwhile
// keeps the stop (false).
bool serve_quiet(int line, const char *routine, const char *file) {
  for (;;) {
    int fd = -1;
    if (me_zero()) {
      read_pause_requests();
      if (pause_requested || interrupt_requested)
        fd = -2;
      else
        take_waiting_commands(answered_running, [&](int f, int) {
          if (fd < 0) fd = f;
        });
    }
    hpf_distribute_oneitem_(&fd);
    if (fd == -2) {
      if (me_zero()) {
        quiet_wanted = false;
        pause_requested = false;
        interrupt_requested = 0;
        answer_pause_waiters();
      }
      return false;
    }
    if (fd < 0) {
      quiet_wanted = false;
      resumed();
      return true;
    }
    server(line, routine, file, fd);
  }
}

// A stop asked for stops the process at the end of its run, where it is
// served (processor 0: a pause waiting, or a stop of the others).
void stop_at_end(bool forced = false) {
  if (!forced && !stop_asked() && !(me_zero() && (pause_requested || interrupt_requested || gather_until_ns))) return;
  ending = true;
  end_forced = forced;
  static const int no_line = 0;
  hpf_stop_hook(&no_line, "", END_FILE);
  ending = end_forced = false;
}

// At the normal end of a process's run (the end of the main program, STOP,
// or an exit). A stop asked for is made here first. Processor 0 then waits
// for the others to end, serving the clients alone meanwhile (a process may
// be stopped; a pause stops processor 0 here again); the others tell
// processor 0 they have ended.
void at_exit_of_run() {
  if (started) {
    look_for_news();
    stop_at_end();
  }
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
  zero_done = true;
  zero_runs(false, epoch);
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
    if (pause_requested || interrupt_requested || (any_stopped && !own_mpi())) {
      // stopped again at the end, with the others brought to its count
      zero_ended = false;
      end_gather();
      stop_at_end(true);
      zero_ended = true;
      procs[0].state = STEER_PROC_ENDED;
      continue;
    }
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
  if (!started || waiting_call || !news_tick.load(std::memory_order_relaxed)) return;
  waiting_site = site;
  waiting_frame = var_frame_of(cfa, words);
  hpf_mpi_waiting(call);
}

// Called by the program's own blocking MPI calls before they block (no
// stop asked): publishes the call and the unit that made it, so that
// processor 0 can tell where the process waits while it cannot stop. The
// unit of each site is found once (a few sites alternate in a loop).
void hpf_mpi_blocking(const char *call, const void *site) {
  struct Known {
    const void *site;
    char unit[96];
  };
  static Known known[16];
  static const void *last_site;
  static const char *last_call;
  if (site != last_site || call != last_call) {
    const char *unit = "";
    if (started) {
      Known &k = known[(reinterpret_cast<uintptr_t>(site) >> 2) % 16];
      if (k.site != site) {
        char why[sizeof waiting_why];
        const char *u = var_unit_of_code(site, why, sizeof why);
        snprintf(k.unit, sizeof k.unit, "%s", u ? u : "");
        k.site = site;
      }
      unit = k.unit;
    }
    hpfrt_publish_blocked(call, unit);
    // (before the server starts the units are not known yet)
    last_site = started ? site : nullptr;
    last_call = call;
  }
  hpfrt_mpi_blocked(1);
}

// Called before every stop hook; nothing to record. The tools' hooks call
// hpf_setjmp; pghpf renames a hand-written hook's setjmp to hpf_usetjmp (a
// program's own routine of that name takes its place).
int setjmp_(const int * /*line*/, ...) { return 0; }
int hpf_setjmp_(const int * /*line*/, ...) { return 0; }
__attribute__((weak)) int hpf_usetjmp_(const int * /*line*/, ...) { return 0; }

}  // extern "C"

