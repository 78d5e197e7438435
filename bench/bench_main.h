// Shared main of the in-process benchmarks: runs them, then prints every
// figure as the ratio of a run to its baseline run, beside its goal.
#ifndef HPF_BENCH_MAIN_H
#define HPF_BENCH_MAIN_H

#include <string>

// Declares a figure: the mean time of run divided by that of baseline (run
// names as Google Benchmark prints them). goal: the largest ratio wanted.
// A baseline that starts with "=" is a fixed time in nanoseconds ("=30").
void bench_figure(const std::string &figure, const std::string &run, const std::string &baseline,
                  double goal);

#endif
