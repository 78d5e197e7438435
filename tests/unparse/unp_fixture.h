// Test helpers: a one-file project in a chosen language, nodes made in it,
// templates run on them, and programs run without a shell.
#ifndef HPF_TESTS_UNP_FIXTURE_H
#define HPF_TESTS_UNP_FIXTURE_H

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "mem_project.h"
#include "toolbox.h"
#include "unparse.h"

class UnpTest : public ::testing::Test {
 protected:
  file_obj *F = nullptr;

  // Opens a new project of one file of language lang and loads its set.
  void use(int lang) {
    InitNodeCodeTable();
    F = static_cast<file_obj *>(calloc(1, sizeof(file_obj)));
    F->lang = lang;
    F->filename = copys("t.f");
    memProject(nullptr, F);
    cur_file = pointer_on_file_proj = F;
    Init_Unparser();
  }

  bfnd *stmt(int code, symb *s = nullptr, llnd *l1 = nullptr, llnd *l2 = nullptr, llnd *l3 = nullptr) {
    return make_bfnd(F, code, s, l1, l2, l3);
  }
  llnd *expr(int code, llnd *l1 = nullptr, llnd *l2 = nullptr, symb *s = nullptr) {
    return make_llnd(F, code, l1, l2, s);
  }
  symb *sym(const char *name, data_type *t = nullptr) {
    symb *s = make_symb(F, VARIABLE_SYMB, name);
    s->type = t;
    return s;
  }
  llnd *var(const char *name) { return expr(VAR_REF_EXPR, nullptr, nullptr, sym(name)); }
  llnd *num(int v) {
    llnd *e = expr(INT_VAL_EXPR);
    e->entry.ival = v;
    return e;
  }
  llnd *str(int code, const char *t) {
    llnd *e = expr(code);
    e->entry.string_val = copys(t);
    return e;
  }
  // Appends s to the first child list of parent.
  void child(bfnd *parent, bfnd *s) {
    blob *cell = make_blob(F, s, nullptr);
    blob *b = parent->entry.Template.bl_ptr1;
    if (!b) {
      parent->entry.Template.bl_ptr1 = cell;
    } else {
      while (b->next) b = b->next;
      b->next = cell;
    }
    s->control_parent = parent;
  }

  // The text of a node printed with template t in place of its code's own.
  template <class Node> std::string with_template(const char *t, Node *n) {
    int code = n->variant;
    char *saved = Unparse_Def[code].str;
    Unparse_Def[code].str = const_cast<char *>(t);
    Reset_Unparser();
    print(n);
    Unparse_Def[code].str = saved;
    return Buf_address;
  }
  static void print(bfnd *b) { Tool_Unparse_Bif(b); }
  static void print(llnd *e) { Tool_Unparse2_LLnode(e); }
  static void print(data_type *t) { Tool_Unparse_Type(t); }

  // The text of a node printed with its code's template.
  template <class Node> std::string text(Node *n) {
    Reset_Unparser();
    print(n);
    return Buf_address;
  }
};

// Runs argv without a shell, its standard output into out_path when given.
// The exit status, or -1 when it could not run.
inline int run_program(const std::vector<std::string> &argv, const std::string &out_path = "") {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (!out_path.empty() && !freopen(out_path.c_str(), "w", stdout)) _exit(126);
    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string read_file(const std::string &path) {
  std::string s;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return s;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  fclose(f);
  return s;
}

inline std::string temp_dir() {
  char tmpl[] = "/tmp/unparse_test_XXXXXX";
  const char *d = mkdtemp(tmpl);
  return d ? d : "";
}

#endif
