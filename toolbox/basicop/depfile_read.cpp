// The .dep reader: builds the records of one file object from a parse-tree file.
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "basicop/depfile_format.h"
#include "basicop/depfile_required.h"
#include "tb_codes.h"
#include "nodecodes.h"
#include "tb_depfile.h"
#include "tb_records.h"

using namespace depfmt;

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(p, n) ((void)(p), (void)(n))
#define ASAN_UNPOISON_MEMORY_REGION(p, n) ((void)(p), (void)(n))
#endif

namespace {

// Section offsets, in header order.
enum { L_LLND, L_SYMB, L_TYPE, L_LABS, L_CMNT, L_FILE, L_DEPS, L_STRS, L_COUNT };

// Minimum size of one record of each section (statements: two empty lists).
const long min_record[L_COUNT] = {40, 16, 20, 6, 16, 8, 4, 48};
const Kind section_kind[L_COUNT] = {K_BFND, K_LLND, K_SYMB, K_TYPE, K_LABEL, K_CMNT, K_FILE, K_DEP};

const char *const wrong_location[L_COUNT] = {
    "readNodes: wrong location of low level nodes\n",   "readNodes: wrong location of symbol nodes\n",
    "readNodes: wrong location of type nodes\n",        "readNodes: wrong location of label nodes\n",
    "readNodes: wrong location of comment nodes\n",     "readNodes: wrong location of filename nodes\n",
    "readNodes: wrong location of dependence arc nodes\n", nullptr};

// Why the last read failed: "" after a read that succeeded.
char reason_text[256];

// Records why the read fails; the caller names the file.
__attribute__((format(printf, 1, 2))) void fail(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(reason_text, sizeof reason_text, fmt, ap);
  va_end(ap);
  size_t n = strlen(reason_text);
  if (n && reason_text[n - 1] == '\n') reason_text[n - 1] = '\0';
}

// A read that stops short: the file ends early, or the stream fails.
int cut_short(FILE *fp) {
  if (fp && ferror(fp))
    fail("cannot be read: %s", strerror(errno ? errno : EIO));
  else
    fail("the file ends before its records do (cut short)");
  return -1;
}

[[noreturn]] void out_of_memory() {
  fprintf(stderr, "read_str_tbl: No more space\n");
  exit(1);
}

// ---------------------------------------------------------------- memory

// One read takes one block for all its records, list cells and texts, sized
// from the header's counts. Blocks come back when their file is released and
// serve later reads; a new block is mapped with its pages present, and its
// bytes are known to be zero.
struct Block {
  char *p = nullptr;
  size_t cap = 0;
};

constexpr size_t kBlockGrain = size_t(1) << 16;
constexpr size_t kSpareBlocks = 4;

std::vector<Block> &spare() {
  static std::vector<Block> s;
  return s;
}

std::unordered_map<file_obj *, std::vector<Block>> &owned() {
  static std::unordered_map<file_obj *, std::vector<Block>> m;
  return m;
}

// Under AddressSanitizer a block is poisoned but for the arrays in use, so
// that reads past an array and uses after release are caught.
void drop_block(const Block &b) {
  ASAN_UNPOISON_MEMORY_REGION(b.p, b.cap);
  munmap(b.p, b.cap);
}

// A block of at least n bytes, all poisoned; zero tells whether all its
// bytes are 0.
Block take_block(size_t n, bool &zero) {
  Block b;
  std::vector<Block> &s = spare();
  auto best = s.end();
  for (auto it = s.begin(); it != s.end(); ++it)
    if (it->cap >= n && (best == s.end() || it->cap < best->cap)) best = it;
  if (best != s.end()) {
    b = *best;
    s.erase(best);
    zero = false;
    return b;
  }
  b.cap = (n + kBlockGrain) & ~(kBlockGrain - 1);
  void *p = mmap(nullptr, b.cap, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (p == MAP_FAILED) out_of_memory();
  b.p = static_cast<char *>(p);
  ASAN_POISON_MEMORY_REGION(b.p, b.cap);
  zero = true;
  return b;
}

void give_back(const Block &b) {
  std::vector<Block> &s = spare();
  if (s.size() < kSpareBlocks) {
    ASAN_POISON_MEMORY_REGION(b.p, b.cap);
    s.push_back(b);
    return;
  }
  drop_block(b);
}

// The file's bytes: mapped when the stream is a regular file, else read.
struct Source {
  const uint8_t *bytes = nullptr;
  size_t size = 0;
  void *map = nullptr;
  size_t map_len = 0;

  bool open(FILE *fp) {
    int fd = fileno(fp);
    long at = ftell(fp);
    struct stat st;
    if (fd >= 0 && at >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > at) {
      void *m = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (m != MAP_FAILED) {
        map = m;
        map_len = size_t(st.st_size);
        bytes = static_cast<const uint8_t *>(m) + at;
        size = map_len - size_t(at);
        return true;
      }
    }
    static std::vector<uint8_t> kept;
    size_t guess = 1 << 16;
    size = 0;
    for (;;) {
      if (kept.size() < size + guess) kept.resize(size + guess);
      size_t n = fread(kept.data() + size, 1, kept.size() - size, fp);
      size += n;
      if (n == 0 || size < kept.size()) break;
      guess = kept.size();
    }
    bytes = kept.data();
    return !ferror(fp);
  }

  ~Source() {
    if (map) munmap(map, map_len);
  }
};

// ---------------------------------------------------------------- checks

// Whether code v is in the node-code table: it has a row there, or a name.
// (A code may serve records of several kinds: TYPE_DEFAULT names a type, a
// symbol and an expression alike.)
bool inCodeTable(int v) {
  static const bool *known = [] {
    static bool t[NODE_CODE_TABLE_SIZE];
    for (int i = 0; i < node_code_row_count; i++)
      if (node_code_rows[i].code >= 0 && node_code_rows[i].code < NODE_CODE_TABLE_SIZE)
        t[node_code_rows[i].code] = true;
    for (int i = 0; i < node_code_name_count; i++)
      if (node_code_names[i].code >= 0 && node_code_names[i].code < NODE_CODE_TABLE_SIZE)
        t[node_code_names[i].code] = true;
    return t;
  }();
  return v >= 0 && v < NODE_CODE_TABLE_SIZE && known[v];
}

// ---------------------------------------------------------------- reader

// Reader state for the file being read.
struct Reader {
  file_obj *fi = nullptr;
  FILE *fp = nullptr;
  Source src;
  const uint8_t *bytes = nullptr;
  size_t size = 0;
  size_t pos = 0;  // reading position in bytes
  bool swap = false;
  long locs[L_COUNT] = {};
  std::vector<char *> *strs = nullptr;
  char *base[K_COUNT] = {};
  int count[K_COUNT] = {};
  int ready[K_COUNT] = {};  // records given their id and link so far
  bool zero = false;        // the block's bytes are known to be zero
  int nblobs = 0;
  blob *cells = nullptr;
  int cells_used = 0;

  bool readBytes(void *buf, size_t n) {
    if (pos > size || n > size - pos) {
      pos = size;
      return false;
    }
    memcpy(buf, bytes + pos, n);
    pos += n;
    return true;
  }

  bool seek(long at) {
    if (at < 0) return false;
    pos = size_t(at);
    return true;
  }

  bool read16(unsigned &v) {
    if (pos > size || size - pos < 2) {
      pos = size;
      return false;
    }
    v = get16(bytes + pos, swap);
    pos += 2;
    return true;
  }

  void *record(Kind k, unsigned id) const { return base[k] + (id - 1) * recordSize(k); }

  // Makes record i of kind k empty, with id i + 1 and its link to the next.
  void prepare(Kind k, int i) {
    void *rec = base[k] + size_t(i) * recordSize(k);
    if (!zero) memset(rec, 0, recordSize(k));
    void *next = i + 1 < count[k] ? record(k, unsigned(i) + 2) : nullptr;
    switch (k) {
      case K_BFND: static_cast<bfnd *>(rec)->id = i + 1, static_cast<bfnd *>(rec)->thread = static_cast<bfnd *>(next); break;
      case K_LLND: static_cast<llnd *>(rec)->id = i + 1, static_cast<llnd *>(rec)->thread = static_cast<llnd *>(next); break;
      case K_SYMB: static_cast<symb *>(rec)->id = i + 1, static_cast<symb *>(rec)->thread = static_cast<symb *>(next); break;
      case K_TYPE:
        static_cast<data_type *>(rec)->id = i + 1;
        static_cast<data_type *>(rec)->thread = static_cast<data_type *>(next);
        break;
      case K_LABEL: static_cast<Label *>(rec)->id = i + 1, static_cast<Label *>(rec)->next = static_cast<Label *>(next); break;
      case K_CMNT: static_cast<cmnt *>(rec)->id = i + 1, static_cast<cmnt *>(rec)->thread = static_cast<cmnt *>(next); break;
      case K_FILE:
        static_cast<file_name *>(rec)->id = i + 1;
        static_cast<file_name *>(rec)->next = static_cast<file_name *>(next);
        break;
      case K_DEP: static_cast<dep *>(rec)->id = i + 1, static_cast<dep *>(rec)->thread = static_cast<dep *>(next); break;
      default: break;
    }
    ready[k] = i + 1;
  }

  // After a failure: every record gets its id and link, and the cells past
  // those taken are empty, as after a whole read.
  void finish() {
    for (int k = K_BFND; k < K_COUNT; k++)
      for (int i = ready[k]; i < count[k]; i++) prepare(Kind(k), i);
    if (!zero && cells_used < nblobs) memset(static_cast<void *>(cells + cells_used), 0, sizeof(blob) * size_t(nblobs - cells_used));
  }

  // Fills rec from the encoded fields in buf. Returns 0, or -2 after a message
  // when a reference or a string index lies outside its table.
  int decode(const Layout &l, const uint8_t *buf, void *rec, Kind self, int index) {
    for (int i = 0; i < l.n; i++) {
      const Field &f = l.f[i];
      unsigned v = 0;
      uint32_t v32 = 0;
      if (fieldBytes(f) == 4)
        v32 = get32(buf, swap);
      else
        v = get16(buf, swap);
      buf += fieldBytes(f);
      switch (f.enc) {
        case E_ID:
        case E_PAD:
          break;
        case E_REF:
          if (v > unsigned(count[f.kind])) {
            fail("%s %d: %s id %u out of range (%d)\n", kindName(self), index + 1, f.name,
                    v, count[f.kind]);
            return -2;
          }
          setPtr(f, rec, v ? record(f.kind, v) : nullptr);
          break;
        case E_NUM: setNum(f, rec, v); break;
        case E_SNUM: setNum(f, rec, int16_t(v)); break;
        case E_CHAR: setNum(f, rec, v & 0xff); break;
        case E_STR:
          if (v >= strs->size()) {
            fail("%s %d: string index %u out of range (%zu)\n", kindName(self), index + 1,
                    v, strs->size());
            return -2;
          }
          setPtr(f, rec, (*strs)[v]);
          break;
        case E_I32: setNum(f, rec, int32_t(v32)); break;
        case E_HI: setNum(f, rec, int32_t(uint32_t(v) << 16)); break;
        case E_LO: setNum(f, rec, int32_t(uint32_t(getNum(f, rec)) | v)); break;
      }
    }
    return 0;
  }

  // Reads one record: fixed part, then the payload of its variant code.
  int readRecord(Kind k, void *rec, int index) {
    const Layout &fixed = fixedLayout(k);
    if (pos > size || size - pos < size_t(fixed.bytes)) {
      pos = size;
      return -1;
    }
    const uint8_t *at = bytes + pos;
    pos += size_t(fixed.bytes);
    if (int r = decode(fixed, at, rec, k, index)) return r;
    if (k != K_BFND && k != K_LLND && k != K_SYMB && k != K_TYPE) return 0;
    int variant = int(getNum(fixed.f[1], rec));
    if (!inCodeTable(variant)) {
      fail("%s %d: node code %d is not in the node-code table\n", kindName(k), index + 1,
              variant);
      return -2;
    }
    const Layout &pay = payloadLayout(k, variant);
    if (pay.n == 0) return 0;
    if (pos > size || size - pos < size_t(pay.bytes)) {
      pos = size;
      return -1;
    }
    at = bytes + pos;
    pos += size_t(pay.bytes);
    return decode(pay, at, rec, k, index);
  }

  // One child list: a count and that many statement ids, into the next cells.
  int readList(blob *&head, int index) {
    head = nullptr;
    unsigned n;
    if (!read16(n)) {
      return -1;
    }
    if (n == 0) return 0;
    if (n > unsigned(MAX_LIST) || cells_used + int(n) > nblobs) {
      fail("bfnd %d: child list of %u exceeds the cells (%d of %d used)\n", index + 1, n,
              cells_used, nblobs);
      return -2;
    }
    if (size - pos < 2 * size_t(n)) {
      pos = size;
      return -1;
    }
    blob *c = &cells[cells_used];
    head = c;
    for (unsigned j = 0; j < n; j++, c++) {
      unsigned id = get16(bytes + pos, swap);
      pos += 2;
      if (id == 0 || id > unsigned(count[K_BFND])) {
        fail("bfnd %d: child id %u out of range (%d)\n", index + 1, id, count[K_BFND]);
        return -2;
      }
      c->ref = static_cast<bfnd *>(record(K_BFND, id));
      c->next = j + 1 < n ? c + 1 : nullptr;
      cells_used++;
    }
    return 0;
  }

  // Checks the position at the start of a section and corrects it.
  int atSection(int s) {
    if (debug) {
      static const char *const loaded[L_COUNT] = {"bif nodes loaded\n",       "low level nodes loaded\n",
                                                  "symbol table loaded \n",   "type table loaded \n",
                                                  "label table loaded\n",     "comment strings loaded \n",
                                                  "filename table loaded\n",  "dependence arcs loaded \n"};
      fputs(loaded[s], stderr);
    }
    if (s >= L_STRS) return 0;
    if (long(pos) != locs[s]) {
      fputs(wrong_location[s], stderr);
      if (!seek(locs[s])) return -1;
    }
    return 0;
  }

  // Size of the string table's texts, each with its NUL; -1 when it is cut.
  long scanStringTable(unsigned &n) {
    if (!seek(locs[L_STRS]) || !read16(n)) return -1;
    size_t at = pos;
    long total = 0;
    for (unsigned i = 0; i < n; i++) {
      unsigned len;
      if (!read16(len) || size - pos < len) return -1;
      pos += len;
      total += long(len) + 1;
    }
    pos = at;
    return total;
  }

  // The texts go into one area, each ended by a NUL.
  void fillStringTable(unsigned n, char *area) {
    strs->assign(n, nullptr);
    for (unsigned i = 0; i < n; i++) {
      unsigned len = get16(bytes + pos, swap);
      memcpy(area, bytes + pos + 2, len);
      area[len] = '\0';
      pos += 2 + size_t(len);
      (*strs)[i] = area;
      area += len + 1;
    }
  }
};

// Removes every "./" from a file name in place; "../" stays.
void strip_dot_slash(char *s) {
  size_t i = 0;
  while (s[i]) {
    if (s[i] != '.') {
      i++;
    } else if (s[i + 1] == '/') {
      memmove(s + i, s + i + 2, strlen(s + i + 2) + 1);
    } else if (s[i + 1] == '.') {
      i += 2;
    } else {
      i++;
    }
  }
}

// References that the walkers follow down: a statement's child lists, an
// expression's operands and type, a type's base type, bounds and kind. They
// must form no cycle.
bool isDownEdge(Kind from, const Field &f) {
  if (f.enc != E_REF) return false;
  const char *n = f.name;
  switch (from) {
    case K_LLND: return !strcmp(n, "ll_ptr1") || !strcmp(n, "ll_ptr2") || !strcmp(n, "type");
    case K_TYPE: return !strcmp(n, "base_type") || !strcmp(n, "ranges") || !strcmp(n, "kindexp");
    default: return false;
  }
}

// Chains followed to their end, one field at a time: a symbol's next links,
// a comment's next, a statement's control parent.
bool isChain(Kind from, const Field &f) {
  if (f.enc != E_REF || f.kind != from) return false;
  const char *n = f.name;
  switch (from) {
    case K_SYMB: return !strcmp(n, "next") || !strcmp(n, "next_in") || !strcmp(n, "next_out");
    case K_CMNT: return !strcmp(n, "next");
    case K_BFND: return !strcmp(n, "cp");
    default: return false;
  }
}

// The down references and the chain fields of the records of one kind and
// variant code, worked out once from the layouts.
struct RefField {
  uint16_t off;
  Kind kind;
  const char *name;
};
struct RecordRefs {
  bool built = false;
  std::vector<RefField> down, chain;
};

bool hasPayload(Kind k) { return k == K_BFND || k == K_LLND || k == K_SYMB || k == K_TYPE; }

int variantOf(Kind k, const void *rec) { return hasPayload(k) ? int(getNum(fixedLayout(k).f[1], rec)) : 0; }

const RecordRefs &refsOf(Kind k, int variant) {
  static std::vector<RecordRefs> cache[K_COUNT];
  std::vector<RecordRefs> &c = cache[k];
  if (c.size() <= size_t(variant)) c.resize(size_t(variant) + 1);
  RecordRefs &r = c[size_t(variant)];
  if (!r.built) {
    const Layout *ls[2] = {&fixedLayout(k), hasPayload(k) ? &payloadLayout(k, variant) : nullptr};
    for (const Layout *l : ls)
      for (int j = 0; l && j < l->n; j++) {
        const Field &f = l->f[j];
        if (f.store != S_WORD) continue;  // no pointer: never followed
        if (isDownEdge(k, f)) r.down.push_back({f.off, f.kind, f.name});
        if (isChain(k, f)) r.chain.push_back({f.off, f.kind, f.name});
      }
    r.built = true;
  }
  return r;
}

const RecordRefs &refsOf(Kind k, const void *rec) { return refsOf(k, variantOf(k, rec)); }

void *refAt(const void *rec, uint16_t off) {
  void *q;
  memcpy(&q, static_cast<const char *>(rec) + off, sizeof q);
  return q;
}

// Refuses a file whose down references or chains loop: every tool that walks
// such a tree would recurse or loop without end.
int checkCycles(Reader &r) {
  static const Kind kinds[] = {K_BFND, K_LLND, K_TYPE, K_SYMB, K_CMNT};
  size_t first[K_COUNT] = {};
  size_t total = 0;
  for (Kind k : kinds) {
    first[k] = total;
    total += size_t(r.count[k]);
  }
  auto node = [&](Kind k, const void *rec) { return first[k] + size_t(recordId(k, rec)) - 1; };
  auto recAt = [&](Kind k, int i) { return r.base[k] + size_t(i) * recordSize(k); };

  // Depth-first search over the down references, children taken straight
  // from the records: 0 unseen, 1 on the path, 2 done.
  struct Frame {
    Kind k;
    void *rec;
    blob *cell;      // statements: the next cell of the list being walked
    uint8_t list;    // statements: which list (0, 1; 2 when both are done)
    uint8_t field;   // expressions and types: next down reference
  };
  static std::vector<Frame> stack;
  std::vector<uint8_t> state(total, 0);
  auto push = [&](Kind k, void *rec) {
    state[node(k, rec)] = 1;
    Frame f{k, rec, nullptr, 0, 0};
    if (k == K_BFND) f.cell = static_cast<bfnd *>(rec)->entry.Template.bl_ptr1;
    stack.push_back(f);
  };
  // The next child of the frame, or null when it has no more.
  auto nextChild = [&](Frame &f, Kind &ck) -> void * {
    if (f.k == K_BFND) {
      while (!f.cell && f.list == 0) {
        f.list = 1;
        f.cell = static_cast<bfnd *>(f.rec)->entry.Template.bl_ptr2;
      }
      if (!f.cell) return nullptr;
      blob *c = f.cell;
      f.cell = c->next;
      ck = K_BFND;
      return c->ref;
    }
    const std::vector<RefField> &down = refsOf(f.k, f.rec).down;
    while (f.field < down.size()) {
      const RefField &d = down[f.field++];
      if (void *p = refAt(f.rec, d.off)) {
        ck = d.kind;
        return p;
      }
    }
    return nullptr;
  };
  static const Kind walked[] = {K_BFND, K_LLND, K_TYPE};
  for (Kind rk : walked)
    for (int i = 0; i < r.count[rk]; i++) {
      void *root = recAt(rk, i);
      if (state[node(rk, root)]) continue;
      stack.clear();
      push(rk, root);
      while (!stack.empty()) {
        Kind ck = K_NONE;
        void *child = nextChild(stack.back(), ck);
        if (!child) {
          state[node(stack.back().k, stack.back().rec)] = 2;
          stack.pop_back();
          continue;
        }
        uint8_t s = state[node(ck, child)];
        if (s == 1) {
          fail("%s %d refers back to itself through its children\n", kindName(ck),
                  recordId(ck, child));
          return -2;
        }
        if (s == 0) push(ck, child);
      }
    }

  // Chains: each chain field (known by its place in the record) on its own
  // must reach an end. 0 unseen, 1 on the walk, 2 reaches an end.
  std::vector<size_t> path;
  for (Kind k : kinds) {
    if (k != K_SYMB && k != K_CMNT && k != K_BFND) continue;  // the kinds that have chains
    std::vector<uint16_t> offs;
    for (int i = 0; i < r.count[k]; i++)
      for (const RefField &f : refsOf(k, recAt(k, i)).chain)
        if (std::find(offs.begin(), offs.end(), f.off) == offs.end()) offs.push_back(f.off);
    for (uint16_t off : offs) {
      auto step = [&](void *rec) {
        void *q = nullptr;
        for (const RefField &f : refsOf(k, rec).chain)
          if (f.off == off) q = refAt(rec, f.off);
        return q;
      };
      std::fill(state.begin(), state.end(), 0);
      for (int i = 0; i < r.count[k]; i++) {
        path.clear();
        void *p = recAt(k, i);
        while (p && state[node(k, p)] == 0) {
          state[node(k, p)] = 1;
          path.push_back(node(k, p));
          p = step(p);
        }
        if (p && state[node(k, p)] == 1) {
          const char *name = "next";
          for (const RefField &f : refsOf(k, p).chain)
            if (f.off == off) name = f.name;
          fail("%s %d: its %s chain loops\n", kindName(k), recordId(k, p), name);
          return -2;
        }
        for (size_t n : path) state[n] = 2;
      }
    }
  }
  return 0;
}

// Refuses a statement or an expression without a link that its node code
// always has (the table of required links).
int checkRequired(Reader &r) {
  struct Need {
    int off, alt;  // alt: -1 when none
    const RequiredLink *row;
  };
  static const std::vector<Need> *by_code = [] {
    static std::vector<Need> t[NODE_CODE_TABLE_SIZE];
    for (const RequiredLink &row : required_links) {
      int c = row.code;
      Kind k = K_NONE;  // from the rows: the kind table is filled later
      for (int i = 0; i < node_code_row_count; i++)
        if (node_code_rows[i].code == c) k = node_code_rows[i].kind == BIFNODE ? K_BFND : node_code_rows[i].kind == LLNODE ? K_LLND : K_NONE;
      if (k == K_NONE || c < 0 || c >= NODE_CODE_TABLE_SIZE) continue;
      const Layout *ls[2] = {&fixedLayout(k), &payloadLayout(k, c)};
      auto offsetOf = [&](const char *name) {
        for (const Layout *l : ls)
          for (int j = 0; name && j < l->n; j++)
            if (l->f[j].enc == E_REF && l->f[j].store == S_WORD && !strcmp(l->f[j].name, name)) return int(l->f[j].off);
        return -1;
      };
      int off = offsetOf(row.field);
      if (off >= 0) t[c].push_back({off, offsetOf(row.alt), &row});
    }
    return t;
  }();
  static const Kind kinds[] = {K_BFND, K_LLND};
  for (Kind k : kinds)
    for (int i = 0; i < r.count[k]; i++) {
      const void *rec = r.base[k] + size_t(i) * recordSize(k);
      int code = variantOf(k, rec);
      if (code < 0 || code >= NODE_CODE_TABLE_SIZE) continue;
      for (const Need &n : by_code[code])
        if (!refAt(rec, uint16_t(n.off)) && (n.alt < 0 || !refAt(rec, uint16_t(n.alt)))) {
          const char *name = nodeCodeName(code);
          fail("%s %d (%s) has no %s (%s)", kindName(k), i + 1, name ? name : "?", n.row->field, n.row->what);
          return -2;
        }
    }
  return 0;
}

// Offsets of each kind's array in the block, then the cells and the texts.
struct Plan {
  size_t at[K_COUNT] = {}, len[K_COUNT] = {};
  size_t cells = 0, cells_len = 0, texts = 0, texts_len = 0, total = 0;
};

size_t align16(size_t n) { return (n + 15) & ~size_t(15); }

// A gap of 16 bytes follows each array (poisoned under AddressSanitizer).
Plan plan_block(const Reader &r, long text_bytes) {
  Plan p;
  size_t at = 0;
  for (int k = K_BFND; k < K_COUNT; k++) {
    p.at[k] = at;
    p.len[k] = size_t(r.count[k]) * recordSize(Kind(k));
    at = align16(at + p.len[k]) + 16;
  }
  p.cells = at;
  p.cells_len = size_t(r.nblobs) * sizeof(blob);
  at = align16(at + p.cells_len) + 16;
  p.texts = at;
  p.texts_len = size_t(text_bytes) + 1;
  p.total = at + p.texts_len;
  return p;
}

void unpoison(const Block &b, const Plan &p) {
  for (int k = K_BFND; k < K_COUNT; k++) ASAN_UNPOISON_MEMORY_REGION(b.p + p.at[k], p.len[k]);
  ASAN_UNPOISON_MEMORY_REGION(b.p + p.cells, p.cells_len);
  ASAN_UNPOISON_MEMORY_REGION(b.p + p.texts, p.texts_len);
}

int read_records(Reader &r, unsigned global_id) {
  file_obj *fi = r.fi;
  bfnd *bf = reinterpret_cast<bfnd *>(r.base[K_BFND]);
  file_name *fn = reinterpret_cast<file_name *>(r.base[K_FILE]);
  dep *dp = reinterpret_cast<dep *>(r.base[K_DEP]);

  for (int i = 0; i < fi->num_bfnds; i++) {
    if (debug) fprintf(stderr, "Processing bif %d\n", i);
    r.prepare(K_BFND, i);
    if (int e = r.readRecord(K_BFND, &bf[i], i)) return e;
    blob *l1, *l2;
    if (int e = r.readList(l1, i)) return e;
    bf[i].entry.Template.bl_ptr1 = l1;
    if (int e = r.readList(l2, i)) return e;
    bf[i].entry.Template.bl_ptr2 = l2;
  }
  if (bf[global_id - 1].variant != GLOBAL_STMT) {
    fail("statement %u is not the global statement\n", global_id);
    return -2;
  }
  // The writer takes every GLOBAL_STMT for the root: a second one would be
  // written without its control parent.
  for (int i = 0; i < fi->num_bfnds; i++) {
    if (unsigned(i) + 1 == global_id) continue;
    if (!bf[i].control_parent) {
      fail("bfnd %d: a statement other than the global statement without control parent\n",
              i + 1);
      return -2;
    }
    if (bf[i].variant == GLOBAL_STMT) {
      fail("bfnd %d: a second global statement (the file's is statement %u)\n", i + 1, global_id);
      return -2;
    }
  }

  static const Kind plain[] = {K_LLND, K_SYMB, K_TYPE, K_LABEL, K_CMNT, K_FILE};
  for (int s = L_LLND; s <= L_FILE; s++) {
    if (int e = r.atSection(s)) return e;
    Kind k = plain[s];
    for (int i = 0; i < r.count[k]; i++) {
      r.prepare(k, i);
      if (int e = r.readRecord(k, r.base[k] + size_t(i) * recordSize(k), i)) return e;
    }
  }
  for (int i = 0; i < fi->num_files; i++) strip_dot_slash(fn[i].name);
  if (fn) fi->filename = fn[0].name;

  // Dependences go into the slot of their own id.
  if (int e = r.atSection(L_DEPS)) return e;
  for (int i = 0; i < fi->num_dep; i++) r.prepare(K_DEP, i);
  std::vector<bool> seen(size_t(fi->num_dep) + 1, false);
  const Layout &dl = fixedLayout(K_DEP);
  for (int i = 0; i < fi->num_dep; i++) {
    uint8_t buf[64];
    if (!r.readBytes(buf, size_t(dl.bytes))) return -1;
    unsigned id = get16(buf, r.swap);
    if (id == 0 || id > unsigned(fi->num_dep) || seen[id]) {
      fail("dependence id %u out of range or repeated (%d)\n", id, fi->num_dep);
      return -2;
    }
    seen[id] = true;
    if (int e = r.decode(dl, buf, &dp[id - 1], K_DEP, int(id) - 1)) return e;
  }
  r.atSection(L_STRS);
  if (int e = checkRequired(r)) return e;
  return checkCycles(r);
}

int read_nodes(Reader &r) {
  file_obj *fi = r.fi;
  if (!r.src.open(r.fp)) return -1;
  r.bytes = r.src.bytes;
  r.size = r.src.size;
  char magic[8];
  if (!r.readBytes(magic, 8)) return -1;
  if (memcmp(magic, MAGIC, 8) != 0) {
    fail("not a parse-tree file (its first bytes are not the mark)\n");
    return -2;
  }
  unsigned mark;
  if (!r.read16(mark)) return -1;
  if (mark != MARK) {
    r.swap = true;
    mark = ((mark & 0xff) << 8) | (mark >> 8);
    if (mark != MARK) {
      fail("byte-order mark %x is not a parse-tree file's\n", mark);
      return -2;
    }
  }
  uint8_t lb[4 * L_COUNT];
  if (!r.readBytes(lb, sizeof lb)) return -1;
  long prev = HEADER_BYTES;
  for (int i = 0; i < L_COUNT; i++) {
    r.locs[i] = long(int32_t(get32(lb + 4 * i, r.swap)));
    if (r.locs[i] < prev) {
      fail("section offsets out of order\n");
      return -2;
    }
    prev = r.locs[i];
  }

  unsigned nstrs = 0;
  long text_bytes = r.scanStringTable(nstrs);
  if (text_bytes < 0) return -1;
  size_t strs_at = r.pos;

  if (!r.seek(PREAMBLE_AT)) return -1;
  unsigned pre[12];
  for (unsigned &w : pre)
    if (!r.read16(w)) return -1;
  fi->lang = int(pre[1]);
  language = fi->lang;
  if (pre[0] != PTRSIZE) {
    fail(".dep file created on a %d bit machine\n", int(pre[0]));
    return -2;
  }
  if (pre[1] != LANG_FORTRAN && pre[1] != LANG_C) {
    fail("language field %u is neither Fortran (%d) nor C (%d)", pre[1], LANG_FORTRAN, LANG_C);
    return -2;
  }
  fi->num_blobs = int(pre[2]);
  fi->num_bfnds = int(pre[3]);
  fi->num_llnds = int(pre[4]);
  fi->num_symbs = int(pre[5]);
  fi->num_types = int(pre[6]);
  fi->num_label = int(pre[7]);
  fi->num_dep = int(pre[8]);
  fi->num_cmnt = int(pre[9]);
  fi->num_files = int(pre[10]);
  unsigned global_id = pre[11];

  r.count[K_BFND] = fi->num_bfnds;
  r.count[K_LLND] = fi->num_llnds;
  r.count[K_SYMB] = fi->num_symbs;
  r.count[K_TYPE] = fi->num_types;
  r.count[K_LABEL] = fi->num_label;
  r.count[K_CMNT] = fi->num_cmnt;
  r.count[K_FILE] = fi->num_files;
  r.count[K_DEP] = fi->num_dep;
  r.nblobs = fi->num_blobs;

  // Every section must be long enough for its records.
  long start = HEADER_BYTES;
  for (int s = 0; s < L_COUNT; s++) {
    long span = r.locs[s] - start;
    if (long(r.count[section_kind[s]]) * min_record[s] > span) {
      fail("%d %s records do not fit their section\n", r.count[section_kind[s]],
              kindName(section_kind[s]));
      return -2;
    }
    start = r.locs[s];
  }
  if (global_id == 0 || global_id > unsigned(fi->num_bfnds)) {
    fail("global statement id %u out of range (%d)\n", global_id, fi->num_bfnds);
    return -2;
  }

  Plan plan = plan_block(r, text_bytes);
  Block block = take_block(plan.total, r.zero);
  unpoison(block, plan);
  owned()[fi].push_back(block);
  for (int k = K_BFND; k < K_COUNT; k++) r.base[k] = r.count[k] ? block.p + plan.at[k] : nullptr;
  r.cells = r.nblobs ? reinterpret_cast<blob *>(block.p + plan.cells) : nullptr;
  char *texts = block.p + plan.texts;

  static std::vector<char *> strs;  // the last read's table, replaced by the next
  r.strs = &strs;
  size_t statements_at = r.pos;  // right after the preamble
  r.pos = strs_at;
  r.fillStringTable(nstrs, texts);
  r.pos = statements_at;

  auto last = [&](Kind k) -> void * { return r.count[k] ? r.record(k, unsigned(r.count[k])) : nullptr; };
  fi->head_blob = r.cells;
  fi->head_bfnd = reinterpret_cast<bfnd *>(r.base[K_BFND]);
  fi->head_llnd = reinterpret_cast<llnd *>(r.base[K_LLND]);
  fi->head_symb = reinterpret_cast<symb *>(r.base[K_SYMB]);
  fi->head_type = reinterpret_cast<data_type *>(r.base[K_TYPE]);
  fi->head_dep = reinterpret_cast<dep *>(r.base[K_DEP]);
  fi->head_lab = reinterpret_cast<Label *>(r.base[K_LABEL]);
  fi->head_cmnt = reinterpret_cast<cmnt *>(r.base[K_CMNT]);
  fi->head_file = reinterpret_cast<file_name *>(r.base[K_FILE]);
  fi->global_bfnd = static_cast<bfnd *>(r.record(K_BFND, global_id));
  fi->cur_blob = r.cells;
  fi->cur_bfnd = static_cast<bfnd *>(last(K_BFND));
  fi->cur_llnd = static_cast<llnd *>(last(K_LLND));
  fi->cur_symb = static_cast<symb *>(last(K_SYMB));
  fi->cur_type = static_cast<data_type *>(last(K_TYPE));
  fi->cur_dep = static_cast<dep *>(last(K_DEP));
  fi->cur_lab = static_cast<Label *>(last(K_LABEL));
  fi->cur_cmnt = static_cast<cmnt *>(last(K_CMNT));
  texts[text_bytes] = '\0';
  fi->filename = texts + text_bytes;  // an empty text, when no file name is read

  int e = read_records(r, global_id);
  r.finish();
  if (e) return e;
  fi->global_bfnd->control_parent = reinterpret_cast<bfnd *>(fi);
  fi->cur_blob = r.cells_used < r.nblobs ? &r.cells[r.cells_used] : nullptr;
  return 0;
}

}  // namespace

int readNodes(file_obj *fi) {
  reason_text[0] = '\0';
  if (!fi || !fi->fid) {
    fail("no file to read");
    return -1;
  }
  Reader r;
  r.fi = fi;
  r.fp = fi->fid;
  errno = 0;
  int e = read_nodes(r);
  if (e == -1 && !reason_text[0]) cut_short(r.fp);
  return e;
}

const char *readNodesReason() { return reason_text; }

void releaseReadNodes(file_obj *fi) {
  auto it = owned().find(fi);
  if (it == owned().end()) return;
  for (const Block &b : it->second) give_back(b);
  owned().erase(it);
  fi->filename = nullptr;
  fi->global_bfnd = nullptr;
  fi->head_bfnd = fi->cur_bfnd = nullptr;
  fi->head_llnd = fi->cur_llnd = nullptr;
  fi->head_symb = fi->cur_symb = nullptr;
  fi->head_type = fi->cur_type = nullptr;
  fi->head_blob = fi->cur_blob = nullptr;
  fi->head_dep = fi->cur_dep = nullptr;
  fi->head_lab = fi->cur_lab = nullptr;
  fi->head_cmnt = fi->cur_cmnt = nullptr;
  fi->head_file = nullptr;
  fi->num_blobs = fi->num_bfnds = fi->num_llnds = fi->num_symbs = fi->num_label = 0;
  fi->num_types = fi->num_files = fi->num_dep = fi->num_cmnt = 0;
}
