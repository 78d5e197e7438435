// A current Fortran file with a hand-built statement tree, for the query tests.
#ifndef QUERIES_TEST_FIXTURE_H
#define QUERIES_TEST_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mem_project.h"
#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_curfile.h"
#include "tb_records.h"
#include "tb_tree.h"

// Each test starts with a new file fi, a project holding it and an integer type tint.
class QueryFile : public ::testing::Test {
 protected:
  // The code table is set up before the first node is made, and newFile makes fi current before
  // tint is added to it.
  void SetUp() override {
    InitNodeCodeTable();
    fi = newFile("a.dep");
    proj = memProject("test.prj", fi);
    use(fi);
    global = fi->head_bfnd;
    tint = make_type(fi, TYPE_INT);
  }
  // These globals outlive the fixture object; cleared, they cannot carry one test's file into the
  // next.
  void TearDown() override {
    cur_proj = nullptr;
    cur_file = pointer_on_file_proj = nullptr;
  }

  // Leaves the new file current, so a test that wants the earlier one back has to call use. calloc
  // zeroes the fields not set here, and both name fields share one string.
  static file_obj *newFile(const char *name) {
    file_obj *f = static_cast<file_obj *>(calloc(1, sizeof(file_obj)));
    f->filename = copys(name);
    f->lang = LANG_FORTRAN;
    f->head_file = static_cast<file_name *>(calloc(1, sizeof(file_name)));
    f->head_file->id = 1;
    f->head_file->name = f->filename;
    f->num_files = 1;
    cur_file = pointer_on_file_proj = f;
    bfnd *g = newNode(GLOBAL_STMT);
    f->head_bfnd = f->global_bfnd = g;
    return f;
  }
  void addToProject(file_obj *f) { chainFile(proj, f); }
  static void use(file_obj *f) { cur_file = pointer_on_file_proj = f; }

  // A statement appended to parent's first list (second when list2).
  bfnd *stmt(int code, bfnd *parent, bool list2 = false) {
    bfnd *b = newNode(code);
    if (list2)
      appendBfndToList2(b, parent);
    else
      appendBfndToList1(b, parent);
    return b;
  }
  // statbody is left for the caller to set once the labelled statement exists.
  static Label *label(int n) {
    Label *l = newNode(LABEL_PSEUDO_CODE);
    l->stateno = n;
    return l;
  }
  static llnd *labref(Label *l) {
    llnd *e = newNode(LABEL_REF_EXPR);
    e->entry.label_ref.lab_ptr = l;
    return e;
  }
  symb *var(const char *name, bfnd *scope = nullptr) {
    symb *s = newSymbol(VARIABLE_SYMB, name, tint);
    if (scope) s->scope = scope;
    return s;
  }
  llnd *ref(symb *s) { return newExpr(VAR_REF_EXPR, s->type, s); }
  // Rebuilds the thread of the current file from its lists.
  static void rethread() {
    idfirst = 1;
    // The call returns the last statement of the chain; cutting its thread makes later walks end
    // at null.
    Redo_Bif_Next_Chain_Internal(pointer_on_file_proj->head_bfnd)->thread = nullptr;
  }
  // The range includes to; with a null to it runs to the end of the thread.
  static std::string threadCodes(bfnd *from, bfnd *to = nullptr) {
    std::string s;
    for (bfnd *b = from; b; b = b->thread) {
      s += std::to_string(b->variant) + " ";
      if (b == to) break;
    }
    return s;
  }

  file_obj *fi = nullptr;
  proj_obj *proj = nullptr;
  bfnd *global = nullptr;
  data_type *tint = nullptr;
};

// Google Test allows one stderr capture at a time, so f must not call stderr_of itself.
template <class F> std::string stderr_of(F f) {
  ::testing::internal::CaptureStderr();
  f();
  return ::testing::internal::GetCapturedStderr();
}

#endif
