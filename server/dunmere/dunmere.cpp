// Run-time compile, link and call of typed statements. Generated files live
// in a private directory made once per run by processor 0; the compiler and
// the tools run without a shell.
#include "dunmere.h"

#include <dirent.h>
#include <dlfcn.h>
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <strings.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "brannock.h"
#include "hpf_copy_names.h"
#include "hpfrt.h"
#include "jessop.h"
#include "kind_flags.h"
#include "nodecodes.h"
#include "server_control.h"
#include "server_io.h"
#include "server_state.h"
#include "server_tables.h"
#include "server_vars.h"
#include "server_wire.h"
#include "varrow.h"

namespace {

constexpr int USED_VARS = 160;
// Room behind a copy of constant storage: a character dummy may be longer
// than its registration tells.
constexpr size_t COPY_SLACK = 256;
// Longest sleep of a process waiting for processor 0's compile.
constexpr long long COMPILE_WAIT_NAP_NS = 1000000;
constexpr int WORK_DIR_SIZE = 256;
// Longest reason kept for the front end.
constexpr size_t MESSAGE_MAX = 4000;
char workDir[WORK_DIR_SIZE];
std::string lastMessage;
// The longest typed statements may run (s, 0: no limit), the same on every
// process.
int limitSeconds = DYNAMIC_LIMIT_DEFAULT_S;
// The thread running typed statements, and where it goes when ended.
volatile sig_atomic_t running = 0;
// The worker's thread id, and whether it was waiting on a lock when the
// limit ended it.
std::atomic<pid_t> workerTid{0};
bool workerBlocked = false;
pthread_t worker;
// The generated routine it runs: the one scope beginning "newfunction_"
// that is a generated routine's as it registers (a program routine may be
// so named).
char runningRoutine[128] = "";
int registered_by_running(const char *scope) { return running && strcasecmp(scope, runningRoutine) == 0; }
__attribute__((constructor)) void install_generated_scope_test() { set_generated_scope_test(registered_by_running); }
sigjmp_buf workerEnd;
// Status of statements ended at the limit.
constexpr int ENDED_STATUS = -3;
// The directory is used only through a handle held for the run: a rename
// of its path, or another folder put under its name, changes nothing.
int workFd = -1;
// The held directory as a path ("/proc/self/fd/N") for the tools and the
// loader.
char workHandle[64];
// A lock on this file, held for the run's whole life, tells a live run's
// directory from a dead one's; it holds "HOST PID" for the reader.
const char LOCK_FILE[] = "lock";
int lockFd = -1;
// Status of statements ended at a substring out of bounds, and the jump
// that ends them there.
constexpr int SUBSTRING_STATUS = -4;
constexpr int SUBSTRING_JUMP = 2;
std::string substringFault;

// Why the directory open as fd may not be used: it must be a directory of
// this program's user that no one else can enter. Empty when it may.
std::string folder_problem(int fd) {
  struct stat sb;
  if (fstat(fd, &sb) != 0) return strerror(errno);
  if (!S_ISDIR(sb.st_mode)) return "not a directory";
  if (sb.st_uid != geteuid())
    return "owned by user " + std::to_string(static_cast<long>(sb.st_uid)) + ", not by this program's user";
  // (A set-group-ID bit taken from the parent is harmless.)
  if ((sb.st_mode & 0777) != 0700) {
    char mode[16];
    snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(sb.st_mode & 0777));
    return std::string("mode ") + mode + ", not 0700";
  }
  return "";
}

