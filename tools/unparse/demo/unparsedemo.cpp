// unparsedemo FILE.dep: builds the sample unit in memory and saves it as a
// parse-tree file, for "unparse FILE.dep" to print back.
#include <cstdio>

#include "sample_unit.h"
#include "tb_depfile.h"

// Records live until the program ends by design.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: unparsedemo FILE.dep\n");
    return 2;
  }
  file_obj *fi = build_sample_unit("solve.f");
  if (writeNodes(fi, argv[1]) != 0) {
    fprintf(stderr, "unparsedemo: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
