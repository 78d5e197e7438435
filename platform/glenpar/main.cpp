// glenpar FILE: translates a Fortran 90/95 / HPF source (free or fixed form) into its
// parse-tree file, named by the source up to its first "." followed by
// ".dep", beside the source.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "build.h"
#include "scan.h"
#include "sg.h"
#include "tb_codes.h"
#include "tb_curfile.h"
#include "tb_depfile.h"
#include "tb_project.h"
#include "tb_records.h"

extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

namespace {

// The parse-tree name of a source path: its last component cut at the first
// ".", then ".dep", in the same directory.
std::string depName(const std::string &src) {
  size_t slash = src.rfind('/');
  size_t base = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = src.find('.', base);
  return (dot == std::string::npos ? src : src.substr(0, dot)) + ".dep";
}

// A project with one new empty Fortran file, current.
bool newFile(const char *name) {
  InitNodeCodeTable();
  static file_obj seed;
  proj_obj *p = static_cast<proj_obj *>(std::calloc(1, sizeof(proj_obj)));
  p->hash_tbl = static_cast<blob **>(std::calloc(HASH_TABLE_SIZE, sizeof(blob *)));
  blob *c = alloc_blob();
  c->ref = reinterpret_cast<bfnd *>(&seed);
  p->file_chain = c;
  cur_proj = p;
  if (new_empty_file(LANG_FORTRAN, name) != 1) return false;
  p->file_chain = p->file_chain->next;  // drop the seed
  cur_file = pointer_on_file_proj = blob_file(p->file_chain);
  return cur_file != nullptr;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: glenpar SOURCE\n");
    return 2;
  }
  const char *src = argv[1];
  std::ifstream in(src, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "glenpar: cannot open %s\n", src);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!newFile(src)) {
    std::fprintf(stderr, "glenpar: cannot make a parse tree for %s\n", src);
    return 1;
  }
  std::string why;
  if (!glenpar::buildTree(glenpar::splitSource(text.str()), why)) {
    std::fprintf(stderr, "glenpar: %s: %s\n", src, why.c_str());
    return 1;
  }
  std::string out = depName(src);
  if (writeNodes(cur_file, out.c_str()) != 0) {
    std::fprintf(stderr, "glenpar: %s: cannot write %s%s%s\n", src, out.c_str(), *writeNodesLimit() ? ": " : "", writeNodesLimit());
    return 1;
  }
  return 0;
}
