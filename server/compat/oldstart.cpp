// The two-argument start-up (listening port, project file). The parse-tree
// server that the start-up reads the program tables from is named by the
// settings HPF_PTSERVER_HOST (default 127.0.0.1) and HPF_PTSERVER_PORT;
// NAME=VALUE settings come from the environment as it is.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hpfrt.h"

// From the server's start-up (server_control.h, which declares the
// six-argument entry under the same name as the one below).
extern "C" void start_hpf_server(char *port, const char *host, const char *hostPort,
                                 const char *project, const int *argCount, const char *envPairs,
                                 size_t portLen, size_t hostLen, size_t hostPortLen,
                                 size_t projectLen, size_t envPairLen);

extern "C" void init_hpf_server_(char *port, const char *project, size_t portLen,
                                 size_t projectLen) {
  // The six-argument form read as this one puts the addresses of its third
  // and fourth arguments where the two hidden lengths stand: no port text
  // or project path is that long. The job ends with the reason before
  // anything is read through them.
  if (portLen > 4096 || projectLen > 4096) {
    fprintf(stderr,
            "init_hpf_server_: the program calls the six-argument start-up, which the "
            "two-argument form of -lmossrin cannot read: link a program of the newer form "
            "with -lbrisel -lquorlis, not -lmossrin\n");
    fflush(stderr);
    hpfrt_exit_failure(2);
  }
  const char *host = getenv("HPF_PTSERVER_HOST");
  const char *hostPort = getenv("HPF_PTSERVER_PORT");
  if (!host || !*host) host = "127.0.0.1";
  if (!hostPort || !*hostPort) {
    fprintf(stderr, "ME:%d: HPF_PTSERVER_PORT is not set. Exiting \n", pghpf_myprocnum_());
    hpfrt_exit_failure(2);
  }
  int argCount = 3;  // no NAME=VALUE pairs
  char pair[1] = {'\0'};
  start_hpf_server(port, host, hostPort, project, &argCount, pair, portLen, strlen(host),
                   strlen(hostPort), projectLen, 0);
}
