// Stand-ins for the visualisation routines. Each call is recorded, appended
// to "vis_calls.log" and every array it receives is written to a text file
// that gnuplot reads ("# ..." header, one element per line with its
// subscripts, a blank line between columns of a 2-D or 3-D array). Files go
// to $HPF_VIS_DIR, or the working directory.
#include "vis_record.h"

#include <cctype>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nodecodes.h"
#include "server_vars.h"
#include "server_visual.h"
#include "vis_routines.h"

namespace {

std::vector<vis_call> g_calls;
int g_seq;

std::string vis_dir() {
  const char *d = getenv("HPF_VIS_DIR");
  return d && *d ? d : ".";
}

// Names reach file names only as letters, digits and underscores.
std::string file_safe(const char *s) {
  std::string r;
  for (; *s; s++) r += isalnum((unsigned char)*s) || *s == '_' ? *s : '_';
  return r;
}

std::string printable(const char *s) {
  std::string r;
  for (; *s; s++) r += isprint((unsigned char)*s) ? *s : '?';
  return r;
}

// The entry of data argument k at addr: the one the call text named, else
// the newest at that address.
int entry_at(int k, const void *addr) {
  int named = vis_call_entry(k);
  if (var_index_ok(named) && stack[named].buf == addr) return named;
  for (int i = max_push_id - 1; i >= 0; i--)
    if (stack[i].buf == addr) return i;
  return -1;
}

void write_value(FILE *f, const push_data &e, long k) {
  const char *p = static_cast<const char *>(e.buf) + k * e.elsize;
  switch (e.type) {
  case TYPE_INT: case TYPE_BOOL: { int32_t v; memcpy(&v, p, 4); fprintf(f, "%" PRId32, v); break; }
  case TYPE_LONG: { int64_t v; memcpy(&v, p, 8); fprintf(f, "%" PRId64, v); break; }
  case TYPE_SHORT: { int16_t v; memcpy(&v, p, 2); fprintf(f, "%d", v); break; }
  case TYPE_CHAR: fprintf(f, "'%s'", printable(std::string(p, (size_t)e.elsize).c_str()).c_str()); break;
  case TYPE_BYTE: fprintf(f, "%d", (signed char)*p); break;
  case TYPE_FLOAT: { float v; memcpy(&v, p, 4); fprintf(f, "%.9g", v); break; }
  case TYPE_DOUBLE: { double v; memcpy(&v, p, 8); fprintf(f, "%.17g", v); break; }
  default: fputs("?", f);
  }
}

void write_array(int seq, int k, const char *routine, const std::string &window, int i) {
  const push_data &e = stack[i];
  std::string path = vis_dir() + "/vis_" + std::to_string(seq) + "_" + std::to_string(k) + "_" +
                     file_safe(e.name) + ".dat";
  FILE *f = fopen(path.c_str(), "w");
  if (!f) {
    perror(path.c_str());
    return;
  }
  fprintf(f, "# %s window %s array %s type %d shape", routine, window.c_str(), e.name, e.type);
  for (int d = 0; d < e.ndims; d++) fprintf(f, " %d:%d", e.lbounds[d], e.ubounds[d]);
  fputc('\n', f);
  if (var_elsize(e.type) > 0) {
    long n = e.ndims > 0 ? e.nelems : 1;
    for (long m = 0; m < n; m++) {
      long rest = m;
      for (int d = 0; d < e.ndims; d++) {
        fprintf(f, "%ld ", e.lbounds[d] + rest % e.dim_info[d]);
        rest /= e.dim_info[d];
      }
      write_value(f, e, m);
      fputc('\n', f);
      if (e.ndims > 1 && (m + 1) % e.dim_info[0] == 0) fputc('\n', f);
    }
  }
  fclose(f);
}

void record(const char *routine, const char *window, void *const *d, int n) {
  vis_call c{routine, printable(window), {}};
  int seq = ++g_seq;
  for (int k = 0; k < n; k++) {
    int i = entry_at(k, d[k]);
    c.arrays.push_back(i >= 0 ? stack[i].name : "?");
    if (i >= 0) write_array(seq, k + 1, routine, c.window, i);
  }
  std::string log = vis_dir() + "/vis_calls.log";
  if (FILE *f = fopen(log.c_str(), "a")) {
    fprintf(f, "%d %s window=%s arrays=", seq, routine, c.window.c_str());
    for (size_t k = 0; k < c.arrays.size(); k++)
      fprintf(f, "%s%s", k ? "," : "", c.arrays[k].c_str());
    fputc('\n', f);
    fclose(f);
  }
  g_calls.push_back(std::move(c));
}

} // namespace

const std::vector<vis_call> &vis_calls() { return g_calls; }
void vis_clear_calls() { g_calls.clear(); }

// Each routine is hpf_NAME, which the run time's visualisation calls reach,
// and NAME for programs: a program's own routine NAME takes only its calls.
#define VIS_DEFINE(fn, n)                                                                   \
  void hpf_##fn(const char *window, VIS_NAMED_##n) {                                        \
    void *d[] = {VIS_NAMES_##n};                                                            \
    record(#fn, window, d, n);                                                              \
  }                                                                                         \
  void fn(const char *window, VIS_NAMED_##n) __attribute__((alias("hpf_" #fn)));
extern "C" {
VIS_ROUTINES(VIS_DEFINE)
}