int open_dir_at(int at, const char *name) {
  return openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names in the directory open as fd, read through fd itself: no other
// descriptor is needed (there may be none free at the end of the run).
std::vector<std::string> entries_of(int fd) {
  std::vector<std::string> names;
  if (lseek(fd, 0, SEEK_SET) < 0) return names;
  alignas(8) char buf[8192];
  // linux_dirent64: inode (8), offset (8), record length (2), type (1), name.
  constexpr size_t LEN_AT = 16, NAME_AT = 19;
  for (;;) {
    long n = syscall(SYS_getdents64, fd, buf, sizeof buf);
    if (n <= 0) break;
    for (long off = 0; off + static_cast<long>(NAME_AT) < n;) {
      unsigned short len;
      memcpy(&len, buf + off + LEN_AT, sizeof len);
      if (len == 0 || off + len > n) break;
      std::string name(buf + off + NAME_AT, strnlen(buf + off + NAME_AT, len - NAME_AT));
      if (name != "." && name != "..") names.push_back(name);
      off += len;
    }
  }
  return names;
}

// Removes what the directory open as fd holds, never following a link and
// never leaving it.
void remove_contents(int fd) {
  for (const std::string &n : entries_of(fd)) {
    struct stat sb;
    if (fstatat(fd, n.c_str(), &sb, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(sb.st_mode)) {
      int sub = open_dir_at(fd, n.c_str());
      if (sub < 0) continue;
      remove_contents(sub);
      close(sub);
      unlinkat(fd, n.c_str(), AT_REMOVEDIR);
    } else {
      unlinkat(fd, n.c_str(), 0);
    }
  }
}

// Removes the directory name in at, open as fd, when that name still
// stands for it.
void remove_dir(int at, const char *name, int fd) {
  remove_contents(fd);
  struct stat held, named;
  if (fstat(fd, &held) == 0 && fstatat(at, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == named.st_dev &&
      held.st_ino == named.st_ino)
    unlinkat(at, name, AT_REMOVEDIR);
}

// Processor 0 made the directory: it removes it with the run, also when no
// descriptor is free (its name is then checked to stand for the held one).
void remove_work_dir() {
  if (workFd < 0) return;
  const char *slash = strrchr(workDir, '/');
  std::string parent = slash ? std::string(workDir, slash == workDir ? 1 : slash - workDir) : ".";
  int at = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at >= 0) {
    remove_dir(at, slash ? slash + 1 : workDir, workFd);
    close(at);
  } else {
    remove_dir(AT_FDCWD, workDir, workFd);
  }
}

// Lets go of the held directory (removed by someone else): the next typed
// statement makes another.
void drop_work_dir() {
  if (workFd >= 0) close(workFd);
  if (lockFd >= 0) close(lockFd);
  workFd = lockFd = -1;
  workHandle[0] = '\0';
  generatorDir = nullptr;
}

// Typed statements run on this process alone (callFuncDynamicAlone): no
// other process takes part. aloneBuilt: the library is built already (by a
// process stopped in the same unit); aloneDir: processor 0's directory.
bool alone = false;
bool aloneBuilt = false;
std::string aloneDir;
long long aloneDirId = 0;  // its inode number

// True on every process when flag is set on any.
bool any_process(bool flag) {
  if (alone) return flag;
  int32_t v = flag ? 1 : 0;
  hpfrt_allreduce_int(&v, 1, HPFRT_IOR);
  return v != 0;
}

FILE *log_out() { return fpout ? fpout : stdout; }

std::string owner_text() {
  char host[256] = "";
  gethostname(host, sizeof host - 1);
  return std::string(host) + " " + std::to_string(static_cast<long>(getpid()));
}

// Removes the directories of generated files that runs of this user left
// behind when they ended without removing them (killed, or ended by
// another process's failure): their lock is free. Only a private
// directory of this user, with a lock file of its own, is taken.
void remove_stale_dirs(const char *tmp) {
  int at = open(tmp, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at < 0) return;
  int walk = dup(at);
  DIR *d = walk >= 0 ? fdopendir(walk) : nullptr;
  if (!d) {
    if (walk >= 0) close(walk);
    close(at);
    return;
  }
  std::vector<std::string> names;
  while (dirent *e = readdir(d))
    if (strncmp(e->d_name, "hpfdyn.", 7) == 0) names.push_back(e->d_name);
  closedir(d);
  for (const std::string &n : names) {
    int fd = open_dir_at(at, n.c_str());
    if (fd < 0) continue;
    if (folder_problem(fd).empty()) {
      int lock = openat(fd, LOCK_FILE, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      struct stat sb;
      if (lock >= 0 && fstat(lock, &sb) == 0 && S_ISREG(sb.st_mode) && sb.st_uid == geteuid() &&
          flock(lock, LOCK_EX | LOCK_NB) == 0)
        remove_dir(at, n.c_str(), fd);
      if (lock >= 0) close(lock);
    }
    close(fd);
  }
  close(at);
}

// Takes the lock of the directory open as fd for the run's life. The lock
// file gets its name only once locked: another run's clean-up never finds
// it free.
bool take_lock(int fd) {
  const char fresh[] = "lock.new";
  int l = openat(fd, fresh, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (l < 0) return false;
  std::string text = owner_text() + "\n";
  // Where the file system keeps no locks no clean-up can take it either.
  bool held = flock(l, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
  if (!held || write(l, text.data(), text.size()) < 0 || renameat(fd, fresh, fd, LOCK_FILE) != 0) {
    close(l);
    unlinkat(fd, fresh, 0);
    return false;
  }
  lockFd = l;
  return true;
}

// Processor 0 makes the directory; every process opens it once, checks it
// is the one processor 0 made and holds it for the run, and takes the
// limit of a typed statement's run. Empty, or why there is none.
std::string ensure_work_dir(bool me0) {
  // (alone, the directory processor 0 holds now)
  if (alone && !me0 && workFd >= 0 && aloneDir != workDir) drop_work_dir();
  if (workFd >= 0) {
    // Removed (by a clean-up of TMPDIR, say): nothing can be made in it.
    struct stat sb;
    bool gone = fstat(workFd, &sb) != 0 || sb.st_nlink == 0;
    if (!any_process(gone)) return "";
    if (me0) fprintf(stderr, "the directory %s was removed: another is made\n", workDir);
    drop_work_dir();
  }
  int ok = 1;
  char name[WORK_DIR_SIZE] = "";
  long long ino = 0;
  int limit = DYNAMIC_LIMIT_DEFAULT_S;
  std::string why;
  int fd = -1;
  if (me0) {
    const char *tmp = getenv("TMPDIR");
    tmp = tmp && *tmp ? tmp : "/tmp";
    remove_stale_dirs(tmp);
    snprintf(name, sizeof name, "%s/hpfdyn.XXXXXX", tmp);
    if (!mkdtemp(name)) {
      why = std::string("cannot make a directory for generated files in ") + tmp + ": " + strerror(errno);
    } else if ((fd = open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) < 0) {
      why = std::string("cannot open ") + name + ": " + strerror(errno);
    } else if (!(why = folder_problem(fd)).empty()) {
      why = std::string("the directory ") + name + " is not this program's own: " + why;
    } else if (!take_lock(fd)) {
      why = std::string("cannot lock ") + name + "/" + LOCK_FILE + ": " + strerror(errno);
    } else {
      struct stat sb;
      fstat(fd, &sb);
      ino = static_cast<long long>(sb.st_ino);
    }
    if (!why.empty()) {
      fprintf(stderr, "%s\n", why.c_str());
      ok = 0;
      if (fd >= 0) close(fd);
      fd = -1;
    }
    if (const char *v = getenv(DYNAMIC_LIMIT_ENV)) {
      char *end = nullptr;
      long l = strtol(v, &end, 10);
      if (end != v && !*end && l >= 0 && l <= INT_MAX) limit = static_cast<int>(l);
      else fprintf(stderr, "%s=%s is no number of seconds: %d taken\n", DYNAMIC_LIMIT_ENV, v, limit);
    }
  }
  if (!alone) {
    hpf_distribute_oneitem_(&ok);
    if (!ok) return why.empty() ? "no directory for generated files" : why;
    distribute_bytes(name, WORK_DIR_SIZE);
    distribute_bytes(reinterpret_cast<char *>(&ino), sizeof ino);
    hpf_distribute_oneitem_(&limit);
  } else if (!ok) {
    return why.empty() ? "no directory for generated files" : why;
  } else if (!me0) {
    snprintf(name, sizeof name, "%s", aloneDir.c_str());
    ino = aloneDirId;
    limit = limitSeconds;
  }
  name[WORK_DIR_SIZE - 1] = '\0';
  if (!me0) {
    // The name may stand for another folder by now: only the one made is
    // used.
    struct stat sb;
    if ((fd = open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) < 0)
      why = std::string("cannot open ") + name + ": " + strerror(errno);
    else if (!(why = folder_problem(fd)).empty())
      why = std::string("the directory ") + name + " is not this program's own: " + why;
    else if (fstat(fd, &sb) != 0 || static_cast<long long>(sb.st_ino) != ino)
      why = std::string("the directory ") + name + " is no longer the one processor 0 made";
  }
  if (any_process(!why.empty())) {
    if (fd >= 0) {
      if (me0) remove_dir(AT_FDCWD, name, fd);
      close(fd);
    }
    if (me0 && lockFd >= 0) close(lockFd);
    lockFd = -1;
    return why.empty() ? "the directory for generated files was refused on another processor" : why;
  }
  limitSeconds = limit;
  memcpy(workDir, name, sizeof workDir);
  workFd = fd;
  snprintf(workHandle, sizeof workHandle, "/proc/self/fd/%d", fd);
  static bool removedAtExit = false;
  if (me0 && !removedAtExit) removedAtExit = atexit(remove_work_dir) == 0;
  generatorDir = workHandle;
  return "";
}

// Ends the running statements: the worker leaves them for makeFuncCall.
void end_handler(int) {
  if (running && pthread_equal(pthread_self(), worker)) siglongjmp(workerEnd, 1);
}

int end_signal() { return SIGRTMIN + 2; }

long long clock_ns() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// True when the worker waits on a lock (a futex): what it waits for is held
// by the stopped thread, in practice the I/O unit of an I/O statement the
// program stopped in (a WRITE whose list calls a routine that stopped).
bool worker_waits_on_lock() {
  char path[64], text[32] = "";
  snprintf(path, sizeof path, "/proc/self/task/%d/syscall", static_cast<int>(workerTid.load()));
  FILE *f = fopen(path, "r");
  if (!f) return false;
  bool got = fgets(text, sizeof text, f) != nullptr;
  fclose(f);
  char *end = nullptr;
  long call = got ? strtol(text, &end, 10) : -1;
  return got && end != text && call == SYS_futex;
}

// Runs the call list on a thread of its own and waits for it: processor 0
// meanwhile serves what can be served while stopped; statements that run
// past the limit are ended. The caller's signal mask and the handlers are
// as they were afterwards. True when the statements were ended.
bool run_worker(CallList *list, bool me0) {
  struct sigaction endAction, oldEnd;
  memset(&endAction, 0, sizeof endAction);
  endAction.sa_handler = end_handler;
  sigemptyset(&endAction.sa_mask);
  sigaction(end_signal(), &endAction, &oldEnd);
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &old);
  running = 1;
  workerTid = 0;
  workerBlocked = false;
  int e = pthread_create(&worker, nullptr, makeFuncCall, list);
  if (e != 0) {
    fprintf(stderr, "pthread_create: %s\n", strerror(e));
    exit(1);
  }
  long long start = clock_ns();
  bool ended = false;
  for (;;) {
    timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_nsec += 50 * 1000 * 1000;
    if (until.tv_nsec >= 1000000000L) {
      until.tv_sec++;
      until.tv_nsec -= 1000000000L;
    }
    e = pthread_timedjoin_np(worker, nullptr, &until);
    if (e != ETIMEDOUT) break;
    if (me0 && dynamicCallWaiting) dynamicCallWaiting();
    if (!ended && limitSeconds > 0 && clock_ns() - start > static_cast<long long>(limitSeconds) * 1000000000LL) {
      ended = true;
      workerBlocked = workerTid != 0 && worker_waits_on_lock();
      pthread_kill(worker, end_signal());
    }
  }
  if (e != 0) {
    fprintf(stderr, "pthread_join: %s\n", strerror(e));
    exit(1);
  }
  running = 0;
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  sigaction(end_signal(), &oldEnd, nullptr);
  return ended && funcCallStatus == ENDED_STATUS;
}

// Folders the compiler searches for the modules the program's units use.
std::vector<std::string> moduleDirs;

std::string folder_of(const std::string &path) {
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  char real[PATH_MAX];
  return realpath(dir.c_str(), real) ? std::string(real) : std::string();
}

// The folders pghpf recorded in the program (hpf_module_dirs: absolute
// names, one a line) that are directories now, as their real names.
std::vector<std::string> recorded_module_dirs() {
  std::vector<std::string> out;
  const char *note = static_cast<const char *>(dlsym(RTLD_DEFAULT, "hpf_module_dirs"));
  if (!note) return out;
  std::string list(note, strnlen(note, 65536));
  for (size_t at = 0; at < list.size();) {
    size_t end = list.find('\n', at);
    if (end == std::string::npos) end = list.size();
    std::string dir = list.substr(at, end - at);
    at = end + 1;
    char real[PATH_MAX];
    struct stat sb;
    if (dir.empty() || dir[0] != '/' || dir.size() >= PATH_MAX || !realpath(dir.c_str(), real) ||
        stat(real, &sb) != 0 || !S_ISDIR(sb.st_mode))
      continue;
    out.push_back(real);
  }
  return out;
}

// The generator works on the parse trees of every file the program tables
// name (and of the file HPF_PROGRAM_DEP names), opened once as one project:
// a stop in any routine of any of them finds its unit.
int ensure_program_tree(const char *routine) {
  if (!curSgFile) {
    std::vector<std::string> deps;
    // A name the tables give relative is found from the working directory,
    // else from HPF_PROJECT_DIR, else from the program's own folder (where
    // the build made it and the parse trees).
    std::vector<std::string> bases{""};
    if (const char *p = getenv("HPF_PROJECT_DIR"))
      if (*p) bases.push_back(std::string(p) + "/");
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
      exe[n] = '\0';
      std::string dir = folder_of(exe);
      if (!dir.empty()) bases.push_back(dir + "/");
    }
    auto add = [&](const std::string &name) {
      if (name.empty()) return;
      std::string dep;
      for (const std::string &b : bases) {
        if (!b.empty() && name[0] == '/') break;
        if (access((b + name).c_str(), R_OK) == 0) {
          dep = b + name;
          break;
        }
      }
      if (dep.empty()) return;
      for (const std::string &d : deps)
        if (d == dep) return;
      deps.push_back(dep);
    };
    if (const char *env = getenv("HPF_PROGRAM_DEP")) add(env);
    for (int i = 0; files && i < nfiles; i++)
      add(std::string(files[i].depFileName, strnlen(files[i].depFileName, FILE_NAME_SIZE)));
    if (deps.empty()) {
      fprintf(stderr, "no parse-tree file for %s\n", routine);
      return -1;
    }
    openProjectFiles(deps);
    auto addDir = [](const std::string &dir) {
      if (!dir.empty() && std::find(moduleDirs.begin(), moduleDirs.end(), dir) == moduleDirs.end())
        moduleDirs.push_back(dir);
    };
    // Where pghpf wrote the program's module files first, then the working
    // directory and the folders of the parse trees.
    for (const std::string &dir : recorded_module_dirs()) addDir(dir);
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd)) addDir(cwd);
    for (const std::string &d : deps) addDir(folder_of(d));
  }
  return curSgFile ? 0 : -1;
}

// A file of the directory by its name, for messages.
std::string in_dir(const char *name) { return std::string(workDir) + "/" + name; }

// A file of the directory through the handle, for the tools and the loader.
std::string in_handle(const char *name) { return std::string(workHandle) + "/" + name; }

// Opens a file of the directory for reading; a link is not followed.
FILE *read_in_dir(const char *name) {
  int fd = openat(workFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  FILE *f = fdopen(fd, "r");
  if (!f) close(fd);
  return f;
}

// Writes a file of the directory afresh: whatever held its name goes first,
// and a link is not followed.
bool write_in_dir(const char *name, const char *text) {
  if (unlinkat(workFd, name, 0) != 0 && errno != ENOENT) return false;
  int fd = openat(workFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  size_t left = strlen(text);
  while (left > 0) {
    ssize_t w = write(fd, text, left);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      close(fd);
      return false;
    }
    text += w;
    left -= static_cast<size_t>(w);
  }
  return close(fd) == 0;
}

// The compiler runs in the held directory (its working directory is set
// through the handle) on relative names.
int run_compiler(const char *const *argv) { return runProgram(workHandle, argv, "errout"); }

// Why the library of the directory may not be loaded: it must be a regular
// file of this program's user that no one else may write. Empty when it may.
std::string library_problem(const char *name) {
  int fd = openat(workFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return "cannot open " + in_dir(name) + ": " + strerror(errno);
  struct stat sb;
  std::string why;
  if (fstat(fd, &sb) != 0) why = strerror(errno);
  else if (!S_ISREG(sb.st_mode)) why = "not a regular file";
  else if (sb.st_uid != geteuid()) why = "not owned by this program's user";
  else if (sb.st_mode & 022) why = "writable by others";
  close(fd);
  return why.empty() ? why : "will not load " + in_dir(name) + ": " + why;
}

// The compiler's (or translator's) messages of the last step.
std::string errout_text() {
  std::string text;
  if (FILE *f = read_in_dir("errout")) {
    char buf[1024];
    size_t n;
    while (text.size() < MESSAGE_MAX && (n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
  }
  if (text.size() > MESSAGE_MAX) text.resize(MESSAGE_MAX);
  return text;
}

// Lines of the module text (1-based) to lines of the generated routine, as
// nettlen wrote them.
std::vector<int> module_line_map() {
  std::vector<int> map;
  if (FILE *f = read_in_dir("foos.lines")) {
    for (int l; fscanf(f, "%d", &l) == 1;) map.push_back(l);
    fclose(f);
  }
  return map;
}

// A tool's messages with the lines of the generated file told as lines of
// the typed text. fromModule: the lines are the module text's (the
// compiler's), else the generated routine's (the translator's).
std::string typed_lines(const std::string &text, bool fromModule) {
  static const std::regex &compiler = *new std::regex("[^\\s:]*foos\\.f(90)?:(\\d+):(\\d+:)?"), &translator = *new std::regex("foos\\.f(?:: line |:)(\\d+)");
  std::vector<int> map = fromModule ? module_line_map() : std::vector<int>();
  auto told = [&](int line) {
    int g = line;
    if (fromModule) g = line >= 1 && static_cast<size_t>(line) <= map.size() ? map[line - 1] : 0;
    if (generatorTypedLine > 0 && g >= generatorTypedLine)
      return "line " + std::to_string(g - generatorTypedLine + 1) + " of the typed text";
    return std::string("the declarations taken from the stopped routine");
  };
  std::string out;
  std::smatch m;
  std::string rest = text;
  const std::regex &re = fromModule ? compiler : translator;
  while (std::regex_search(rest, m, re)) {
    out += m.prefix().str() + told(std::stoi(m[fromModule ? 2 : 1].str())) + (fromModule ? ":" : "");
    rest = m.suffix().str();
  }
  return out + rest;
}

// A refused request: {-2, status}, the reason kept for the front end and
// printed with the request.
int fail(int *result, int status, const std::string &why) {
  result[0] = -2;
  result[1] = status;
  // Files of the directory by its name, not by the handle.
  std::string told = why;
  size_t handleLength = strlen(workHandle);
  for (size_t at; handleLength && (at = told.find(workHandle)) != std::string::npos;)
    told.replace(at, handleLength, workDir);
  lastMessage = told.size() > MESSAGE_MAX ? told.substr(0, MESSAGE_MAX) : told;
  if (pghpf_myprocnum_() == 0) fprintf(stderr, "typed statements refused (%d): %s\n", status, lastMessage.c_str());
  fflush(log_out());
  return status;
}

// A module routine under the name asked for or gfortran's
// __<module>_MOD_<routine>.
void *find_entry(void *lib, const char *entry, const char *module, const char *routine) {
  dlerror();
  void *p = dlsym(lib, entry);
  if (p) return p;
  auto lower = [](std::string t) {
    for (char &c : t) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return t;
  };
  std::string gf = "__" + lower(module) + "_MOD_" + lower(routine);
  return dlsym(lib, gf.c_str());
}

// Whether unit declares name itself (a dummy argument, or in a declaration
// statement), which hides a host's variable of that name.
bool declares(SgStatement *unit, const char *name) {
  auto same = [&](SgSymbol *y) { return y && y->identifier() && strcasecmp(y->identifier(), name) == 0; };
  if (SgFunctionSymb *f = isSgFunctionSymb(unit->symbol()))
    for (int i = 0; i < f->numberOfParameters(); i++)
      if (same(f->parameter(i))) return true;
  for (int j = 0; j < unit->numberOfChildrenList1(); j++) {
    SgStatement *s = unit->childList1(j);
    if (!s || !isDecl(s)) continue;
    if (SgVarDeclStmt *d = isSgVarDeclStmt(s)) {
      for (int i = 0; i < d->numberOfSymbols(); i++)
        if (same(d->symbol(i))) return true;
    } else if (SgParameterStmt *p = isSgParameterStmt(s)) {
      for (int i = 0; i < p->numberOfConstants(); i++)
        if (same(p->constant(i))) return true;
    }
  }
  return false;
}

// A variable registered by a unit that contains routine (the nearest
// first) and that no unit in between declares: what a stop in routine sees
// by host association. -1 when none.
int host_variable(const char *routine, const char *name) {
  if (ensure_program_tree(routine) != 0) return -1;
  std::string r = routine;
  SgStatement *stopped = unitNamed(&r[0]);
  if (!stopped) return -1;
  for (SgStatement *u = stopped; u && u->variant() != GLOBAL_STMT; u = u->controlParent()) {
    if (u != stopped && u->symbol() && u->symbol()->identifier()) {
      int i = find_var(u->symbol()->identifier(), name);
      if (i >= 0) return i;
    }
    if (declares(u, name)) return -1;
  }
  return -1;
}

// get and set at a stop see the hosts' variables too.
[[maybe_unused]] const bool hostLookupSet = (set_host_var_lookup(host_variable), true);

// The program's own routines named as copy routines: the symbol the
// program's scope binds the name to is not the run time's own entry. A
// typed statement's call of one reaches the program's, as its own calls do.
std::string own_copy_routines() {
  Dl_info info;
  if (!dladdr(reinterpret_cast<void *>(&hpf_copy1dint_), &info) || !info.dli_fname) return "";
  void *self = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (!self) return "";
  std::string names;
  for (const char *name : kHpfCopyNames) {
    std::string sym = std::string(name) + "_";
    void *bound = dlsym(RTLD_DEFAULT, sym.c_str());
    void *ours = dlsym(self, sym.c_str());
    if (bound && ours && bound != ours) names += (names.empty() ? "" : ",") + std::string(name);
  }
  dlclose(self);
  return names;
}

} // namespace

// The checked end of a substring in typed text: a nonempty one outside
// 1..length ends the statements before anything is stored there.
extern "C" long long hpf_substring_end_(const long long *lo, const long long *hi, const long long *length,
                                        const char *name, size_t nameLength) {
  if (*lo <= *hi && (*lo < 1 || *hi > *length)) {
    // Nothing here needs destroying: the jump below skips this frame.
    int n = static_cast<int>(strnlen(name, std::min<size_t>(nameLength, 256)));
    char why[512];
    if (*lo < 1)
      snprintf(why, sizeof why, "substring out of bounds: lower bound (%lld) of '%.*s' is less than one", *lo, n,
               name);
    else
      snprintf(why, sizeof why, "substring out of bounds: upper bound (%lld) of '%.*s' exceeds its length (%lld)",
               *hi, n, name, *length);
    if (running && pthread_equal(pthread_self(), worker)) {
      substringFault = why;
      siglongjmp(workerEnd, SUBSTRING_JUMP);
    }
    fprintf(stderr, "Fortran runtime error: %s\n", why);
    exit(2);
  }
  return *hi;
}

const char *dynamicWorkDir() { return workDir[0] ? workDir : nullptr; }

long long dynamicWorkDirId() {
  struct stat sb;
  return workFd >= 0 && fstat(workFd, &sb) == 0 ? static_cast<long long>(sb.st_ino) : 0;
}

int callFuncDynamicAlone(char *statements, char *routine, int *result, int module, const char *dir, long long dir_id,
                         int built) {
  alone = true;
  aloneBuilt = built != 0;
  aloneDir = dir ? dir : "";
  aloneDirId = dir_id;
  nextModule = module;
  int r = callFuncDynamic(statements, routine, result);
  alone = false;
  return r;
}

const char *dynamicCallMessage() { return lastMessage.c_str(); }

char *toLowerCase(char *text) {
  for (char *p = text; *p; p++)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  return text;
}

[[noreturn]] void interrupt(int status) {
  funcCallStatus = status;
  pthread_exit(nullptr);
}

void (*dynamicCallWaiting)() = nullptr;

int dynamicCallRunning() { return running; }

int calcIndices(char *scope, char **names, int count, int *indices, char *entryName) {
  int n = 0;
  for (int k = 0; k < count; k++) {
    int i = find_var(scope, names[k]);
    if (i < 0) i = hostVariableIndex(names[k]);
    if (i < 0) i = find_var(entryName, names[k]);
    if (i < 0) {
      rt_printf(log_out(), "I couldn't find the var : %s in function :%s\n", names[k], scope);
      continue;
    }
    if (n == CALL_LIST_MAX) {
      fprintf(stderr, "more than %d variables: %s left out\n", CALL_LIST_MAX, names[k]);
      continue;
    }
    indices[n++] = i;
    rt_printf(stdout, "PARAM : %s\n", names[k]);
  }
  rt_printf(log_out(), "After calcIndices nvars=%d\n", n);
  return n;
}

void *makeFuncCall(void *arg) {
  const CallList *list = static_cast<const CallList *>(arg);
  funcCallStatus = 0;
  workerTid = static_cast<pid_t>(syscall(SYS_gettid));
  // SIGUSR1 keeps its handler (a pause request, harmless here); only the
  // signal that ends the statements at the limit reaches this thread.
  sigset_t endSet;
  sigemptyset(&endSet);
  sigaddset(&endSet, end_signal());
  if (int jump = sigsetjmp(workerEnd, 1)) {
    funcCallStatus = jump == SUBSTRING_JUMP ? SUBSTRING_STATUS : ENDED_STATUS;
    return nullptr;
  }
  pthread_sigmask(SIG_UNBLOCK, &endSet, nullptr);
  int n = list->n;
  void *a[2 * CALL_ARGS_MAX] = {};
  if (n >= 0 && n <= CALL_ARGS_MAX) {
    for (int k = 0; k < n; k++) {
      a[k] = list->data[k] ? list->data[k] : stack[list->indices[k]].buf;
      a[n + k] = stack[list->indices[k]].desc;
    }
    using F0 = void (*)();
    using F2 = void (*)(void *, void *);
    using F4 = void (*)(void *, void *, void *, void *);
    using F6 = void (*)(void *, void *, void *, void *, void *, void *);
    using F8 = void (*)(void *, void *, void *, void *, void *, void *, void *, void *);
    using F10 = void (*)(void *, void *, void *, void *, void *, void *, void *, void *, void *, void *);
    using F12 = void (*)(void *, void *, void *, void *, void *, void *, void *, void *, void *, void *, void *,
                         void *);
    using F26 = void (*)(void *, void *, void *, void *, void *, void *, void *, void *, void *, void *, void *,
                         void *, void *, void *, void *, void *, void *, void *, void *, void *, void *, void *,
                         void *, void *, void *, void *);
    void (*f)() = fptr;
    // The callee reads its own arguments; the caller cleans up, so the
    // unused trailing slots of the wider forms are harmless.
    switch (n) {
    case 0: reinterpret_cast<F0>(f)(); break;
    case 1: reinterpret_cast<F2>(f)(a[0], a[1]); break;
    case 2: reinterpret_cast<F4>(f)(a[0], a[1], a[2], a[3]); break;
    case 3: reinterpret_cast<F6>(f)(a[0], a[1], a[2], a[3], a[4], a[5]); break;
    case 4: reinterpret_cast<F8>(f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
    case 5: reinterpret_cast<F10>(f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]); break;
    case 6: reinterpret_cast<F12>(f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11]); break;
    default:
      reinterpret_cast<F26>(f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                               a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                               a[25]);
    }
  }
  pthread_sigmask(SIG_BLOCK, &endSet, nullptr);
  return nullptr;
}

// Processor 0 builds the library as soon as it has the request: the other
// processes read it later (they sleep while stopped) and prepare theirs
// meanwhile. One broadcast of its outcome, then one agreement, keep every
// process in step.
int callFuncDynamic(char *statements, char *routine, int *result) {
  int me = pghpf_myprocnum_();
  bool me0 = me == 0;
  // The process that builds the library.
  bool builds = alone ? !aloneBuilt : me0;
  // (modules taken by processes served alone: processor 0 knows them all)
  if (!alone) hpf_distribute_oneitem_(&nextModule);
  lastMessage.clear();
  std::string dirWhy = ensure_work_dir(me0);
  if (!dirWhy.empty()) return fail(result, -1, dirWhy);
  // Checked before each use: a directory that is not this program's own is
  // never used.
  dirWhy = folder_problem(workFd);
  if (any_process(!dirWhy.empty()))
    return fail(result, -1,
                dirWhy.empty() ? "the directory for generated files was refused on another processor"
                               : "the directory " + std::string(workDir) + " is not this program's own: " + dirWhy);
  // Only text that can run as it was written: processor 0 read it whole.
  std::string why;
  if (me0 && statements == receivedHPFList && recvStringHeldNul) why = "the statements hold a NUL character";
  if (why.empty()) why = typedTextProblem(statements);
  if (why.empty() && ensure_program_tree(routine) != 0) why = std::string("no parse tree holds the routine ") + routine;

  char newName[128] = "";
  char *usedVars[USED_VARS];
  int nUsed = 0, nDecls = 0;
  char *text = nullptr;
  if (why.empty()) {
    text = generateNewFunction(statements, routine, newName, usedVars, &nUsed, nextModule, &nDecls, me);
    rt_printf(log_out(), "I got the string : %s nusedvars:%d\n", statements, nUsed);
    rt_printf(log_out(), "its function is : %s\n", text ? text : "");
    if (!text) why = generatorMessage.empty() ? "the statements could not be generated" : generatorMessage;
  }
  if (why.empty() && (nextModule < 0 || nextModule >= MODULE_NAMES)) why = "no room for another module";
  bool refused = !why.empty();
  char moduleName[64];
  snprintf(moduleName, sizeof moduleName, "newmodule_%d", nextModule);
  char libName[64];
  snprintf(libName, sizeof libName, "libfoos_%d.so", nextModule);
  if (!refused && !moduleNames[nextModule]) moduleNames[nextModule] = strdup(moduleName);
  // Numbers taken by other processes' modules are named too: the builder
  // lists every name below this one.
  for (int k = 0; !refused && k < nextModule; k++)
    if (!moduleNames[k]) moduleNames[k] = strdup(("newmodule_" + std::to_string(k)).c_str());

  // Processor 0 writes the routine, has it rewritten as a module and builds
  // the library: one compile, whose messages tell what was refused.
  int status = refused ? -1 : 0;
  if (builds && !refused) {
    std::string src = in_handle("foos.f");
    if (!write_in_dir("foos.f", text)) {
      why = "cannot write " + in_dir("foos.f") + ": " + strerror(errno);
      status = -1;
    } else {
      status = createInterpretFunc(nextModule, moduleNames, nDecls, &src[0]);
      if (status != 0) why = typed_lines(errout_text(), false);
    }
    if (status == 0) {
      // Checked subscripts: a store out of bounds ends the program with the
      // compiler's message instead of overwriting its neighbours.
      // (-Mtypedmodule: a program's own names of the module's form are not the module's)
      std::vector<std::string> args{"pghpf", "-Mfree", "-G", "-fcheck=bounds",
                                    "-Mtypedmodule=" + std::to_string(nextModule)};
      // The flags that change kinds the program was built with (pghpf keeps
      // them in it): the routine's declarations mean what the program's do.
      if (const char *kinds = static_cast<const char *>(dlsym(RTLD_DEFAULT, kKindFlagsSymbol))) {
        std::vector<std::string> words;
        std::string text(kinds, strnlen(kinds, kKindFlagsLength)), w;
        for (std::istringstream in(text); in >> w;) words.push_back(w);
        for (const std::string &f : kind_flags_in(words)) args.push_back(f);
      }
      std::string own = own_copy_routines();
      if (!own.empty()) args.push_back("-Mowncopy=" + own);
      for (const std::string &d : moduleDirs) args.push_back("-I" + d);
      for (const char *a : {"foos.f", "-o", static_cast<const char *>(libName)}) args.push_back(a);
      std::vector<const char *> argv;
      for (const std::string &a : args) argv.push_back(a.c_str());
      argv.push_back(nullptr);
      status = run_compiler(argv.data());
      rt_printf(log_out(), "I execute this: pghpf -Mfree -G -fcheck=bounds foos.f -o %s retval = %d\n", libName, status);
      if (status != 0) why = typed_lines(errout_text(), true);
    }
  }
  free(text);
  // The others wait through the compile: they test often for its end.
  if (!alone) {
    long long nap = hpfrt_set_longest_nap(COMPILE_WAIT_NAP_NS);
    hpf_distribute_oneitem_(&status);
    hpfrt_set_longest_nap(nap);
  }
  if (any_process(refused)) return fail(result, -1, why.empty() ? "refused on another processor" : why);
  if (status != 0) return fail(result, status, why.empty() ? "the library could not be built" : why);
  // The module's name and its library's are taken once it is built: a
  // later build never loads under a name that may be loaded.
  nextModule++;

  // Every name the library needs is resolved now: a routine that exists
  // nowhere is refused here, not when it is called.
  std::string entry = std::string(moduleName) + "_" + newName + "_";
  std::string libPath = in_dir(libName);
  toLowerCase(&entry[0]);
  void *lib = nullptr;
  why = library_problem(libName);
  if (!why.empty()) {
    fptr = nullptr;
  } else if (!(lib = dlopen(in_handle(libName).c_str(), RTLD_NOW | RTLD_GLOBAL))) {
    const char *e = dlerror();
    why = e ? e : "cannot load " + libPath;
  } else if (!(fptr = reinterpret_cast<void (*)()>(find_entry(lib, entry.c_str(), moduleName, newName)))) {
    why = "no routine " + entry + " in " + libPath;
  }
  if (any_process(!lib || !fptr)) {
    if (lib) dlclose(lib);
    fptr = nullptr;
    return fail(result, -1, why.empty() ? "the library could not be loaded on every processor" : why);
  }
  if (me0) rt_printf(stdout, "After I opened shared object and found variable \n");

  CallList list{};
  list.n = calcIndices(routine, usedVars, nUsed, list.indices, &entry[0]);
  if (list.n > CALL_ARGS_MAX) {
    // Nothing would be called: refused.
    fptr = nullptr;
    return fail(result, -1, "the statements use more than " + std::to_string(CALL_ARGS_MAX) + " variables");
  }
  // Storage that cannot be written (a dummy bound to a constant) is passed
  // as a copy: a store into it is dropped and refused, not a fault.
  std::vector<std::vector<char>> copies(static_cast<size_t>(list.n));
  for (int k = 0; k < list.n; k++) {
    char section[2 * VAR_NAME_SIZE];
    if (var_refusal(list.indices[k], section, sizeof section)) {
      fptr = nullptr;
      return fail(result, -1, section);
    }
    const push_data &v = stack[list.indices[k]];
    // (a text of no characters has nothing to copy: its address may be anywhere)
    size_t size = v.sizeof_data > 0 ? static_cast<size_t>(v.sizeof_data) : v.type == TYPE_CHAR ? 0 : 1;
    if (var_storage_writable(v.buf, size)) continue;
    copies[k].assign(size + COPY_SLACK, '\0');
    memcpy(copies[k].data(), v.buf, size);
    list.data[k] = copies[k].data();
  }

  // A routine the statements call that is active (the stopped one or a
  // caller) registers its variables anew at the call's storage: the stopped
  // frame gets its own entries back.
  var_table_state kept;
  var_table_keep(kept);
  snprintf(runningRoutine, sizeof runningRoutine, "%s", newName);
  bool ended = run_worker(&list, me0);
  rt_program_ran();  // the statements may have printed
  var_table_restore(kept);
  var_modules_refresh();  // the statements may have allocated or moved one
  if (me0) rt_printf(stdout, "After I executed function call \n");
  std::string dropped;
  for (int k = 0; k < list.n; k++) {
    const push_data &v = stack[list.indices[k]];
    if (list.data[k] && memcmp(list.data[k], v.buf, copies[k].size() - COPY_SLACK) != 0)
      dropped += (dropped.empty() ? "" : ", ") + std::string(v.name);
  }
  bool fault = funcCallStatus == SUBSTRING_STATUS;
  if (any_process(fault)) {
    result[0] = -1;
    result[1] = SUBSTRING_STATUS;
    lastMessage = (fault ? substringFault : std::string("a substring out of bounds on another processor")) +
                  ": the statements were ended before the store; what they changed before stays changed";
    substringFault.clear();
    if (me0) fprintf(stderr, "typed statements ended: %s\n", lastMessage.c_str());
    return result[1];
  }
  bool anyEnded = any_process(ended);
  bool anyDropped = any_process(!dropped.empty());
  if (anyEnded) {
    result[0] = -1;
    result[1] = ENDED_STATUS;
    if (any_process(workerBlocked))
      lastMessage = "the statements waited " + std::to_string(limitSeconds) + " s (" DYNAMIC_LIMIT_ENV
                    ") on a lock the stopped program holds, most likely an I/O unit: the program stopped inside an "
                    "I/O statement (a WRITE or READ whose list calls a routine that stopped), whose unit is free "
                    "only once it goes on; they were ended; what they changed before stays changed";
    else
      lastMessage = "the statements ran longer than " + std::to_string(limitSeconds) + " s (" DYNAMIC_LIMIT_ENV
                    ") and were ended; what they changed before stays changed";
    if (me0) fprintf(stderr, "typed statements ended: %s\n", lastMessage.c_str());
    return result[1];
  }
  if (anyDropped)
    return fail(result, -1,
                (dropped.empty() ? std::string("a variable") : dropped) +
                    " cannot be written: its storage is a constant of the caller; the value typed text stored "
                    "there was dropped (the other statements ran)");
  result[0] = -1;
  result[1] = funcCallStatus;
  return funcCallStatus;
}
