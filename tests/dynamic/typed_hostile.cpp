// Typed statements beside a hostile local user, on a TMPDIR that everyone
// may write (no sticky bit). Runs as root; the other user is uid 65534.
//   typed_hostile neighbour PROGRAM.f PGHPF PLANTED_LIB
//     the user swaps the directory of generated files between two typed
//     statements and again between a compile and its load, with links to a
//     file of the program's user and a library of its own in place: the
//     statements run in the program's own directory, the file is not
//     written, the library is not loaded.
//   typed_hostile cleanup PROGRAM.f
//     the first typed statement removes a dead run's directory (never
//     following its links) and leaves a live run's (its lock held from
//     another PID namespace when one can be made, its recorded process
//     gone), another user's, an open one and a link.
//   typed_hostile removed PROGRAM.f
//     the directory of generated files removed between statements, then
//     TMPDIR itself; the run ends with every descriptor taken (the caller
//     checks that the directory went with it). Needs no root.
//   typed_hostile attack PLANTED_LIB [DIR]
//     (run by the compiler's wrapper) swaps DIR, or the working directory.
// Exit 77 when not run as root (but removed).
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "dunmere.h"
#include "hpfrt.h"
#include "jessop.h"
#include "nodecodes.h"
#include "server_state.h"
#include "server_vars.h"

extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

