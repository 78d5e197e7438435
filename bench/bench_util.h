// Helpers of the in-process benchmarks: a private work directory, generated
// programs and child processes.
#ifndef HPF_BENCH_UTIL_H
#define HPF_BENCH_UTIL_H

#include <functional>
#include <string>
#include <vector>

// A private directory (mode 0700) made once per run and removed at exit.
const std::string &bench_dir();

// Writes the generated program of units subroutines of about stmts
// statements each (gen_program.py) to path.
void bench_generate_program(const std::string &path, int units, int stmts);

// Runs argv (no shell) in dir with its output discarded; its exit status,
// or -1.
// cpu_seconds, when given, receives the child's user and system time.
int bench_run(const std::vector<std::string> &argv, const std::string &dir,
              double *cpu_seconds = nullptr);

// Paired figures: a run and its baseline timed alternately in one loop.
struct BenchSpread {
  double min, med, max;
};
BenchSpread bench_spread(std::vector<double> v);

// Processor time of the calling thread, and monotonic wall time, in seconds.
double bench_cpu_now();
double bench_wall_now();

// One fresh process of argv (no shell, output discarded): its wall time
// from start to end, and its processor time (user and system). False when
// it fails.
bool bench_process(const std::vector<std::string> &argv, double &wall, double &cpu);

// Calls run and baseline alternately, reps times each (each returns its own
// time in seconds), and prints a line: the run's and the baseline's
// min/median/max, the median of the pair-by-pair ratios and its range, and
// the goal. Returns the median ratio.
double bench_pair(const std::string &figure, int reps, const std::function<double()> &run,
                  const std::function<double()> &baseline, double goal,
                  std::vector<double> *run_times = nullptr);

// bench_pair's line for times already taken in pairs (a[i] with b[i]).
double bench_pair_report(const std::string &figure, const std::vector<double> &a, const std::vector<double> &b,
                         double goal);

// The header line of bench_pair's lines.
void bench_pair_header();

#endif
