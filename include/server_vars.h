// The steering server's variable table: one entry per registered (scope, name).
#ifndef HPF_SERVER_VARS_H
#define HPF_SERVER_VARS_H

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "stable_table.h"

struct hpf_entry_quick;
struct hpf_site_memo;

constexpr int VAR_BLOCK_BITS = 8;  // entries per block of the table: 256
constexpr int VAR_TABLE_MAX = 1 << 24;  // entries the table grows to at most
constexpr int MAX_VAR_DIMS = 7;    // rank limit of a registered variable
constexpr int VAR_NAME_SIZE = 256; // name and scope fields, NUL included
constexpr int NO_INDEX = -1;       // no partner entry

// Attribute bits the server tests.
constexpr int ATTR_NAMED_CONSTANT = 0x200;
// Set by the registration of a variable whose storage is no contiguous
// block of its shape (an array section with strides passed to an
// assumed-shape dummy; the newer call set then sees only a copy of its
// elements): such a variable is refused (var_refusal).
constexpr int ATTR_SECTION = 0x40000000;
// Set by the registrations of a unit that is not RECURSIVE: at most one of
// its frames is live, and a registration from another frame replaces what
// the entry held without keeping it for a shallower frame.
constexpr int ATTR_ONE_FRAME = 0x20000000;
// Set by the registration of a dummy argument that the entry a call came
// through (the header or an ENTRY) does not pass: it has a stand-in
// address, and is refused (var_refusal) until a call passes it. The newer
// call set passes the bit; the batch set's registration a negative rank.
constexpr int ATTR_ABSENT = 0x04000000;
// Set by the stand-in registration of a name its unit declares that the
// tools leave unregistered, with the reason (unregistered_reason) in the
// four bits at ATTR_UNREGISTERED_SHIFT: a get or set says why. The newer
// call set passes the bits; the batch set's registration the rank
// -1 - reason (the absent dummy's -1 is reason 0).
constexpr int ATTR_UNREGISTERED = 0x01000000;
constexpr int ATTR_UNREGISTERED_SHIFT = 20;
enum unregistered_reason {
  UNREG_NONE,
  UNREG_DERIVED,
  UNREG_COMPLEX,
  UNREG_POINTER,
  UNREG_ALLOCATABLE,
  UNREG_OPTIONAL,
  UNREG_CONSTANT,
  UNREG_KIND,          // a type and kind the server has no element type for
  UNREG_ASSUMED_SIZE,
  UNREG_COUNT
};

extern "C" {

typedef struct push_data {
  int type;
  char name[VAR_NAME_SIZE];
  int ndims;
  int dim_info[MAX_VAR_DIMS];
  int lbounds[MAX_VAR_DIMS];
  int ubounds[MAX_VAR_DIMS];
  int sizeof_data;
  void *buf;
  int elsize;
  int nelems;
  int javabuflen;
  char funcName[VAR_NAME_SIZE];
  void *desc;
  int isDistributed;
  int localIndex;       // serial copy of a distributed entry, NO_INDEX if none
  int attributes;
  int distributedIndex; // distributed entry of a serial copy, NO_INDEX if none
} push_data;
typedef push_data DATA;

extern int max_push_id;

// Fortran entry, 8- and 10-argument forms: (type, index, data, name, ndims,
// scope, attributes, isDistributed [, lower, upper]) then the two hidden
// lengths of name and scope. Bounds are passed exactly when *ndims > 0.
void register_var_(int *type, int *index, void *data, const char *name, int *ndims,
                   const char *scope, ... /* int *attributes, int *isDistributed,
                   [const int *lower, const int *upper,] size_t namelen, size_t scopelen */);

// The newest entry of name in scope (or a generated routine's); the
// stand-in of a name left unregistered is no variable.
int find_var(const char *scope, const char *name);
// Why name, which scope declares, is left unregistered (into why, size
// bytes, which it returns), or null when scope has no stand-in for it.
const char *unregistered_reason(const char *scope, const char *name, char *why, size_t size);
// What a stop in routine sees under name: its own variable, else one of
// the units that contain it (through the lookup set below). -1 when none.
int find_visible_var(const char *routine, const char *name);
// The lookup of a name in the units that contain routine (-1 when none);
// the typed-statement path sets it, as it reads the program's parse trees.
void set_host_var_lookup(int (*lookup)(const char *routine, const char *name));
// Which scopes beginning "newfunction_" are a generated routine's, asked
// as an entry is made (the typed-statement path sets it: a program routine
// so named is not one); without it, every such scope is.
void set_generated_scope_test(int (*test)(const char *scope));
int symbAttributes(int index);
// 1 for an entry of a generated routine's scope.
int isModuleVar(int index);

} // extern "C"

