// Variable registration table.
#include "server_vars.h"

#include <cctype>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <strings.h>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
#include <algorithm>

#include "callform.h"
#include "element_types.h"
#include "hpfrt.h"
#include "nodecodes.h"
#include "quick_entries.h"
#include "server_control.h"
#include "server_io.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <pthread.h>
#include <unwind.h>

extern "C" {
int max_push_id;
hpf_site_memo hpf_site_memos[1 << HPF_SITE_MEMO_BITS];
const void *hpf_site_pending[1 << HPF_SITE_MEMO_BITS];
unsigned hpf_table_generation = 1;
intptr_t hpf_register_word = 0;
intptr_t hpf_stop_slots = 0;
}

var_table stack;

namespace {

// What an entry has besides its record, made with it and never moved: the
// descriptor handed to the copy routines, and a small copy of what a repeat
// of its registration compares (so that a repeat reads one cache line, next
// to those of the other entries of its routine, and not the whole record).
struct EntryExtra {
  hpf_entry_quick quick;  // its version, and where its address is kept
  uintptr_t frame;        // the registering call's frame (var_frame_of), 0 unknown
  const void *frame_site;  // the registering call's site in that frame's code, null unknown
  uintptr_t frame_top;     // the registering routine's own frame address (its CFA), 0 unknown
  hpf_desc desc;
  // The word of the wrapped site that registers it (hpf_register_word), the
  // first site that did, and whether others did too (then no word holds).
  intptr_t *word;
  const void *site;
  bool shared;
  bool one_frame;       // registered from a unit of one live frame
  bool generated;       // its scope is a generated routine's (entry_generated)
  bool indirect;        // a scalar whose address its word's site keeps (var_words_refresh)
  unsigned char moves;  // its site's moves of address, a word kept
  // A RECURSIVE unit's scalar whose address each frame keeps in a slot of
  // its own (var_frames_at_stop): the word that tags its unit's frames'
  // slots (0 none), and the slot's number from 1; whether the last stop
  // found its live frame (kSlotsFound), several that may be, or none.
  uintptr_t slots_tag;
  long slot;
  unsigned char slots_seen;
  // A module's ALLOCATABLE or POINTER: the variable in the program (its
  // array descriptor, a scalar's pointer) whose current storage the entry
  // takes at each stop, and what the last look found (kModule...).
  const void *module_var;
  unsigned char module_seen;
  bool module_looked;  // its name text was read for module_var
  // A unit's own ALLOCATABLE or POINTER array (var_follow): the start of
  // the code that handed its descriptor over (module_var), 0 for a module's.
  uintptr_t follow_code;
};
struct alignas(64) Repeat {
  const char *arg_name, *arg_scope;  // the caller's texts at its last registration
  const void *buf;
  const char *name, *scope;  // copies of the entry's texts (a routine's scope shared)
  int type, attributes, isDistributed;
  int charlen;  // a CHARACTER entry's length as set since it was last filled, else -1
  unsigned short ndims, len[2];
};
stable_table<EntryExtra, VAR_BLOCK_BITS> extras;
stable_table<Repeat, VAR_BLOCK_BITS> repeats;

EntryExtra &extra(int i) { return extras.get((size_t)i); }

// What a scalar entry held at its first registration, made before its
// unit's first statement (a CHARACTER's once its length is known):
// var_never_set.
struct FirstValue {
  const void *at = nullptr;
  int size = 0;  // 0: nothing kept
  bool char_pending = false;
  unsigned char bytes[64];
};
std::vector<FirstValue> first_values;

void keep_first_value(int i) {
  if ((size_t)i >= first_values.size()) first_values.resize((size_t)i + 1);
  FirstValue &f = first_values[(size_t)i];
  const push_data &e = stack[i];
  f = FirstValue();
  if (e.ndims != 0 || !e.buf || e.sizeof_data <= 0 || e.sizeof_data > (int)sizeof f.bytes ||
      (e.attributes & (ATTR_ABSENT | ATTR_UNREGISTERED | ATTR_SECTION)))
    return;
  f.at = e.buf;
  f.size = e.sizeof_data;
  memcpy(f.bytes, e.buf, (size_t)f.size);
}
Repeat &repeat(int i) { return repeats.get((size_t)i); }

// Every word linked to an entry, in the program's static storage.
std::vector<intptr_t *> words;
// The entries whose address their site's word keeps.
std::vector<int> indirect;
// The entries whose address their unit's frames keep.
std::vector<int> framed;
// The word taken is a RECURSIVE unit's (var_word_take).
bool word_framed = false;
// The entries of module variables whose storage moves (var_module_link),
// and of units' own arrays that follow their descriptors (var_follow).
std::vector<int> moduled;

// Entry i changed: the word that skips its registration no longer may.
void bump_version(int i) {
  EntryExtra &x = extra(i);
  x.quick.version++;
  if (x.word && *x.word != HPF_WORD_QUICK) *x.word = HPF_WORD_UNSET;
}

// The way from a site to an entry may have changed: no word holds.
void bump_generation() {
  hpf_table_generation++;
  for (intptr_t *w : words)
    if (*w != HPF_WORD_QUICK) *w = HPF_WORD_UNSET;
}

// Texts of the repeat copies, packed in chunks that never move; each scope
// once.
std::vector<std::unique_ptr<char[]>> text_chunks;
size_t chunk_used = 0;
constexpr size_t kChunk = 1 << 16;
std::unordered_map<std::string, const char *> scope_texts;

const char *keep_text(const char *s) {
  size_t n = strlen(s) + 1;  // under VAR_NAME_SIZE
  if (text_chunks.empty() || chunk_used + n > kChunk) {
    text_chunks.emplace_back(new char[kChunk]);
    chunk_used = 0;
  }
  char *p = text_chunks.back().get() + chunk_used;
  memcpy(p, s, n);
  chunk_used += n;
  return p;
}

const char *keep_scope(const char *s) {
  auto it = scope_texts.find(s);
  if (it != scope_texts.end()) return it->second;
  return scope_texts.emplace(s, keep_text(s)).first->second;
}

}  // namespace

