// The .dep reader and writer against fread and fwrite of the same bytes.
// The file is the translator's parse tree of a generated program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_main.h"
#include "bench_util.h"
#include "nodes.h"
#include "tb_depfile.h"

namespace {

// The program's .dep file, made once.
const std::string &dep_path() {
  static std::string path = [] {
    std::string dir = bench_dir();
    std::string src = dir + "/big.hpf";
    bench_generate_program(src, 60, 150);
    if (bench_run({GLENPAR_PATH, src}, dir) != 0) {
      fprintf(stderr, "depfile_bench: glenpar failed on %s\n", src.c_str());
      exit(1);
    }
    return dir + "/big.dep";
  }();
  return path;
}

std::vector<char> file_bytes(const std::string &path) {
  std::vector<char> b;
  FILE *f = fopen(path.c_str(), "rb");
  char chunk[65536];
  size_t n;
  while (f && (n = fread(chunk, 1, sizeof chunk, f)) > 0) b.insert(b.end(), chunk, chunk + n);
  if (f) fclose(f);
  return b;
}

void BM_DepRead(benchmark::State &state) {
  const std::string &path = dep_path();
  for (auto _ : state) {
    file_obj fi{};
    fi.fid = fopen(path.c_str(), "rb");
    int r = readNodes(&fi);
    fclose(fi.fid);
    if (r != 0) state.SkipWithError("readNodes failed");
    state.PauseTiming();
    releaseReadNodes(&fi);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file_bytes(path).size()));
}
BENCHMARK(BM_DepRead)->Unit(benchmark::kMicrosecond);

void BM_Fread(benchmark::State &state) {
  const std::string &path = dep_path();
  size_t size = file_bytes(path).size();
  std::vector<char> buf(size);
  for (auto _ : state) {
    FILE *f = fopen(path.c_str(), "rb");
    size_t n = fread(buf.data(), 1, size, f);
    fclose(f);
    if (n != size) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buf.data());
  }
}
BENCHMARK(BM_Fread)->Unit(benchmark::kMicrosecond);

// The writer prints a line per file: its output goes to /dev/null while timed.
struct QuietStdout {
  int saved;
  QuietStdout() {
    fflush(stdout);
    saved = dup(1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
  }
  ~QuietStdout() {
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
  }
};

void BM_DepWrite(benchmark::State &state) {
  file_obj fi{};
  fi.fid = fopen(dep_path().c_str(), "rb");
  if (readNodes(&fi) != 0) state.SkipWithError("readNodes failed");
  fclose(fi.fid);
  std::string out = bench_dir() + "/out.dep";
  {
    QuietStdout q;
    for (auto _ : state)
      if (writeNodes(&fi, out.c_str()) != 0) state.SkipWithError("writeNodes failed");
  }
  releaseReadNodes(&fi);
}
BENCHMARK(BM_DepWrite)->Unit(benchmark::kMicrosecond);

void BM_Fwrite(benchmark::State &state) {
  std::vector<char> bytes = file_bytes(dep_path());
  std::string out = bench_dir() + "/out.bin";
  for (auto _ : state) {
    FILE *f = fopen(out.c_str(), "wb");
    size_t n = fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    if (n != bytes.size()) state.SkipWithError("short write");
  }
}
BENCHMARK(BM_Fwrite)->Unit(benchmark::kMicrosecond);

}  // namespace

static int figures = [] {
  bench_figure(".dep read / fread", "BM_DepRead", "BM_Fread", 15);
  bench_figure(".dep write / fwrite", "BM_DepWrite", "BM_Fwrite", 3);
  return 0;
}();
