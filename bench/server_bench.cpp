// The steering server's per-statement costs, each paired with a plain call
// in the same loop: re-registration of a known variable at several table
// sizes (up to tens of thousands of entries over routines of eight
// variables each, the routines entered in the table's order and, from a
// thousand entries on, in a shuffled order too), the first registration of new variables as the table
// grows, and the stop hook when no stop is wanted. Batches of the run and
// of its baseline alternate (each goes first every other round), timed in
// processor time; the table gives min / median / max over the rounds.
//   server_bench [ROUNDS]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "server_control.h"
#include "server_vars.h"

extern "C" void plain_call_(const int *line, const char *routine, const char *file);

namespace {

const int kBatch = 200000;  // calls per timed batch
const int kPerRoutine = 8;  // variables of one routine
const int kFresh = 16000;   // new entries before the table is emptied again
double value;
int ignored_index;
// Names and scopes as a program's literals: one text each, never moved.
std::vector<std::string> names, scopes;

// The registration as instrumented code makes it: a scalar double, name and
// scope literals with their NUL, hidden lengths after the arguments.
void reg(int k) {
  int type = 553, ndims = 0, attributes = 0, distributed = 0;
  const std::string &name = names[k], &scope = scopes[k / kPerRoutine];
  register_var_(&type, &ignored_index, &value, name.c_str(), &ndims, scope.c_str(), &attributes,
                &distributed, name.size() + 1, scope.size() + 1);
}

void make_names(int n) {
  names.clear();
  scopes.clear();
  for (int i = 0; i < n; i++) names.push_back("var" + std::to_string(i % kPerRoutine) + "_" + std::to_string(i));
  for (int i = 0; i < n / kPerRoutine + 1; i++) scopes.push_back("bench_routine_" + std::to_string(i));
}

int table_size = 0;

// Table of n entries, kPerRoutine to a routine.
void fill(int n) {
  reset_var_table();
  make_names(n);
  table_size = n;
  for (int k = 0; k < n; k++) reg(k);
}

void reregister(int n) {
  int k = 0;
  for (int i = 0; i < n; i++) {
    reg(k);  // every name is known: nothing is stored
    if (++k == table_size) k = 0;
  }
}

// The entries routine by routine, the routines in a shuffled order (the same
// in every run), each routine's variables in their order.
std::vector<int> shuffled;

void shuffle_routines(int n) {
  std::vector<int> routines;
  for (int r = 0; r * kPerRoutine < n; r++) routines.push_back(r);
  std::mt19937 gen(20261215);
  std::shuffle(routines.begin(), routines.end(), gen);
  shuffled.clear();
  for (int r : routines)
    for (int k = r * kPerRoutine; k < std::min(n, (r + 1) * kPerRoutine); k++) shuffled.push_back(k);
}

void reregister_shuffled(int n) {
  size_t j = 0;
  for (int i = 0; i < n; i++) {
    reg(shuffled[j]);
    if (++j == shuffled.size()) j = 0;
  }
}

// New entries, the table emptied after every kFresh of them.
void first_registration(int n) {
  int k = 0;
  for (int i = 0; i < n; i++) {
    if (k == 0) reset_var_table();
    reg(k);
    if (++k == kFresh) k = 0;
  }
}

// A routine's eight registrations, each from a call site of its own with
// its own literals, as instrumented code makes them; data0 and data1 the
// variables' storage (a recursive routine's is new at each depth).
double site_data[2][kPerRoutine];

__attribute__((noinline)) void routine_entry(double *v) {
  int type = 553, ndims = 0, attributes = 0, distributed = 0;
#define REG(k)                                                                                  \
  register_var_(&type, &ignored_index, &v[k], "site_var" #k, &ndims, "site_routine", &attributes, \
                &distributed, sizeof "site_var" #k, sizeof "site_routine")
  REG(0); REG(1); REG(2); REG(3); REG(4); REG(5); REG(6); REG(7);
#undef REG
}

void reregister_at_sites(int n) {
  for (int i = 0; i < n; i += kPerRoutine) routine_entry(site_data[0]);
}

// Each entry at the other depth's storage.
void reregister_recursive(int n) {
  for (int i = 0; i < n; i += kPerRoutine) routine_entry(site_data[(i / kPerRoutine) & 1]);
}

void plain(int n) {
  int line = 42;
  for (int i = 0; i < n; i++) plain_call_(&line, "bench_routine", "bench.hpf");
}

void hook(int n) {
  int line = 42;
  for (int i = 0; i < n; i++) hpf_server_(&line, "bench_routine", "bench.hpf");
}

double cpu_ns() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e9 + t.tv_nsec;
}

// Nanoseconds per call of one batch.
double batch(void (*f)(int)) {
  double t0 = cpu_ns();
  f(kBatch);
  return (cpu_ns() - t0) / kBatch;
}

struct Spread {
  double min, median, max;
};

Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

std::string text(Spread s, const char *fmt) {
  char b[96];
  std::string f = std::string(fmt) + " / " + fmt + " / " + fmt;
  snprintf(b, sizeof b, f.c_str(), s.min, s.median, s.max);
  return b;
}

// Alternates batches of run and baseline; prints one row. absolute: the
// goal bounds the run's nanoseconds, else its ratio to the baseline.
bool pair(const char *figure, void (*run)(int), void (*base)(int), int rounds, double goal,
          bool absolute) {
  run(kBatch);  // warm both
  base(kBatch);
  std::vector<double> r, b, q;
  for (int k = 0; k < rounds; k++) {
    double tr, tb;
    if (k % 2 == 0) {
      tr = batch(run);
      tb = batch(base);
    } else {
      tb = batch(base);
      tr = batch(run);
    }
    r.push_back(tr);
    b.push_back(tb);
    q.push_back(tr / tb);
  }
  Spread sr = spread(r), sb = spread(b), sq = spread(q);
  bool met = (absolute ? sr.median : sq.median) <= goal;
  char g[32];
  snprintf(g, sizeof g, absolute ? "<= %g ns" : "<= %gx", goal);
  printf("%-52s %-22s %-22s %-20s %-9s %s\n", figure, text(sr, "%.1f").c_str(),
         text(sb, "%.1f").c_str(), text(sq, "%.2f").c_str(), g, met ? "met" : "NOT MET");
  return met;
}

}  // namespace

