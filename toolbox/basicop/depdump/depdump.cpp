// depdump FILE.dep: prints a parse-tree file as text.
// depdump --rewrite IN.dep OUT.dep: reads a file and writes it back.
#include <cstdio>
#include <cstring>

#include "tb_depfile.h"
#include "tool_usage.h"

// Reads a parse-tree file into a file object on the stack, then prints it as text or writes it out
// again. The records are released on both the failing and the normal path. The exit status is 0
// for success, 1 for a failed read or write and 2 for wrong usage.
static const char kHelp[] =
    "usage: depdump FILE.dep\n"
    "       depdump --rewrite IN.dep OUT.dep\n"
    "Prints a parse-tree file's records as text, or reads one and writes it\n"
    "back (--rewrite).\n"
    "\n"
    "options:\n"
    "  --rewrite   read IN.dep and write it as OUT.dep\n";
static const char kExample[] =
    "  depdump heat.dep | less\n";

static int usage() {
  fprintf(stderr, "usage: depdump FILE.dep\n       depdump --rewrite IN.dep OUT.dep\n");
  return 2;
}

int main(int argc, char **argv) {
  if (tool_info(argc, argv, "depdump", kHelp, kExample)) return 0;
  bool rewrite = argc == 4 && strcmp(argv[1], "--rewrite") == 0;
  if (!rewrite && argc != 2) return usage();
  const char *in = rewrite ? argv[2] : argv[1];
  if (!tool_input_ok("depdump", in, "a parse-tree file (.dep)", 0)) return 1;
  FILE *fp = fopen(in, "rb");
  if (!fp) {
    perror(in);
    return 1;
  }
  file_obj fi{};
  fi.fid = fp;
  int r = readNodes(&fi);
  // Reading is finished here, so the input is closed before the rewrite starts.
  fclose(fp);
  if (r < 0) {
    fprintf(stderr, "%s: %s\n", in, readNodesReason());
    releaseReadNodes(&fi);
    return 1;
  }
  if (rewrite)
    r = rewrite_depfile(&fi, argv[3]);
  else
    dumpDepFile(&fi, stdout);
  releaseReadNodes(&fi);
  // After a dump r still holds readNodes' result, which is not negative here, so only a failed
  // rewrite gives 1.
  return r < 0 ? 1 : 0;
}