namespace {

const char kNewFunction[] = "newfunction_";
const char kLocalPrefix[] = "LOCAL_";

// Copies a Fortran string argument, ending it at the first blank or NUL or at
// its hidden length. False when the result does not fit out.
bool cut_name(const char *src, size_t len, char *out, size_t outsize) {
  size_t n = 0;
  while (n < len && src[n] != ' ' && src[n] != '\0') n++;
  if (n >= outsize) return false;
  memcpy(out, src, n);
  out[n] = '\0';
  return true;
}

// Index of the table by (scope, name), both compared without regard to
// case: an open-addressed hash of entry numbers, kept under half full by
// doubling, so that a lookup costs the same at any table size. Entries whose
// scope is a generated routine's are kept apart by name alone, since they
// match under every scope.
struct Slots {
  std::vector<int> slot;  // entry + 1; 0 empty; the size a power of two
  int used = 0;
  unsigned mask() const { return (unsigned)slot.size() - 1; }
};
struct VarIndex {
  Slots pair;       // by hash of scope and name
  Slots generated;  // by hash of name, generated scopes only
};
VarIndex var_index;

// Eight bytes of text with the capital letters made small, all at once.
inline uint64_t fold8(uint64_t w) {
  const uint64_t ones = 0x0101010101010101ULL;
  uint64_t low7 = w & (0x7f * ones);
  uint64_t from_a = low7 + (0x80 - 'A') * ones;    // top bit: byte >= 'A'
  uint64_t past_z = low7 + (0x80 - 'Z' - 1) * ones;  // top bit: byte > 'Z'
  uint64_t capital = from_a & ~past_z & ~w & (0x80 * ones);
  return w | (capital >> 2);
}

// Hash of a text without regard to case, eight bytes at a step.
uint64_t hash_text(uint64_t h, const char *s) {
  size_t n = strlen(s), k = 0;
  const uint64_t mul = 0x9E3779B97F4A7C15ULL;
  for (; k + 8 <= n; k += 8) {
    uint64_t w;
    memcpy(&w, s + k, 8);
    h = (h ^ fold8(w)) * mul;
    h ^= h >> 29;
  }
  uint64_t w = 0;
  memcpy(&w, s + k, n - k);
  h = (h ^ fold8(w) ^ n) * mul;
  return h ^ (h >> 32);
}

unsigned pair_hash(const char *scope, const char *name) {
  return (unsigned)hash_text(hash_text(1, scope), name);
}

unsigned name_hash(const char *name) { return (unsigned)hash_text(2, name); }

bool generated_scope(const char *scope) {
  return strncasecmp(scope, kNewFunction, sizeof kNewFunction - 1) == 0;
}

int (*generated_test)(const char *scope) = nullptr;

// Equal without regard to case; the usual case of equal texts first.
bool same_text(const char *a, const char *b) { return strcmp(a, b) == 0 || strcasecmp(a, b) == 0; }

// Instrumented code repeats a registration with the same two literals, and
// those of a routine in the order of their entries. A repeat is looked for
// first at the entry after the last one found, by the caller's texts that
// entry last came with, then in a small cache by the texts' addresses.
// Either hit is checked against the entry's own texts (a caller may reuse a
// buffer for another name); both are emptied when an entry of a generated
// routine, which may take over a name, is made. The cache has twice as many
// slots as the table has entries, 2048 at least; since the texts decide, a
// slot keeps only part of the scope's address.
struct Memo {
  const char *name;
  uint32_t scope;
  int entry;
};
constexpr int MEMO_MIN_BITS = 11;
std::vector<Memo> memo(1u << MEMO_MIN_BITS);
int memo_bits = MEMO_MIN_BITS;
int last_found = -1;

unsigned memo_slot(const char *name, const char *scope) {
  uint64_t h = ((uintptr_t)name ^ ((uintptr_t)scope << 7)) * 0x9E3779B97F4A7C15ULL;
  return (unsigned)(h >> (64 - memo_bits));
}

bool memo_holds(const Memo &m, const char *name, const char *scope) {
  return m.name == name && m.scope == (uint32_t)(uintptr_t)scope;
}

// Changes whenever the memo is emptied: a call site's remembered entry
// (register_at_site) holds only while the epoch it was kept in lasts.
unsigned memo_epoch = 1;

void memo_clear() {
  memo_epoch++;
  bump_generation();
  std::fill(memo.begin(), memo.end(), Memo{});
  for (int i = 0; i < max_push_id; i++) repeat(i).arg_name = repeat(i).arg_scope = nullptr;
  last_found = -1;
}

// Bytes a and b agree in their first n; words at a step, no call.
inline bool same_bytes(const char *a, const char *b, size_t n) {
  if (n < 8) {
    for (size_t k = 0; k < n; k++)
      if (a[k] != b[k]) return false;
    return true;
  }
  uint64_t x, y;
  for (size_t k = 0; k + 8 < n; k += 8) {
    memcpy(&x, a + k, 8);
    memcpy(&y, b + k, 8);
    if (x != y) return false;
  }
  memcpy(&x, a + n - 8, 8);  // the last eight, overlapping the loop's
  memcpy(&y, b + n - 8, 8);
  return x == y;
}

// A Fortran argument cut at its first blank or NUL equals the stored text t
// of length n.
bool cut_equals(const char *arg, size_t len, const char *t, size_t n) {
  return n <= len && (n == len || arg[n] == ' ' || arg[n] == '\0') && same_bytes(arg, t, n);
}

constexpr int MEMO_PROBES = 4;  // slots tried from the first

inline int memo_find(const char *name, size_t namelen, const char *scope, size_t scopelen) {
  int e = last_found + 1;
  if (e >= max_push_id || repeat(e).arg_name != name || repeat(e).arg_scope != scope) {
    unsigned h = memo_slot(name, scope), mask = (1u << memo_bits) - 1;
    e = -1;
    for (int p = 0; p < MEMO_PROBES && e < 0; p++) {
      const Memo &m = memo[(h + p) & mask];
      if (memo_holds(m, name, scope)) e = m.entry;
    }
    if (e < 0 || e >= max_push_id) return -1;
  }
  Repeat &r = repeat(e);
  if (!cut_equals(name, namelen, r.name, r.len[0]) || !cut_equals(scope, scopelen, r.scope, r.len[1]))
    return -1;
  r.arg_name = name;
  r.arg_scope = scope;
  last_found = e;
  return e;
}

void memo_keep(const char *name, const char *scope, int entry) {
  unsigned h = memo_slot(name, scope);
  Memo *slot = &memo[h];
  for (int p = 0; p < MEMO_PROBES; p++) {
    Memo &m = memo[(h + p) & (memo.size() - 1)];
    if (!m.name || memo_holds(m, name, scope)) {
      slot = &m;
      break;
    }
  }
  *slot = {name, (uint32_t)(uintptr_t)scope, entry};
  Repeat &r = repeat(entry);
  r.arg_name = name;
  r.arg_scope = scope;
  last_found = entry;
}

unsigned entry_hash(int i, bool gen) {
  const push_data &e = stack[i];
  return gen ? name_hash(e.name) : pair_hash(e.funcName, e.name);
}

void slot_in(Slots &t, int i, bool gen) {
  unsigned h = entry_hash(i, gen) & t.mask();
  while (t.slot[h]) h = (h + 1) & t.mask();
  t.slot[h] = i + 1;
}

// Room for one more entry in t, at most half full; false when memory runs out.
bool slots_room(Slots &t, bool gen) {
  if (2 * (size_t)(t.used + 1) <= t.slot.size()) return true;
  std::vector<int> old;
  old.swap(t.slot);
  try {
    t.slot.assign(old.empty() ? 1024 : 2 * old.size(), 0);
  } catch (const std::bad_alloc &) {
    t.slot.swap(old);
    return false;
  }
  for (int v : old)
    if (v) slot_in(t, v - 1, gen);
  return true;
}

// Room in the memo for one more entry: twice the entries, emptied when it grows.
void memo_room(int entries) {
  if (2 * (size_t)entries <= memo.size()) return;
  try {
    std::vector<Memo>(2 * memo.size()).swap(memo);
    memo_bits++;
  } catch (const std::bad_alloc &) {
    memo_clear();
  }
}

// Enters entry i in the index; false when memory runs out.
bool index_entry(int i) {
  const push_data &e = stack[i];
  bool gen = generated_scope(e.funcName) && (!generated_test || generated_test(e.funcName));
  extra(i).generated = gen;
  Slots &t = gen ? var_index.generated : var_index.pair;
  if (!slots_room(t, gen)) return false;
  slot_in(t, i, gen);
  t.used++;
  memo_room(i + 1);
  Repeat &r = repeat(i);
  try {
    r.name = keep_text(e.name);
    r.scope = keep_scope(e.funcName);
  } catch (const std::bad_alloc &) {
    return false;
  }
  r.len[0] = (unsigned short)strlen(e.name);
  r.len[1] = (unsigned short)strlen(e.funcName);
  if (gen) memo_clear();
  return true;
}

// Where the quick test moves entry i to a repeat's new address: nowhere
// for a CHARACTER entry (its length is set with its address) or one of a
// generated routine (a site of the routine it stands in for refreshes
// nothing), as the slow path does.
void quick_address(int i) {
  push_data &e = stack[i];
  hpf_entry_quick &q = extra(i).quick;
  bool moves = e.type != TYPE_CHAR && !extra(i).generated;
  q.index = i;
  q.buf = moves ? &e.buf : nullptr;
  q.rbuf = moves ? &repeat(i).buf : nullptr;
}

// The extents and sizes of a registration's shape.
struct Sizes {
  int extents[MAX_VAR_DIMS] = {};
  long long nelems = 1, wire = 0;
  int elsize = 0;
};
// False when the variable is past the table's 2 GB.
bool sizes_of(int type, const void *data, int ndims, const int *lower, const int *upper, Sizes &z) {
  for (int k = 0; k < ndims; k++) {
    long long ext = (long long)upper[k] - lower[k] + 1;
    // (the bounds of storage not allocated mean nothing: none is kept)
    if (ext < 0 || !data) ext = 0;
    z.extents[k] = (int)ext;
    z.nelems *= ext;
    if (z.nelems > INT32_MAX) return false;
  }
  z.elsize = var_elsize(type);
  z.wire = z.nelems * var_wire_size(type);
  return z.nelems * z.elsize <= INT32_MAX && z.wire <= INT32_MAX;
}

// Address, shape and sizes of entry i from one registration.
void fill_entry(int i, void *data, int type, int ndims, const int *lower, const int *upper,
                const int *extents, long long nelems, int elsize, long long wire, int attributes,
                int isDistributed) {
  bump_version(i);
  push_data &e = stack[i];
  e.attributes = attributes;
  e.isDistributed = isDistributed;
  e.type = type;
  e.ndims = ndims;
  for (int k = 0; k < MAX_VAR_DIMS; k++) {
    bool in = k < ndims;
    e.lbounds[k] = in ? lower[k] : 0;
    e.ubounds[k] = in ? upper[k] : 0;
    e.dim_info[k] = in ? extents[k] : 0;
  }
  e.buf = data;
  e.elsize = elsize;
  e.nelems = (int)nelems;
  e.sizeof_data = (int)nelems * elsize;
  e.javabuflen = (int)wire;
  hpf_desc *d = &extra(i).desc;
  hpf_desc_init(d, type, ndims, isDistributed, lower, upper);
  e.desc = d;
  Repeat &r = repeat(i);
  r.buf = data;
  quick_address(i);
  r.type = type;
  r.attributes = attributes;
  r.isDistributed = isDistributed;
  r.charlen = -1;
  r.ndims = (unsigned short)ndims;
}

// Entry i was last registered with these arguments, its address aside.
inline bool same_shape(int i, int type, int ndims, const int *lower, const int *upper,
                       int attributes, int isDistributed) {
  const Repeat &r = repeat(i);
  if (r.type != type || r.ndims != ndims || r.attributes != attributes ||
      r.isDistributed != isDistributed)
    return false;
  const push_data &e = stack[i];
  for (int k = 0; k < ndims; k++)
    if (e.lbounds[k] != lower[k] || e.ubounds[k] != upper[k]) return false;
  return true;
}

// Entry i was last registered with exactly these arguments.
inline bool same_registration(int i, const void *data, int type, int ndims, const int *lower,
                       const int *upper, int attributes, int isDistributed) {
  return repeat(i).buf == data && same_shape(i, type, ndims, lower, upper, attributes, isDistributed);
}

// What a registration set in an entry, kept while a deeper frame's
// registration of the same entry holds it.
struct Saved {
  Saved() {}  // filled by save_into: nothing to clear first
  uintptr_t frame;
  const void *site;  // EntryExtra::frame_site
  uintptr_t top;     // EntryExtra::frame_top
  int type, ndims, sizeof_data, elsize, nelems, javabuflen, isDistributed, attributes;
  int charlen;  // the repeat test's CHARACTER length
  int dim_info[MAX_VAR_DIMS], lbounds[MAX_VAR_DIMS], ubounds[MAX_VAR_DIMS];
  void *buf;
};

// What a registration sets in an entry, from an entry or a kept copy.
template <class To, class From> void copy_registration(To &t, const From &f) {
  t.type = f.type;
  t.ndims = f.ndims;
  t.sizeof_data = f.sizeof_data;
  t.elsize = f.elsize;
  t.nelems = f.nelems;
  t.javabuflen = f.javabuflen;
  t.isDistributed = f.isDistributed;
  t.attributes = f.attributes;
  memcpy(t.dim_info, f.dim_info, sizeof t.dim_info);
  memcpy(t.lbounds, f.lbounds, sizeof t.lbounds);
  memcpy(t.ubounds, f.ubounds, sizeof t.ubounds);
  t.buf = f.buf;
}

// Per entry registered from more than one live frame, the registrations of
// the shallower frames, the deepest last. An entry's list keeps its room
// when emptied, so that a recursion's calls and returns allocate nothing
// once it has been as deep before.
class Shallower {
 public:
  // Entry i's list, empty where it has none.
  const std::vector<Saved> &of(int i) const {
    return (size_t)i < lists_.room() ? lists_.get((size_t)i) : none_;
  }
  bool empty() const { return lists_used_ == 0; }
  // A new last element of entry i's list.
  Saved &push(int i) {
    std::vector<Saved> &v = lists_[(size_t)i];
    if (v.empty()) lists_used_++;
    v.emplace_back();
    return v.back();
  }
  void pop(int i) {
    std::vector<Saved> &v = lists_.get((size_t)i);
    v.pop_back();
    if (v.empty()) lists_used_--;
  }
  void assign(int i, const std::vector<Saved> &k) {
    if (k.empty() && of(i).empty()) return;
    std::vector<Saved> &v = lists_[(size_t)i];
    lists_used_ += (int)v.empty() - (int)k.empty();
    v = k;
  }
  // The entries with a list, up to n.
  template <class F> void each(int n, F f) {
    for (int i = 0; i < n && lists_used_ > 0 && (size_t)i < lists_.room(); i++)
      if (!lists_.get((size_t)i).empty()) f(i);
  }
  void clear() {
    lists_.clear();
    lists_used_ = 0;
  }

