// The passes of rewrite_hpf and what they hand on: the program units as
// the copy routines concern them, and the hooks and registrations that are
// written out as tests.
#ifndef PGHPF_REWRITE_PASSES_H
#define PGHPF_REWRITE_PASSES_H

#include <set>
#include <string>
#include <vector>

#include "hpf_copy_names.h"
#include "inserted_intrinsics.h"
#include "rewrite.h"
#include "rewrite_text.h"

namespace pghpf::detail {

// Names beginning with an underscore take this prefix.
inline constexpr char kUnderscorePrefix[] = "hpf_u";

// The name a unit header gives its unit ("" when the statement is no
// header; "-" for a BLOCK DATA without name).
std::string unit_header_name(const std::string &statement);

constexpr size_t kCopyNames = sizeof kHpfCopyNames / sizeof *kHpfCopyNames;

// The program units of a file as the copy routines' names concern them.
struct Units {
    struct Unit {
        size_t header = kNone;  // statement; kNone for a main program without PROGRAM statement
        size_t first = 0;       // its first statement
        size_t host = kNone;    // the unit that contains it (a module or host procedure)
        std::vector<bool> names = std::vector<bool>(kCopyNames);  // the copy routines it refers to
    };
    // An EXTERNAL statement of a unit, its items as spans of the statement's
    // text with the comma after each (kNone for the last), and which copy
    // routine each names (kNone for none).
    struct External {
        size_t unit, stmt;
        std::vector<size_t> from, to, comma, name;
    };
    // An interface body of a unit for a copy routine: statements first..last.
    struct Body {
        size_t unit, name, first, last;
        bool generic;  // in a generic or abstract interface block
    };
    std::vector<Unit> units;
    std::vector<External> externals;
    std::vector<Body> bodies;
    std::vector<size_t> headers;                  // every header, interface bodies' too
    std::vector<size_t> stmt_unit;                // per statement its unit; kNone in an interface block
    std::vector<bool> defined = std::vector<bool>(kCopyNames);  // the file has a unit of that name

