// Server start-up: settings from the command line, the program tables from
// the parse-tree server, the summary file, the call stack and the listening
// socket of processor 0.
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "brannock.h"
#include "callform.h"
#include "hpfrt.h"
#include "server_control.h"
#include "server_io.h"
#include "server_state.h"
#include "server_tables.h"
#include "server_vars.h"
#include "server_wire.h"

namespace {

// The environment keeps pointers into these slots for the whole run.
char pairSlots[ENV_PAIR_SLOTS][ENV_PAIR_SIZE];

// Copies a Fortran text of at most len bytes into out (size bytes), cut at
// its first blank or NUL.
void cut_copy(const char *text, size_t len, char *out, size_t size) {
  size_t n = 0;
  while (n < len && n + 1 < size && text[n] != ' ' && text[n] != '\0') n++;
  memcpy(out, text, n);
  out[n] = '\0';
}

// Copies a setting, element of a Fortran character array of len bytes, into
// out (size bytes): its text up to its first NUL or, blank-padded, to its
// last non-blank; blanks inside are the value's own.
void setting_copy(const char *text, size_t len, char *out, size_t size) {
  size_t n = strnlen(text, len);
  if (n == len)
    while (n > 0 && text[n - 1] == ' ') n--;
  if (n + 1 > size) n = size - 1;
  memcpy(out, text, n);
  out[n] = '\0';
}

// Seconds start-up waits for the parse-tree server's reply.
int ptserver_timeout_s() {
  const char *v = getenv(PTSERVER_TIMEOUT_ENV);
  int s = v ? atoi(v) : 0;
  return s > 0 ? s : PTSERVER_TIMEOUT_DEFAULT_S;
}

}  // namespace

