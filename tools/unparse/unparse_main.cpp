// unparse FILE.dep: prints the source text of a parse-tree file on the
// standard output.
#include <cstdio>

#include "tb_curfile.h"
#include "tb_project.h"
#include "tb_records.h"
#include "unparse.h"

// Records live until the program ends by design.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: unparse FILE.dep\n");
    return 2;
  }
  char *names[] = {argv[0], argv[1]};
  if (open_proj_toolbox("unparse", 2, names) != 0 || !cur_file) {
    if (*unreadableFile())
      fprintf(stderr, "%s\n", unreadableFile());
    else
      fprintf(stderr, "unparse: cannot read %s\n", argv[1]);
    return 1;
  }
  Init_Tool_Box();
  if (UnparseProgram(stdout) != 0) {
    if (*UnparseErrorReason())
      fprintf(stderr, "%s: %s\n", argv[1], UnparseErrorReason());
    else
      fprintf(stderr, "unparse: the text of %s is incomplete\n", argv[1]);
    return 1;
  }
  return 0;
}
