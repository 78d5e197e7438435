// Helpers of the in-process benchmarks: a private work directory, generated
// programs and child processes.
#ifndef HPF_BENCH_UTIL_H
#define HPF_BENCH_UTIL_H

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

#endif
