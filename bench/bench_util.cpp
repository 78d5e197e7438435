/*
 * Gives the benchmarks a scratch directory, child processes, clocks and paired timing. Children
 * come from fork and exec: bench_run hands a failure back as a status, while
 * bench_generate_program ends the program. Timings flow from bench_pair, which fills two vectors
 * in step, to bench_pair_report, which reduces them and their pairwise ratios through bench_spread
 * to one printed line. The directory's path is the one value kept between calls, set on first use
 * and read again at exit.
 */
#include "bench_util.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char **environ;

namespace {

std::string made_dir;

void remove_dir() {
  if (!made_dir.empty()) bench_run({"rm", "-rf", made_dir}, "/");
}

}  // namespace

const std::string &bench_dir() {
  if (made_dir.empty()) {
    const char *t = getenv("TMPDIR");
    std::string tmpl = std::string(t && *t ? t : "/tmp") + "/hpfbench.XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable copy ending in NUL.
    std::vector<char> b(tmpl.begin(), tmpl.end());
    b.push_back('\0');
    if (!mkdtemp(b.data())) {
      perror("mkdtemp");
      exit(1);
    }
    made_dir = b.data();
    atexit(remove_dir);
  }
  return made_dir;
}

int bench_run(const std::vector<std::string> &argv, const std::string &dir, double *cpu_seconds) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // The child leaves by _exit on failure: exit would run the inherited remove_dir and delete the
    // parent's directory.
    if (chdir(dir.c_str()) != 0) _exit(127);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char *> av;
    for (const std::string &s : argv) av.push_back(const_cast<char *>(s.c_str()));
    av.push_back(nullptr);
    execvp(av[0], av.data());
    _exit(127);
  }
  int status;
  struct rusage ru;
  // wait4 reports the usage of this child, not of all children so far. A child ended by a signal
  // gives -1 and leaves cpu_seconds unset.
  if (wait4(pid, &status, 0, &ru) < 0 || !WIFEXITED(status)) return -1;
  if (cpu_seconds)
    *cpu_seconds = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                   double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
  return WEXITSTATUS(status);
}

void bench_generate_program(const std::string &path, int units, int stmts) {
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) _exit(127);
    dup2(fd, 1);
    std::string u = std::to_string(units), s = std::to_string(stmts);
    execlp("python3", "python3", GEN_PROGRAM_PATH, u.c_str(), s.c_str(), (char *)nullptr);
    _exit(127);
  }
  int status;
  // The pid test comes first, since waitpid(-1) would wait for any child.
  if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "bench: cannot generate %s\n", path.c_str());
    exit(1);
  }
}

BenchSpread bench_spread(std::vector<double> v) {
  if (v.empty()) return {0, 0, 0};
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  // An even count takes the mean of the middle two: 1, 2, 4, 10 gives 3.
  double med = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return {v.front(), med, v.back()};
}

static double clock_seconds(clockid_t c) {
  struct timespec t;
  clock_gettime(c, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double bench_cpu_now() { return clock_seconds(CLOCK_THREAD_CPUTIME_ID); }
double bench_wall_now() { return clock_seconds(CLOCK_MONOTONIC); }

bool bench_process(const std::vector<std::string> &argv, double &wall, double &cpu) {
  double t0 = bench_wall_now();
  int status = bench_run(argv, "/", &cpu);
  wall = bench_wall_now() - t0;
  return status == 0;
}

void bench_pair_header() {
  printf("%-40s %26s %26s %20s %6s\n", "figure", "run min/med/max", "baseline min/med/max",
         "ratio med (min-max)", "goal");
}

double bench_pair_report(const std::string &figure, const std::vector<double> &a, const std::vector<double> &b,
                         double goal) {
  std::vector<double> ratio;
  // Times beyond the shorter vector get no ratio, though they still count in their own spread.
  for (size_t i = 0; i < a.size() && i < b.size(); i++) ratio.push_back(b[i] > 0 ? a[i] / b[i] : 0);
  // The goal is held against the median of the ratios, not the ratio of the medians: 2, 6, 9 over
  // 1, 2, 9 gives 2, 3, 1, so 2 rather than 6 / 2 = 3.
  BenchSpread sa = bench_spread(a), sb = bench_spread(b), sr = bench_spread(ratio);
  auto span = [](const BenchSpread &s) {
    char buf[64];
    // The median picks one unit for all three numbers: 0.0004, 0.0005 and 0.002 s print as
    // 400.00/500.00/2000.00 us.
    const char *unit = s.med >= 1e-3 ? "ms" : "us";
    double m = s.med >= 1e-3 ? 1e3 : 1e6;
    snprintf(buf, sizeof buf, "%.2f/%.2f/%.2f %s", s.min * m, s.med * m, s.max * m, unit);
    return std::string(buf);
  };
  char r[64];
  snprintf(r, sizeof r, "%.2f (%.2f-%.2f)", sr.med, sr.min, sr.max);
  printf("%-40s %26s %26s %20s %6.1f %s\n", figure.c_str(), span(sa).c_str(), span(sb).c_str(), r, goal,
         sr.med <= goal ? "met" : "NOT MET");
  fflush(stdout);
  return sr.med;
}

double bench_pair(const std::string &figure, int reps, const std::function<double()> &run,
                  const std::function<double()> &baseline, double goal, std::vector<double> *run_times) {
  std::vector<double> a, b;
  for (int i = 0; i < reps; i++) {
    // Alternate which goes first, so that neither always follows the other.
    if (i % 2) {
      b.push_back(baseline());
      a.push_back(run());
    } else {
      a.push_back(run());
      b.push_back(baseline());
    }
  }
  if (run_times) *run_times = a;
  return bench_pair_report(figure, a, b, goal);
}
