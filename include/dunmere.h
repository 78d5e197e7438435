// Statements typed at a stop: generated, compiled into a module library,
// loaded and called on every process.
#ifndef HPF_DUNMERE_H
#define HPF_DUNMERE_H

// Room of the call list handed to the calling thread.
constexpr int CALL_LIST_MAX = 31;
// Most variables a generated routine is called with.
constexpr int CALL_ARGS_MAX = 13;

struct CallList {
  int n;
  int indices[CALL_LIST_MAX];
  // Storage passed for each: the variable's, or a writable copy of storage
  // that cannot be written (a dummy bound to a constant). Null: the
  // variable's.
  void *data[CALL_LIST_MAX];
};

extern "C" {

// Collective. result receives {-1, funcCallStatus} after the call (or when
// the call was skipped) and {-2, status} when a build step failed; returns
// the second element.
int callFuncDynamic(char *statements, char *routine, int *result);
int calcIndices(char *scope, char **names, int count, int *indices, char *entryName);
void *makeFuncCall(void *callList);
// The same on this process alone, in the unit routine (a program that
// passes its own messages, its processes stopped apart): the module takes
// number module; dir (inode dir_id): the directory of generated files
// processor 0 holds (unused on processor 0); built: another process stopped
// in the same unit has built that module's library, which is loaded. Not
// collective.
int callFuncDynamicAlone(char *statements, char *routine, int *result, int module, const char *dir, long long dir_id,
                         int built);
[[noreturn]] void interrupt(int status);
char *toLowerCase(char *text);
// Why the last request was refused (compiler, translator or loader
// messages); empty after success.
const char *dynamicCallMessage();
// Nonzero while typed statements run: the hooks of the routines they call
// do not stop.
int dynamicCallRunning();
// Called by processor 0 about every 50 ms while typed statements run (set by
// the command handler: it answers the requests that can be answered then).
extern void (*dynamicCallWaiting)();

}  // extern "C"

// Directory of this run's generated files and libraries (null before the
// first request).
const char *dynamicWorkDir();
// Its inode number (0: none).
long long dynamicWorkDirId();

// Setting: the longest a typed statement may run, in seconds (0: no limit).
#define DYNAMIC_LIMIT_ENV "HPF_EVAL_SECONDS"
constexpr int DYNAMIC_LIMIT_DEFAULT_S = 20;

#endif
