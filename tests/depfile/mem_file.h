// In-memory file objects for the tests, built record by record, and helpers
// to write and read them.
#ifndef TESTS_MEM_FILE_H
#define TESTS_MEM_FILE_H

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "nodecodes.h"
#include "nodes.h"
#include "tb_depfile.h"

// Owns the records it makes; ids run 1..n in making order.
struct MemFile {
  file_obj fi{};
  std::vector<void *> blocks;
  bfnd *last_bfnd = nullptr;
  llnd *last_llnd = nullptr;
  symb *last_symb = nullptr;
  data_type *last_type = nullptr;
  Label *last_lab = nullptr;
  cmnt *last_cmnt = nullptr;
  file_name *last_file = nullptr;
  dep *last_dep = nullptr;

  MemFile() = default;
  MemFile(const MemFile &) = delete;
  MemFile &operator=(const MemFile &) = delete;
  ~MemFile() {
    for (void *p : blocks) free(p);
  }

  template <class T> T *make() {
    T *p = static_cast<T *>(calloc(1, sizeof(T)));
    blocks.push_back(p);
    return p;
  }
  template <class T> static void append(T *&head, T *&last, T *p, T *T::*link) {
    if (last)
      last->*link = p;
    else
      head = p;
    last = p;
  }

  bfnd *stmt(int variant) {
    bfnd *b = make<bfnd>();
    b->variant = variant;
    b->id = ++fi.num_bfnds;
    append(fi.head_bfnd, last_bfnd, b, &bfnd::thread);
    return b;
  }
  llnd *expr(int variant) {
    llnd *e = make<llnd>();
    e->variant = variant;
    e->id = ++fi.num_llnds;
    append(fi.head_llnd, last_llnd, e, &llnd::thread);
    return e;
  }
  symb *sym(int variant, const char *name) {
    symb *s = make<symb>();
    s->variant = variant;
    s->ident = const_cast<char *>(name);
    s->id = ++fi.num_symbs;
    append(fi.head_symb, last_symb, s, &symb::thread);
    return s;
  }
  data_type *type(int variant) {
    data_type *t = make<data_type>();
    t->variant = variant;
    t->id = ++fi.num_types;
    append(fi.head_type, last_type, t, &data_type::thread);
    return t;
  }
  Label *label(int number) {
    Label *l = make<Label>();
    l->stateno = number;
    l->id = ++fi.num_label;
    append(fi.head_lab, last_lab, l, &Label::next);
    return l;
  }
  cmnt *comment(const char *text) {
    cmnt *c = make<cmnt>();
    c->string = const_cast<char *>(text);
    c->id = ++fi.num_cmnt;
    append(fi.head_cmnt, last_cmnt, c, &cmnt::thread);
    return c;
  }
  file_name *fname(const char *name) {
    file_name *f = make<file_name>();
    f->name = const_cast<char *>(name);
    f->id = ++fi.num_files;
    append(fi.head_file, last_file, f, &file_name::next);
    return f;
  }
  // Dependences carry the id given, so that the chain may run out of id order.
  dep *dependence(int id) {
    dep *d = make<dep>();
    d->id = id;
    fi.num_dep++;
    append(fi.head_dep, last_dep, d, &dep::thread);
    return d;
  }
  // Appends child c to list 1 or 2 of parent.
  void child(bfnd *parent, int list, bfnd *c) {
    blob *cell = make<blob>();
    cell->ref = c;
    auto &head = list == 1 ? parent->entry.Template.bl_ptr1 : parent->entry.Template.bl_ptr2;
    if (!head.get()) {
      head = cell;
    } else {
      blob *p = head.get();
      while (p->next) p = p->next;
      p->next = cell;
    }
    fi.num_blobs++;
  }
};

// A file object read from bytes; released at the end of its scope.
struct ReadFile {
  file_obj fi{};
  int rc;
  explicit ReadFile(const std::vector<uint8_t> &bytes) {
    FILE *fp = fmemopen(const_cast<uint8_t *>(bytes.data()), bytes.size(), "rb");
    fi.fid = fp;
    rc = readNodes(&fi);
    fclose(fp);
    fi.fid = nullptr;
  }
  ReadFile(const ReadFile &) = delete;
  ReadFile &operator=(const ReadFile &) = delete;
  ~ReadFile() { releaseReadNodes(&fi); }
};

// A private directory for written files, removed at the end.
struct TempDir {
  std::string path;
  TempDir() {
    char tmpl[] = "/tmp/depfile_test.XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::string p = path;
    // Remove whatever the test left (files only).
    std::vector<std::string> names = list();
    for (const std::string &n : names) unlink((p + "/" + n).c_str());
    rmdir(p.c_str());
  }
  std::string file(const std::string &name) const { return path + "/" + name; }
  std::vector<std::string> list() const;
};

std::vector<uint8_t> slurp(const std::string &path);
// Writes fi through writeNodes and returns the bytes ("" result on failure).
std::vector<uint8_t> written(file_obj *fi, const TempDir &dir, int *rc = nullptr);
std::string dump(file_obj *fi);

#endif