// The table: it grows in blocks that never move, so an index and a pointer
// to an entry (or to its descriptor) stay valid. Indexing reads an entry
// that registration made; it never grows the table.
struct var_table : stable_table<push_data, VAR_BLOCK_BITS> {
  push_data &operator[](int i) const { return get((size_t)i); }
};
extern var_table stack;

// The registration itself, with every argument explicit. Returns the new
// index, or the existing one for a repeat of the same (scope, name), whose
// address, shape and attributes it refreshes (index not written; a name
// held by a generated scope is left as it is), or -1 when the registration
// is refused (reason printed).
int register_variable(int type, int *index, void *data, const char *name, size_t namelen,
                      int ndims, const char *scope, size_t scopelen, int attributes,
                      int isDistributed, const int *lower, const int *upper);

// The Fortran forms after the fixed arguments: [lower, upper] when ndims >
// 0, then the hidden lengths: that of a CHARACTER variable (type code
// TYPE_CHAR) first, then those of name and scope.
int register_fortran(int type, int *index, void *data, const char *name, int ndims,
                     const char *scope, int attributes, int isDistributed, va_list ap,
                     const void *site = nullptr);

// register_variable for a call site that always passes the same literals
// and type (site: its return address): a repeat that changes nothing, or
// only the address, costs a few loads and compares.
// The two halves of it, for callers that know the scope's text only after
// a miss: the entry of a repeat at site, its address refreshed, or -1; and
// the entry to remember for the site after a registration in own_scope.
int var_site_repeat(const void *site, int type, void *data, const char *name, size_t namelen,
                    const char *scope, size_t scopelen, int ndims, const int *lower,
                    const int *upper, int attributes, int isDistributed);
void var_site_keep(const void *site, int type, const char *name, size_t namelen,
                   const char *scope, size_t scopelen, int entry, const char *own_scope,
                   size_t own_len);
int register_at_site(const void *site, int type, int *index, void *data, const char *name,
                     size_t namelen, int ndims, const char *scope, size_t scopelen, int attributes,
                     int isDistributed, const int *lower, const int *upper);

