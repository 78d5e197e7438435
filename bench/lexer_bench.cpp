// The HPF lexer against wc over the same generated source, each as a whole
// process started fresh (lex_once and wc), alternating in one loop: wall
// and processor time.
// Usage: lexer_bench [REPS]
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_util.h"

int main(int argc, char **argv) {
  int reps = argc > 1 ? atoi(argv[1]) : 21;
  if (reps < 1) reps = 21;
  std::string src = bench_dir() + "/lex.hpf";
  bench_generate_program(src, 250, 400);
  struct stat st;
  if (stat(src.c_str(), &st) != 0) return 1;
  printf("source: %s, %lld bytes\n", src.c_str(), (long long)st.st_size);
  std::vector<double> lwall, lcpu, wwall, wcpu;
  for (int i = 0; i < reps; i++)
    for (int side = 0; side < 2; side++) {
      bool lexer = (side == 0) == (i % 2 == 0);
      double w = 0, c = 0;
      std::vector<std::string> argv1 = {lexer ? LEX_ONCE_PATH : "wc", src};
      if (!bench_process(argv1, w, c)) {
        fprintf(stderr, "lexer_bench: %s failed\n", argv1[0].c_str());
        return 1;
      }
      (lexer ? lwall : wwall).push_back(w);
      (lexer ? lcpu : wcpu).push_back(c);
    }
  bench_pair_header();
  bench_pair_report("lexer / wc, fresh processes (wall)", lwall, wwall, 5);
  bench_pair_report("lexer / wc, fresh processes (processor)", lcpu, wcpu, 5);
  return 0;
}
