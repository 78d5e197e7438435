// The quick paths of the entries that instrumented code calls at every
// statement and on every routine entry: a hook that nothing asks of, and a
// registration that changes nothing. The run time's own entries use them,
// and so do their copies in the static library hpfquick, which pghpf links
// into a program ahead of the shared run time, so that these calls reach
// the program's own code and not the shared libraries' jump tables. Past
// the quick test each goes on in the shared run time, by the names below.
#ifndef HPF_QUICK_ENTRIES_H
#define HPF_QUICK_ENTRIES_H

#include <ISO_Fortran_binding.h>
#include <stddef.h>
#include <stdint.h>

#include "nodecodes.h"
#include "server_control.h"

// A program's quick entries and the shared run time must come from one
// build: the names they share carry the version of what they share, so
// that a program linked with other quick entries fails to load rather than
// misread the run time's records.
#define hpf_site_memos hpf_site_memos_q4
#define hpf_site_pending hpf_site_pending_q4
#define hpf_table_generation hpf_table_generation_q4
#define hpf_stop_hook hpf_stop_hook_q2
#define hpf_register_slow hpf_register_slow_q4
#define hpf_batch_stop_hook hpf_batch_stop_hook_q2
#define hpf_batch_register_slow hpf_batch_register_slow_q4
#define hpf_batch_configure_slow hpf_batch_configure_slow_q2
#define hpf_batch_started hpf_batch_started_q2
#define hpf_register_word hpf_register_word_q6
#define hpf_stop_slots hpf_stop_slots_q1

extern "C" {

// What the quick test reads and writes of a table entry: its version, which
// grows with each change of what a registration sets, and where the entry
// keeps its address (null where a repeat at another address must take the
// slow path: a CHARACTER entry, an entry of a generated routine, a refused
// registration). It never moves.
struct hpf_entry_quick {
  unsigned version;
  int index;         // the entry's
  void **buf;        // the entry's address
  const void **rbuf; // its copy beside the repeat test's fields
};

// A registration call site's last arguments and the entry they left as they
// are: while that entry's version and the table's generation stay, the same
// arguments from that site, called from the same frame, would change
// nothing. Sites are known by their return address; a slot holds one site.
struct hpf_site_memo {
  const void *site;
  const void *data;
  const void *name;
  hpf_entry_quick *entry;  // the entry it left
  unsigned seen;           // its version then
  unsigned generation;      // hpf_table_generation then
  int type, ndims, attributes, isDistributed;
  int lower[7], upper[7];  // lower unused where the call passes extents
  size_t charlen;
  const void *frame;  // where the call's stack arguments began
};
enum { HPF_SITE_MEMO_BITS = 12 };
extern hpf_site_memo hpf_site_memos[1 << HPF_SITE_MEMO_BITS];
// Per memo slot, the address of its site's last slow call.
extern const void *hpf_site_pending[1 << HPF_SITE_MEMO_BITS];
// Grows whenever the way from a call site's texts to an entry may change
// (the table emptied, kept or put back, a name taken over): every memo kept
// before is void. An entry's own changes grow its version.
extern unsigned hpf_table_generation;

// The slow paths in the shared run time.
void hpf_stop_hook(const int *line, const char *routine, const char *file);
// frame: where the call's stack arguments began; slot: the arguments past
// scope, one word each (on x86-64 the stack itself).
void hpf_register_slow(const void *site, const void *frame, const int *type, int *index,
                       void *data, const char *name, const int *ndims, const char *scope,
                       const uintptr_t *slot);
void hpf_batch_stop_hook(const void *site, const int *line, int header);
void hpf_batch_register_slow(const void *site, const void *frame, const int *type, int *id, CFI_cdesc_t *var,
                             CFI_cdesc_t *name, const int *ndims, const int *extents,
                             const int *scope);
void hpf_batch_configure_slow(const int *id, const int *port);
// The batch call set's server has started (set once by its start-up).
extern int hpf_batch_started;
// Entries of the variable table: 0 .. max_push_id - 1.
extern int max_push_id;
// A registration that pghpf wrapped in a test of its own comes with the
// address of its site's word here (0 otherwise): the word holds an array's
// address (its bounds after it) that the site last registered while its
// entry still has it, or HPF_WORD_SETTLED for a scalar (the program then
// skips the call), HPF_WORD_UNSET while it is to be settled again,
// HPF_WORD_QUICK where the quick test is left to settle the site. A
// RECURSIVE unit's scalar passes the address negated: its frame keeps the
// scalar's address in a slot of its own (the word's next two words say
// where). The slow path takes the word (var_word_take).
extern intptr_t hpf_register_word;
// While a hook of a RECURSIVE unit calls the run time: the first slot of
// the calling frame's own (its frame's slots, see hpf_register_word); 0
// otherwise.
extern intptr_t hpf_stop_slots;
// The hooks that pghpf wrote out as a test of the run's count and of
// their line's word of the breakpoint bits in the program: called when the
// count has reached hpf_ask_at or the word is not 0 (the program adds one
// to the count after the call).
void hpf_server_due_(const int *line, const char *routine, const char *file);
void hpf_bserver_due_(const int *line, const int *header, const int *inloop);
// The hooks that pghpf wrote out as a test of their line's word of the
// breakpoint bits only, which the program does not count: called when the
// word is not 0.
void hpf_server_marked_(const int *line, const char *routine, const char *file);
void hpf_bserver_marked_(const int *line, const int *header, const int *inloop);
}

