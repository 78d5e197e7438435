// Run on every process (mpirun -np 3, or alone): typed statements are
// generated, compiled into module libraries, loaded and called, and the
// registered variables change on every process.
//   typed_run PROGRAM.f
#include <sys/stat.h>
#include <unistd.h>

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

// Runs typed Fortran statements through callFuncDynamic on each process and checks the registered
// variables and the module counter afterwards. Processor 0 translates the program in a temporary
// directory and distributes its name, then every process opens the same parse tree and registers
// x, a and np. The requests depend on their order, since x and nextModule carry over from one to
// the next. Failed checks are counted per process and decide that process's exit status.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

namespace {

int me, failures;

void check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "processor %d: FAILED %s\n", me, what);
    failures++;
  }
}

int x = 1;
float a[4] = {0, 0, 0, 0};
int np = 4;

// The name lengths are passed explicitly and leave out the terminating null, so "main" goes with
// 4. Scalars pass ndims 0 with null bounds.
void reg(int type, void *data, const char *name, int ndims, const int *lo, const int *hi, int attributes) {
  int index = -1;
  register_variable(type, &index, data, name, strlen(name), ndims, "main", 4, attributes, 0, lo, hi);
}

std::string slurp(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Folds the result pair into one number: when result[0] is -1 it returns result[1], so 0 means
// success; otherwise it returns 1000 + result[1], so a status of 1 gives 1001. The text is copied
// because the call takes a writable buffer.
int typed(const char *text) {
  int result[2] = {0, 0};
  char *copy = strdup(text);
  char routine[] = "main";
  int st = callFuncDynamic(copy, routine, result);
  free(copy);
  check(st == result[1], "return value is the second result element");
  return result[0] == -1 ? result[1] : 1000 + result[1];
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: typed_run PROGRAM.f\n");
    return 2;
  }
  me = pghpf_myprocnum_();
  fpout = stdout;

  // The program's parse-tree file, made by processor 0 in a directory of
  // its own; every process opens it.
  char dir[256] = "";
  if (me == 0) {
    snprintf(dir, sizeof dir, "%s/typedrun.XXXXXX", getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp");
    if (!mkdtemp(dir)) dir[0] = '\0';
    std::string src = slurp(argv[1]);
    std::ofstream(std::string(dir) + "/prog.f") << src;
    const char *gl[] = {"glenpar", "prog.f", nullptr};
    if (runProgram(dir, gl, (std::string(dir) + "/glenpar.out").c_str()) != 0) dir[0] = '\0';
  }
  // Every process must reach this call, including after a failure on processor 0: an empty name is
  // how the others learn of it, and all then return 1 together.
  distribute_bytes(dir, sizeof dir);
  if (!dir[0]) {
    fprintf(stderr, "processor %d: the program could not be translated\n", me);
    return 1;
  }
  std::string dep = std::string(dir) + "/prog.dep";
  openNewProject(&dep[0]);

  int lo[1] = {1}, hi[1] = {4};
  reg(TYPE_INT, &x, "x", 0, nullptr, nullptr, 0);
  // With bounds 1 to 4, the Fortran element a(2) is a[1] in C.
  reg(TYPE_FLOAT, a, "a", 1, lo, hi, 0x2);
  reg(TYPE_INT, &np, "np", 0, nullptr, nullptr, ATTR_NAMED_CONSTANT);

  // x starts at 1 and np is 4, so x becomes 5.
  check(typed("x = x + np\na(2) = 7.5\n") == 0, "first request runs");
  check(x == 5, "x changed by the first module");
  check(a[1] == 7.5f, "a(2) changed by the first module");
  check(nextModule == 1, "one module after the first request");

  check(typed("x = x * 2\n") == 0, "second request runs");
  check(x == 10, "x changed by the second module");
  check(nextModule == 2, "two modules after the second request");
  check(moduleNames[0] && strcmp(moduleNames[0], "newmodule_0") == 0, "module name 0");
  check(moduleNames[1] && strcmp(moduleNames[1], "newmodule_1") == 0, "module name 1");

  int bad = typed("x = = 1\n");
  // Above 1000 means result[0] was not -1 and result[1] was positive.
  check(bad > 1000, "a statement that does not compile gives -2 and the compiler status");
  check(nextModule == 2, "a failed request keeps the module number");
  if (me == 0) {
    struct stat sb;
    check(stat((std::string(dynamicWorkDir()) + "/errout").c_str(), &sb) == 0 && sb.st_size > 0,
          "errout holds the compiler's messages");
    check(stat(dynamicWorkDir(), &sb) == 0 && (sb.st_mode & 0777) == 0700, "private directory");
  }

  check(typed("x = x - 1\n") == 0, "the request after a failure runs");
  check(x == 9, "x changed after the failure");
  check(nextModule == 3, "the failed number was reused");

  // A typed declaration becomes a module variable that later modules use.
  check(typed("integer :: y\ny = x + 1\n") == 0, "request with a declaration runs");
  // y was set to 9 + 1 = 10 by the previous request, so x becomes 30 only if y outlives the module
  // that declared it.
  check(typed("x = y * 3\n") == 0, "request using the module variable runs");
  check(x == 30, "x set from the module variable");

  if (me == 0) {
    // The files go first because rmdir removes only an empty directory.
    for (const char *f : {"prog.f", "prog.dep", "glenpar.out"}) unlink((std::string(dir) + "/" + f).c_str());
    rmdir(dir);
    printf("typed_run: %s\n", failures ? "FAILED" : "ok");
  }
  return failures ? 1 : 0;
}