 private:
  stable_table<std::vector<Saved>, VAR_BLOCK_BITS> lists_;
  int lists_used_ = 0;  // lists not empty
  const std::vector<Saved> none_;
};
Shallower shallower;

// The frame of the registration under way (var_frame_scope), 0 unknown,
// and its call site, null unknown.
uintptr_t registering_frame = 0;
const void *registering_site = nullptr;
// The registering routine's own frame address, once looked for (top_looked).
uintptr_t registering_top = 0;
bool top_looked = false;

// The frame address (CFA) of the routine that made the call at site,
// found by a walk of the stack from here: its stack pointer moves while it
// runs (temporaries it makes room for at a call), its frame address does
// not, and a call of its own from the same stack pointer has another.
// 0 where the walk does not meet site within a few frames.
__attribute__((noinline)) uintptr_t frame_top_of(const void *site) {
  struct Look {
    uintptr_t site;
    int frames;
    bool met;
    uintptr_t top;
  } k = {reinterpret_cast<uintptr_t>(site), 0, false, 0};
  if (!site) return 0;
  _Unwind_Backtrace(
      [](_Unwind_Context *c, void *arg) {
        Look *k = static_cast<Look *>(arg);
        if (k->met) {
          k->top = _Unwind_GetCFA(c);
          return _URC_END_OF_STACK;
        }
        k->met = _Unwind_GetIP(c) == k->site;
        return ++k->frames < 24 ? _URC_NO_REASON : _URC_END_OF_STACK;
      },
      &k);
  return k.top;
}

uintptr_t code_of(const void *site);

// The walk is made once per frame and code: a frame and code as an
// earlier walk's have the same frame address. The registrations of one
// call share its frame, and a recursive routine's calls come back to the
// frames of a few depths, each walked once while it stays in the memo.
uintptr_t registering_frame_top() {
  struct Walked {
    uintptr_t frame, code, top;
  };
  static Walked walked[64];
  if (!top_looked) {
    top_looked = true;
    uintptr_t code = code_of(registering_site);
    Walked &w = walked[((registering_frame >> 4) ^ (code >> 4)) % 64];
    if (registering_frame != 0 && registering_frame == w.frame && code != 0 && code == w.code) {
      registering_top = w.top;
    } else {
      registering_top = frame_top_of(registering_site);
      w = {registering_frame, code, registering_top};
    }
  }
  return registering_top;
}

// Frame a lies in a call made from frame b (the stack grows down; calls
// of one frame differ by their stack arguments, kept apart by
// var_frame_of, so that a callee's frame is at least a word below).
inline bool deeper(uintptr_t a, uintptr_t b) { return a + sizeof(void *) <= b; }

void save_into(Saved &k, int i) {
  copy_registration(k, stack[i]);
  k.frame = extra(i).frame;
  k.site = extra(i).frame_site;
  k.top = extra(i).frame_top;
  k.charlen = repeat(i).charlen;
}

Saved saved_of(int i) {
  Saved k;
  save_into(k, i);
  return k;
}

void put_back(int i, const Saved &k) {
  push_data &e = stack[i];
  copy_registration(e, k);
  hpf_desc_init(&extra(i).desc, k.type, k.ndims, k.isDistributed, k.lbounds, k.ubounds);
  extra(i).frame = k.frame;
  extra(i).frame_site = k.site;
  extra(i).frame_top = k.top;
  bump_version(i);
  // The repeat test's copies; the caller's texts of the last registration
  // stay: they only steer the lookup of a repeat, which compares the
  // entry's own texts.
  Repeat &r = repeat(i);
  r.buf = k.buf;
  r.type = k.type;
  r.attributes = k.attributes;
  r.isDistributed = k.isDistributed;
  r.charlen = k.charlen;
  r.ndims = (unsigned short)k.ndims;
  quick_address(i);
}

// Entry i is about to take a registration made from the frame under way:
// a deeper frame's keeps what the entry held for its shallower one, a
// shallower frame's drops what deeper frames, which have ended, left. A
// change of frame changes the entry's version, so that no site's memo
// holds across it.
__attribute__((noinline)) void frame_changes(int i, uintptr_t f) {
  uintptr_t cur = extra(i).frame;
  bump_version(i);
  if ((repeat(i).attributes & ATTR_ONE_FRAME) || extra(i).one_frame) {
    // the earlier frame has ended
  } else if (cur != 0 && deeper(f, cur)) {
    save_into(shallower.push(i), i);
  } else if (cur != 0 && deeper(cur, f)) {
    const std::vector<Saved> &v = shallower.of(i);
    while (!v.empty() && !deeper(f, v.back().frame)) shallower.pop(i);
  }
  extra(i).frame = f;
  extra(i).frame_top = registering_frame_top();
}

inline void note_frame(int i) {
  uintptr_t f = registering_frame;
  if (f == 0 || (unsigned)i >= (unsigned)max_push_id) return;
  if (extra(i).frame != f) frame_changes(i, f);
  extra(i).frame_site = registering_site;
}

} // namespace

uintptr_t var_frame_of(const void *stack_args, int words) {
#if defined(__x86_64__)
  // Calls push their stack arguments over a pad word that keeps the stack
  // aligned to 16 bytes: past both is the calling frame's stack pointer,
  // the same for every call it makes.
  return reinterpret_cast<uintptr_t>(stack_args) + (((size_t)words * sizeof(void *) + 15) & ~(size_t)15);
#else
  // The caller's stack pointer stays put while it calls: its outgoing
  // arguments lie in room its frame keeps.
  (void)words;
  return reinterpret_cast<uintptr_t>(stack_args);
#endif
}

var_frame_scope::var_frame_scope(uintptr_t frame, const void *site)
    : before(registering_frame), site_before(registering_site) {
  registering_frame = frame;
  registering_site = site;
  top_looked = false;
}
var_frame_scope::~var_frame_scope() {
  registering_frame = before;
  registering_site = site_before;
  top_looked = false;
}

void var_frames_pop_to(uintptr_t live) {
  shallower.each(max_push_id, [live](int i) {
    const std::vector<Saved> &v = shallower.of(i);
    bool changed = false;
    while (!v.empty() && deeper(extra(i).frame, live)) {
      put_back(i, v.back());
      shallower.pop(i);
      changed = true;
    }
    if (changed) bump_generation();
  });
}

namespace {

// The frames of the stack from the caller of the walk outwards: each
// one's code address, the start of its code's region, and the frame
// address the walk gives beside them, its callee's: where its own stack pointer stood at the call. Frame k's stack
// lies in [cfa[k], cfa[k + 1]). The walk goes on while more(walk), called
// as each frame is added, says so: it has no bound of its own.
struct FrameWalk {
  struct Frame {
    uintptr_t ip, cfa, code;  // code: the start of its code's region, 0 unknown
  };
  std::vector<Frame> f;
  template <class More> explicit FrameWalk(More more) {
    Walk<More> k{this, &more};
    _Unwind_Backtrace(step<More>, &k);
  }
  // The frame whose stack holds address a, or npos.
  size_t holding(uintptr_t a) const {
    for (size_t k = 0; k + 1 < f.size(); k++)
      if (f[k].cfa <= a && a < f[k + 1].cfa) return k;
    return npos;
  }
  static constexpr size_t npos = (size_t)-1;

 private:
  template <class More> struct Walk {
    FrameWalk *w;
    More *more;
  };
  template <class More> static _Unwind_Reason_Code step(_Unwind_Context *c, void *arg) {
    Walk<More> *k = static_cast<Walk<More> *>(arg);
    try {
      k->w->f.push_back({_Unwind_GetIP(c), _Unwind_GetCFA(c), _Unwind_GetRegionStart(c)});
    } catch (const std::bad_alloc &) {
      return _URC_END_OF_STACK;
    }
    return (*k->more)(*k->w) ? _URC_NO_REASON : _URC_END_OF_STACK;
  }
};
// The start of the code region that holds the call site site, as the
// frame walk gives a frame's (FrameWalk::Frame::code); 0 unknown.
struct dwarf_eh_bases_view {
  void *tbase, *dbase, *func;
};
extern "C" const void *_Unwind_Find_FDE(void *pc, dwarf_eh_bases_view *bases);
uintptr_t code_of(const void *site) {
  // (never destroyed: a stop served at the end of the run, after static
  // destructors ran, still reads it)
  static auto &known = *new std::unordered_map<const void *, uintptr_t>;
  if (!site) return 0;
  auto it = known.find(site);
  if (it != known.end()) return it->second;
  dwarf_eh_bases_view b = {};
  uintptr_t code = _Unwind_Find_FDE(const_cast<char *>(static_cast<const char *>(site)) - 1, &b)
                       ? reinterpret_cast<uintptr_t>(b.func)
                       : 0;
  known.emplace(site, code);
  return code;
}

// Frames from the walk's start within which the hook entries' frames lie.
constexpr size_t kHooksWithin = 64;

#define HPF_STR2(x) #x
#define HPF_STR(x) HPF_STR2(x)

// How many objects the dynamic loader has loaded and unloaded so far.
std::pair<unsigned long long, unsigned long long> objects_loaded() {
  std::pair<unsigned long long, unsigned long long> n{0, 0};
  dl_iterate_phdr(
      [](dl_phdr_info *info, size_t size, void *arg) -> int {
        if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof info->dlpi_subs)
          *static_cast<std::pair<unsigned long long, unsigned long long> *>(arg) = {info->dlpi_adds,
                                                                                    info->dlpi_subs};
        return 1;  // (the counts are the loader's, in every object's record)
      },
      &n);
  return n;
}

// The code at ip belongs to a hook entry or the stop hook behind it. dladdr
// searches the symbols of ip's object, and a stop asks it of each frame
// near the hooks (a run to another process's point, at every pass of a
// line): the answers are kept by code address while no object has been
// loaded or unloaded since (typed statements' modules come and go).
bool in_hook(uintptr_t ip) {
  static const char *const names[] = {"hpf_server_", "hpf_batch_server", "hpf_server_due_",
                                      "hpf_bserver_due_", "hpf_server_marked_", "hpf_bserver_marked_",
                                      HPF_STR(hpf_stop_hook),
                                      HPF_STR(hpf_batch_stop_hook)};
  static auto &known = *new std::unordered_map<uintptr_t, bool>;  // (as code_of's)
  static std::pair<unsigned long long, unsigned long long> loaded{0, 0};
  std::pair<unsigned long long, unsigned long long> now = objects_loaded();
  if (now != loaded || now.first == 0) {
    known.clear();
    loaded = now;
  }
  auto it = known.find(ip);
  if (it != known.end()) return it->second;
  Dl_info info;
  bool hook = false;
  if (dladdr(reinterpret_cast<void *>(ip - 1), &info) && info.dli_sname)
    for (const char *n : names) hook = hook || strcmp(info.dli_sname, n) == 0;
  if (now.first != 0) known.emplace(ip, hook);
  return hook;
}

}  // namespace