// A word's values besides an address: to be settled by the slow path (its
// first value, as pghpf declares it), left to the quick test, and (a
// scalar's) settled: its site stores the scalar's address in the next word
// at each call and skips the registration.
enum : intptr_t { HPF_WORD_UNSET = -2, HPF_WORD_QUICK = -1, HPF_WORD_SETTLED = 1 };

// The address of the word that hpf_register_word passes (a RECURSIVE
// unit's site passes it negated).
static inline intptr_t *hpf_word_address(intptr_t w) {
  return reinterpret_cast<intptr_t *>(w < 0 ? -w : w);
}

// The call comes from a wrapped site whose word is to be settled by the
// slow path. A word that leaves it to the quick test is let go here.
__attribute__((always_inline)) static inline bool hpf_word_wants_slow() {
  intptr_t w = hpf_register_word;
  if (!w) return false;
  if (*hpf_word_address(w) != HPF_WORD_QUICK) return true;
  hpf_register_word = 0;
  return false;
}

static inline hpf_site_memo *hpf_memo_slot(const void *site) {
  return &hpf_site_memos[((uintptr_t)site * 0x9E3779B97F4A7C15ULL) >> (64 - HPF_SITE_MEMO_BITS)];
}

// The attribute bit of a registration from a unit that is not RECURSIVE:
// at most one of its frames is live, so the frame a call comes from does
// not matter (server_vars.h).
enum { HPF_ATTR_ONE_FRAME = 0x20000000 };

// The memo m holds these arguments (lower null: all ones), the place
// (frame and address) aside: the entry it left is as they made it.
__attribute__((always_inline)) static inline bool hpf_memo_same_shape(
    const hpf_site_memo *m, const void *site, const void *name, int type, int ndims,
    int attributes, int isDistributed, const int *lower, const int *upper, size_t charlen) {
  if (m->site != site || m->name != name || m->generation != hpf_table_generation ||
      m->entry->version != m->seen || m->type != type || m->ndims != ndims ||
      m->attributes != attributes || m->isDistributed != isDistributed || m->charlen != charlen ||
      (unsigned)ndims > 7)
    return false;
  for (int k = 0; k < ndims; k++)
    if (m->upper[k] != upper[k] || (lower && m->lower[k] != lower[k])) return false;
  return true;
}

// Memo m's entry takes address data (its version grows, and the memo keeps
// both); false where the entry's address must be set by the slow path.
__attribute__((always_inline)) static inline bool hpf_memo_move(hpf_site_memo *m, void *data) {
  hpf_entry_quick *e = m->entry;
  if (!e->buf) return false;
  *e->buf = data;
  *e->rbuf = data;
  m->seen = ++e->version;
  m->data = data;
  return true;
}