// A refusal that instrumented code may meet at every call: printed on the
// standard error the first time its text comes (a line, no newline in fmt),
// so the program's own output stays as it is.
void var_refuse_once(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// For a serial copy ("LOCAL_" name) linked to its distributed array: the
// array's index, to be gathered before the copy is read. NO_INDEX for any
// other entry. VAR_STALE_COPY (reason printed) when the name says it copies
// a distributed array of its scope that it is not linked to (registered
// before it): nothing ever fills it.
constexpr int VAR_STALE_COPY = -2;
int var_copied_array(int index);

// Gives CHARACTER entry index (type code TYPE_CHAR) elements of length
// characters: its element size, size and transfer length (four bytes a
// character), all 0 for length 0 (a text of no characters, whose address
// may be anywhere: nothing of its storage is read or written). Other
// entries, and negative lengths, are left as they are.
void var_set_char_length(int index, long long length);

// Element size and wire length per element of a type code; 0 for codes
// without an encoding.
int var_elsize(int type);
int var_wire_size(int type);

// Why entry index cannot be read or written where its registration put
// it, into why; null when it can.
const char *var_refusal(int index, char *why, size_t size);

// True when index names a valid entry.
bool var_index_ok(int index);
// What the quick test keeps of entry index: its version, which grows with
// each change of what a registration sets in it (var_entry_changed for
// changes made elsewhere), and where it keeps its address; for another
// index, a record whose version never changes and that takes no address.
hpf_entry_quick *var_entry_quick(int index);
// A registration that memo m holds but for its place, from the frame
// (var_frame_of) of a call whose stack arguments began at frame_args: a
// recursive routine's call at another depth, whose storage moved with it.
// The entry takes the frame, as every registration does, and address data,
// and the memo both. False (nothing done) where the entry's address is set
// by the full registration only.
bool var_memo_moves_frame(hpf_site_memo *m, uintptr_t frame, const void *frame_args, void *data);
// The word of a registration from a site that pghpf wrapped in a test of
// its own (hpf_register_word), taken: null for any other.
intptr_t *var_word_take();
// After site's registration left entry i (or refused it) at address data
// with ndims bounds (lower null: upper holds the extents): notes the site,
// and where w is a word, sets it and the words after it to what the site's
// next call may skip on (quick_entries.h).
void var_word_settle(intptr_t *w, const void *site, int i, const void *data, int ndims,
                     const int *lower, const int *upper);
void var_entry_changed(int index);
// True when this process may write every byte of [p, p + n): they lie in
// writable mappings (a named constant, and a dummy argument bound to one,
// lie in read-only data).
bool var_storage_writable(const void *p, size_t n);

// Frames. A registration made from a deeper frame (a recursive call, or a
// routine called again from deeper down) keeps what the entry held for the
// shallower frames that are still live; a stop puts back, in every entry,
// the registration of the deepest frame that is still live.
//
// The frame of a call whose stack arguments start at stack_args and take
// words words: the calling routine's stack pointer, the same for each call
// it makes.
uintptr_t var_frame_of(const void *stack_args, int words);
// Registrations made while one lives come from frame (0: unknown, no
// frame kept), at the call site site in the frame's code (null: unknown):
// a stop takes the frame for live only where that code runs in it.
struct var_frame_scope {
  explicit var_frame_scope(uintptr_t frame, const void *site = nullptr);
  ~var_frame_scope();
  var_frame_scope(const var_frame_scope &) = delete;
  var_frame_scope &operator=(const var_frame_scope &) = delete;
  uintptr_t before;
  const void *site_before;
};
// Every entry registered from a frame deeper than live (those frames have
// ended) takes back the registration of its deepest frame that is not.
void var_frames_pop_to(uintptr_t live);
// The same at a stop, live the frame of the stopped routine's hook (found
// on the stack); nothing when it is not found. Besides, each RECURSIVE
// unit's scalars move to its innermost live frame's slots, and an entry
// registered from a frame that is no longer on the stack takes back its
// deepest live frame's registration; where that cannot be told the entry
// is refused (var_refusal) until the next stop.
void var_frames_at_stop();
// The unit (an entry's funcName) whose variables are registered from the
// compiled routine holding code address ra (a return address into it); null
// when none is, or when several units are (the compiler merged a routine
// into another), with the reason in why (size bytes).
const char *var_unit_of_code(const void *ra, char *why, size_t size);
// At a stop: the entries whose unit's code runs in a frame of the stack
// from the stopped routine's outwards (the stopped unit's and its callers',
// up to frames_max frames out). False where the walk does not find the stop.
bool var_live_entries(std::vector<int> &out, size_t frames_max = 256);
// The next var_frames_at_stop takes frame (as var_frame_of gives it) as live
// too: the frame of the unit whose MPI call the process stopped in, which
// the walk from the stop does not give as it does a hook's. 0: none.
void var_stop_frame(uintptr_t frame);
// Every scalar entry that its wrapped site keeps settled takes the address
// the site last stored in its word (var_frames_at_stop does it first).
void var_words_refresh();
// gfortran's array descriptor, of rank up to MAX_VAR_DIMS: what a module
// ALLOCATABLE or POINTER array's symbol holds.
struct gfc_dim {
  intptr_t stride, lower, upper;
};
struct gfc_array {
  void *base;
  intptr_t offset;
  struct {
    size_t elem_len;
    int version;
    signed char rank, type;
    short attribute;
  } dtype;
  intptr_t span;
  gfc_dim dim[MAX_VAR_DIMS];
};
// A module's ALLOCATABLE or POINTER: the registration's name text holds,
// after a blank, its module and its name there ("w heat h"). The entry
// then follows the variable's storage in the program, found by its symbol
// (exported, or in the program's symbol table).
void var_module_link(int index, const char *name, size_t namelen);
// A unit's own ALLOCATABLE or POINTER array name of scope, of element
// type code type, follows its storage through its descriptor desc
// (gfortran's, in the unit's frame, or its caller's for a dummy), handed
// over by code at site: registered at its first call (with attributes and
// isDistributed), it takes the storage the descriptor gives now and at
// each refresh while the unit has a live call, and is refused as gone
// where it has none.
void var_follow(int type, const char *scope, const char *name, const void *desc, const void *site,
                int attributes, int isDistributed);
// Each such entry takes the variable's current storage and bounds, or is
// refused (var_refusal) where they do not fit its registration: at a stop,
// after var_frames_at_stop, and after typed statements ran.
void var_modules_refresh();
// The frame entry index was last registered from; 0 unknown.
uintptr_t var_entry_frame(int index);
// Scalar entry index holds, at the storage its first registration gave it,
// the bytes it held then, before its unit's first statement: the program
// has not set it (or set it to the same value).
bool var_never_set(int index);

// What registration may change in the entries that exist: kept when typed
// statements start and put back when they end, so that a routine they call
// that is active (the stopped one, or one of its callers) leaves the stopped
// frame's entries as they were. Entries made meanwhile stay as they are.
struct var_table_state {
  struct entry;
  std::vector<entry> entries;
  var_table_state();
  ~var_table_state();
};
void var_table_keep(var_table_state &state);
void var_table_restore(const var_table_state &state);

// Empties the table (tests only).
void reset_var_table();

#endif