namespace {

// A stop found scalar entry i's storage at at.
void entry_moves_to(int i, void *at) {
  EntryExtra &x = extra(i);
  if (*x.quick.buf == at) return;
  *x.quick.buf = at;
  *x.quick.rbuf = at;
  // (its site settles it again at its next call)
  bump_version(i);
}

}  // namespace

void var_words_refresh() {
  for (int i : indirect) {
    EntryExtra &x = extra(i);
    if (*x.word != HPF_WORD_SETTLED) continue;
    entry_moves_to(i, reinterpret_cast<void *>(x.word[1]));
  }
}


const char *var_unit_of_code(const void *ra, char *why, size_t size) {
  uintptr_t code = code_of(ra);
  const char *unit = nullptr;
  if (code == 0) {
    snprintf(why, size, "the code that made the call is no routine of the program's");
    return nullptr;
  }
  // Each entry's first registering site lies in its unit's compiled code.
  for (int i = 0; i < max_push_id; i++) {
    const void *site = extra(i).site;
    if (!site || code_of(site) != code) continue;
    const char *u = stack[i].funcName;
    if (!unit) {
      unit = u;
    } else if (strcmp(unit, u) != 0) {
      snprintf(why, size, "the call was made from code that the compiler merged from %s and %s, "
               "whose variables cannot be told apart there", unit, u);
      return nullptr;
    }
  }
  if (!unit) snprintf(why, size, "the routine that made the call registers no variables");
  return unit;
}

namespace {

// What a stop found of a RECURSIVE unit's frames (EntryExtra::slots_seen):
// its live frame, a frame with several calls' slots, none, or slots in a
// frame of code not seen running the unit.
constexpr unsigned char kSlotsFound = 0, kSlotsSeveral = 1, kSlotsNone = 2, kSlotsUnseen = 3;

// The code regions seen running each RECURSIVE unit (by its tag): where a
// registration of the unit wrote its frame's slots, or where its hook
// named them at a stop. Slots the frame walk meets in a frame of other
// code are no call's of the unit that it can vouch for: what a call that
// has returned left on the stack, or a copy of the unit's code not yet
// seen (its next registration shows it).
std::vector<std::pair<uintptr_t, uintptr_t>> slot_regions;

bool region_seen(uintptr_t tag, uintptr_t code) {
  return code != 0 && std::find(slot_regions.begin(), slot_regions.end(), std::make_pair(tag, code)) !=
                          slot_regions.end();
}

void region_learn(uintptr_t tag, uintptr_t code) {
  if (code != 0 && !region_seen(tag, code)) slot_regions.emplace_back(tag, code);
}

// Per unit tag: the first slot of its innermost live frame, found from
// the stop outwards, and the end of that frame's stack.
struct TagFind {
  uintptr_t tag;
  uintptr_t at, end;
  unsigned char seen;
  bool done;
};

// The frame [lo, hi) holds a unit's slots where a word points to itself and
// the next holds the unit's tag. Each tag still looked for that the frame
// holds once is found there; one it holds more than once (copies of the
// unit's code inlined into one frame, or a returned call's slots left in
// it) is told apart from none. The walk reads stack words it did not
// write, hence no address checks.
__attribute__((no_sanitize("address"))) void scan_frame(uintptr_t lo, uintptr_t hi, uintptr_t code,
                                                         std::vector<TagFind> &tags,
                                                         size_t &pending) {
  lo = (lo + sizeof(uintptr_t) - 1) & ~(uintptr_t)(sizeof(uintptr_t) - 1);
  std::vector<unsigned> count(tags.size(), 0);
  std::vector<uintptr_t> at(tags.size(), 0);
  bool any = false;
  for (uintptr_t b = lo; b + 2 * sizeof(uintptr_t) <= hi; b += sizeof(uintptr_t)) {
    const volatile uintptr_t *p = reinterpret_cast<const volatile uintptr_t *>(b);
    if (p[0] != b) continue;
    uintptr_t tag = p[1];
    for (size_t t = 0; t < tags.size(); t++)
      if (!tags[t].done && tags[t].tag == tag) {
        count[t]++;
        at[t] = b;
        any = true;
      }
  }
  if (!any) return;
  for (size_t t = 0; t < tags.size(); t++) {
    if (count[t] == 0) continue;
    tags[t].done = true;
    pending--;
    tags[t].seen = !region_seen(tags[t].tag, code) ? kSlotsUnseen : count[t] == 1 ? kSlotsFound : kSlotsSeveral;
    tags[t].at = at[t];
    tags[t].end = hi;
  }
}

// The slots that the stopped routine's hook names (hpf_stop_slots), where
// they lie in its frame [lo, hi) of code: its unit's tag is found there.
__attribute__((no_sanitize("address"))) void stop_slots(uintptr_t lo, uintptr_t hi, uintptr_t code,
                                                         std::vector<TagFind> &tags, size_t &pending) {
  uintptr_t b = (uintptr_t)hpf_stop_slots;
  if (!b || (b & (sizeof(uintptr_t) - 1)) || b < lo || b + 2 * sizeof(uintptr_t) > hi) return;
  const uintptr_t *p = reinterpret_cast<const uintptr_t *>(b);
  if (p[0] != b) return;
  region_learn(p[1], code);
  for (TagFind &t : tags)
    if (!t.done && t.tag == p[1]) {
      t = {t.tag, b, hi, kSlotsFound, true};
      pending--;
    }
}

// Entry x takes its address from the frames of a RECURSIVE unit: its
// word w has the frame's first slot after it, then the slot's number; the
// frame under way holds them, its second slot the unit's tag. False where
// it cannot (the slots are not on the stack: a unit whose variables are
// all SAVEd).
bool slots_learn(EntryExtra &x, const intptr_t *w, const void *data) {
  uintptr_t b = (uintptr_t)w[1];
  long j = (long)w[2];
  if (!b || (b & (sizeof(uintptr_t) - 1)) || j < 3 || j > (1L << 24)) return false;
  FrameWalk walk([b](const FrameWalk &w) { return w.f.back().cfa <= b; });
  size_t k = walk.holding(b);
  if (k == FrameWalk::npos || b + (uintptr_t)j * sizeof(uintptr_t) > walk.f[k + 1].cfa) return false;
  const uintptr_t *slots = reinterpret_cast<const uintptr_t *>(b);
  if (slots[0] != b || slots[1] == 0 || slots[j - 1] != (uintptr_t)data) return false;
  x.slots_tag = slots[1];
  x.slot = j;
  region_learn(x.slots_tag, walk.f[k].code);
  x.slots_seen = kSlotsFound;
  return true;
}

// The bounds of the calling thread's stack; false where unknown.
bool thread_stack(uintptr_t *lo, uintptr_t *hi) {
  static uintptr_t got_lo = 0, got_hi = 0;
  static bool tried = false;
  if (!tried) {
    tried = true;
    pthread_attr_t a;
    void *addr = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &a) == 0) {
      if (pthread_attr_getstack(&a, &addr, &size) == 0) {
        got_lo = (uintptr_t)addr;
        got_hi = got_lo + size;
      }
      pthread_attr_destroy(&a);
    }
  }
  *lo = got_lo;
  *hi = got_hi;
  return got_hi > got_lo;
}

// The entries of RECURSIVE units that a stop moves to their live frame.
bool slots_followed(const EntryExtra &x) {
  return x.word && *x.word != HPF_WORD_QUICK && !x.shared && x.slots_tag && x.quick.buf;
}

}  // namespace

// Each RECURSIVE unit's scalars move to the storage of the unit's
// innermost live frame: the slots the stopped routine's hook names, else
// the first frame from the stopped routine's outwards that holds the
// unit's slots, whichever copy of the unit's code runs in it. Where no frame, or one frame more than once, holds them, the
// entry is refused until the next stop (var_refusal).
namespace {
uintptr_t extra_live_frame = 0;
}  // namespace

void var_stop_frame(uintptr_t frame) { extra_live_frame = frame; }