extern "C" {

void getEnvsAndSet(const int *argCount, const char *envPairs, size_t envPairLen) {
  int n = *argCount - 3;
  if (n <= 0) return;
  int me = pghpf_myprocnum_();
  if (n > ENV_PAIR_SLOTS) {
    fprintf(stderr, "ME:%d: %d NAME=VALUE pairs, only the first %d are kept\n", me, n, ENV_PAIR_SLOTS);
    n = ENV_PAIR_SLOTS;
  }
  // The element length is the hidden length of the array's elements.
  size_t len = envPairLen;
  if (len == 0) len = strnlen(envPairs, (size_t)n * ENV_PAIR_SIZE) / (size_t)n;
  for (int i = 0; i < n; i++) {
    char *slot = pairSlots[i];
    setting_copy(envPairs + (size_t)i * len, len, slot, ENV_PAIR_SIZE);
    // putenv takes a word without '=' as a name to remove
    const char *eq = strchr(slot, '=');
    if (eq == nullptr || eq == slot)
      fprintf(stderr, "ME:%d: '%s' is no NAME=VALUE setting: not set\n", me, slot);
    else if (putenv(slot) != 0)
      rt_printf(stdout, "ME:%d : I am getting error during putenv \n", me);
    else
      rt_printf(stdout, "ME:%d: OK:I set env-pair : %s\n", me, slot);
  }
}

void start_hpf_server(char *port, const char *host, const char *hostPort, const char *project,
                      const int *argCount, const char *envPairs, size_t portLen, size_t hostLen,
                      size_t hostPortLen, size_t projectLen, size_t envPairLen) {
  int me = pghpf_myprocnum_();
  hpf_server_started = 1;
  getEnvsAndSet(argCount, envPairs, envPairLen);
  const char *userdir = getenv("USERDIR");
  if (userdir == nullptr) {
    rt_printf(stdout, "ME:%d,userdir NULL !!!. Exiting \n", me);
    hpfrt_exit_failure(2);
  }
  // The program's files go there: a folder this process can write in.
  struct stat st;
  const char *why = nullptr;
  if (stat(userdir, &st) != 0)
    why = strerror(errno);
  else if (!S_ISDIR(st.st_mode))
    why = "not a folder";
  else if (access(userdir, W_OK | X_OK) != 0)
    why = strerror(errno);
  if (why != nullptr) {
    fprintf(stderr, "ME:%d,userdir %s cannot be written: %s. Exiting \n", me, userdir, why);
    hpfrt_exit_failure(2);
  }

  fpout = stdout;
  rt_printf(fpout, "initializing.. ...\n");
  cut_copy(project, projectLen, projectName, sizeof projectName);
  // The port is cut in the caller's own buffer too.
  for (size_t k = 0; k < portLen; k++)
    if (port[k] == ' ') {
      port[k] = '\0';
      break;
    }
  cut_copy(port, portLen, hpf_portnum, sizeof hpf_portnum);
  cut_copy(host, hostLen, viri_host, sizeof viri_host);
  cut_copy(hostPort, hostPortLen, viri_portnum, sizeof viri_portnum);
  rt_printf(stdout, "I got ViriServer host:%s port:%s\n", viri_host, viri_portnum);
  rt_printf(fpout, "before fread_par \n");

  memcpy(ViriServerHost, viri_host, sizeof ViriServerHost);
  memcpy(ViriServerPort, viri_portnum, sizeof ViriServerPort);
  ViriServerSock = connectsock(ViriServerHost, ViriServerPort, "tcp");
  if (ViriServerSock < 0) {
    fprintf(stderr, "ME:%d: cannot connect to the parse-tree server %s:%s\n", me, ViriServerHost,
            ViriServerPort);
    hpfrt_exit_failure(1);
  }

  // A parse-tree server that accepts and never answers ends start-up.
  int timeout = ptserver_timeout_s();
  wire_set_deadline(timeout * 1000);
  recvParseTree();
  write_summary("VESK", nfiles);

  filesSent = static_cast<int *>(calloc((size_t)nfiles, sizeof(int)));
  if (!filesSent) {
    fprintf(stderr, "ME:%d: out of memory\n", me);
    hpfrt_exit_failure(1);
  }
  indexOfMain = 0;
  for (int i = 0; i < nfiles; i++)
    if (files[i].isIncludeMain) indexOfMain = i;
  curFile = indexOfMain;
  filesSent[curFile] = 1;

  intermediateFiles *mainFile = &files[indexOfMain];
  if (send_int(ViriServerSock, PT_SOURCE_FILE_REQUEST) != 0 ||
      send_String(ViriServerSock, mainFile->depFileName) != 0) {
    fprintf(stderr, "ME:%d: cannot send the source file request\n", me);
    hpfrt_exit_failure(1);
  }
  wire_set_deadline(0);

  // The reply check guarantees a valid main routine index.
  max_push_id = 0;
  functable *mainUnit = &mainFile->functab[mainFile->mainFuncIndex];
  cstack.top = 0;
  StackInfo &frame = cstack.sInfo[0];
  memset(&frame, 0, sizeof frame);
  frame.funcName = mainUnit->funcName;
  frame.fileName = mainFile->fileName;
  frame.lineNum = mainUnit->fExecStmt;
  frame.pushMark = max_push_id;
  stackLength = 0;
  mainFileName = mainFile;
  mainFuncName = mainUnit->funcName;

  // SO_REUSEADDR is set inside passivesock, before the bind. A failure ends
  // this process, and with it the whole job (hpfrt).
  if (me == 0) msock = passivesock(hpf_portnum, "tcp", LISTEN_BACKLOG);
  hpf_distribute_oneitem_(&msock);
  // Every process scans processor 0's descriptor range.
  nfds = getdtablesize();
  if (nfds > FD_SETSIZE) nfds = FD_SETSIZE;
  hpf_distribute_oneitem_(&nfds);
  FD_ZERO(&afds);
  if (msock >= 0 && msock < FD_SETSIZE) FD_SET(msock, &afds);
  rt_printf(fpout, "after passivesock \n");

  set_signal_handler(interrupt_prog);

  nextModule = 0;
  numberOfActionPoints = 0;
  numberOfBreakPoints = 0;
  nclients = 0;
  rt_printf(fpout, "nfiles = %d fsize = %d\n", nfiles, files[0].fileSize);
  fflush(fpout);
}

}  // extern "C"

// Weak, so that the two-argument start-up (server/compat) replaces it where
// linked.
extern "C" __attribute__((weak)) void init_hpf_server_(
    char *port, const char *host, const char *hostPort, const char *project, const int *argCount,
    const char *envPairs, size_t portLen, size_t hostLen, size_t hostPortLen, size_t projectLen,
    size_t envPairLen) {
  // The two-argument form puts its texts' lengths where the addresses of
  // hostPort and project stand.
  if (hpf_not_an_address(reinterpret_cast<uintptr_t>(hostPort)) ||
      hpf_not_an_address(reinterpret_cast<uintptr_t>(project)))
    hpf_older_form_refused("init_hpf_server_", "the two-argument start-up");
  start_hpf_server(port, host, hostPort, project, argCount, envPairs, portLen, hostLen,
                   hostPortLen, projectLen, envPairLen);
}
