// The HPF lexer over a generated program against wc over the same bytes.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_main.h"
#include "bench_util.h"
#include "lexer.h"

// The scanner's input globals belong to the program.
FILE *inf_ptr;
char *input_file;

namespace {

const std::string &source() {
  static std::string path = [] {
    std::string p = bench_dir() + "/lex.hpf";
    bench_generate_program(p, 250, 400);
    return p;
  }();
  return path;
}

long long file_size(const std::string &p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 ? (long long)st.st_size : 0;
}

void BM_Lex(benchmark::State &state) {
  const std::string &path = source();
  long long tokens = 0;
  input_file = const_cast<char *>(path.c_str());
  for (auto _ : state) {
    inf_ptr = fopen(path.c_str(), "r");
    int t;
    while ((t = yylex()) != 0) {
      tokens++;
      free(yylval.str);  // the copy belongs to the caller
      yylval.str = nullptr;
    }
    fclose(inf_ptr);
  }
  state.counters["tokens"] = double(tokens) / double(state.iterations());
  state.SetBytesProcessed(int64_t(state.iterations()) * file_size(path));
}
BENCHMARK(BM_Lex)->Unit(benchmark::kMillisecond);

// wc as a whole process, as a user would run it; its processor time (user
// and system), which compares with the lexer's processor time on a busy
// machine too.
void BM_Wc(benchmark::State &state) {
  const std::string &path = source();
  for (auto _ : state) {
    double cpu = 0;
    if (bench_run({"wc", path}, "/", &cpu) != 0) state.SkipWithError("wc failed");
    state.SetIterationTime(cpu);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * file_size(path));
}
BENCHMARK(BM_Wc)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

static int figures = [] {
  bench_figure("lexer / wc", "BM_Lex", "BM_Wc/manual_time", 5);
  return 0;
}();
