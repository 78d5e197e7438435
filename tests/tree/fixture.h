// Trees built in memory and files on disk for the statement-tree and store tests.
#ifndef TREE_TEST_FIXTURE_H
#define TREE_TEST_FIXTURE_H

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_curfile.h"
#include "tb_depfile.h"
#include "tb_project.h"
#include "tb_records.h"
#include "tb_tree.h"
#include "mem_project.h"
#include "temp_dir.h"
#include "tree_check.h"

#define EXPECT_TREE_OK(fi) EXPECT_EQ(treeInvariantErrors(fi), "")

// Forgets the open project and current file, as a fresh process has them.
inline void forgetStore() {
  ToolBOX_INIT = 0;
  cur_proj = nullptr;
  cur_file = pointer_on_file_proj = nullptr;
}

// A new empty file of the store, made current. Without an open project a
// bare one is made to hold it.
inline file_obj *freshFile(const char *name, int lang = LANG_FORTRAN) {
  InitNodeCodeTable();
  static file_obj seed;
  if (!cur_proj) {
    memProject(nullptr, &seed);
  }
  EXPECT_EQ(new_empty_file(lang, name), 1);
  file_obj *made = nullptr;
  for (blob **l = &cur_proj->file_chain; *l;) {
    file_obj *f = blob_file(*l);
    if (f == &seed) {
      *l = (*l)->next;
      continue;
    }
    if (f->filename && std::string(f->filename) == name) made = f;
    l = &(*l)->next;
  }
  cur_file = pointer_on_file_proj = made;
  return made;
}

// An assignment gets its two sides, an IF its condition (constants), as
// every one read from a file has them.
inline bfnd *withSides(bfnd *s) {
  if (!s) return s;
  if (s->variant == ASSIGN_STMT) {
    s->entry.Template.ll_ptr1 = make_llnd(cur_file, INT_VAL_EXPR, nullptr, nullptr, nullptr);
    s->entry.Template.ll_ptr2 = make_llnd(cur_file, INT_VAL_EXPR, nullptr, nullptr, nullptr);
  } else if (s->variant == IF_THEN_ELSE_STMT || s->variant == LOG_IF_STMT) {
    s->entry.Template.ll_ptr1 = make_llnd(cur_file, BOOL_VAL_EXPR, nullptr, nullptr, nullptr);
  }
  return s;
}

inline bfnd *stmt(int code, bfnd *parent, int list = 1) {
  bfnd *s = withSides(newNode(code));
  if (parent) list == 2 ? appendBfndToList2(s, parent) : appendBfndToList1(s, parent);
  return s;
}

// A detached section of n assignments chained through the thread.
inline bfnd *section(int n) {
  bfnd *first = nullptr, *prev = nullptr;
  for (int i = 0; i < n; i++) {
    bfnd *s = withSides(newNode(ASSIGN_STMT));
    if (prev)
      prev->thread = s;
    else
      first = s;
    prev = s;
  }
  return first;
}

// program
//   a1
//   do1: b1, ce1            (DO with END DO)
//   do2: b2, cont           (DO ended by a labelled CONTINUE)
//   doe: cee                (empty DO)
//   iff: t1, cet | f1, cef  (IF-THEN-ELSE)
//   a2
//   cep
struct Prog {
  file_obj *fi;
  bfnd *g, *prog, *a1, *do1, *b1, *ce1, *do2, *b2, *cont, *doe, *cee, *iff, *t1, *cet, *f1, *cef, *a2, *cep;
};

inline Prog buildProg(const char *name = "prog.f") {
  Prog p{};
  forgetStore();
  p.fi = freshFile(name);
  p.g = p.fi->global_bfnd;
  p.prog = stmt(PROG_HEDR_STMT, p.g);
  p.a1 = stmt(ASSIGN_STMT, p.prog);
  p.do1 = stmt(FOR_STMT, p.prog);
  p.b1 = stmt(ASSIGN_STMT, p.do1);
  p.ce1 = stmt(CONTROL_END_STMT, p.do1);
  p.do2 = stmt(FOR_STMT, p.prog);
  p.b2 = stmt(ASSIGN_STMT, p.do2);
  p.cont = stmt(CONTINUE_STMT, p.do2);
  p.doe = stmt(FOR_STMT, p.prog);
  p.cee = stmt(CONTROL_END_STMT, p.doe);
  p.iff = stmt(IF_THEN_ELSE_STMT, p.prog);
  p.t1 = stmt(ASSIGN_STMT, p.iff);
  p.cet = stmt(CONTROL_END_STMT, p.iff);
  p.f1 = stmt(ASSIGN_STMT, p.iff, 2);
  p.cef = stmt(CONTROL_END_STMT, p.iff, 2);
  p.a2 = stmt(ASSIGN_STMT, p.prog);
  p.cep = stmt(CONTROL_END_STMT, p.prog);
  Redo_Bif_Next_Chain(p.g);
  int line = 0;
  for (bfnd *t = p.fi->head_bfnd; t; t = t->thread) t->g_line = line += 10;
  return p;
}

inline std::vector<bfnd *> children(bfnd *p, int list = 1) {
  std::vector<bfnd *> v;
  for (blob *b = list == 2 ? p->entry.Template.bl_ptr2 : p->entry.Template.bl_ptr1; b; b = b->next)
    v.push_back(b->ref);
  return v;
}

inline std::vector<int> threadCodes(file_obj *fi) {
  std::vector<int> v;
  for (bfnd *t = fi->head_bfnd; t; t = t->thread) v.push_back(t->variant);
  return v;
}

inline void writeText(const std::string &path, const std::string &text) {
  FILE *f = fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs(text.c_str(), f);
  fclose(f);
}

// Writes a parse-tree file holding one unit of the given code and name with n
// assignments, its source named src; the file has n + 3 statements.
inline void writeUnitFile(const std::string &path, const char *src, int n, int unit = PROG_HEDR_STMT,
                          const char *unitName = "main", int lang = LANG_FORTRAN) {
  forgetStore();
  file_obj *f = freshFile(src, lang);
  bfnd *u = stmt(unit, f->global_bfnd);
  u->entry.Template.symbol = newSymbol(unit == PROG_HEDR_STMT ? PROGRAM_SYMB : FUNCTION_SYMB, unitName, nullptr);
  for (int i = 0; i < n; i++) stmt(ASSIGN_STMT, u);
  stmt(CONTROL_END_STMT, u);
  Redo_Bif_Next_Chain(f->global_bfnd);
  int line = 0;
  for (bfnd *t = f->head_bfnd; t; t = t->thread) t->g_line = line += 10;
  LibsaveDepFile(path.c_str());
}

inline std::vector<std::string> chainNames(proj_obj *p) {
  std::vector<std::string> v;
  for (blob *b = p ? p->file_chain : nullptr; b; b = b->next)
    v.push_back(blob_file(b)->filename ? blob_file(b)->filename : "");
  return v;
}

// Runs f with stderr captured; returns what it printed.
template <class F> std::string stderr_of(F f) {
  ::testing::internal::CaptureStderr();
  f();
  return ::testing::internal::GetCapturedStderr();
}

#endif