void var_frames_at_stop() {
  uintptr_t also_live = extra_live_frame;
  extra_live_frame = 0;
  var_words_refresh();
  // Entries that a call of a unit of several live frames registered, its
  // frame kept, storage on the stack: live only while that frame is.
  // (what the last stop found of each entry's frame holds no more)
  uintptr_t stack_lo = 0, stack_hi = 0, outermost = 0;
  bool bounds = thread_stack(&stack_lo, &stack_hi);
  std::vector<int> kept;
  for (int i = 0; i < max_push_id; i++) {
    EntryExtra &x = extra(i);
    x.slots_seen = kSlotsFound;
    uintptr_t b = (uintptr_t)stack[i].buf;
    if (!bounds || !x.frame || x.one_frame || (repeat(i).attributes & ATTR_ONE_FRAME) ||
        slots_followed(x) || b < stack_lo || b >= stack_hi)
      continue;
    kept.push_back(i);
    // (the walk reaches the frames of the registrations it may put back too)
    outermost = std::max(outermost, std::max(x.frame, x.frame_top));
    for (const Saved &k : shallower.of(i)) outermost = std::max(outermost, std::max(k.frame, k.top));
  }
  if (shallower.empty() && framed.empty() && kept.empty()) return;
  std::vector<TagFind> tags;
  for (int i : framed) {
    EntryExtra &x = extra(i);
    if (!slots_followed(x)) continue;
    bool known = false;
    for (const TagFind &t : tags) known = known || t.tag == x.slots_tag;
    if (!known) tags.push_back({x.slots_tag, 0, 0, kSlotsNone, false});
  }
  size_t pending = tags.size();
  // The hook entries' frames, innermost first: the last one's frame begins
  // where the stopped routine's stack pointer stood at its call.
  size_t last = FrameWalk::npos;
  bool past_hooks = false;
  FrameWalk w([&](const FrameWalk &w) {
    size_t n = w.f.size();
    if (!past_hooks) {
      if (in_hook(w.f[n - 1].ip))
        last = n - 1;
      else if (last != FrameWalk::npos)
        past_hooks = true;
      if (!past_hooks) return last != FrameWalk::npos || n < kHooksWithin;
    }
    // frame n - 2 is whole now: the stopped routine's or one outside it;
    // the stopped routine's hook may name its own slots
    if (n >= 2 && n - 2 == last + 1) stop_slots(w.f[n - 2].cfa, w.f[n - 1].cfa, w.f[n - 2].code, tags, pending);
    if (n >= 2 && n - 2 > last) scan_frame(w.f[n - 2].cfa, w.f[n - 1].cfa, w.f[n - 2].code, tags, pending);
    return pending > 0 || w.f[n - 1].cfa <= outermost;
  });
  if (!past_hooks) return;
  if (!shallower.empty()) var_frames_pop_to(w.f[last].cfa);
  // A kept entry whose frame is no live frame's (a call that has returned)
  // takes back what its deepest live frame registered, or is refused where
  // none did. A registering frame is live where a frame of the stack from
  // the stopped routine outwards has its frame address and runs the code
  // of its call site: a call that has returned may have left its frame
  // where another routine's frame, called from the same place, lies now.
  // (a registration whose frame address is unknown: where the stack
  // pointer of a live frame's calls was its frame)
  std::vector<uintptr_t> live;
  for (size_t k = last; k < w.f.size(); k++) live.push_back(w.f[k].cfa);
  if (also_live) live.push_back(also_live);
  auto gone = [&](const EntryExtra &x) {
    if (also_live && x.frame == also_live) return false;
    if (!x.frame_top) return std::find(live.begin(), live.end(), x.frame) == live.end();
    uintptr_t want = code_of(x.frame_site);
    for (size_t k = last + 1; k + 1 < w.f.size(); k++)
      if (w.f[k + 1].cfa == x.frame_top)
        return want != 0 && w.f[k].code != 0 && w.f[k].code != want;
    return true;
  };
  for (int i : kept) {
    EntryExtra &x = extra(i);
    const std::vector<Saved> &v = shallower.of(i);
    bool changed = false;
    while (gone(x) && !v.empty()) {
      put_back(i, v.back());
      shallower.pop(i);
      changed = true;
    }
    if (changed) bump_generation();
    x.slots_seen = gone(x) ? kSlotsNone : kSlotsFound;
  }
  for (int i : framed) {
    EntryExtra &x = extra(i);
    if (!slots_followed(x)) continue;
    const TagFind *t = nullptr;
    for (const TagFind &k : tags)
      if (k.tag == x.slots_tag) t = &k;
    x.slots_seen = t->seen;
    if (t->seen != kSlotsFound) continue;
    if (t->at + (uintptr_t)x.slot * sizeof(uintptr_t) > t->end) {
      x.slots_seen = kSlotsNone;
      continue;
    }
    x.frame = t->at;
    entry_moves_to(i, reinterpret_cast<void *const *>(t->at)[x.slot - 1]);
  }
}

