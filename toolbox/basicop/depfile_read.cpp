// The .dep reader: builds the records of one file object from a parse-tree file.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "basicop/depfile_format.h"
#include "nodecodes.h"
#include "tb_depfile.h"
#include "tb_records.h"

using namespace depfmt;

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

// What the reads into each file object allocated, for releaseReadNodes.
std::unordered_map<file_obj *, std::vector<void *>> &owned() {
  static std::unordered_map<file_obj *, std::vector<void *>> m;
  return m;
}

// Reader state for the file being read. The whole stream is read into
// memory first; the sections are decoded from there.
struct Reader {
  file_obj *fi = nullptr;
  FILE *fp = nullptr;
  const uint8_t *bytes = nullptr;   // the file's bytes
  size_t size = 0;
  size_t pos = 0;                    // reading position in bytes
  bool swap = false;
  long locs[L_COUNT] = {};
  std::vector<char *> strs;
  void *base[K_COUNT] = {};
  int count[K_COUNT] = {};
  int nblobs = 0;
  blob *cells = nullptr;
  int cells_used = 0;

  void *alloc(size_t n, size_t size) {
    void *p = calloc(n, size);
    if (!p) {
      fprintf(stderr, "read_str_tbl: No more space\n");
      exit(1);
    }
    owned()[fi].push_back(p);
    return p;
  }

  // Reads the rest of the stream into memory (a buffer kept from one read to
  // the next). False when a read fails.
  bool load() {
    static std::vector<uint8_t> kept;
    struct stat st;
    int fd = fileno(fp);
    long at = ftell(fp);
    size_t guess = 1 << 16;
    if (fd >= 0 && at >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= at)
      guess = size_t(st.st_size - at) + 1;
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
    uint8_t b[2];
    if (!readBytes(b, 2)) return false;
    v = get16(b, swap);
    return true;
  }