namespace {

constexpr uid_t OTHER = 65534;
int failures;
std::string base, victim, marker, keep;
int x = 1;

void check(bool ok, const std::string &what) {
  if (!ok) {
    fprintf(stderr, "FAILED %s\n", what.c_str());
    failures++;
  }
}

std::string slurp(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void put(const std::string &path, const std::string &text, mode_t mode) {
  std::ofstream(path) << text;
  chmod(path.c_str(), mode);
}

bool exists(const std::string &path) {
  struct stat sb;
  return lstat(path.c_str(), &sb) == 0;
}

void become_other() {
  if (setgroups(0, nullptr) != 0 || setgid(OTHER) != 0 || setuid(OTHER) != 0) {
    perror("setuid");
    _exit(3);
  }
}

// Puts the other user's folder under dir's name, dir moved aside: links to
// the program's user's file where generated files go, and the planted
// library under every library name.
int attack(const std::string &dir, const std::string &planted) {
  std::string lib = slurp(planted);
  become_other();
  std::string aside = dir + ".aside";
  while (exists(aside)) aside += "x";
  if (rename(dir.c_str(), aside.c_str()) != 0 || mkdir(dir.c_str(), 0777) != 0) {
    perror("attack");
    return 3;
  }
  chmod(dir.c_str(), 0777);
  const char *victim_path = getenv("HOSTILE_VICTIM");
  for (const char *f : {"foos.f", "foos.f90", "errout", "foos.lines", "lock"})
    if (symlink(victim_path, (dir + "/" + f).c_str()) != 0) return 3;
  for (int k = 0; k < 10; k++) put(dir + "/libfoos_" + std::to_string(k) + ".so", lib, 0755);
  return 0;
}

// Where the directory of generated files is now: the directory the program
// holds open, else the name it was made under.
std::string current_dir() {
  std::string prefix = base + "/shared/hpfdyn.";
  for (int fd = 0; fd < 1024; fd++) {
    char path[PATH_MAX];
    ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    if (n <= 0) continue;
    path[n] = '\0';
    if (strncmp(path, prefix.c_str(), prefix.size()) == 0 && !strchr(path + prefix.size(), '/')) return path;
  }
  return dynamicWorkDir() ? dynamicWorkDir() : "";
}

int typed(const char *text) {
  int result[2] = {0, 0};
  char *copy = strdup(text);
  char routine[] = "main";
  callFuncDynamic(copy, routine, result);
  free(copy);
  return result[0] == -1 ? result[1] : 1000 + result[1];
}

// The program's parse tree, made in a private folder; x registered.
bool open_program(const char *prog) {
  std::string dir = base + "/own";
  put(dir + "/prog.f", slurp(prog), 0600);
  const char *gl[] = {"glenpar", "prog.f", nullptr};
  if (runProgram(dir.c_str(), gl, (dir + "/glenpar.out").c_str()) != 0) return false;
  std::string dep = dir + "/prog.dep";
  openNewProject(&dep[0]);
  register_variable(TYPE_INT, new int(-1), &x, "x", 1, 0, "main", 4, 0, 0, nullptr, nullptr);
  return true;
}

int neighbour(const char *prog, const char *pghpf, const char *planted) {
  if (!open_program(prog)) return 1;
  // The compiler as the program finds it: the real one, then, when asked,
  // the other user's swap of the directory it ran in.
  std::string bin = base + "/bin", self = base + "/self";
  char me[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", me, sizeof me - 1);
  if (n <= 0) return 1;
  me[n] = '\0';
  mkdir(bin.c_str(), 0755);
  put(bin + "/pghpf",
      "#!/bin/sh\n\"" + std::string(pghpf) + "\" \"$@\" || exit $?\n" +
          "if [ -n \"$HOSTILE_SWAP\" ]; then \"" + me + "\" attack \"" + planted + "\" || exit 99; fi\n",
      0755);
  setenv("PATH", (bin + ":" + getenv("PATH")).c_str(), 1);

  check(typed("x = x + 1\n") == 0 && x == 2, "the first statement runs");
  check(dynamicWorkDir() != nullptr, "a directory of generated files");

  // Between the compile and the load (the wrapper swaps the directory the
  // compiler ran in).
  setenv("HOSTILE_SWAP", "1", 1);
  int r = typed("x = x + 3\n");
  unsetenv("HOSTILE_SWAP");
  check(r == 0 && x == 5, "the statement swapped between compile and load runs the program's own library (" +
                              std::to_string(r) + ", x=" + std::to_string(x) + ")");
  check(!exists(marker), "the other user's library not loaded");

  // Between two statements, wherever the directory is now.
  pid_t p = fork();
  if (p == 0) _exit(attack(current_dir(), planted));
  int st = 0;
  waitpid(p, &st, 0);
  check(WIFEXITED(st) && WEXITSTATUS(st) == 0, "the other user swapped the directory");
  r = typed("x = x * 10\n");
  check(r == 0 && x == 50, "the statement after the swap runs in the program's own directory (" +
                               std::to_string(r) + ", x=" + std::to_string(x) + ")");
  check(slurp(victim) == "precious\n", "no file of the program's user written through a link");
  check(typed("x = x - 1\n") == 0 && x == 49, "statements go on");
  check(!exists(marker), "the other user's library never loaded");
  check(slurp(victim) == "precious\n", "the program's user's file unchanged");
  return 0;
}

// A folder of a run: a lock file and what a run leaves.
std::string run_folder(const std::string &name, mode_t mode, const std::string &owner) {
  std::string d = base + "/shared/" + name;
  mkdir(d.c_str(), 0700);
  put(d + "/owner", owner, 0600);
  put(d + "/lock", owner, 0600);
  put(d + "/foos.f", "x = 1\n", 0600);
  mkdir((d + "/sub").c_str(), 0700);
  put(d + "/sub/libfoos_0.so", "", 0600);
  symlink(keep.c_str(), (d + "/sub/link").c_str());
  chmod(d.c_str(), mode);
  return d;
}

int cleanup(const char *prog) {
  // A process number that is no process's.
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  char host[256] = "";
  gethostname(host, sizeof host - 1);
  std::string owner = std::string(host) + " " + std::to_string(gone) + "\n";

  std::string dead = run_folder("hpfdyn.dead00", 0700, owner);
  std::string live = run_folder("hpfdyn.live00", 0700, owner);
  std::string other = run_folder("hpfdyn.other0", 0700, owner);
  std::string wide = run_folder("hpfdyn.open00", 0755, owner);
  chown(other.c_str(), OTHER, OTHER);
  std::string target = run_folder("target", 0700, owner);
  symlink(target.c_str(), (base + "/shared/hpfdyn.link00").c_str());

  // A live run holds its lock: a process in a PID namespace of its own
  // when one can be made, else here.
  std::string lockPath = live + "/lock";
  pid_t holder = -1;
  int hold = -1;
  bool held = false;
  for (bool ns : {true, false}) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return 1;
    holder = fork();
    if (holder == 0) {
      dup2(ready[1], 1);
      dup2(release[0], 0);
      close(release[1]);
      if (ns)
        execlp("unshare", "unshare", "-p", "-f", "flock", "-x", "-n", lockPath.c_str(), "sh", "-c", "echo $$; read x",
               static_cast<char *>(nullptr));
      int fd = open(lockPath.c_str(), O_RDWR);
      char c = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
      if (write(1, &c, 1) != 1) _exit(1);
      if (read(0, &c, 1) < 0) _exit(1);
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    char c = 'n';
    held = read(ready[0], &c, 1) == 1 && c != 'n';
    close(ready[0]);
    hold = release[1];
    if (held) {
      printf("the live run's lock is held %s\n", ns ? "in a PID namespace of its own" : "by a process here");
      break;
    }
    close(hold);
    waitpid(holder, nullptr, 0);
  }
  check(held, "the live run took its lock");

  if (!open_program(prog)) return 1;
  check(typed("x = x + 1\n") == 0 && x == 2, "the statement runs");
  check(!exists(dead), "the dead run's directory removed");
  check(exists(keep) && slurp(keep) == "kept\n", "nothing removed through the dead run's link");
  check(exists(live + "/foos.f") && exists(live + "/sub/libfoos_0.so"), "the live run's directory kept whole");
  check(exists(other + "/foos.f"), "another user's directory kept");
  check(exists(wide + "/foos.f"), "a directory others may enter kept");
  check(exists(base + "/shared/hpfdyn.link00") && exists(target + "/foos.f"), "a link and its target kept");
  close(hold);
  waitpid(holder, nullptr, 0);
  return 0;
}

// The directory removed between two statements: the next makes another,
// private like the first; the run then ends with no descriptor free, and
// the directory goes with it (the caller checks).
int removed(const char *prog) {
  if (!open_program(prog)) return 1;
  check(typed("x = x + 1\n") == 0 && x == 2, "the first statement runs");
  std::string first = dynamicWorkDir() ? dynamicWorkDir() : "";
  const char *rm[] = {"rm", "-rf", first.c_str(), nullptr};
  check(!first.empty() && runProgram(nullptr, rm, nullptr) == 0 && !exists(first), "the directory removed");
  int r = typed("x = x + 2\n");
  std::string second = dynamicWorkDir() ? dynamicWorkDir() : "";
  struct stat sb;
  check(r == 0 && x == 4, "the statement after the removal runs (" + std::to_string(r) + ": " +
                              dynamicCallMessage() + ")");
  check(second.compare(0, base.size() + 8, base + "/shared/") == 0 && stat(second.c_str(), &sb) == 0 &&
            S_ISDIR(sb.st_mode) && (sb.st_mode & 0777) == 0700,
        "a new private directory " + second);
  check(typed("x = x * 3\n") == 0 && x == 12, "statements go on");
  // TMPDIR itself gone: refused, the reason naming the folder.
  std::string shared = base + "/shared";
  const char *rmShared[] = {"rm", "-rf", shared.c_str(), nullptr};
  runProgram(nullptr, rmShared, nullptr);
  r = typed("x = x + 1\n");
  std::string why = dynamicCallMessage();
  check(r != 0 && x == 12 && why.find(shared) != std::string::npos && why.find("/proc/") == std::string::npos,
        "refused naming the folder: " + why);
  mkdir(shared.c_str(), 0700);
  check(typed("x = x + 1\n") == 0 && x == 13, "statements go on once TMPDIR is back");
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "attack" && argc >= 3) {
    char cwd[PATH_MAX];
    std::string dir = argc > 3 ? argv[3] : getcwd(cwd, sizeof cwd) ? cwd : "";
    return attack(dir, argv[2]);
  }
  if (!((mode == "neighbour" && argc == 5) || ((mode == "cleanup" || mode == "removed") && argc == 3))) {
    fprintf(stderr, "usage: typed_hostile neighbour PROGRAM.f PGHPF PLANTED_LIB | cleanup|removed PROGRAM.f\n");
    return 2;
  }
  if (geteuid() != 0 && mode != "removed") {
    printf("typed_hostile: not root, skipped\n");
    return 77;
  }
  // The run time first, before any process of the test is started.
  pghpf_myprocnum_();
  fpout = stdout;
  const char *t = getenv("TMPDIR");
  std::string tmpl = std::string(t && *t ? t : "/tmp") + "/hostile.XXXXXX";
  if (!mkdtemp(&tmpl[0])) return 1;
  base = tmpl;
  // The other user reaches the shared folder only.
  chmod(base.c_str(), 0711);
  mkdir((base + "/own").c_str(), 0700);
  // A group's scratch folder: everyone writes, no sticky bit, and the
  // directories made in it take its group (set-group-ID).
  mkdir((base + "/shared").c_str(), 0777);
  chmod((base + "/shared").c_str(), 02777);
  victim = base + "/own/victim";
  marker = base + "/marker";
  keep = base + "/own/keep";
  put(victim, "precious\n", 0600);
  put(keep, "kept\n", 0600);
  setenv("HOSTILE_VICTIM", victim.c_str(), 1);
  setenv("HOSTILE_MARKER", marker.c_str(), 1);
  setenv("TMPDIR", (base + "/shared").c_str(), 1);

  int st = mode == "neighbour" ? neighbour(argv[2], argv[3], argv[4]) : mode == "cleanup" ? cleanup(argv[2])
                                                                                        : removed(argv[2]);
  if (st != 0) failures++;
  if (mode == "removed") {
    printf("typed_hostile %s: %s\n", mode.c_str(), failures ? "FAILED" : "ok");
    fflush(stdout);
    // Every descriptor taken: the directory is still removed at exit.
    while (open("/dev/null", O_RDONLY) >= 0) {
    }
    exit(failures ? 1 : 0);
  }
  const char *rm[] = {"rm", "-rf", base.c_str(), nullptr};
  if (!failures) runProgram(nullptr, rm, nullptr);
  printf("typed_hostile %s: %s\n", mode.c_str(), failures ? "FAILED" : "ok");
  return failures ? 1 : 0;
}
