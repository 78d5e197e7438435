// The .dep writer: writes one file object as a parse-tree file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "basicop/depfile_format.h"
#include "nodecodes.h"
#include "tb_depfile.h"

using namespace depfmt;

namespace {

// Writer state, kept from one call to the next.
struct Writer {
  file_obj *fi = nullptr;
  FILE *fp = nullptr;
  bfnd *global = nullptr;
  int count[K_COUNT] = {};  // records written of each kind
  int nblobs = 0;           // child-list cells written
  int32_t locs[8] = {};     // section offsets of the last write
  std::vector<const char *> strs;
  std::string error;        // why a value does not fit the format
  std::vector<uint8_t> out; // bytes of the section being written
};

Writer W;

bool fail(const std::string &why) {
  if (W.error.empty()) W.error = why;
  return false;
}

// Walks a chain, checking that the k-th record carries id k and that the
// chain fits the format. Dependences may stand in any order of their ids.
template <class T, class Next> bool check_chain(Kind k, T *head, Next next) {
  int n = 0;
  std::vector<bool> seen;
  for (T *p = head; p; p = next(p)) {
    if (++n > MAX_U16) return fail(std::string("more than 65535 ") + kindName(k) + " records");
    if (k == K_DEP) {
      if (p->id < 1 || p->id > MAX_U16) return fail("dependence id " + std::to_string(p->id) + " out of range");
      if (seen.size() <= size_t(p->id)) seen.resize(size_t(p->id) + 1);
      if (seen[size_t(p->id)]) return fail("dependence id " + std::to_string(p->id) + " repeated");
      seen[size_t(p->id)] = true;
    } else if (p->id != n) {
      return fail(std::string(kindName(k)) + " record " + std::to_string(n) + " has id " + std::to_string(p->id));
    }
  }
  if (k == K_DEP && seen.size() > size_t(n) + 1)
    return fail("dependence ids do not run 1.." + std::to_string(n));
  W.count[k] = n;
  return true;
}

bool check_file() {
  file_obj *fi = W.fi;
  if (!check_chain(K_BFND, fi->head_bfnd, [](bfnd *p) { return p->thread; }) ||
      !check_chain(K_LLND, fi->head_llnd, [](llnd *p) { return p->thread; }) ||
      !check_chain(K_SYMB, fi->head_symb, [](symb *p) { return p->thread; }) ||
      !check_chain(K_TYPE, fi->head_type, [](data_type *p) { return p->thread; }) ||
      !check_chain(K_LABEL, fi->head_lab, [](Label *p) { return p->next; }) ||
      !check_chain(K_CMNT, fi->head_cmnt, [](cmnt *p) { return p->thread; }) ||
      !check_chain(K_FILE, fi->head_file, [](file_name *p) { return p->next; }) ||
      !check_chain(K_DEP, fi->num_dep ? fi->head_dep : nullptr, [](dep *p) { return p->thread; }))
    return false;
  if (!W.global) return fail("the file has no global statement");
  if (W.global->id < 1 || W.global->id > W.count[K_BFND])
    return fail("global statement id " + std::to_string(W.global->id) + " is not in the thread");
  long cells = 0;
  for (bfnd *b = fi->head_bfnd; b; b = b->thread) {
    for (blob *list : {b->entry.Template.bl_ptr1.get(), b->entry.Template.bl_ptr2.get()}) {
      int n = 0;
      for (blob *c = list; c; c = c->next)
        if (++n > MAX_LIST)
          return fail("child list of statement " + std::to_string(b->id) + " longer than " +
                      std::to_string(MAX_LIST));
      cells += n;
    }
  }
  if (cells > MAX_U16) return fail(std::to_string(cells) + " child-list cells");
  W.nblobs = int(cells);
  return true;
}

bool checked16(long v, const char *what) {
  if (v < 0 || v > MAX_U16) return fail(std::string(what) + " " + std::to_string(v) + " does not fit 16 bits");
  return true;
}

// Index of a new string-table entry for text (an absent text is empty).
bool add_string(const char *text, unsigned &index) {
  if (text && strlen(text) > size_t(MAX_U16)) return fail("text longer than 65535 bytes");
  if (W.strs.size() >= size_t(MAX_U16) + 1) return fail("more than 65536 strings");
  index = unsigned(W.strs.size());
  W.strs.push_back(text);
  return true;
}

// Encodes the fields of rec into out.
bool encode(const Layout &l, const void *rec, Kind self, bool is_global, uint8_t *out) {
  for (int i = 0; i < l.n; i++) {
    const Field &f = l.f[i];
    switch (f.enc) {
      case E_ID: {
        int id = recordId(self, rec);
        if (!checked16(id, "id")) return false;
        put16(out, unsigned(id));
        break;
      }
      case E_REF: {
        const void *p = getPtr(f, rec);
        int id = p && !(f.zero_in_global && is_global) ? recordId(f.kind, p) : 0;
        if (id < 0 || id > W.count[f.kind])
          return fail(std::string(kindName(self)) + " " + std::to_string(recordId(self, rec)) + ": " + f.name +
                      " refers to " + kindName(f.kind) + " " + std::to_string(id) + " outside the file");
        put16(out, unsigned(id));
        break;
      }
      case E_NUM:
      case E_SNUM: put16(out, unsigned(getNum(f, rec)) & 0xffff); break;
      case E_CHAR: put16(out, unsigned(int16_t(static_cast<signed char>(getNum(f, rec)))) & 0xffff); break;
      case E_STR: {
        unsigned idx;
        if (!add_string(static_cast<const char *>(getPtr(f, rec)), idx)) return false;
        put16(out, idx);
        break;
      }
      case E_I32: put32(out, uint32_t(int32_t(getNum(f, rec)))); break;
      case E_PAD: put16(out, 0); break;
      case E_HI: put16(out, (uint32_t(getNum(f, rec)) >> 16) & 0xffff); break;
      case E_LO: put16(out, uint32_t(getNum(f, rec)) & 0xffff); break;
    }
    out += fieldBytes(f);
  }
  return true;
}

// Records are gathered per section and the section written in one piece.
// -1: a value does not fit; -2: a write failed.
int put(const void *buf, size_t n) {
  size_t at = W.out.size();
  W.out.resize(at + n);
  memcpy(W.out.data() + at, buf, n);
  return 0;
}

int flush() {
  size_t n = W.out.size();
  bool ok = n == 0 || fwrite(W.out.data(), 1, n, W.fp) == n;
  W.out.clear();
  return ok ? 0 : -2;
}

int write_record(Kind k, const void *rec, int variant, bool is_global) {
  uint8_t buf[128];
  const Layout &fixed = fixedLayout(k);
  const Layout &pay = payloadLayout(k, variant);
  if (!encode(fixed, rec, k, is_global, buf) || !encode(pay, rec, k, is_global, buf + fixed.bytes)) return -1;
  return put(buf, size_t(fixed.bytes + pay.bytes));
}

int write_list(blob *list) {
  uint16_t words[MAX_LIST + 1];
  uint8_t buf[2 * (MAX_LIST + 1)];
  int n = 0;
  for (blob *c = list; c; c = c->next) {
    int id = c->ref ? c->ref->id : 0;
    if (id < 1 || id > W.count[K_BFND]) {
      fail("child list refers to statement " + std::to_string(id) + " outside the file");
      return -1;
    }
    words[++n] = uint16_t(id);
  }
  words[0] = uint16_t(n);
  for (int i = 0; i <= n; i++) put16(buf + 2 * i, words[i]);
  return put(buf, size_t(2 * (n + 1)));
}

int write_bif_nodes() {
  for (bfnd *b = W.fi->head_bfnd; b; b = b->thread) {
    if (int e = write_record(K_BFND, b, b->variant, b == W.global || b->variant == GLOBAL_STMT)) return e;
    if (int e = write_list(b->entry.Template.bl_ptr1)) return e;
    if (int e = write_list(b->entry.Template.bl_ptr2)) return e;
  }
  return 0;
}

template <class T, class Next> int write_chain(Kind k, T *head, Next next) {
  for (T *p = head; p; p = next(p))
    if (int e = write_record(k, p, 0, false)) return e;
  return 0;
}

template <class T, class Next> int write_variant_chain(Kind k, T *head, Next next) {
  for (T *p = head; p; p = next(p))
    if (int e = write_record(k, p, p->variant, false)) return e;
  return 0;
}

int write_str_tbl() {
  uint8_t b[2];
  put16(b, unsigned(W.strs.size()));
  if (put(b, 2)) return -2;
  for (const char *s : W.strs) {
    size_t len = s ? strlen(s) : 0;
    put16(b, unsigned(len));
    if (put(b, 2) || (len && put(s, len))) return -2;
  }
  return 0;
}

int write_preamble() {
  uint8_t buf[HEADER_BYTES];
  memcpy(buf, MAGIC, 8);
  put16(buf + 8, MARK);
  for (int i = 0; i < 8; i++) put32(buf + LOCS_AT + 4 * i, uint32_t(W.locs[i]));
  file_obj *fi = W.fi;
  if (!checked16(fi->lang, "language")) return -1;
  const unsigned pre[12] = {PTRSIZE,
                            unsigned(fi->lang),
                            unsigned(W.nblobs),
                            unsigned(W.count[K_BFND]),
                            unsigned(W.count[K_LLND]),
                            unsigned(W.count[K_SYMB]),
                            unsigned(W.count[K_TYPE]),
                            unsigned(W.count[K_LABEL]),
                            unsigned(W.count[K_DEP]),
                            unsigned(W.count[K_CMNT]),
                            unsigned(W.count[K_FILE]),
                            unsigned(W.global->id)};
  for (int i = 0; i < 12; i++) put16(buf + PREAMBLE_AT + 2 * i, pre[i]);
  return put(buf, sizeof buf);
}

// Writes the whole file on W.fp. 0, or -1 after a message.
int write_all() {
  struct Step {
    int (*run)();
    const char *walk;   // the walk's own perror prefix
    const char *what;   // writeNodes' report
  };
  static const Step steps[] = {
      {write_bif_nodes, "write_bif_nodes:", "writeNodes(): write_bif_nodes() failed"},
      {[] { return write_variant_chain(K_LLND, W.fi->head_llnd, [](llnd *p) { return p->thread; }); },
       "write_ll_nodes:", "writeNodes(): write_ll_nodes() failed"},
      {[] { return write_variant_chain(K_SYMB, W.fi->head_symb, [](symb *p) { return p->thread; }); },
       "write_symb_nodes:", "writeNodes(): write_symb_nodes() failed"},
      {[] { return write_variant_chain(K_TYPE, W.fi->head_type, [](data_type *p) { return p->thread; }); },
       "write_type_nodes:", "writeNodes(): write_type_nodes() failed"},
      {[] { return write_chain(K_LABEL, W.fi->head_lab, [](Label *p) { return p->next; }); },
       "write_label_nodes:", "writeNodes(): write_label_nodes() failed"},
      {[] { return write_chain(K_CMNT, W.fi->head_cmnt, [](cmnt *p) { return p->thread; }); },
       "write_comment_nodes:", "writeNodes(): write_comment_nodes() failed"},
      {[] { return write_chain(K_FILE, W.fi->head_file, [](file_name *p) { return p->next; }); },
       "write_filename_nodes:", "writeNodes(): write_filename_nodes() failed"},
      {[] { return W.fi->num_dep ? write_chain(K_DEP, W.fi->head_dep, [](dep *p) { return p->thread; }) : 0; },
       "write_dep_nodes:", "writeNodes(): write_dep_nodes() failed"},
      {write_str_tbl, "write_str_tbl:", "writeNodes(): write_str_tbl() failed"},
  };

  W.out.clear();
  W.out.reserve(size_t(1) << 16);
  int pe = write_preamble();
  if (pe == 0) pe = flush();
  if (pe) {
    if (pe == -2) perror("writeNodes(): write_preamble() failed");
    return -1;
  }
  for (int s = 0; s < 9; s++) {
    if (s > 0) {
      long pos = ftell(W.fp);
      if (pos < 0) {
        std::string m = "writeNodes(): ftell() failed (" + std::to_string(s - 1) + ")";
        perror(m.c_str());
        return -1;
      }
      W.locs[s - 1] = int32_t(pos);
    }
    int e = steps[s].run();
    if (e == 0) e = flush();
    if (e == -2) {
      perror(steps[s].walk);
      perror(steps[s].what);
    }
    if (e) return -1;
  }
  if (fseek(W.fp, LOCS_AT, SEEK_SET) != 0) {
    perror("writeNodes(): fseek");
    return -1;
  }
  uint8_t lb[32];
  for (int i = 0; i < 8; i++) put32(lb + 4 * i, uint32_t(W.locs[i]));
  if (put(lb, sizeof lb) || flush()) {
    perror("writeNodes(): Could not write out offsets");
    return -1;
  }
  return 0;
}

}  // namespace

