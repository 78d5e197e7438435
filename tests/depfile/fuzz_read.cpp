// Fuzz target: any bytes opened as a parse-tree file the way the tools open
// one (reader, symbol table, use chains), then walked, printed through the
// unparser, instrumented by indent's passes (shadows, registration and
// hooks, filter twins, FORALL), printed again and written back. What the
// writer accepts must read back.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "instrument.h"
#include "nodecodes.h"
#include "nodes.h"
#include "tb_curfile.h"
#include "tb_depfile.h"
#include "tb_project.h"
#include "tb_records.h"
#include "tb_tree.h"
#include "unparse.h"

// Records and texts live until the process ends, as in the tools.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

namespace {

std::string workDir() {
  static std::string dir = [] {
    const char *tmp = getenv("TMPDIR");
    std::string t = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_read.XXXXXX";
    if (!mkdtemp(&t[0])) abort();
    return t;
  }();
  return dir;
}

// Walks statements and their expressions the way the tree tools do, by
// recursion; returns the number of nodes seen.
long walkExpr(llnd *e) {
  if (!e) return 0;
  long n = 1;
  if (e->type) n++;
  switch (e->variant) {
    case INT_VAL_EXPR: case FLOAT_VAL_EXPR: case DOUBLE_VAL_EXPR: case STRING_VAL_EXPR: case BOOL_VAL_EXPR:
    case CHAR_VAL_EXPR: case KEYWORD_VAL_EXPR: case LABEL_REF_EXPR: case ARRAY_OP_326_EXPR:
    case ARRAY_OP_327_EXPR:
      return n;
    default:
      return n + walkExpr(e->entry.Template.ll_ptr1) + walkExpr(e->entry.Template.ll_ptr2);
  }
}

long walkStmt(bfnd *b) {
  long n = 1 + walkExpr(b->entry.Template.ll_ptr1) + walkExpr(b->entry.Template.ll_ptr2) +
           walkExpr(b->entry.Template.ll_ptr3);
  for (blob *l : {b->entry.Template.bl_ptr1.get(), b->entry.Template.bl_ptr2.get()})
    for (; l; l = l->next) n += walkStmt(l->ref);
  return n;
}

proj_obj *project() {
  static proj_obj *p = [] {
    proj_obj *q = OpenProj("fuzz", 0, nullptr);
    if (!q) abort();
    q->file_chain = alloc_blob();
    return q;
  }();
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  std::string in = workDir() + "/in.dep", out = workDir() + "/out.dep";
  FILE *fp = fopen(in.c_str(), "wb");
  if (!fp) abort();
  fwrite(data, 1, size, fp);
  fclose(fp);

  proj_obj *proj = project();
  file_obj *fi = open_file(in.c_str());
  if (!fi) return 0;
  proj->file_chain->ref = reinterpret_cast<bfnd *>(fi);
  cur_proj = proj;
  cur_file = pointer_on_file_proj = fi;
  Init_Tool_Box();

  if (fi->global_bfnd) walkStmt(fi->global_bfnd);
  static FILE *devnull = fopen("/dev/null", "w");
  UnparseProgram(devnull);

  // indent's passes, in its order.
  SelectFile(fi);
  reset_tables();
  SgStatement *first = BfndMapping(fi->global_bfnd);
  insert_decls(first);
  transform_registration(first);
  build_filter_subroutines(first);
  transform_independent_forall(first);
  use_call_set(first);
  renumberStatements(fi);
  UnparseProgram(devnull);

  unlink(out.c_str());
  if (writeNodes(fi, out.c_str()) == 0) {
    file_obj *back = open_file(out.c_str());
    if (!back) {
      fprintf(stderr, "a written file does not read back\n");
      abort();
    }
    dealloc(back);
  }

  ClearTablesOfFile(CurrentFileNumber);
  proj->file_chain->ref = nullptr;
  cur_file = pointer_on_file_proj = nullptr;
  dealloc(fi);
  return 0;
}
