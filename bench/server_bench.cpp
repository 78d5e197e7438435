// The steering server's per-statement costs: re-registration of a known
// variable at several table sizes, and the stop hook when no stop is wanted,
// against a plain call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_main.h"
#include "server_control.h"
#include "server_vars.h"

extern "C" void plain_call_(const int *line, const char *routine, const char *file);

namespace {

const char kScope[] = "bench_routine";
double value;
int ignored_index;

// The registration as instrumented code makes it: a scalar double, name and
// scope literals with their NUL, hidden lengths after the arguments.
void reg(const std::string &name) {
  int type = 553, ndims = 0, attributes = 0, distributed = 0;
  register_var_(&type, &ignored_index, &value, name.c_str(), &ndims, kScope, &attributes,
                &distributed, name.size() + 1, sizeof kScope);
}

// Table of n entries: n - 1 other routines' variables first (under other
// scopes), the routine's own last.
std::vector<std::string> fill(int n) {
  reset_var_table();
  std::vector<std::string> names;
  for (int i = 0; i < n; i++) names.push_back("var" + std::to_string(i));
  for (const std::string &s : names) reg(s);
  return names;
}

void BM_Reregister(benchmark::State &state) {
  std::vector<std::string> names = fill(int(state.range(0)));
  size_t k = 0;
  for (auto _ : state) {
    reg(names[k]);  // every name is known: nothing is stored
    if (++k == names.size()) k = 0;
  }
  if (max_push_id != int(state.range(0))) state.SkipWithError("the table grew");
}
BENCHMARK(BM_Reregister)->Arg(1)->Arg(16)->Arg(64)->Arg(240);

void BM_PlainCall(benchmark::State &state) {
  int line = 42;
  for (auto _ : state) plain_call_(&line, "bench_routine", "bench.hpf");
}
BENCHMARK(BM_PlainCall);

void BM_HookNoStop(benchmark::State &state) {
  int line = 42;
  hpf_server_(&line, "bench_routine", "bench.hpf");  // the first call starts the run time
  for (auto _ : state) hpf_server_(&line, "bench_routine", "bench.hpf");
}
BENCHMARK(BM_HookNoStop);

}  // namespace

// The stand-in stop test stops at the first hook unless told not to.
static int figures = [] {
  setenv("HPF_STOP_AT_START", "0", 1);
  bench_figure("re-registration, 1 entry (ns, goal 30)", "BM_Reregister/1", "=1", 30);
  bench_figure("re-registration, 16 entries (ns, goal 30)", "BM_Reregister/16", "=1", 30);
  bench_figure("re-registration, 64 entries (ns, goal 30)", "BM_Reregister/64", "=1", 30);
  bench_figure("re-registration, 240 entries (ns, goal 30)", "BM_Reregister/240", "=1", 30);
  bench_figure("hook, no stop wanted / plain call", "BM_HookNoStop", "BM_PlainCall", 2);
  return 0;
}();