  void *record(Kind k, unsigned id) const {
    return static_cast<char *>(base[k]) + (id - 1) * recordSize(k);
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
            fprintf(stderr, "readNodes: %s %d: %s id %u out of range (%d)\n", kindName(self), index + 1, f.name,
                    v, count[f.kind]);
            return -2;
          }
          setPtr(f, rec, v ? record(f.kind, v) : nullptr);
          break;
        case E_NUM: setNum(f, rec, v); break;
        case E_SNUM: setNum(f, rec, int16_t(v)); break;
        case E_CHAR: setNum(f, rec, v & 0xff); break;
        case E_STR:
          if (v >= strs.size()) {
            fprintf(stderr, "readNodes: %s %d: string index %u out of range (%zu)\n", kindName(self), index + 1,
                    v, strs.size());
            return -2;
          }
          setPtr(f, rec, strs[v]);
          break;
        case E_I32: setNum(f, rec, int32_t(v32)); break;
        case E_HI: setNum(f, rec, int32_t(uint32_t(v) << 16)); break;
        case E_LO: setNum(f, rec, int32_t(uint32_t(getNum(f, rec)) | v)); break;
      }
    }
    return 0;
  }

  // Reads one record: fixed part, then the payload of its variant code.
  int readRecord(Kind k, void *rec, int index, const char *perror_prefix) {
    uint8_t buf[64];
    const Layout &fixed = fixedLayout(k);
    if (!readBytes(buf, size_t(fixed.bytes))) {
      if (perror_prefix) perror(perror_prefix);
      return -1;
    }
    if (int r = decode(fixed, buf, rec, k, index)) return r;
    if (k != K_BFND && k != K_LLND && k != K_SYMB && k != K_TYPE) return 0;
    int variant = int(getNum(fixed.f[1], rec));
    if (variant >= NODE_CODE_TABLE_SIZE) {
      fprintf(stderr, "readNodes: %s %d: unknown variant code %d\n", kindName(k), index + 1, variant);
      return -2;
    }
    const Layout &pay = payloadLayout(k, variant);
    if (pay.n == 0) return 0;
    if (!readBytes(buf, size_t(pay.bytes))) {
      if (perror_prefix) perror(perror_prefix);
      return -1;
    }
    return decode(pay, buf, rec, k, index);
  }

  // One child list: a count and that many statement ids, into the next cells.
  int readList(blob *&head, int index) {
    head = nullptr;
    unsigned n;
    if (!read16(n)) {
      perror("read_blob_nodes:");
      return -1;
    }
    if (n == 0) return 0;
    if (n > unsigned(MAX_LIST) || cells_used + int(n) > nblobs) {
      fprintf(stderr, "readNodes: bfnd %d: child list of %u exceeds the cells (%d of %d used)\n", index + 1, n,
              cells_used, nblobs);
      return -2;
    }
    blob *prev = nullptr;
    for (unsigned j = 0; j < n; j++) {
      unsigned id;
      if (!read16(id)) {
        perror("read_blob_nodes:");
        return -1;
      }
      if (id == 0 || id > unsigned(count[K_BFND])) {
        fprintf(stderr, "readNodes: bfnd %d: child id %u out of range (%d)\n", index + 1, id, count[K_BFND]);
        return -2;
      }
      blob *c = &cells[cells_used++];
      c->ref = static_cast<bfnd *>(record(K_BFND, id));
      if (prev)
        prev->next = c;
      else
        head = c;
      prev = c;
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

  // The texts of the table go into one block, each ended by a NUL.
  int readStringTable() {
    if (!seek(locs[L_STRS])) return -1;
    unsigned n;
    if (!read16(n)) return -1;
    size_t at = pos, total = 0;
    for (unsigned i = 0; i < n; i++) {
      unsigned len;
      if (!read16(len) || pos + len > size) return -1;
      pos += len;
      total += len + 1;
    }
    pos = at;
    char *block = static_cast<char *>(alloc(total ? total : 1, 1));
    strs.assign(n, nullptr);
    for (unsigned i = 0; i < n; i++) {
      unsigned len = 0;
      read16(len);
      readBytes(block, len);
      strs[i] = block;
      block += len + 1;
    }
    return 0;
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

// Numbers element i of an array i + 1 and links it to element i + 1.
template <class T, class L> void number_and_link(T *a, int n, L link) {
  for (int i = 0; i < n; i++) {
    a[i].id = i + 1;
    link(a[i]) = i + 1 < n ? &a[i + 1] : nullptr;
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
  auto recAt = [&](Kind k, int i) { return static_cast<char *>(r.base[k]) + size_t(i) * recordSize(k); };

  // Down edges as adjacency lists.
  std::vector<size_t> start(total + 1, 0), to;
  std::vector<std::pair<size_t, size_t>> edges;
  for (Kind k : kinds)
    for (int i = 0; i < r.count[k]; i++) {
      void *rec = recAt(k, i);
      size_t from = first[k] + size_t(i);
      if (k == K_BFND) {
        bfnd *b = static_cast<bfnd *>(rec);
        for (blob *l : {b->entry.Template.bl_ptr1.get(), b->entry.Template.bl_ptr2.get()})
          for (; l; l = l->next) edges.emplace_back(from, node(K_BFND, l->ref));
      }
      for (const RefField &f : refsOf(k, rec).down)
        if (void *p = refAt(rec, f.off)) edges.emplace_back(from, node(f.kind, p));
    }
  for (auto &e : edges) start[e.first + 1]++;
  for (size_t i = 0; i < total; i++) start[i + 1] += start[i];
  to.resize(edges.size());
  {
    std::vector<size_t> fill(start.begin(), start.end() - 1);
    for (auto &e : edges) to[fill[e.first]++] = e.second;
  }
  auto describe = [&](size_t n, Kind &k, int &id) {
    for (Kind c : kinds)
      if (n >= first[c] && n < first[c] + size_t(r.count[c])) {
        k = c;
        id = int(n - first[c]) + 1;
      }
  };

  // Depth-first search without recursion: 0 unseen, 1 on the path, 2 done.
  std::vector<uint8_t> state(total, 0);
  std::vector<std::pair<size_t, size_t>> stack;
  for (size_t root = 0; root < total; root++) {
    if (state[root]) continue;
    state[root] = 1;
    stack.emplace_back(root, start[root]);
    while (!stack.empty()) {
      auto &top = stack.back();
      if (top.second == start[top.first + 1]) {
        state[top.first] = 2;
        stack.pop_back();
        continue;
      }
      size_t next = to[top.second++];
      if (state[next] == 1) {
        Kind k = K_NONE;
        int id = 0;
        describe(next, k, id);
        fprintf(stderr, "readNodes: %s %d refers back to itself through its children\n", kindName(k), id);
        return -2;
      }
      if (state[next] == 0) {
        state[next] = 1;
        stack.emplace_back(next, start[next]);
      }
    }
  }

  // Chains: each chain field (known by its place in the record) on its own
  // must reach an end. 0 unseen, 1 on the walk, 2 reaches an end.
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
      std::vector<size_t> path;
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
          fprintf(stderr, "readNodes: %s %d: its %s chain loops\n", kindName(k), recordId(k, p), name);
          return -2;
        }
        for (size_t n : path) state[n] = 2;
      }
    }
  }
  return 0;
}