bfnd *find_global_bif_node() {
  if (!W.fi) return nullptr;
  for (bfnd *b = W.fi->head_bfnd; b; b = b->thread)
    if (b->variant == GLOBAL_STMT) return b;
  return nullptr;
}

void fix_next_symb() {
  if (!W.fi) return;
  struct Entry {
    int scope_id;
    symb *last;
  };
  std::vector<Entry> scopes;
  scopes.reserve(size_t(W.fi->num_symbs > 0 ? W.fi->num_symbs : 0) + 100);
  std::unordered_map<int, size_t> entry_of;  // scope id -> its entry
  for (symb *s = W.fi->head_symb; s; s = s->thread) {
    if (!s->scope) continue;
    int sid = s->scope->id;
    auto it = entry_of.find(sid);
    if (it != entry_of.end()) {
      Entry &e = scopes[it->second];
      e.last->next_symb = s;
      e.last = s;
    } else {
      entry_of.emplace(sid, scopes.size());
      scopes.push_back({sid, s});
    }
  }
}

int writeNodes(file_obj *fi, const char *name) {
  if (!fi || !name) return -1;
  W.fi = fi;
  W.error.clear();
  W.strs.clear();
  W.global = fi->global_bfnd ? fi->global_bfnd : find_global_bif_node();

  if (!check_file()) {
    fprintf(stderr, "writeNodes(): %s\n", W.error.c_str());
    return -1;
  }

  // Written under a temporary name beside the target, renamed on success.
  std::string tmp = std::string(name) + ".tmpXXXXXX";
  int fd = mkstemp(&tmp[0]);
  if (fd < 0) {
    fprintf(stderr, "Could not open %s for write\n", name);
    return -1;
  }
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  W.fp = fdopen(fd, "wb");
  if (!W.fp) {
    close(fd);
    unlink(tmp.c_str());
    fprintf(stderr, "Could not open %s for write\n", name);
    return -1;
  }

  fix_next_symb();
  int r = write_all();
  if (r != 0 && !W.error.empty()) fprintf(stderr, "writeNodes(): %s\n", W.error.c_str());
  if (fclose(W.fp) != 0 && r == 0) {
    perror("writeNodes(): Could not close dep file");
    r = -1;
  }
  W.fp = nullptr;
  if (r == 0 && rename(tmp.c_str(), name) != 0) {
    perror("writeNodes(): rename");
    r = -1;
  }
  if (r != 0) {
    unlink(tmp.c_str());
    return -1;
  }
  printf("___Your program's dep_file has been written !___\n");
  return 0;
}

int rewrite_depfile(file_obj *fi, const char *name) {
  if (!fi) return -1;
  bfnd *g = fi->global_bfnd;
  bfnd *old = g ? g->control_parent : nullptr;
  if (g) g->control_parent = nullptr;
  int r = writeNodes(fi, name);
  if (g) g->control_parent = old;
  return r;
}
