// Stand-ins for the stop test and the command handler. Every process keeps
// the same stop state, changed only by requests that processor 0 read and
// broadcast, so every process stops at the same hooks.
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "brannock.h"
#include "dunmere.h"
#include "hpfrt.h"
#include "server_control.h"
#include "server_state.h"
#include "server_vars.h"
#include "server_visual.h"
#include "server_wire.h"
#include "steer_protocol.h"

// Programs built without the typed-statement path leave it unresolved;
// programs with it link dunmere and ask for callFuncDynamic.
extern "C" int callFuncDynamic(char *statements, char *routine, int *result) __attribute__((weak));
extern "C" const char *dynamicCallMessage() __attribute__((weak));

namespace {

enum { BREAKPOINTS_MAX = 256, CLIENT_RECV_TIMEOUT_S = 10 };

bool started = false;
bool stepping = false;  // stop at the next hook
std::set<int> breakpoints;

bool me_zero() { return pghpf_myprocnum_() == 0; }

// Processor 0: the client is still connected.
bool alive(int fd) { return fd >= 0 && fd < FD_SETSIZE && FD_ISSET(fd, &afds); }

void reply_int(int fd, int v) {
  if (me_zero() && alive(fd) && send_int(fd, v) != 0) drop_client(fd, "reply failed");
}

bool has_text(int cmd) {
  return cmd == STEER_LIST || cmd == STEER_GET || cmd == STEER_SET || cmd == STEER_VIS || cmd == STEER_EVAL;
}

// Processor 0 reads one request; every process gets the command, its text
// (in receivedHPFList) and its integer.
int read_request(int fd, int *arg) {
  int cmd = STEER_GONE;
  *arg = 0;
  if (me_zero()) {
    timeval tv = {CLIENT_RECV_TIMEOUT_S, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    receivedHPFList[0] = '\0';
    if (recv_int(fd, &cmd) != 0) {
      drop_client(fd, "no request");
      cmd = STEER_GONE;
    } else if (has_text(cmd)) {
      if (recv_String(fd, receivedHPFList, RECEIVED_LIST_SIZE) != 0) cmd = STEER_GONE;
    } else if (cmd == STEER_BREAK) {
      if (recv_int(fd, arg) != 0) {
        drop_client(fd, "request cut short");
        cmd = STEER_GONE;
      }
    } else if (cmd < STEER_WHERE || cmd > STEER_EVAL) {
      fprintf(stdout, "server: unknown request %d\n", cmd);
      drop_client(fd, "unknown request");
      cmd = STEER_GONE;
    }
  }
  distribute_oneitem_(&cmd);
  if (has_text(cmd)) c_distribute_string_();
  if (cmd == STEER_BREAK) distribute_oneitem_(arg);
  return cmd;
}

// Index of a variable that can travel, or -1.
int transferable_var(const char *routine, const char *name, bool for_set) {
  int i = find_var(routine, name);
  if (i < 0) return -1;
  const push_data &e = stack[i];
  if (var_wire_size(e.type) == 0) return -1;
  if (for_set && (e.attributes & ATTR_NAMED_CONSTANT)) return -1;
  if (e.isDistributed && !var_index_ok(e.localIndex)) return -1;
  return i;
}

}  // namespace

extern "C" {

int DoWeStopHere(int line, const char * /*routine*/, const char * /*file*/, int /*sockfd*/) {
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
  if (stepping || breakpoints.count(line)) return 0;
  return STOP_NO;
}

int server(int line, const char *routine, const char *file, int fd) {
  int arg = 0;
  int cmd = read_request(fd, &arg);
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
    int i = transferable_var(routine, receivedHPFList, false);
    reply_int(fd, i < 0 ? -1 : 0);
    if (i >= 0) send_registered_data(receivedHPFList, i, fd);
    return 0;
  }
  case STEER_SET: {
    int i = transferable_var(routine, receivedHPFList, true);
    if (i < 0) {
      reply_int(fd, -1);
      return 0;
    }
    int r;
    if (stack[i].isDistributed) {
      reply_int(fd, stack[i].type);
      r = set_ParallelVar(fd, i);
    } else {
      r = set_variable(fd, i);
    }
    reply_int(fd, r == 0 ? 0 : -1);
    return 0;
  }
  case STEER_VIS:
    reply_int(fd, executeFunctionCall(receivedHPFList, routine) == 0 ? 0 : -1);
    return 0;
  case STEER_BREAK:
    if (breakpoints.size() < BREAKPOINTS_MAX) {
      breakpoints.insert(arg);
      reply_int(fd, 0);
    } else {
      reply_int(fd, -1);
    }
    return 0;
  case STEER_EVAL: {
    int result[2] = {-2, -1};
    const char *why = "typed statements are not built into this program";
    if (callFuncDynamic) {
      char scope[SERVER_NAME_SIZE];
      snprintf(scope, sizeof scope, "%s", routine);
      callFuncDynamic(receivedHPFList, scope, result);
      why = result[0] == -1 || !dynamicCallMessage ? "" : dynamicCallMessage();
    } else {
      fprintf(stdout, "server: %s\n", why);
    }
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

// Called before every stop hook; nothing to record.
int setjmp_(const int * /*line*/, ...) { return 0; }

}  // extern "C"
