// Runs the benchmarks through a reporter that keeps every run's time, then
// prints the figures declared with bench_figure.
#include "bench_main.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

struct Figure {
  std::string name, run, baseline;
  double goal;
};

std::vector<Figure> &figures() {
  static std::vector<Figure> f;
  return f;
}

// Nanoseconds per iteration of every run, by name: processor time, which
// other work on the machine disturbs least, unless the run measures real or
// manual time (its name then says so).
std::map<std::string, double> times;

class Recorder : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
      {
        std::string name = r.benchmark_name();
        bool real = name.find("/real_time") != std::string::npos ||
                    name.find("/manual_time") != std::string::npos;
        times[name] = (real ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime()) *
                      benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                      benchmark::GetTimeUnitMultiplier(r.time_unit);
      }
    ConsoleReporter::ReportRuns(runs);
  }
};

double time_of(const std::string &name, bool *ok) {
  if (!name.empty() && name[0] == '=') return atof(name.c_str() + 1);
  auto it = times.find(name);
  *ok = it != times.end();
  return *ok ? it->second : 0;
}

}  // namespace

void bench_figure(const std::string &figure, const std::string &run, const std::string &baseline,
                  double goal) {
  figures().push_back({figure, run, baseline, goal});
}

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Recorder rec;
  benchmark::RunSpecifiedBenchmarks(&rec);
  benchmark::Shutdown();
  printf("\n%-44s %12s %12s %8s %6s\n", "figure", "run ns", "baseline ns", "ratio", "goal");
  for (const Figure &f : figures()) {
    bool ok1 = true, ok2 = true;
    double a = time_of(f.run, &ok1), b = time_of(f.baseline, &ok2);
    if (!ok1 || !ok2 || b <= 0) continue;  // filtered out
    double r = a / b;
    printf("%-44s %12.1f %12.1f %8.2f %6.1f %s\n", f.name.c_str(), a, b, r, f.goal,
           r <= f.goal ? "met" : "NOT MET");
  }
  return 0;
}
