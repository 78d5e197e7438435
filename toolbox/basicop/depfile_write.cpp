// The .dep writer: writes one file object as a parse-tree file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <endian.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "basicop/depfile_fields.h"
#include "basicop/depfile_format.h"
#include "nodecodes.h"
#include "tb_depfile.h"

using namespace depfmt;

namespace {

// Writer state, kept from one call to the next.
struct Writer {
  file_obj *fi = nullptr;
  bfnd *global = nullptr;
  int count[K_COUNT] = {};  // records written of each kind
  int nblobs = 0;           // child-list cells written
  int32_t locs[8] = {};     // section offsets of the last write
  struct Text {
    const char *p;
    size_t len;
  };
  std::vector<Text> strs;
  unsigned bound[K_COUNT] = {};  // count the references of each kind are checked against
  bool suspect = false;          // a reference or text out of bounds
  std::string error;        // why a value does not fit the format
  bool limit = false;       // error names a limit of the format
  // The whole file is built here, then written with one call.
  uint8_t *buf = nullptr;
  size_t len = 0, cap = 0;
};

Writer W;

bool fail(const std::string &why) {
  if (W.error.empty()) W.error = why;
  return false;
}

// A limit of the format passed: the caller names the file.
bool fail_limit(long long n, const char *what, long max) {
  if (W.error.empty()) {
    W.error = std::to_string(n) + " " + what + ", more than the " + std::to_string(max) +
              " a parse-tree file holds";
    W.limit = true;
  }
  return false;
}

const char *plural(Kind k) {
  static const char *const names[K_COUNT] = {"records",  "statements", "expressions", "symbols", "types",
                                             "labels",   "comments",   "file names",  "dependences"};
  return k < K_COUNT ? names[k] : "records";
}

// Room for n more bytes at the end of the buffer.
void reserve(size_t n) {
  if (W.len + n <= W.cap) return;
  size_t cap = W.cap ? W.cap : size_t(1) << 16;
  while (cap < W.len + n) cap *= 2;
  uint8_t *b = static_cast<uint8_t *>(realloc(W.buf, cap));
  if (!b) {
    fprintf(stderr, "writeNodes(): No more space\n");
    exit(1);
  }
  W.buf = b;
  W.cap = cap;
}

uint8_t *room(size_t n) {
  reserve(n);
  uint8_t *p = W.buf + W.len;
  W.len += n;
  return p;
}

// Walks a chain, checking that the k-th record carries id k and that the
// chain fits the format. Dependences may stand in any order of their ids.
template <class T, class Next> bool check_chain(Kind k, T *head, Next next) {
  long n = 0;
  static std::vector<bool> seen;
  if (k == K_DEP) seen.assign(1, false);
  for (T *p = head; p; p = next(p)) {
    ++n;
    if (k == K_DEP) {
      if (p->id < 1 || p->id > MAX_U16) return fail("dependence id " + std::to_string(p->id) + " out of range");
      if (seen.size() <= size_t(p->id)) seen.resize(size_t(p->id) + 1);
      if (seen[size_t(p->id)]) return fail("dependence id " + std::to_string(p->id) + " repeated");
      seen[size_t(p->id)] = true;
    } else if (p->id != n && n <= MAX_U16) {
      return fail(std::string(kindName(k)) + " record " + std::to_string(n) + " has id " + std::to_string(p->id));
    }
  }
  if (n > MAX_U16) return fail_limit(n, plural(k), MAX_U16);
  if (k == K_DEP && seen.size() > size_t(n) + 1)
    return fail("dependence ids do not run 1.." + std::to_string(n));
  W.count[k] = int(n);
  return true;
}

template <class T> int no_variant(T *) { return 0; }
template <class T> int variant_of(T *p) { return p->variant; }

// The chains of records after the statements, in file order (the order of
// their kinds), from kind first on: f(kind, head, next, variant) for each,
// until f returns false. Dependences count only when the file object says
// it has some.
template <class F> bool eachChain(Kind first, F &&f) {
  file_obj *fi = W.fi;
  auto thread = [](auto *p) { return p->thread; };
  auto next = [](auto *p) { return p->next; };
  dep *deps = fi->num_dep ? fi->head_dep : nullptr;
  return (first > K_LLND || f(K_LLND, fi->head_llnd, thread, variant_of<llnd>)) &&
         (first > K_SYMB || f(K_SYMB, fi->head_symb, thread, variant_of<symb>)) &&
         (first > K_TYPE || f(K_TYPE, fi->head_type, thread, variant_of<data_type>)) &&
         (first > K_LABEL || f(K_LABEL, fi->head_lab, next, no_variant<Label>)) &&
         (first > K_CMNT || f(K_CMNT, fi->head_cmnt, thread, no_variant<cmnt>)) &&
         (first > K_FILE || f(K_FILE, fi->head_file, next, no_variant<file_name>)) &&
         f(K_DEP, deps, thread, no_variant<dep>);
}

// check_chain over the chains from kind first on.
bool check_chains(Kind first) {
  return eachChain(first, [](Kind k, auto *head, auto next, auto) { return check_chain(k, head, next); });
}

bool check_file() {
  file_obj *fi = W.fi;
  if (!check_chain(K_BFND, fi->head_bfnd, [](bfnd *p) { return p->thread; }) || !check_chains(K_LLND))
    return false;
  if (!W.global) return fail("the file has no global statement");
  if (W.global->id < 1 || W.global->id > W.count[K_BFND])
    return fail("global statement id " + std::to_string(W.global->id) + " is not in the thread");
  long cells = 0;
  for (bfnd *b = fi->head_bfnd; b; b = b->thread) {
    for (blob *list : {b->entry.Template.bl_ptr1.get(), b->entry.Template.bl_ptr2.get()}) {
      long n = 0;
      for (blob *c = list; c; c = c->next) n++;
      if (n > MAX_LIST) {
        fail_limit(n, "statements in one block", MAX_LIST);
        W.error += " (statement " + std::to_string(b->id) + ")";
        return false;
      }
      cells += n;
    }
  }
  if (cells > MAX_U16) return fail_limit(cells, "child-list entries", MAX_U16);
  W.nblobs = int(cells);
  return true;
}

bool checked16(long v, const char *what) {
  if (v < 0 || v > MAX_U16) return fail(std::string(what) + " " + std::to_string(v) + " does not fit 16 bits");
  return true;
}

// Index of a new string-table entry for text (an absent text is empty).
bool add_string(const char *text, unsigned &index) {
  size_t len = text ? strlen(text) : 0;
  if (len > size_t(MAX_U16)) return fail_limit((long long)len, "characters in one text", MAX_U16);
  if (W.strs.size() >= size_t(MAX_U16) + 1) return fail_limit((long long)W.strs.size() + 1, "texts", MAX_U16 + 1);
  index = unsigned(W.strs.size());
  W.strs.push_back({text, len});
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
        unsigned idx = 0;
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

// Coders built at compile time from the field arrays: every field a store
// of fixed width at a fixed offset in big-endian order, with no call and no
// branch per field. A reference past its kind's bound or a text out of
// range flags the record; the fast path then hands the file to the checked
// path, where encode() names the fault.

inline void store16(uint8_t *p, unsigned v) {
  uint16_t w = htobe16(uint16_t(v));
  memcpy(p, &w, 2);
}
inline void store32(uint8_t *p, uint32_t v) {
  v = htobe32(v);
  memcpy(p, &v, 4);
}

template <const auto &F> constexpr int bytesBefore(size_t end) {
  int b = 0;
  for (size_t i = 0; i < end; i++) b += fieldBytes(F[i]);
  return b;
}

// Codes field I of F; true when its value does not fit.
template <Kind K, const auto &F, size_t I> inline bool codeField(const void *rec, bool is_global, uint8_t *out) {
  constexpr Field f = F[I];
  uint8_t *o = out + bytesBefore<F>(I);
  if constexpr (f.enc == E_ID) {
    store16(o, unsigned(recordId(K, rec)));  // checked with the chain
  } else if constexpr (f.enc == E_REF) {
    const void *p = getPtr(f, rec);
    if constexpr (f.zero_in_global) p = is_global ? nullptr : p;
    unsigned id = p ? unsigned(recordId(f.kind, p)) : 0;
    store16(o, id);
    return id > W.bound[f.kind];
  } else if constexpr (f.enc == E_NUM || f.enc == E_SNUM) {
    store16(o, unsigned(getNum(f, rec)));
  } else if constexpr (f.enc == E_CHAR) {
    store16(o, unsigned(int16_t(static_cast<signed char>(getNum(f, rec)))));
  } else if constexpr (f.enc == E_STR) {
    const char *t = static_cast<const char *>(getPtr(f, rec));
    size_t len = t ? strlen(t) : 0, index = W.strs.size();
    W.strs.push_back({t, len});
    store16(o, unsigned(index));
    return (len | index) > size_t(MAX_U16);
  } else if constexpr (f.enc == E_I32) {
    store32(o, uint32_t(int32_t(getNum(f, rec))));
  } else if constexpr (f.enc == E_PAD) {
    store16(o, 0);
  } else if constexpr (f.enc == E_HI) {
    store16(o, uint32_t(getNum(f, rec)) >> 16);
  } else if constexpr (f.enc == E_LO) {
    store16(o, uint32_t(getNum(f, rec)));
  }
  return false;
}

template <Kind K, const auto &F, size_t... I>
inline bool codeFields(const void *rec, bool is_global, uint8_t *out, std::index_sequence<I...>) {
  bool bad = false;
  ((bad |= codeField<K, F, I>(rec, is_global, out)), ...);
  return bad;
}

// Codes a record of kind K at out, its fixed part then its payload (none or
// one); the end of the record, or nullptr when a value does not fit.
using Coder = uint8_t *(*)(const void *rec, bool is_global, uint8_t *out);

template <Kind K, const auto &Fixed, const auto &...Pay> uint8_t *codeRecord(const void *rec, bool is_global, uint8_t *out) {
  constexpr int fixed = bytesBefore<Fixed>(std::size(Fixed));
  bool bad = codeFields<K, Fixed>(rec, is_global, out, std::make_index_sequence<std::size(Fixed)>{});
  ((bad |= codeFields<K, Pay>(rec, is_global, out + fixed, std::make_index_sequence<std::size(Pay)>{})), ...);
  return bad ? nullptr : out + fixed + (0 + ... + bytesBefore<Pay>(std::size(Pay)));
}

// The coder of the payload whose fields are f: one of Pay, or none.
template <Kind K, const auto &Fixed, const auto &...Pay> Coder coderOf(const Field *f) {
  Coder c = f ? nullptr : codeRecord<K, Fixed>;
  ((c = f == Pay ? codeRecord<K, Fixed, Pay> : c), ...);
  return c;
}

// Coders of kind k by variant code; nullptr where the generic encode()
// serves (a payload missing from the lists below).
struct Coders {
  Coder by_variant[NODE_CODE_TABLE_SIZE];
  int most = 0;  // bytes of the longest record
};

template <Kind K, const auto &Fixed, const auto &...Pay> Coders makeCoders() {
  using namespace fields;
  Coders c{};
  for (int v = 0; v < NODE_CODE_TABLE_SIZE; v++) {
    const Layout &l = payloadLayout(K, v);
    c.by_variant[v] = coderOf<K, Fixed, Pay...>(l.n ? l.f : nullptr);
    c.most = std::max(c.most, fixedLayout(K).bytes + l.bytes);
  }
  return c;
}

const Coders &codersOf(Kind k) {
  using namespace fields;
  static const Coders bif = makeCoders<K_BFND, bfnd_fields>();
  static const Coders ll = makeCoders<K_LLND, llnd_fields, ll_int, ll_str, ll_bool, ll_char, ll_label, ll_array_op,
                                      ll_misc414, ll_label_list, ll_generic>();
  static const Coders sy = makeCoders<K_SYMB, symb_fields, sy_constant, sy_field, sy_variable, sy_program, sy_function,
                                      sy_member_func, sy_interface, sy_module>();
  static const Coders ty =
      makeCoders<K_TYPE, type_fields, ty_basic, ty_array, ty_record, ty_function, ty_pointer, ty_kind>();
  static const Coders lab = makeCoders<K_LABEL, label_fields>();
  static const Coders cm = makeCoders<K_CMNT, cmnt_fields>();
  static const Coders fn = makeCoders<K_FILE, file_fields>();
  static const Coders dp = makeCoders<K_DEP, dep_fields>();
  static const Coders *const tab[K_COUNT] = {nullptr, &bif, &ll, &sy, &ty, &lab, &cm, &fn, &dp};
  return *tab[k];
}

// The checked path: each record through encode(); the end of the record,
// or nullptr after the message of the first value that does not fit.
uint8_t *code_record(Kind k, const void *rec, int variant, bool is_global, uint8_t *out) {
  const Layout &fixed = fixedLayout(k);
  const Layout &pay = payloadLayout(k, variant);
  if (!encode(fixed, rec, k, is_global, out) || !encode(pay, rec, k, is_global, out + fixed.bytes)) return nullptr;
  return out + fixed.bytes + pay.bytes;
}

// A child list at out: its length, then the statements' ids.
uint8_t *code_list(blob *list, uint8_t *out) {
  uint8_t *at = out;
  unsigned n = 0;
  for (blob *c = list; c; c = c->next) {
    int id = c->ref ? c->ref->id : 0;
    if (id < 1 || id > W.count[K_BFND]) {
      fail("child list refers to statement " + std::to_string(id) + " outside the file");
      return nullptr;
    }
    store16(out += 2, unsigned(id));
    n++;
  }
  store16(at, n);
  return out + 2;
}

int write_bif_nodes() {
  const Coders &c = codersOf(K_BFND);
  reserve(size_t(W.count[K_BFND]) * size_t(c.most + 4) + 2 * size_t(W.nblobs));
  uint8_t *out = W.buf + W.len;
  for (bfnd *b = W.fi->head_bfnd; b && out; b = b->thread) {
    out = code_record(K_BFND, b, b->variant, b == W.global || b->variant == GLOBAL_STMT, out);
    if (out) out = code_list(b->entry.Template.bl_ptr1, out);
    if (out) out = code_list(b->entry.Template.bl_ptr2, out);
  }
  if (!out) return -1;
  W.len = size_t(out - W.buf);
  return 0;
}

// The records of a chain; variant gives a record's variant code.
template <class T, class Next, class Variant> int write_chain(Kind k, T *head, Next next, Variant variant) {
  const Coders &c = codersOf(k);
  reserve(size_t(W.count[k]) * size_t(c.most));
  uint8_t *out = W.buf + W.len;
  for (T *p = head; p && out; p = next(p)) out = code_record(k, p, variant(p), false, out);
  if (!out) return -1;
  W.len = size_t(out - W.buf);
  return 0;
}

int write_str_tbl() {
  size_t total = 2;
  for (const Writer::Text &t : W.strs) total += 2 + t.len;
  uint8_t *out = room(total);
  put16(out, unsigned(W.strs.size()));
  out += 2;
  for (const Writer::Text &t : W.strs) {
    put16(out, unsigned(t.len));
    if (t.len) memcpy(out + 2, t.p, t.len);
    out += 2 + t.len;
  }
  return 0;
}

// The header at the start of the buffer, section offsets included.
int write_preamble() {
  uint8_t *buf = W.buf;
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
  return 0;
}

// Builds the whole file in the buffer through the checked path, after
// check_file(): the header is written once the sections are placed. 0, or -1
// when a value does not fit the format.
int build_file() {
  if (!checked16(W.fi->lang, "language")) return -1;  // named before any record
  W.len = 0;
  W.strs.clear();
  room(HEADER_BYTES);
  if (write_bif_nodes()) return -1;
  bool ok = eachChain(K_LLND, [](Kind k, auto *head, auto next, auto variant) {
    W.locs[k - K_LLND] = int32_t(W.len);
    return write_chain(k, head, next, variant) == 0;
  });
  if (!ok) return -1;
  W.locs[7] = int32_t(W.len);
  write_str_tbl();
  return write_preamble();
}

// The fast path: one walk per chain codes its records and checks what
// check_file() checks, the ids along the chain and the lengths of the child
// lists among them. References are checked against bounds known before the
// walk: the short chains are counted first, and the statements and
// expressions are taken to number as many as the file object says (a wrong
// guess costs a second walk). False on the first thing either path would
// refuse, or a record no coder serves; the checked path then writes the
// file or names the fault.

// out, or where it stands once the buffer has room for n more bytes there.
inline uint8_t *room_at(uint8_t *out, size_t n) {
  if (size_t(W.buf + W.cap - out) >= n) return out;
  W.len = size_t(out - W.buf);
  reserve(n);
  return W.buf + W.len;
}

// Codes one record: its end, or nullptr when no coder serves it. A record
// with a value out of bounds leaves its place and sets W.suspect.
inline uint8_t *code_fast(const Coders &c, Kind k, const void *rec, int variant, bool is_global, uint8_t *out) {
  Coder coder = unsigned(variant) < unsigned(NODE_CODE_TABLE_SIZE) ? c.by_variant[variant] : nullptr;
  if (!coder) return nullptr;
  if (uint8_t *end = coder(rec, is_global, out)) return end;
  W.suspect = true;
  return out + fixedLayout(k).bytes + payloadLayout(k, variant).bytes;
}

const int PREFETCH_AHEAD = 8;

bool code_statements() {
  const Coders &c = codersOf(K_BFND);
  uint8_t *out = W.buf + W.len;
  long n = 0, cells = 0;
  unsigned statements = W.bound[K_BFND];
  bool outside = false;  // a child outside 1..statements
  // The expressions a statement names lie far apart in memory: their ids
  // are fetched a few statements ahead.
  bfnd *ahead = W.fi->head_bfnd;
  for (int k = 0; k < PREFETCH_AHEAD && ahead; k++) ahead = ahead->thread;
  for (bfnd *b = W.fi->head_bfnd; b; b = b->thread) {
    if (ahead) {
      const auto &t = ahead->entry.Template;
      for (const llnd *e : {t.ll_ptr1.get(), t.ll_ptr2.get(), t.ll_ptr3.get()}) __builtin_prefetch(e);
      ahead = ahead->thread;
    }
    if (++n > MAX_U16 || b->id != n) return false;
    out = room_at(out, size_t(c.most));
    out = code_fast(c, K_BFND, b, b->variant, b == W.global || b->variant == GLOBAL_STMT, out);
    if (!out) return false;
    for (blob *list : {b->entry.Template.bl_ptr1.get(), b->entry.Template.bl_ptr2.get()}) {
      size_t at = size_t(out - W.buf);
      unsigned k = 0;
      for (blob *cell = list; cell; cell = cell->next, k++) {
        out = room_at(out, 4);
        unsigned id = cell->ref ? unsigned(cell->ref->id) : 0;
        outside |= id - 1 >= statements;  // an id below 1 wraps past every count
        store16(out += 2, id);
      }
      out = room_at(out, 2);
      store16(W.buf + at, k);
      out += 2;
      if (k > unsigned(MAX_LIST)) return false;
      cells += k;
    }
  }
  if (cells > MAX_U16) return false;
  W.suspect |= outside;
  W.count[K_BFND] = int(n);
  W.nblobs = int(cells);
  W.len = size_t(out - W.buf);
  return true;
}

// A chain whose k-th record carries id k when in_order (dependences need
// not); each record by its coder.
template <class T, class Next, class Variant>
bool code_chain(Kind k, T *head, Next next, Variant variant, bool in_order = true) {
  const Coders &c = codersOf(k);
  uint8_t *out = W.buf + W.len;
  long n = 0;
  for (T *p = head; p; p = next(p)) {
    if (++n > MAX_U16 || (in_order && p->id != n)) return false;
    out = room_at(out, size_t(c.most));
    if (!(out = code_fast(c, k, p, variant(p), false, out))) return false;
  }
  W.count[k] = int(n);
  W.len = size_t(out - W.buf);
  return true;
}

// One walk over every chain under the bounds set; false as build_fast().
bool code_file() {
  W.len = 0;
  W.strs.clear();
  W.suspect = false;
  room(HEADER_BYTES);
  if (!code_statements()) return false;
  bool ok = eachChain(K_LLND, [](Kind k, auto *head, auto next, auto variant) {
    if (k == K_SYMB) {  // the symbols' links, once the statements and expressions pass
      if (!W.global || W.global->id < 1 || W.global->id > W.count[K_BFND]) return false;
      fix_next_symb();
    }
    W.locs[k - K_LLND] = int32_t(W.len);
    return code_chain(k, head, next, variant, k != K_DEP);
  });
  W.locs[7] = int32_t(W.len);
  return ok;
}

bool build_fast() {
  file_obj *fi = W.fi;
  // The short chains are checked first: the symbols' links are fixed only
  // in a file that check_file() passes, as on the checked path.
  if (!check_chains(K_SYMB)) return false;
  for (int k = K_SYMB; k < K_COUNT; k++) W.bound[k] = unsigned(W.count[k]);
  W.bound[K_BFND] = unsigned(std::max(fi->num_bfnds, 0));
  W.bound[K_LLND] = unsigned(std::max(fi->num_llnds, 0));
  // Room for every record at once, from the counts known so far: a buffer
  // grown piece by piece costs a first write its copies and fresh pages.
  size_t guess = size_t(HEADER_BYTES);
  for (int k = K_BFND; k < K_COUNT; k++) {
    size_t records = std::min<size_t>(W.bound[k], size_t(MAX_U16));
    guess += records * size_t(codersOf(Kind(k)).most + (k == K_BFND ? 4 : 0));
  }
  W.len = 0;
  reserve(guess);
  for (int walk = 0; walk < 2; walk++) {
    if (!code_file()) return false;
    if (W.bound[K_BFND] == unsigned(W.count[K_BFND]) && W.bound[K_LLND] == unsigned(W.count[K_LLND])) {
      if (W.suspect) return false;
      write_str_tbl();
      return write_preamble() == 0;
    }
    W.bound[K_BFND] = unsigned(W.count[K_BFND]);
    W.bound[K_LLND] = unsigned(W.count[K_LLND]);
  }
  return false;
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
  // The last symbol seen in each scope, by the scope statement's id; the
  // slots used are cleared after, so the table is never cleared whole.
  static std::vector<symb *> last;
  static std::vector<size_t> used;
  std::unordered_map<int, symb *> other;  // scope ids outside the thread's numbering
  size_t n = size_t(W.fi->num_bfnds > 0 ? W.fi->num_bfnds : 0) + 1;
  if (last.size() < n) last.resize(n, nullptr);
  for (symb *s = W.fi->head_symb; s; s = s->thread) {
    if (!s->scope) continue;
    int sid = s->scope->id;
    bool in_table = sid > 0 && size_t(sid) < n;
    symb *&l = in_table ? last[size_t(sid)] : other[sid];
    if (l) l->next_symb = s;
    else if (in_table) used.push_back(size_t(sid));
    l = s;
  }
  for (size_t k : used) last[k] = nullptr;
  used.clear();
}

const char *writeNodesLimit() { return W.limit ? W.error.c_str() : ""; }

namespace {

// A statement's line past the 16-bit line fields would be read back as
// another line: the file is refused, naming the first such line.
bool lines_fit(file_obj *fi) {
  for (bfnd *b = fi->head_bfnd; b; b = b->thread) {
    long line = b->g_line > b->l_line ? b->g_line : b->l_line;
    if (line > MAX_U16) {
      W.error = "line " + std::to_string(line) + ", past the " + std::to_string(MAX_U16) +
                " lines a parse-tree file holds";
      W.limit = true;
      return false;
    }
  }
  return true;
}

}  // namespace

int writeNodes(file_obj *fi, const char *name) {
  if (!fi || !name) return -1;
  W.fi = fi;
  W.error.clear();
  W.limit = false;
  W.global = fi->global_bfnd ? fi->global_bfnd : find_global_bif_node();
  if (!lines_fit(fi)) return -1;
  if (!build_fast()) {
    W.error.clear();
    W.limit = false;
    if (!check_file() || (fix_next_symb(), build_file() != 0)) {
      // A limit of the format is left to the caller to report, with the file's name.
      if (!W.limit) fprintf(stderr, "writeNodes(): %s\n", W.error.c_str());
      return -1;
    }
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
  int r = 0;
  for (size_t done = 0; done < W.len;) {
    ssize_t n = write(fd, W.buf + done, W.len - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      perror("writeNodes(): write");
      r = -1;
      break;
    }
    done += size_t(n);
  }
  if (close(fd) != 0 && r == 0) {
    perror("writeNodes(): Could not close dep file");
    r = -1;
  }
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