int main(int argc, char **argv) {
  int rounds = argc > 1 ? atoi(argv[1]) : 31;
  if (rounds < 1) {
    fprintf(stderr, "usage: server_bench [ROUNDS]\n");
    return 1;
  }
  setenv("HPF_STOP_AT_START", "0", 1);  // the stand-in stop test stops at the first hook
  printf("%d rounds of %d calls each; processor time, ns per call, min / median / max\n",
         rounds, kBatch);
  printf("%-52s %-22s %-22s %-20s %-9s %s\n", "figure", "run ns", "plain call ns", "ratio",
         "goal", "");
  for (int n : {1, 16, 64, 240, 1000, 4000, 16000, 64000}) {
    fill(n);
    std::string f = "re-registration, table of " + std::to_string(n);
    pair(f.c_str(), reregister, plain, rounds, 30, true);
    if (n >= 1000) {
      shuffle_routines(n);
      f += ", routines shuffled";
      pair(f.c_str(), reregister_shuffled, plain, rounds, 30, true);
    }
    if (max_push_id != n) {
      fprintf(stderr, "server_bench: the table grew\n");
      return 1;
    }
  }
  make_names(kFresh);
  std::string f = "first registration, table of 0 to " + std::to_string(kFresh);
  pair(f.c_str(), first_registration, plain, rounds, 2000, true);  // once per variable
  reset_var_table();
  routine_entry(site_data[0]);
  pair("re-registration at its own call sites", reregister_at_sites, plain, rounds, 5, true);
  pair("the same, at a new address each entry (recursion)", reregister_recursive, plain, rounds, 5,
       true);
  hook(1);  // the first call starts the run time
  pair("hook, no stop wanted / plain call", hook, plain, rounds, 1.5, false);
  return 0;
}
