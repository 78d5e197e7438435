// Files and projects built through the handle classes for their tests.
#ifndef SG_TEST_FIXTURE_H
#define SG_TEST_FIXTURE_H

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sg.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_curfile.h"
#include "tb_project.h"
#include "tb_records.h"
#include "tb_tree.h"
#include "temp_dir.h"
#include "tree_check.h"

// Forgets the open project and every handle table.
inline void forgetAll() {
  ToolBOX_INIT = 0;
  cur_proj = nullptr;
  cur_file = pointer_on_file_proj = nullptr;
  InitializeTable();
  CurrentFileNumber = 0;
  CurrentProject = nullptr;
}

// A new empty file, current, in a bare project made to hold it.
inline file_obj *memoryFile(const char *name, int lang = LANG_FORTRAN) {
  forgetAll();
  InitNodeCodeTable();
  static file_obj seed;
  proj_obj *p = static_cast<proj_obj *>(calloc(1, sizeof(proj_obj)));
  p->hash_tbl = static_cast<blob **>(calloc(HASH_TABLE_SIZE, sizeof(blob *)));
  blob *c = alloc_blob();
  c->ref = reinterpret_cast<bfnd *>(&seed);
  p->file_chain = c;
  cur_proj = p;
  EXPECT_EQ(new_empty_file(lang, name), 1);
  p->file_chain = p->file_chain->next;  // drop the seed
  cur_file = pointer_on_file_proj = blob_file(p->file_chain);
  return cur_file;
}

// A variable reference and an integer constant of the current file.
inline SgExpression *varRef(SgSymbol *s) { return new SgExpression(VAR_REF_EXPR, nullptr, nullptr, s); }
inline SgExpression *intConst(int v) { return LlndMapping(makeInt(v)); }

// "x = v" as a new detached statement.
inline SgStatement *assign(SgSymbol *x, int v) {
  return new SgStatement(ASSIGN_STMT, nullptr, nullptr, varRef(x), intConst(v), nullptr);
}

// Writes a parse-tree file with one unit (header code unit, symbol name) of
// n assignments "v = i" to path; the source file is named src.
inline void writeUnitFile(const std::string &path, const char *src, const char *name, int n,
                          int unit = PROG_HEDR_STMT) {
  file_obj *f = memoryFile(src);
  SgStatement *g = BfndMapping(f->global_bfnd);
  int code = unit == PROG_HEDR_STMT ? PROGRAM_SYMB : unit == FUNC_HEDR_STMT ? FUNCTION_SYMB : PROCEDURE_SYMB;
  SgSymbol *us = new SgSymbol(code, name, g);
  SgStatement *h = new SgStatement(unit, nullptr, us, nullptr, nullptr, nullptr);
  g->insertStmtAfter(*h);
  SgSymbol *v = new SgSymbol(VARIABLE_SYMB, "v", h);
  SgStatement *at = h;
  for (int i = 0; i < n; i++) {
    SgStatement *a = assign(v, i + 1);
    at->insertStmtAfter(*a, *h);
    at = a;
  }
  LibsaveDepFile(path.c_str());
}

// Opens a project of the given parse-tree files as a tool does.
inline SgProject *openProject(std::vector<std::string> files) {
  forgetAll();
  std::vector<char *> argv{const_cast<char *>("tool")};
  for (std::string &f : files) argv.push_back(const_cast<char *>(f.c_str()));
  return new SgProject("test.prj", static_cast<int>(argv.size()), argv.data());
}

template <class F> std::string stderrOf(F f) {
  ::testing::internal::CaptureStderr();
  f();
  return ::testing::internal::GetCapturedStderr();
}

template <class F> std::string stdoutOf(F f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

#endif