int read_nodes(Reader &r) {
  file_obj *fi = r.fi;
  if (!r.load()) return -1;
  char magic[8];
  if (!r.readBytes(magic, 8)) return -1;
  if (memcmp(magic, MAGIC, 8) != 0) {
    fprintf(stderr, "This is not a legal .dep file\n");
    return -2;
  }
  unsigned mark;
  if (!r.read16(mark)) return -1;
  if (mark != MARK) {
    r.swap = true;
    mark = ((mark & 0xff) << 8) | (mark >> 8);
    if (mark != MARK) {
      fprintf(stderr, "Are you sure this is a legal dep file? %x\n", mark);
      return -2;
    }
  }
  uint8_t lb[4 * L_COUNT];
  if (!r.readBytes(lb, sizeof lb)) return -1;
  long prev = HEADER_BYTES;
  for (int i = 0; i < L_COUNT; i++) {
    r.locs[i] = long(int32_t(get32(lb + 4 * i, r.swap)));
    if (r.locs[i] < prev) {
      fprintf(stderr, "readNodes: section offsets out of order\n");
      return -2;
    }
    prev = r.locs[i];
  }

  if (int e = r.readStringTable()) return e;

  if (!r.seek(PREAMBLE_AT)) return -1;
  unsigned pre[12];
  for (unsigned &w : pre)
    if (!r.read16(w)) return -1;
  fi->lang = int(pre[1]);
  language = fi->lang;
  if (pre[0] != PTRSIZE) {
    fprintf(stderr, "WARNING: .dep file created on a %d bit machine\n", int(pre[0]));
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
      fprintf(stderr, "readNodes: %d %s records do not fit their section\n", r.count[section_kind[s]],
              kindName(section_kind[s]));
      return -2;
    }
    start = r.locs[s];
  }
  if (global_id == 0 || global_id > unsigned(fi->num_bfnds)) {
    fprintf(stderr, "readNodes: global statement id %u out of range (%d)\n", global_id, fi->num_bfnds);
    return -2;
  }

  for (int k = K_BFND; k < K_COUNT; k++)
    r.base[k] = r.count[k] ? r.alloc(size_t(r.count[k]), recordSize(Kind(k))) : nullptr;
  r.cells = r.nblobs ? static_cast<blob *>(r.alloc(size_t(r.nblobs), sizeof(blob))) : nullptr;

  bfnd *bf = static_cast<bfnd *>(r.base[K_BFND]);
  llnd *ll = static_cast<llnd *>(r.base[K_LLND]);
  symb *sy = static_cast<symb *>(r.base[K_SYMB]);
  data_type *ty = static_cast<data_type *>(r.base[K_TYPE]);
  Label *lab = static_cast<Label *>(r.base[K_LABEL]);
  cmnt *cm = static_cast<cmnt *>(r.base[K_CMNT]);
  file_name *fn = static_cast<file_name *>(r.base[K_FILE]);
  dep *dp = static_cast<dep *>(r.base[K_DEP]);

  fi->head_blob = r.cells;
  fi->head_bfnd = bf;
  fi->head_llnd = ll;
  fi->head_symb = sy;
  fi->head_type = ty;
  fi->head_dep = dp;
  fi->head_lab = lab;
  fi->head_cmnt = cm;
  fi->head_file = fn;
  fi->global_bfnd = &bf[global_id - 1];
  fi->cur_blob = r.cells;
  fi->cur_bfnd = bf ? &bf[fi->num_bfnds - 1] : nullptr;
  fi->cur_llnd = ll ? &ll[fi->num_llnds - 1] : nullptr;
  fi->cur_symb = sy ? &sy[fi->num_symbs - 1] : nullptr;
  fi->cur_type = ty ? &ty[fi->num_types - 1] : nullptr;
  fi->cur_dep = dp ? &dp[fi->num_dep - 1] : nullptr;
  fi->cur_lab = lab ? &lab[fi->num_label - 1] : nullptr;
  fi->cur_cmnt = cm ? &cm[fi->num_cmnt - 1] : nullptr;

  number_and_link(bf, fi->num_bfnds, [](bfnd &x) -> bfnd *& { return x.thread; });
  number_and_link(ll, fi->num_llnds, [](llnd &x) -> llnd *& { return x.thread; });
  number_and_link(sy, fi->num_symbs, [](symb &x) -> symb *& { return x.thread; });
  number_and_link(ty, fi->num_types, [](data_type &x) -> data_type *& { return x.thread; });
  number_and_link(dp, fi->num_dep, [](dep &x) -> dep *& { return x.thread; });
  number_and_link(lab, fi->num_label, [](Label &x) -> Label *& { return x.next; });
  number_and_link(cm, fi->num_cmnt, [](cmnt &x) -> cmnt *& { return x.thread; });
  number_and_link(fn, fi->num_files, [](file_name &x) -> file_name *& { return x.next; });

  for (int i = 0; i < fi->num_bfnds; i++) {
    if (debug) fprintf(stderr, "Processing bif %d\n", i);
    if (int e = r.readRecord(K_BFND, &bf[i], i, nullptr)) return e;
    blob *l1, *l2;
    if (int e = r.readList(l1, i)) return e;
    bf[i].entry.Template.bl_ptr1 = l1;
    if (int e = r.readList(l2, i)) return e;
    bf[i].entry.Template.bl_ptr2 = l2;
  }
  if (bf[global_id - 1].variant != GLOBAL_STMT) {
    fprintf(stderr, "readNodes: statement %u is not the global statement\n", global_id);
    return -2;
  }

  static const Kind plain[] = {K_LLND, K_SYMB, K_TYPE, K_LABEL, K_CMNT, K_FILE};
  for (int s = L_LLND; s <= L_FILE; s++) {
    if (int e = r.atSection(s)) return e;
    Kind k = plain[s];
    const char *prefix = k == K_LLND ? "read_ll_nodes:" : nullptr;
    char *a = static_cast<char *>(r.base[k]);
    for (int i = 0; i < r.count[k]; i++)
      if (int e = r.readRecord(k, a + size_t(i) * recordSize(k), i, prefix)) return e;
  }
  for (int i = 0; i < fi->num_files; i++) strip_dot_slash(fn[i].name);
  if (fn) {
    fi->filename = fn[0].name;
  } else {
    fi->filename = static_cast<char *>(r.alloc(1, 1));
  }

  // Dependences go into the slot of their own id.
  if (int e = r.atSection(L_DEPS)) return e;
  std::vector<bool> seen(size_t(fi->num_dep) + 1, false);
  const Layout &dl = fixedLayout(K_DEP);
  for (int i = 0; i < fi->num_dep; i++) {
    uint8_t buf[64];
    if (!r.readBytes(buf, size_t(dl.bytes))) return -1;
    unsigned id = get16(buf, r.swap);
    if (id == 0 || id > unsigned(fi->num_dep) || seen[id]) {
      fprintf(stderr, "readNodes: dependence id %u out of range or repeated (%d)\n", id, fi->num_dep);
      return -2;
    }
    seen[id] = true;
    if (int e = r.decode(dl, buf, &dp[id - 1], K_DEP, int(id) - 1)) return e;
  }
  r.atSection(L_STRS);

  if (int e = checkCycles(r)) return e;
  fi->global_bfnd->control_parent = reinterpret_cast<bfnd *>(fi);
  fi->cur_blob = r.cells_used < r.nblobs ? &r.cells[r.cells_used] : nullptr;
  return 0;
}

}  // namespace

int readNodes(file_obj *fi) {
  if (!fi || !fi->fid) return -1;
  Reader r;
  r.fi = fi;
  r.fp = fi->fid;
  return read_nodes(r);
}

void releaseReadNodes(file_obj *fi) {
  auto it = owned().find(fi);
  if (it == owned().end()) return;
  for (void *p : it->second) free(p);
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