// The memo of site holds these arguments, the address aside: the same
// call from the same frame (or from any, for a unit of one live frame)
// changes nothing, and one whose storage moved (a
// dummy bound to another actual) needs only the entry's address. True when
// the call is settled so. The newer set's register_var_ makes the same test
// in assembly (server/quick/register_var.cpp): a change here is made there
// too.
__attribute__((always_inline)) static inline bool hpf_memo_settles(
    const void *site, const void *frame, void *data, const void *name, int type, int ndims,
    int attributes, int isDistributed, const int *lower, const int *upper, size_t charlen) {
  hpf_site_memo *m = hpf_memo_slot(site);
  if ((m->frame != frame && !(m->attributes & HPF_ATTR_ONE_FRAME)) || !hpf_memo_same_shape(m, site, name, type, ndims, attributes,
                                                isDistributed, lower, upper, charlen))
    return false;
  return m->data == data || hpf_memo_move(m, data);
}

// Kept by the slow path after a registration from site, which left entry
// as these arguments make it. A site that
// passes other texts keeps nothing after its first call, and one whose
// address changes (a recursive routine) keeps its new address only when two
// slow calls in a row pass it: the memo would not hold for its next call.
static inline void hpf_memo_keep(const void *site, const void *frame, const void *data,
                                 const void *name, int type, int ndims, int attributes,
                                 int isDistributed, const int *lower, const int *upper,
                                 size_t charlen, hpf_entry_quick *entry) {
  if ((unsigned)ndims > 7) return;
  hpf_site_memo *m = hpf_memo_slot(site);
  const void **pending = &hpf_site_pending[m - hpf_site_memos];
  if (m->site == site) {
    if (m->name != name) return;
    if (m->data != data && *pending != data) {
      *pending = data;
      return;
    }
  }
  *pending = data;
  m->site = site;
  m->frame = frame;
  m->data = data;
  m->name = name;
  m->entry = entry;
  m->seen = entry->version;
  m->generation = hpf_table_generation;
  m->type = type;
  m->ndims = ndims;
  m->attributes = attributes;
  m->isDistributed = isDistributed;
  m->charlen = charlen;
  for (int k = 0; k < ndims; k++) {
    m->upper[k] = upper[k];
    m->lower[k] = lower ? lower[k] : 1;
  }
}

// A hook that the stop test lets pass: two tests.
__attribute__((always_inline)) static inline bool hpf_hook_passes(const int *line) {
  return hpf_run_count < hpf_ask_at && !hpf_maybe_break_line(*line);
}

// The newer set's hook, called as it is: it counts.
__attribute__((always_inline)) static inline void hpf_server_entry(const int *line,
                                                                   const char *routine,
                                                                   const char *file) {
  if (!hpf_hook_passes(line)) hpf_stop_hook(line, routine, file);
  hpf_run_count++;
}

// A hook that pghpf wrote out as a test in the program, past that test.
// That test takes a whole word of the breakpoint bits: a hook on another
// line of the word than those marked (a run to a process's point marks
// one) passes here.
__attribute__((always_inline)) static inline void hpf_server_due_entry(const int *line,
                                                                       const char *routine,
                                                                       const char *file) {
  if (!hpf_hook_passes(line)) hpf_stop_hook(line, routine, file);
}

// A hook that pghpf wrote out as a test of its line's word only, past that
// test: it asks the stop test only when its own line may hold a breakpoint
// (every line may while stepping).
template <class Ask>
__attribute__((always_inline)) static inline void hpf_marked_hook(const int *line, Ask ask) {
  if (!hpf_maybe_break_line(*line)) return;
  hpf_hook_uncounted = 1;
  ask();
  hpf_hook_uncounted = 0;
}

__attribute__((always_inline)) static inline void hpf_server_marked_entry(const int *line,
                                                                          const char *routine,
                                                                          const char *file) {
  hpf_marked_hook(line, [&] { hpf_stop_hook(line, routine, file); });
}