    bool wants(size_t unit, size_t name) const { return units[unit].names[name] && !defined[name]; }
};

// The hooks and registrations written out as tests, and per unit what
// they need declared.
struct QuickHook {
    size_t stmt;
    long long line;
    bool batch;
    bool counted;  // it counts (see find_quick_calls)
    bool in_copy = false;  // in a unit or nest written twice: tests its line's word only
};
struct QuickReg {
    size_t stmt, last;  // the registration, and the statement that ends what is wrapped
    size_t word;        // its first word: hpf_regw(word)
    std::string var;
    // An array's: the array its bounds are taken of (a serial copy's are its
    // array's), its rank, and whether the words hold lower and upper bounds
    // (the newer set) or extents (the batch set's shape).
    std::string bounds;
    long long rank = 0;
    bool lower = false;
    // An array dummy that is neither POINTER nor ALLOCATABLE: its address is
    // its first element's (the compiler packs an assumed-shape array to take
    // its LOC, through two library calls at -O0).
    bool element = false;
    bool contiguous = false;  // the call is skipped only while the array is contiguous
    size_t slot = 0;  // a RECURSIVE unit's scalar: its frame's slot, hpf_regf(slot)
};
struct QuickCalls {
    std::vector<QuickHook> hooks;
    std::vector<QuickReg> regs;
    std::vector<bool> uses;            // per unit: wants module hpf_quick_state
    std::vector<size_t> words, first;  // per unit: its words; its first statement of the call sets
    std::vector<size_t> slots;         // per unit: its frame's slots (a RECURSIVE unit's)
    std::vector<size_t> decl;          // per unit: the statement its words' declaration follows
};

// Text inserted after line i, or before it.
struct Inserts {
    std::vector<std::string> after, before;
    explicit Inserts(size_t lines) : after(lines), before(lines) {}
};

// What the compiler rejects in HPF text (rewrite_syntax.cpp).
void blank_extrinsic(Source &src);
void drop_setjmp_calls(Source &src);
void prefix_names(Source &src, long typed_module);
// A name (lower case) as prefix_names leaves it.
std::string prefixed_name(const std::string &name);

// The copy routines (rewrite_units.cpp).
Units find_units(const Source &src, const IncludeReader &include);
void drop_copy_declarations(Source &src, const Units &units, const std::string &display_name,
                            std::vector<std::string> *errors);

// The call sets under flags that change kinds (rewrite_kinds.cpp).
void call_set_kinds(Source &src, bool int_kind_changed);

// The hooks and registrations written out (rewrite_quick.cpp); none where
// !wanted.
QuickCalls find_quick_calls(const Source &src, const Units &units, bool wanted, bool element_addresses);
std::vector<std::pair<size_t, std::string>> kept_addresses(const Source &src, const Units &units, QuickCalls &q,
                                                           bool wanted);
void write_kept_addresses(const Source &src, const std::vector<std::pair<size_t, std::string>> &kept, Inserts &ins);
std::string quick_uses(const QuickCalls &quick, size_t unit);
void write_quick_hooks(Source &src, const Units &units, const QuickCalls &quick, Inserts &ins);
void write_quick_regs(const Source &src, const QuickCalls &quick, Inserts &ins);
// The newer set's registrations through a procedure pointer of each unit
// that makes them (after add_uses).
void register_through_pointer(const Source &src, const Units &units, Inserts &ins);
void declare_quick_words(const Source &src, const QuickCalls &quick, Inserts &ins);
void reregister_allocated(const Source &src, const Units &units, std::vector<std::string> &after);

// DO statements: a counted DO ("do i = a, b"), DO WHILE, DO CONCURRENT or
// a DO without control, a labelled DO; of a squeezed statement without its
// construct name.
enum class Do { none, counted, other, labelled };
Do do_kind(const std::string &s);
// The squeezed DO statement (without its construct name) is a DO
// CONCURRENT, in any spelling.
bool do_concurrent(const std::string &s);
// A labelled DO's label, without leading zeros.
std::string do_label(const std::string &s);
// The statement's label ("" when none).
std::string label_of(const Statement &st);
// The squeezed statement opens with a construct name.
bool named(const std::string &s);

// Exchange points after the statements that read or write a distributed
// array (rewrite_exchange.cpp); marker_name as below.
void write_exchange_points(Source &src, const Units &units, const std::string &marker_name);

// Loop nests and units in a hooked and a plain copy (rewrite_plain.cpp):
// lines from..to, those skipped left out of the plain copy, which runs
// while the breakpoint words are 0; the hooks (in quick.hooks) inside.
//
// A small unit that calls nothing but such units, and needs no explicit
// interface, has a twin too: hpf_p_<name>, its plain copy alone, written
// after it. Loop nests, units and single statements whose calls all go
// to twins run a plain copy that calls the twins (which the compiler may
// inline), under a test of the twins' words too.
struct PlainCopy {
    struct Rename {
        size_t line, col, len;
        std::string to;
    };
    size_t from, to;
    std::vector<bool> skip;
    std::set<long long> words;
    std::vector<size_t> hooks;
    std::vector<Rename> renames;  // in the plain copy: names of twins' units
    bool statement = false;       // one statement: what stands before it stays ahead of the test
    // A unit's twin: its name, header statement and END statement.
    std::string twin;
    size_t header = kNone, end = kNone;
    Rename name{0, 0, 0, ""};     // the unit's name in its header
    bool function = false;
};
struct PlainCopies {
    std::vector<PlainCopy> copies;
    std::vector<std::pair<size_t, std::string>> declarations;  // text after line i: the function twins' types
};
// own_procedures: the program's own procedures, never taken for intrinsics.
PlainCopies find_plain_copies(const Source &src, const Units &units, const QuickCalls &quick,
                              const std::set<std::string> &own_procedures);
// marker_name: the file's name as line markers give it.
void write_plain_copies(const Source &src, const PlainCopies &copies, Inserts &ins, const std::string &marker_name);

}  // namespace pghpf::detail

#endif