bool var_live_entries(std::vector<int> &out, size_t frames_max) {
  out.clear();
  std::vector<uintptr_t> codes;
  bool past_hooks = false, in_hooks = false;
  FrameWalk w([&](const FrameWalk &w) {
    uintptr_t ip = w.f.back().ip, code = w.f.back().code;
    if (!past_hooks) {
      if (in_hook(ip)) in_hooks = true;
      else if (in_hooks) past_hooks = true;
      if (!past_hooks) return in_hooks || w.f.size() < kHooksWithin;
    }
    if (code != 0 && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    return w.f.size() < kHooksWithin + frames_max;
  });
  if (!past_hooks) return false;
  for (int i = 0; i < max_push_id; i++) {
    uintptr_t code = code_of(extra(i).site);
    if (code != 0 && std::find(codes.begin(), codes.end(), code) != codes.end()) out.push_back(i);
  }
  return true;
}

namespace {

// What the last look at a module variable found (EntryExtra::module_seen);
// kModuleGone: a unit's own array whose unit has no live call.
enum : unsigned char { kModuleOk, kModuleRank, kModuleElement, kModuleStrided, kModuleLarge, kModuleGone };

// A Fortran name of at most 63 characters, from [p, end), in lower case.
std::string fortran_word(const char *&p, const char *end) {
  while (p < end && *p == ' ') p++;
  std::string w;
  while (p < end && *p != ' ' && *p != '\0' && w.size() < 64) w += (char)tolower((unsigned char)*p++);
  return w.size() < 64 ? w : std::string();
}

// A distributed module variable that no unit copies (a module holds no
// serial copy of its own, and an ALLOCATABLE or POINTER changes shape): the
// server keeps one, as large as the array is at each look, registered
// after it under the copy's name in the same scope, so that it is linked.
struct OwnCopy {
  std::vector<char> data;
  int entry = -1;
};
std::unordered_map<int, OwnCopy> own_copies;  // by the array's entry

void own_serial_copy(int i) {
  const push_data &e = stack[i];
  if (!e.isDistributed || !e.buf) return;
  auto it = own_copies.find(i);
  // A unit registered one (a copy kept for an entry of a table since
  // restored is another's: dropped).
  if (var_index_ok(e.localIndex) && (it == own_copies.end() || it->second.entry != e.localIndex)) {
    if (it != own_copies.end()) own_copies.erase(it);
    return;
  }
  if (it == own_copies.end()) it = own_copies.emplace(i, OwnCopy()).first;
  OwnCopy &c = it->second;
  size_t need = e.sizeof_data > 0 ? (size_t)e.sizeof_data : 1;
  bool moved = c.data.size() != need;
  if (moved) c.data.assign(need, 0);
  if (!var_index_ok(c.entry)) {
    std::string name = std::string(kLocalPrefix) + e.name;
    int index = -1;
    c.entry = register_variable(e.type, &index, c.data.data(), name.c_str(), name.size(), e.ndims,
                                e.funcName, strlen(e.funcName), 0, 0, e.lbounds, e.ubounds);
    return;
  }
  const push_data &s = stack[c.entry];
  bool same = !moved && s.ndims == e.ndims && s.type == e.type;
  for (int k = 0; same && k < e.ndims; k++) same = s.lbounds[k] == e.lbounds[k] && s.ubounds[k] == e.ubounds[k];
  if (same) return;
  Sizes z;
  if (!sizes_of(e.type, c.data.data(), e.ndims, e.lbounds, e.ubounds, z)) return;
  fill_entry(c.entry, c.data.data(), e.type, e.ndims, e.lbounds, e.ubounds, z.extents, z.nelems, z.elsize,
             z.wire, 0, 0);
  bump_generation();
}

// Entry i takes the storage module variable x holds now: a scalar the
// address it points to, an array the address, bounds and element size its
// descriptor gives, checked against the registration's rank and element;
// module_seen tells what refuses it.
// A descriptor that is gone is not read: the entry keeps no storage.
void module_refresh(int i, bool gone = false) {
  EntryExtra &x = extra(i);
  push_data &e = stack[i];
  int nd = e.ndims;
  void *data = nullptr;
  int lower[MAX_VAR_DIMS] = {}, upper[MAX_VAR_DIMS] = {};
  long long elem = e.type == TYPE_CHAR ? -1 : var_elsize(e.type);
  unsigned char seen = kModuleOk;
  if (gone) {
    seen = kModuleGone;
    if (e.buf) {
      fill_entry(i, nullptr, e.type, nd, lower, upper, lower, 0, e.elsize, 0, e.attributes, e.isDistributed);
      bump_generation();
    }
  } else if (nd == 0) {
    memcpy(&data, x.module_var, sizeof data);
  } else {
    const gfc_array *d = static_cast<const gfc_array *>(x.module_var);
    // (a descriptor never allocated or associated may hold no rank)
    if (!d->base) {
    } else if (d->dtype.rank != nd) {
      seen = kModuleRank;
    } else if (elem >= 0 && (long long)d->dtype.elem_len != elem) {
      seen = kModuleElement;
    } else {
      if (e.type == TYPE_CHAR) elem = (long long)d->dtype.elem_len;
      // contiguous, first dimension fastest, as the registration reads it
      intptr_t step = 1, first = d->offset;
      for (int k = 0; k < nd && seen == kModuleOk; k++) {
        const gfc_dim &g = d->dim[k];
        intptr_t ext = g.upper >= g.lower ? g.upper - g.lower + 1 : 0;
        if (g.lower < INT32_MIN || g.lower > INT32_MAX || g.upper < INT32_MIN || g.upper > INT32_MAX)
          seen = kModuleLarge;
        else if (ext > 1 && g.stride != step)
          seen = kModuleStrided;
        lower[k] = (int)g.lower;
        upper[k] = (int)g.upper;
        first += g.lower * g.stride;
        step *= ext > 0 ? ext : 1;
      }
      intptr_t span = d->span ? d->span : elem;
      if (seen == kModuleOk && span != elem && step > 1) seen = kModuleStrided;
      data = reinterpret_cast<void *>(reinterpret_cast<uintptr_t>(d->base) + (uintptr_t)(first * span));
    }
  }
  Sizes z;
  if (seen == kModuleOk && !sizes_of(e.type, data, nd, lower, upper, z)) seen = kModuleLarge;
  if (seen != x.module_seen) bump_version(i);
  x.module_seen = seen;
  if (seen != kModuleOk) return;
  // (contiguous now, whatever its registration saw)
  int attributes = e.attributes & ~ATTR_SECTION;
  if (!same_registration(i, data, e.type, nd, lower, upper, attributes, e.isDistributed)) {
    fill_entry(i, data, e.type, nd, lower, upper, z.extents, z.nelems, z.elsize, z.wire, attributes,
               e.isDistributed);
    bump_generation();
  }
  if (e.type == TYPE_CHAR && data) var_set_char_length(i, elem);
  own_serial_copy(i);
}

// The module variables the program's own symbol table holds that it does
// not export (a module's PRIVATE variables are local symbols), by name, at
// their addresses in this run; read once, empty where the program is
// stripped.
const std::unordered_map<std::string, void *> &local_module_symbols() {
  static std::unordered_map<std::string, void *> *found = nullptr;
  if (found) return *found;
  found = new std::unordered_map<std::string, void *>();
  uintptr_t base = 0;
  dl_iterate_phdr(
      [](dl_phdr_info *info, size_t, void *out) {
        *static_cast<uintptr_t *>(out) = info->dlpi_addr;
        return 1;  // the first is the program itself
      },
      &base);
  int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (fd < 0) return *found;
  void *map = fstat(fd, &st) == 0 && st.st_size > (off_t)sizeof(Elf64_Ehdr)
                  ? mmap(nullptr, (size_t)st.st_size, PROT_READ, MAP_PRIVATE, fd, 0)
                  : MAP_FAILED;
  close(fd);
  if (map == MAP_FAILED) return *found;
  const char *f = static_cast<const char *>(map);
  size_t size = (size_t)st.st_size;
  const Elf64_Ehdr *h = reinterpret_cast<const Elf64_Ehdr *>(f);
  auto within = [&](uint64_t off, uint64_t n) { return off <= size && n <= size - off; };
  if (memcmp(h->e_ident, ELFMAG, SELFMAG) == 0 && h->e_ident[EI_CLASS] == ELFCLASS64 &&
      h->e_shentsize == sizeof(Elf64_Shdr) && within(h->e_shoff, (uint64_t)h->e_shnum * sizeof(Elf64_Shdr))) {
    const Elf64_Shdr *sh = reinterpret_cast<const Elf64_Shdr *>(f + h->e_shoff);
    for (unsigned k = 0; k < h->e_shnum; k++) {
      if (sh[k].sh_type != SHT_SYMTAB || sh[k].sh_link >= h->e_shnum) continue;
      const Elf64_Shdr &strs = sh[sh[k].sh_link];
      if (!within(sh[k].sh_offset, sh[k].sh_size) || !within(strs.sh_offset, strs.sh_size)) continue;
      const Elf64_Sym *sym = reinterpret_cast<const Elf64_Sym *>(f + sh[k].sh_offset);
      for (size_t n = 0; n < sh[k].sh_size / sizeof(Elf64_Sym); n++) {
        if (ELF64_ST_TYPE(sym[n].st_info) != STT_OBJECT || sym[n].st_name >= strs.sh_size) continue;
        const char *nm = f + strs.sh_offset + sym[n].st_name;
        size_t len = strnlen(nm, strs.sh_size - sym[n].st_name);
        if (len < strs.sh_size - sym[n].st_name && strstr(nm, "_MOD_"))
          found->emplace(std::string(nm, len), reinterpret_cast<void *>(base + sym[n].st_value));
      }
    }
  }
  munmap(map, size);
  return *found;
}

}  // namespace

void var_module_link(int index, const char *name, size_t namelen) {
  if (!var_index_ok(index) || extra(index).module_looked) return;
  const char *p = name, *end = name + namelen;
  while (p < end && *p != ' ' && *p != '\0') p++;
  if (p == end || *p != ' ') return;
  std::string module = fortran_word(p, end), var = fortran_word(p, end);
  if (module.empty() || var.empty()) return;
  extra(index).module_looked = true;
  // (a program stripped of its symbols keeps what each registration gives)
  std::string symbol = "__" + module + "_MOD_" + var;
  void *at = dlsym(RTLD_DEFAULT, symbol.c_str());
  if (!at) {
    auto local = local_module_symbols().find(symbol);
    if (local == local_module_symbols().end()) return;
    at = local->second;
  }
  extra(index).module_var = at;
  moduled.push_back(index);
}

void var_modules_refresh() {
  // A unit's own descriptor on the stack is read while a frame of the unit's
  // code lies between here and the frame that holds it (its own frame, or
  // a caller's for a dummy): else that call has returned.
  uintptr_t lo = 0, hi = 0, outermost = 0;
  bool bounds = thread_stack(&lo, &hi);
  auto on_stack = [&](const EntryExtra &x) {
    uintptr_t d = reinterpret_cast<uintptr_t>(x.module_var);
    return x.follow_code && bounds && d >= lo && d < hi;
  };
  for (int i : moduled)
    if (on_stack(extra(i))) outermost = std::max(outermost, reinterpret_cast<uintptr_t>(extra(i).module_var));
  FrameWalk w([outermost](const FrameWalk &w) { return w.f.back().cfa <= outermost; });
  for (int i : moduled) {
    const EntryExtra &x = extra(i);
    bool live = !on_stack(x);
    size_t k = live ? 0 : w.holding(reinterpret_cast<uintptr_t>(x.module_var));
    for (size_t j = 0; !live && k != FrameWalk::npos && j <= k; j++) live = w.f[j].code == x.follow_code;
    module_refresh(i, !live);
  }
}

void var_follow(int type, const char *scope, const char *name, const void *desc, const void *site,
                int attributes, int isDistributed) {
  const gfc_array *d = static_cast<const gfc_array *>(desc);
  uintptr_t code = code_of(site);
  int nd = d ? d->dtype.rank : 0;
  if (!d || code == 0 || nd < 1 || nd > MAX_VAR_DIMS) return;
  int i = find_var(scope, name);
  if (i < 0) {
    // (without storage nor elements: the descriptor gives them)
    static const int kLower[MAX_VAR_DIMS] = {1, 1, 1, 1, 1, 1, 1}, kUpper[MAX_VAR_DIMS] = {};
    i = register_variable(type, nullptr, nullptr, name, strlen(name), nd, scope, strlen(scope), attributes,
                          isDistributed, kLower, kUpper);
    if (!var_index_ok(i) || (stack[i].attributes & ATTR_UNREGISTERED)) return;
  }
  EntryExtra &x = extra(i);
  if (!x.module_var) moduled.push_back(i);
  else if (!x.follow_code) return;  // a module's
  x.module_var = desc;
  x.module_looked = true;
  x.follow_code = code;
  module_refresh(i);
}

uintptr_t var_entry_frame(int index) { return var_index_ok(index) ? extra(index).frame : 0; }

void var_refuse_once(const char *fmt, ...) {
  static std::unordered_set<std::string> told;
  char text[3 * VAR_NAME_SIZE];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  if (told.insert(text).second) fprintf(stderr, "%s\n", text);
}

int var_elsize(int type) {
  const element_type *t = element_by_code(type);
  return t ? t->bytes : 0;
}

int var_wire_size(int type) {
  const element_type *t = element_by_code(type);
  return t ? t->wire : 0;
}

bool var_index_ok(int index) { return index >= 0 && index < max_push_id; }

static_assert(ATTR_SECTION == HPF_ATTR_SECTION, "one bit for a section with strides");
static_assert(ATTR_ONE_FRAME == HPF_ATTR_ONE_FRAME, "one bit for a unit of one live frame");

const char *var_refusal(int index, char *why, size_t size) {
  if (!var_index_ok(index)) return nullptr;
  const push_data &e = stack[index];
  if (!e.buf && !(e.attributes & ATTR_ABSENT) && extra(index).module_seen == kModuleOk)
    snprintf(why, size,
             "%s is not allocated (a POINTER: not associated; an OPTIONAL dummy: not present) "
             "where its unit registered it: the registration holds no storage for it",
             e.name);
  else if (e.attributes & ATTR_ABSENT)
    snprintf(why, size,
             "%s is not an argument of the entry %s was called through (a dummy of another of "
             "its entries): this call has no storage for it",
             e.name, e.funcName);
  else if (e.attributes & ATTR_UNREGISTERED) {
    static const char *const kinds[UNREG_COUNT] = {"", "of a derived type", "COMPLEX", "a POINTER",
                                                   "ALLOCATABLE", "an OPTIONAL dummy", "a named constant",
                                                   "of a type and kind the server has no element type for",
                                                   "an assumed-size array"};
    unsigned k = (unsigned)(e.attributes >> ATTR_UNREGISTERED_SHIFT) & 0xFu;
    if (k == UNREG_NONE || k >= UNREG_COUNT)
      snprintf(why, size, "%s is not registered", e.name);
    else
      snprintf(why, size, "%s is %s: not registered", e.name, kinds[k]);
  } else if (e.attributes & ATTR_SECTION)
    snprintf(why, size,
             "%s is a non-contiguous array section (elements with strides, passed to an "
             "assumed-shape dummy): the registration holds no storage that is its elements",
             e.name);
  else if (extra(index).module_seen == kModuleRank || extra(index).module_seen == kModuleElement)
    snprintf(why, size,
             "%s: the module variable %s registers has another %s than the registration: its "
             "storage cannot be read as registered",
             e.name, e.name, extra(index).module_seen == kModuleRank ? "rank" : "element length");
  else if (extra(index).module_seen == kModuleStrided)
    snprintf(why, size,
             "%s is a POINTER to a non-contiguous array section (elements with strides): the "
             "registration holds no storage that is its elements",
             e.name);
  else if (extra(index).module_seen == kModuleLarge)
    snprintf(why, size, "%s: its bounds or size are past what the table holds (2 GB, 32-bit bounds)",
             e.name);
  else if (extra(index).slots_seen == kSlotsSeveral)
    snprintf(why, size,
             "%s: a frame on the stack holds the storage of more than one call of %s (copies of "
             "its code the compiler made, or a call that has returned): which call is live "
             "cannot be told",
             e.name, e.funcName);
  else if (extra(index).slots_seen == kSlotsUnseen)
    snprintf(why, size,
             "%s: the storage of %s nearest the stop lies in a frame of code not seen running %s "
             "(a copy of its code the compiler made, or what a call that has returned left): "
             "which call is live cannot be told",
             e.name, e.funcName, e.funcName);
  else if (extra(index).slots_seen == kSlotsNone || extra(index).module_seen == kModuleGone)
    snprintf(why, size,
             "%s: no live call of %s was found on the stack where the program stopped: its "
             "storage cannot be told",
             e.name, e.funcName);
  else
    return nullptr;
  return why;
}

hpf_entry_quick *var_entry_quick(int index) {
  static hpf_entry_quick none = {};  // a refused registration's: never changes
  return var_index_ok(index) ? &extra(index).quick : &none;
}

void var_entry_changed(int index) {
  if (var_index_ok(index)) bump_version(index);
}

void reset_var_table() {
  stack.clear();
  extras.clear();
  repeats.clear();
  text_chunks.clear();
  chunk_used = 0;
  scope_texts.clear();
  var_index = VarIndex{};
  shallower.clear();
  memo_clear();
  words.clear();
  indirect.clear();
  framed.clear();
  slot_regions.clear();
  moduled.clear();
  own_copies.clear();
  first_values.clear();
  max_push_id = 0;
}

// The newest entry named name whose scope is scope or a generated routine's.
// Entries are never removed and a (scope, name) is entered once, so the
// newest match is the larger of the two lookups.
// With standIns, the stand-ins of names left unregistered too.
int find_entry(const char *scope, const char *name, bool standIns) {
  int found = -1;
  auto seen = [&](int i) { return standIns || !(stack[i].attributes & ATTR_UNREGISTERED); };
  const Slots &p = var_index.pair;
  if (p.used)
    for (unsigned h = pair_hash(scope, name) & p.mask(); p.slot[h]; h = (h + 1) & p.mask()) {
      int i = p.slot[h] - 1;
      if (i > found && i < max_push_id && same_text(stack[i].name, name) &&
          same_text(stack[i].funcName, scope) && seen(i))
        found = i;
    }
  const Slots &g = var_index.generated;
  if (g.used == 0) return found;
  for (unsigned h = name_hash(name) & g.mask(); g.slot[h]; h = (h + 1) & g.mask()) {
    int i = g.slot[h] - 1;
    if (i > found && i < max_push_id && same_text(stack[i].name, name) && seen(i)) found = i;
  }
  return found;
}

int find_var(const char *scope, const char *name) { return find_entry(scope, name, false); }

const char *unregistered_reason(const char *scope, const char *name, char *why, size_t size) {
  int i = find_entry(scope, name, true);
  return i >= 0 && (stack[i].attributes & ATTR_UNREGISTERED) ? var_refusal(i, why, size) : nullptr;
}

namespace {
int (*hostVarLookup)(const char *, const char *) = nullptr;
}

void set_host_var_lookup(int (*lookup)(const char *, const char *)) { hostVarLookup = lookup; }

int find_visible_var(const char *routine, const char *name) {
  int i = find_var(routine, name);
  return i >= 0 || !hostVarLookup ? i : hostVarLookup(routine, name);
}

int var_copied_array(int index) {
  if (!var_index_ok(index)) return NO_INDEX;
  const push_data &e = stack[index];
  int d = e.distributedIndex;
  if (var_index_ok(d) && stack[d].localIndex == index) {
    // (an array not allocated now, or whose call has returned, fills no copy)
    char why[3 * VAR_NAME_SIZE];
    if (!var_refusal(d, why, sizeof why)) return d;
    fprintf(stderr, "%s: the serial copy of %s: %s\n", e.name, stack[d].name, why);
    return VAR_STALE_COPY;
  }
  if (e.isDistributed) return NO_INDEX;
  const char *p = strstr(e.name, kLocalPrefix);
  if (!p) return NO_INDEX;
  int c = find_var(e.funcName, p + sizeof kLocalPrefix - 1);
  if (c < 0 || !stack[c].isDistributed) return NO_INDEX;
  fprintf(stderr, "%s: the serial copy of %s was registered before it and is not linked to it: refused\n",
          e.name, stack[c].name);
  return VAR_STALE_COPY;
}

int symbAttributes(int index) { return var_index_ok(index) ? stack[index].attributes : 0; }

void set_generated_scope_test(int (*test)(const char *scope)) { generated_test = test; }

int isModuleVar(int index) {
  if (!var_index_ok(index)) return 0;
  if (generated_test) return extra(index).generated ? 1 : 0;
  return strstr(stack[index].funcName, kNewFunction) ? 1 : 0;
}

namespace {

// The registration past a repeat that changes nothing; known is the entry
// memo_find gave, or -1.
__attribute__((noinline)) int register_anew(int known, int type, int *index, void *data,
                                            const char *name, size_t namelen, int ndims,
                                            const char *scope, size_t scopelen, int attributes,
                                            int isDistributed, const int *lower, const int *upper) {
  char vname[VAR_NAME_SIZE], vscope[VAR_NAME_SIZE];
  if (known >= 0) {
    vname[0] = vscope[0] = '\0';
  } else if (!cut_name(name, namelen, vname, sizeof vname) ||
             !cut_name(scope, scopelen, vscope, sizeof vscope)) {
    var_refuse_once("register_var: a name or scope of %d characters or more refused", VAR_NAME_SIZE);
    return -1;
  }
  const char *nm = known >= 0 ? stack[known].name : vname;
  const char *sc = known >= 0 ? stack[known].funcName : vscope;
  if (ndims < 0 || ndims > MAX_VAR_DIMS || (ndims > 0 && (!lower || !upper))) {
    var_refuse_once("register_var: %s in %s: rank %d refused (at most %d)", nm, sc, ndims, MAX_VAR_DIMS);
    return -1;
  }
  Sizes z;
  if (!sizes_of(type, data, ndims, lower, upper, z)) {
    var_refuse_once("register_var: %s in %s: too large (more than %d bytes)", nm, sc, INT32_MAX);
    return -1;
  }
  const int *extents = z.extents;
  long long nelems = z.nelems, wire = z.wire;
  int elsize = z.elsize;
  int found = known >= 0 ? known : find_entry(vscope, vname, true);
  if (found >= 0) {
    // A name that a generated scope holds stays with that scope; a repeat
    // of the same (scope, name) takes the variable's current address and
    // shape, since automatic and allocated storage moves between calls.
    if (known >= 0 || strcasecmp(stack[found].funcName, vscope) == 0) {
      var_module_link(found, name, namelen);
      note_frame(found);
      if (!same_registration(found, data, type, ndims, lower, upper, attributes, isDistributed))
        fill_entry(found, data, type, ndims, lower, upper, extents, nelems, elsize, wire,
                   attributes, isDistributed);
    }
    if (known < 0) memo_keep(name, scope, found);
    return found;
  }
  int i = max_push_id;
  bool room = i < VAR_TABLE_MAX && stack.reserve(i) && extras.reserve(i) && repeats.reserve(i);
  if (room) {
    push_data &e = stack[i];
    memset(&e, 0, sizeof e);
    strcpy(e.funcName, vscope);
    strcpy(e.name, vname);
    room = index_entry(i);
    if (!room) memset(&e, 0, sizeof e);
  }
  if (!room) {
    static bool told = false;
    if (!told)
      fprintf(stderr, "register_var: the table holds %d variables and can take no more: %s in %s and later ones refused\n",
              i, vname, vscope);
    told = true;
    return -1;
  }
  max_push_id++;
  if (index) *index = i;
  memo_keep(name, scope, i);
  push_data &e = stack[i];
  e.localIndex = NO_INDEX;
  e.distributedIndex = NO_INDEX;
  if (isDistributed == 0) {
    const char *p = strstr(e.name, kLocalPrefix);
    if (p) {
      int c = find_var(e.funcName, p + sizeof kLocalPrefix - 1);
      if (c >= 0 && c != i) {
        stack[c].localIndex = i;
        e.distributedIndex = c;
      }
    }
  }
  fill_entry(i, data, type, ndims, lower, upper, extents, nelems, elsize, wire, attributes,
             isDistributed);
  // A CHARACTER's storage is as long as the length that comes next
  // (var_set_char_length): nothing is read before it.
  if (type != TYPE_CHAR) {
    keep_first_value(i);
  } else {
    if ((size_t)i >= first_values.size()) first_values.resize((size_t)i + 1);
    first_values[(size_t)i] = FirstValue();
    first_values[(size_t)i].char_pending = ndims == 0;
  }
  extra(i).frame = registering_frame;
  extra(i).frame_site = registering_site;
  extra(i).frame_top = registering_frame ? registering_frame_top() : 0;
  var_module_link(i, name, namelen);
  return i;
}

}  // namespace

int register_variable(int type, int *index, void *data, const char *name, size_t namelen,
                      int ndims, const char *scope, size_t scopelen, int attributes,
                      int isDistributed, const int *lower, const int *upper) {
  // A code no element type has (a kind such as REAL(16) that the compiler
  // gave the variable) is no variable the table can serve: said once a call
  // site's texts, since the site calls again each time, and registered as a
  // stand-in that a get or set of the name refuses with the reason.
  if (!element_by_code(type)) {
    static std::unordered_set<const char *> told;
    char vname[VAR_NAME_SIZE], vscope[VAR_NAME_SIZE];
    if (told.insert(name).second && cut_name(name, namelen, vname, sizeof vname) &&
        cut_name(scope, scopelen, vscope, sizeof vscope))
      fprintf(stderr, "register_var: %s in %s: type %d refused (no element type of the kind it is compiled with)\n",
              vname, vscope, type);
    static int standIn = 0;
    return register_variable(551 /* INTEGER */, index, &standIn, name, namelen, 0, scope, scopelen,
                             ATTR_UNREGISTERED | (UNREG_KIND << ATTR_UNREGISTERED_SHIFT), 0, nullptr, nullptr);
  }
  // A repeat found by the literals' addresses needs no copy of the texts,
  // and nothing more when the variable has not moved or changed shape.
  int known = memo_find(name, namelen, scope, scopelen);
  if (known >= 0 && ndims >= 0 && ndims <= MAX_VAR_DIMS && (ndims == 0 || (lower && upper)) &&
      same_registration(known, data, type, ndims, lower, upper, attributes, isDistributed)) {
    note_frame(known);
    return known;
  }
  return register_anew(known, type, index, data, name, namelen, ndims, scope, scopelen, attributes,
                       isDistributed, lower, upper);
}

namespace {

// Per call site, by its return address: the entry its last registration
// came to, with the texts and type it passed then. A site's literals and
// type never change, so a hit needs no text compared; the entry is checked
// against the address and shape passed, and the epoch against the memo's.
struct Site {
  const void *site;
  const char *name, *scope;
  size_t namelen, scopelen;
  int type, entry;
  unsigned epoch;
};
constexpr int SITE_BITS = 12;
Site sites[1 << SITE_BITS];

inline Site &site_of(const void *site) {
  return sites[((uintptr_t)site * 0x9E3779B97F4A7C15ULL) >> (64 - SITE_BITS)];
}

}  // namespace

namespace {

__attribute__((always_inline)) inline int site_repeat(const void *site, int type, void *data,
                                                      const char *name, size_t namelen,
                                                      const char *scope, size_t scopelen, int ndims,
                                                      const int *lower, const int *upper,
                                                      int attributes, int isDistributed) {
  const Site &s = site_of(site);
  if (s.site != site || s.name != name || s.scope != scope || s.epoch != memo_epoch ||
      s.type != type || s.namelen != namelen || s.scopelen != scopelen ||
      (unsigned)ndims > MAX_VAR_DIMS || (ndims > 0 && (!lower || !upper)))
    return -1;
  int e = s.entry;
  Repeat &r = repeat(e);
  // A deeper call of a recursive routine, or storage that moved: the same
  // shape at another address needs the address alone (a CHARACTER entry is
  // made anew, its length with it).
  if ((r.buf != data && type == TYPE_CHAR) ||
      !same_shape(e, type, ndims, lower, upper, attributes, isDistributed))
    return -1;
  note_frame(e);
  if (r.buf != data) {
    r.buf = stack[e].buf = data;
    bump_version(e);
  }
  return e;
}

}  // namespace

int var_site_repeat(const void *site, int type, void *data, const char *name, size_t namelen,
                    const char *scope, size_t scopelen, int ndims, const int *lower,
                    const int *upper, int attributes, int isDistributed) {
  return site_repeat(site, type, data, name, namelen, scope, scopelen, ndims, lower, upper,
                     attributes, isDistributed);
}

void var_site_keep(const void *site, int type, const char *name, size_t namelen,
                   const char *scope, size_t scopelen, int entry, const char *own_scope,
                   size_t own_len) {
  // Kept only for an entry of the site's own scope: a name that a generated
  // scope holds is not refreshed by it.
  if (!var_index_ok(entry)) return;
  Site &s = site_of(site);
  // A site that passes other texts each time (not a call with literals)
  // keeps nothing.
  if (s.site == site && (s.name != name || s.scope != scope)) return;
  const Repeat &r = repeat(entry);
  if (!cut_equals(own_scope, own_len, r.scope, r.len[1])) return;
  s = {site, name, scope, namelen, scopelen, type, entry, memo_epoch};
}

int register_at_site(const void *site, int type, int *index, void *data, const char *name,
                     size_t namelen, int ndims, const char *scope, size_t scopelen, int attributes,
                     int isDistributed, const int *lower, const int *upper) {
  int i = site_repeat(site, type, data, name, namelen, scope, scopelen, ndims, lower, upper,
                      attributes, isDistributed);
  if (i >= 0) return i;
  i = register_variable(type, index, data, name, namelen, ndims, scope, scopelen, attributes,
                        isDistributed, lower, upper);
  var_site_keep(site, type, name, namelen, scope, scopelen, i, scope, scopelen);
  return i;
}

namespace {

// A registration with its arguments read; site (the caller's return
// address, or null) remembers its entry.
int register_args(const void *site, int type, int *index, void *data, const char *name,
                  size_t namelen, int ndims, const char *scope, size_t scopelen, int attributes,
                  int isDistributed, const int *lower, const int *upper, size_t charlen) {
  int i = site ? site_repeat(site, type, data, name, namelen, scope, scopelen, ndims, lower, upper,
                             attributes, isDistributed)
               : -1;
  if (i < 0) {
    i = register_variable(type, index, data, name, namelen, ndims, scope, scopelen, attributes,
                          isDistributed, lower, upper);
    if (site) var_site_keep(site, type, name, namelen, scope, scopelen, i, scope, scopelen);
  }
  if (type == TYPE_CHAR) var_set_char_length(i, (long long)charlen);
  return i;
}

}  // namespace

int register_fortran(int type, int *index, void *data, const char *name, int ndims,
                     const char *scope, int attributes, int isDistributed, va_list ap,
                     const void *site) {
  hpf_fortran_tail f = hpf_read_tail(type, ndims, [&ap] { return va_arg(ap, uintptr_t); });
  return register_args(site, type, index, data, name, f.namelen, ndims, scope, f.scopelen,
                       attributes, isDistributed, f.lower, f.upper, f.charlen);
}

intptr_t *var_word_take() {
  intptr_t w = hpf_register_word;
  hpf_register_word = 0;
  word_framed = w < 0;
  return hpf_word_address(w);
}

void var_word_settle(intptr_t *w, const void *site, int i, const void *data, int ndims,
                     const int *lower, const int *upper) {
  bool frames = word_framed;
  word_framed = false;
  if (!var_index_ok(i)) {
    if (w) *w = HPF_WORD_QUICK;
    return;
  }
  EntryExtra &x = extra(i);
  // An entry that two sites register (an ENTRY's repeat, a name two units
  // share) is left to the quick test, which compares the site.
  if (!x.site) {
    x.site = site;
  } else if (x.site != site && !x.shared) {
    x.shared = true;
    if (x.word) *x.word = HPF_WORD_QUICK;
  }
  if (!w) return;
  // (a section with strides, refused, is told by the call's descriptor)
  if (x.shared || !x.quick.buf || *x.quick.buf != data || (x.word && x.word != w) ||
      (stack[i].attributes & ATTR_SECTION)) {
    *w = HPF_WORD_QUICK;
    return;
  }
  if (!x.word) {
    x.word = w;
    words.push_back(w);
    // A unit that is not RECURSIVE: its earlier frames have ended.
    x.one_frame = !frames;
    if (!frames) shallower.assign(i, {});
  }
  if (frames) {
    if (ndims != 0 || !slots_learn(x, w, data)) {
      *w = HPF_WORD_QUICK;
      return;
    }
    if (std::find(framed.begin(), framed.end(), i) == framed.end()) framed.push_back(i);
    *w = HPF_WORD_SETTLED;
    return;
  }
  // A scalar's site keeps its address in the word after w itself, at each
  // call: the entry takes it at each stop.
  if (ndims == 0) {
    if (!x.indirect) {
      x.indirect = true;
      indirect.push_back(i);
    }
    *w = HPF_WORD_SETTLED;
    return;
  }
  // An array's site whose storage moves at each call (a dummy bound to
  // another actual) is left to the quick test's move.
  if (*w != HPF_WORD_UNSET && *w != HPF_WORD_QUICK && *w != (intptr_t)data && ++x.moves >= 2) {
    *w = HPF_WORD_QUICK;
    return;
  }
  *w = (intptr_t)data;
  // An array's shape follows, as pghpf's test reads it.
  for (int k = 0, n = 1; k < ndims && k < MAX_VAR_DIMS; k++) {
    if (lower) w[n++] = lower[k];
    w[n++] = upper[k];
  }
}

bool var_memo_moves_frame(hpf_site_memo *m, uintptr_t frame, const void *frame_args, void *data) {
  hpf_entry_quick *q = m->entry;
  if (!q->buf || !var_index_ok(q->index)) return false;
  {
    var_frame_scope scope(frame, m->site);
    note_frame(q->index);
  }
  // The entry's address is still the memo's: a change of frame moves no
  // address.
  m->frame = frame_args;
  m->seen = q->version;
  if (m->data != data) hpf_memo_move(m, data);
  return true;
}

// Past the quick test: the registration leaves its arguments in the site's
// memo with its entry's version, so that the next same call returns at the
// quick test while nothing changes the entry.
extern "C" void hpf_register_slow(const void *site, const void *frame_args, const int *type,
                                  int *index, void *data, const char *name, const int *ndims,
                                  const char *scope, const uintptr_t *slot) {
  intptr_t *word = var_word_take();
  // The older form (no attribute word) has a text's length where this one
  // reads isDistributed's address (upper's for an array).
  for (int k = 0; k < (*ndims > 0 ? 4 : 2); k++)
    if (hpf_not_an_address(slot[k]))
      hpf_older_form_refused("register_var_", "the registration without attribute word");
  int t = *type, nd = *ndims, attributes = *(const int *)slot[0],
      isDistributed = *(const int *)slot[1];
  const uintptr_t *rest = slot + 2;
  hpf_fortran_tail f = hpf_read_tail(t, nd, [&rest] { return *rest++; });
  hpf_site_memo *m = hpf_memo_slot(site);
  if (hpf_memo_same_shape(m, site, name, t, nd, attributes, isDistributed, f.lower, f.upper,
                          f.charlen) &&
      var_memo_moves_frame(m, var_frame_of(frame_args, (int)(rest - slot)), frame_args, data)) {
    if (word) var_word_settle(word, site, m->entry->index, data, nd, f.lower, f.upper);
    return;
  }
  hpf_server_ensure_started();  // the table is made at the start-up
  int i;
  {
    var_frame_scope frame(var_frame_of(frame_args, (int)(rest - slot)), site);
    i = register_args(site, t, index, data, name, f.namelen, nd, scope, f.scopelen, attributes,
                      isDistributed, f.lower, f.upper, f.charlen);
  }
  hpf_memo_keep(site, frame_args, data, name, t, nd, attributes, isDistributed, f.lower, f.upper,
                f.charlen, var_entry_quick(i));
  var_word_settle(word, site, i, data, nd, f.lower, f.upper);
}

namespace {

void set_char_length(int index, long long length) {
  Repeat &r = repeat(index);  // its type is the entry's
  if (r.type != TYPE_CHAR || r.charlen == length) return;
  push_data &e = stack[index];
  long long bytes = (long long)e.nelems * length;
  if (length > INT32_MAX || bytes * 4 > INT32_MAX) {
    fprintf(stderr, "register_var: %s in %s: too long, its first characters only travel\n",
            e.name, e.funcName);
    return;
  }
  bump_version(index);
  e.elsize = (int)length;
  e.sizeof_data = (int)bytes;
  e.javabuflen = (int)(bytes * 4);
  r.charlen = (int)length;
}

}  // namespace

void var_set_char_length(int index, long long length) {
  if (length < 0 || !var_index_ok(index)) return;
  set_char_length(index, length);
  // A new CHARACTER scalar's first value, now that its length is known.
  if ((size_t)index < first_values.size() && first_values[(size_t)index].char_pending) keep_first_value(index);
}

bool var_never_set(int index) {
  if (!var_index_ok(index) || (size_t)index >= first_values.size()) return false;
  const FirstValue &f = first_values[(size_t)index];
  const push_data &e = stack[index];
  return f.size > 0 && f.at == e.buf && f.size == e.sizeof_data && memcmp(f.bytes, f.at, (size_t)f.size) == 0;
}

struct var_table_state::entry {
  Saved now;
  std::vector<Saved> shallower;
};
var_table_state::var_table_state() = default;

var_table_state::~var_table_state() = default;

void var_table_keep(var_table_state &state) {
  state.entries.resize((size_t)max_push_id);
  for (int i = 0; i < max_push_id; i++) {
    var_table_state::entry &k = state.entries[(size_t)i];
    k.now = saved_of(i);
    k.shallower = shallower.of(i);
  }
}

void var_table_restore(const var_table_state &state) {
  bump_generation();
  int n = std::min(max_push_id, (int)state.entries.size());
  for (int i = 0; i < n; i++) {
    const var_table_state::entry &k = state.entries[(size_t)i];
    put_back(i, k.now);
    shallower.assign(i, k.shallower);
  }
}

bool var_storage_writable(const void *p, size_t n) {
  if (n == 0) return true;  // nothing is written
  uintptr_t a = reinterpret_cast<uintptr_t>(p), b = a + n;
  FILE *maps = fopen("/proc/self/maps", "r");
  if (!maps) return true;  // nothing to tell by: the write is tried
  // The mappings are in address order: [a, b) must be covered by writable
  // ones without a gap.
  char line[512];
  while (a < b && fgets(line, sizeof line, maps)) {
    unsigned long lo, hi;
    char perms[8];
    if (sscanf(line, "%lx-%lx %7s", &lo, &hi, perms) != 3) continue;
    if (hi <= a) continue;
    if (lo > a || perms[1] != 'w') break;
    a = hi;
  }
  fclose(maps);
  return a >= b;
}