// The arguments of the newer set's registration that follow attributes and
// isDistributed: [lower, upper] exactly when the rank is positive, then the
// hidden lengths in argument order: a CHARACTER variable's own length
// first, then those of name and scope.
struct hpf_fortran_tail {
  const int *lower, *upper;
  size_t charlen, namelen, scopelen;
};

// next() gives the next argument as a word.
template <class Next>
__attribute__((always_inline)) static inline hpf_fortran_tail hpf_read_tail(int type, int ndims,
                                                                            Next next) {
  hpf_fortran_tail f = {nullptr, nullptr, 0, 0, 0};
  if (ndims > 0) {
    f.lower = (const int *)next();
    f.upper = (const int *)next();
  }
  if (type == TYPE_CHAR) f.charlen = (size_t)next();
  f.namelen = (size_t)next();
  f.scopelen = (size_t)next();
  return f;
}

// Where the newer set's registration finds its arguments past the sixth:
// the stack slots just above its return address (x86-64), in order
// attributes, isDistributed, [lower, upper] when the rank is positive, then
// the hidden lengths as hpf_read_tail reads them. register_var_ (written
// out in server/quick/register_var.cpp, in assembly on x86-64 and in C++
// elsewhere or with HPF_PORTABLE_QUICK) settles a repeat that its site's
// memo holds by itself, and passes every other call to hpf_register_slow.
#define HPF_STACK_ARGS() (reinterpret_cast<const uintptr_t *>(__builtin_frame_address(0)) + 2)

// The batch set's hook and registration.
__attribute__((always_inline)) static inline void hpf_batch_server_entry(const void *site,
                                                                         const int *line,
                                                                         const int *header) {
  if (!hpf_hook_passes(line)) hpf_batch_stop_hook(site, line, *header);
  hpf_run_count++;
}

// The batch set's hook written out as a test (hpf_server_due_entry).
__attribute__((always_inline)) static inline void hpf_batch_server_due_entry(const void *site,
                                                                             const int *line,
                                                                             const int *header) {
  if (!hpf_hook_passes(line)) hpf_batch_stop_hook(site, line, *header);
}

// The batch set's hook written out as a test of its line's word only.
__attribute__((always_inline)) static inline void hpf_batch_server_marked_entry(const void *site,
                                                                                const int *line,
                                                                                const int *header) {
  hpf_marked_hook(line, [&] { hpf_batch_stop_hook(site, line, *header); });
}

// The attribute bit of a registration whose storage is no contiguous
// block of the registered shape: the variable is refused (server_vars.h).
enum { HPF_ATTR_SECTION = 0x40000000 };

// HPF_ATTR_SECTION when var's elements are not one contiguous block in
// their order (a section with strides), else 0.
__attribute__((always_inline)) static inline int hpf_section_bit(const CFI_cdesc_t *var) {
  CFI_index_t step = (CFI_index_t)var->elem_len;
  for (int k = 0; k < var->rank; k++) {
    if (var->dim[k].extent > 1 && var->dim[k].sm != step) return HPF_ATTR_SECTION;
    step *= var->dim[k].extent;
  }
  return 0;
}

// frame: where the call's stack arguments began (__builtin_dwarf_cfa()).
__attribute__((always_inline)) static inline void hpf_batch_register_entry(
    const void *site, const void *frame, const int *type, int *id, CFI_cdesc_t *var,
    CFI_cdesc_t *name, const int *ndims, const int *extents, const int *scope) {
  if (hpf_batch_started && !hpf_word_wants_slow() &&
      hpf_memo_settles(site, frame, var->base_addr, name->base_addr, *type, *ndims,
                     hpf_section_bit(var), 0, nullptr, extents, var->elem_len))
    return;
  hpf_batch_register_slow(site, frame, type, id, var, name, ndims, extents, scope);
}

__attribute__((always_inline)) static inline void hpf_batch_configure_entry(const int *id,
                                                                            const int *port) {
  if (hpf_batch_started && *id >= 0 && *id < max_push_id) return;
  hpf_batch_configure_slow(id, port);
}

#endif
