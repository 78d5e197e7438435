// The .dep reader and writer against fread and fwrite of the same bytes, the
// files being the translator's parse trees of generated programs. Each
// figure pairs a run with its baseline in one loop, alternating:
//  - cold: a fresh process that reads the file (dep_read_once) against a
//    fresh process that freads it (fread_once), wall and processor time;
//  - warm: readNodes against fread in this process (processor time);
//  - the writer against fwrite in this process, each starting with the
//    disk's pending writes done;
//  - linearity: the same over a file a quarter the size (the format's
//    16-bit counts leave no room for one 4 times larger).
// Usage: depfile_bench [REPS]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_util.h"
#include "nodes.h"
#include "tb_depfile.h"

namespace {

// The .dep file of a generated program of units subroutines.
std::string make_dep(const std::string &name, int units) {
  std::string dir = bench_dir();
  std::string src = dir + "/" + name + ".hpf";
  bench_generate_program(src, units, 150);
  if (bench_run({GLENPAR_PATH, src}, dir) != 0) {
    fprintf(stderr, "depfile_bench: glenpar failed on %s\n", src.c_str());
    exit(1);
  }
  return dir + "/" + name + ".dep";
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

// The writer prints a line per file: stdout goes to /dev/null meanwhile.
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

void fail(const char *what) {
  fprintf(stderr, "depfile_bench: %s\n", what);
  exit(1);
}

double time_read(const std::string &path) {
  file_obj fi{};
  double t0 = bench_cpu_now();
  fi.fid = fopen(path.c_str(), "rb");
  int r = readNodes(&fi);
  fclose(fi.fid);
  double t = bench_cpu_now() - t0;
  if (r != 0) fail("readNodes failed");
  releaseReadNodes(&fi);
  return t;
}

double time_fread(const std::string &path, std::vector<char> &buf) {
  double t0 = bench_cpu_now();
  FILE *f = fopen(path.c_str(), "rb");
  size_t n = fread(buf.data(), 1, buf.size(), f);
  fclose(f);
  double t = bench_cpu_now() - t0;
  if (n != buf.size()) fail("short read");
  return t;
}

// Writes back what the last writes left dirty on the bench folder's file
// system, untimed: so neither side of a pair is timed while the other's
// data goes to the disk.
void settle_disk() {
  int fd = open(bench_dir().c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    syncfs(fd);
    close(fd);
  }
}

double time_write(file_obj &fi, const std::string &out) {
  settle_disk();
  double t0 = bench_cpu_now();
  int r;
  {
    QuietStdout q;
    r = writeNodes(&fi, out.c_str());
  }
  double t = bench_cpu_now() - t0;
  if (r != 0) fail("writeNodes failed");
  return t;
}

double time_fwrite(const std::vector<char> &bytes, const std::string &out) {
  settle_disk();
  double t0 = bench_cpu_now();
  FILE *f = fopen(out.c_str(), "wb");
  size_t n = fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
  double t = bench_cpu_now() - t0;
  if (n != bytes.size()) fail("short write");
  return t;
}

struct Measured {
  double read_med, write_med;
};

Measured measure(const std::string &label, const std::string &path, int reps) {
  std::vector<char> bytes = file_bytes(path);
  std::vector<char> buf(bytes.size());
  printf("%s: %s, %zu bytes\n", label.c_str(), path.c_str(), bytes.size());
  bench_pair_header();
  Measured m{};
  std::vector<double> times;

  double w = 0, c = 0;
  std::vector<double> rwall, rcpu, fwall, fcpu;
  for (int i = 0; i < reps; i++) {
    for (int side = 0; side < 2; side++) {
      bool reader = (side == 0) == (i % 2 == 0);
      std::vector<std::string> argv = {reader ? DEP_READ_ONCE_PATH : FREAD_ONCE_PATH, path};
      if (!bench_process(argv, w, c)) fail("a fresh process failed");
      (reader ? rwall : fwall).push_back(w);
      (reader ? rcpu : fcpu).push_back(c);
    }
  }
  bench_pair_report(".dep read, fresh process (wall)", rwall, fwall, 15);
  bench_pair_report(".dep read, fresh process (processor)", rcpu, fcpu, 15);

  bench_pair(".dep read, in process (processor)", reps, [&] { return time_read(path); },
             [&] { return time_fread(path, buf); }, 15, &times);
  m.read_med = bench_spread(times).med;

  file_obj fi{};
  fi.fid = fopen(path.c_str(), "rb");
  if (readNodes(&fi) != 0) fail("readNodes failed");
  fclose(fi.fid);
  std::string out = bench_dir() + "/out.dep", raw = bench_dir() + "/out.bin";
  bench_pair(".dep write, in process (processor)", reps, [&] { return time_write(fi, out); },
             [&] { return time_fwrite(bytes, raw); }, 3, &times);
  m.write_med = bench_spread(times).med;
  releaseReadNodes(&fi);
  printf("\n");
  return m;
}

// The machine's load averages, as /proc/loadavg gives them.
std::string load_average() {
  char b[128] = "";
  FILE *f = fopen("/proc/loadavg", "r");
  if (f && fgets(b, sizeof b, f)) {
    std::string s(b);
    size_t k = 0;
    for (int fields = 0; fields < 3 && k != std::string::npos; fields++) k = s.find(' ', k + 1);
    s = s.substr(0, k);
    fclose(f);
    return s;
  }
  if (f) fclose(f);
  return "unknown";
}

}  // namespace

int main(int argc, char **argv) {
  int reps = argc > 1 ? atoi(argv[1]) : 21;
  if (reps < 1) reps = 21;
  std::string large = make_dep("big", 60), small = make_dep("quarter", 15);
  printf("load average at the start: %s\n", load_average().c_str());
  Measured b = measure("file", large, reps);
  Measured a = measure("file / 4", small, reps);
  double size_ratio = double(file_bytes(large).size()) / double(file_bytes(small).size());
  printf("%-40s %10s %10s %6s\n", "figure", "size x", "time x", "goal");
  printf("%-40s %10.2f %10.2f %6.1f %s\n", ".dep read, file / quarter file", size_ratio, b.read_med / a.read_med,
         4.4, b.read_med / a.read_med <= 1.1 * size_ratio ? "met" : "NOT MET");
  printf("%-40s %10.2f %10.2f %6.1f %s\n", ".dep write, file / quarter file", size_ratio,
         b.write_med / a.write_med, 4.4, b.write_med / a.write_med <= 1.1 * size_ratio ? "met" : "NOT MET");
  printf("load average at the end: %s\n", load_average().c_str());
  return 0;
}
