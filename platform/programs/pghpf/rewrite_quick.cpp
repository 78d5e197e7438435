// The call sets' hooks and registrations written out as tests in the
// program, and the registrations made again after ALLOCATE and DEALLOCATE.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "call_entries.h"
#include "quick_entries.h"
#include "rewrite_passes.h"
#include "server_control.h"
#include "server_vars.h"

namespace pghpf::detail {
namespace {

// The hooks and the scalar registrations of both call sets, written out as
// tests in the program, so that a hook that nothing asks of and a
// registration that changes nothing cost no call (module hpf_quick_state
// names what they read; quick_entries.h has the other side):
//   if (hpf_run_count .ge. hpf_ask_at .or. hpf_break_bits(W) .ne. 0) call hpf_server_due (...)
//   hpf_run_count = hpf_run_count + 1
// (W: the word of the breakpoint lines' bits that holds the hook's line;
// hpf_run_count, the run's count, grows by one at each such hook, so every
// process of replicated execution passes the same count at the same hook;
// hpf_ask_at, volatile, is the count at which the run time wants a hook to
// ask: 0 when it is time to look for news) for the hooks outside a unit or
// nest written twice, and for those inside
//   if (hpf_break_bits(W) .ne. 0) call hpf_server_marked (...)
// which read no volatile word and store nothing;
// and, in a unit that is not RECURSIVE, for a scalar
//   hpf_regw(n+1) = hpf_loc(x)
//   if (hpf_regw(n) .ne. 1) then
//   hpf_reg_word = hpf_loc(hpf_regw(n))
//   call hpf_register_var (...)      [and the batch set's call hpf_configure (...)]
//   end if
// and for an array
//   if (hpf_regw(n) .ne. hpf_loc(x) .or. hpf_regw(n+1) .ne. hpf_lbound(x, 1) ...) then
// (the same three statements follow), with hpf_regw(n) the site's word
// (saved, HPF_WORD_UNSET at first): a scalar's says whether the run time
// takes its address from the word after it, an array's holds its address
// and its bounds (the batch set's extents) in the words after it. In a
// RECURSIVE unit, a scalar's address goes to slot j of an array of the
// frame's own, whose first slot points to itself and whose second tags
// the unit (its words' address):
//   hpf_regf(1) = hpf_loc(hpf_regf(1))
//   hpf_regf(2) = hpf_loc(hpf_regw(1))
//   hpf_regf(j) = hpf_loc(x)
//   if (hpf_regw(n) .ne. 1) then
//   hpf_regw(n+1) = hpf_loc(hpf_regf(1))
//   hpf_regw(n+2) = j
//   hpf_reg_word = -hpf_loc(hpf_regw(n))
// (the same call follows): at a stop the run time finds the slots of the
// unit's innermost live frame, the first the frame walk meets, whichever
// copy of the unit's code the compiler made runs in it. A hook of such a
// unit names its own frame's slots while it calls (one frame may hold
// several calls' slots, where the compiler inlined the unit into itself):
//   if (TEST) then
//   hpf_stop_slots = hpf_loc(hpf_regf(1))
//   call hpf_server_due (...)
//   hpf_stop_slots = 0
//   end if
const char *const kQuickUse =
    "      use hpf_quick_state, only: hpf_run_count, hpf_ask_at, hpf_break_bits, hpf_reg_word, hpf_reg_kept, hpf_loc => loc\n";
const char *const kWords = "hpf_regw";
const char *const kSlots = "hpf_regf";

// What a statement does to the hooks that count (see find_quick_calls): a
// DO or ENTRY begins code that a jump comes back to; a block IF or SELECT
// opens branches, an ELSE, ELSE IF or CASE begins one, END IF or END SELECT
// closes them.
enum class Flow { none, entered, open, branch, close };

// (s: a squeezed statement, lower case as statements() makes it)
Flow flow_of(std::string s) {
    size_t n = 0;  // a construct's name
    while (n < s.size() && word_char(s[n])) ++n;
    if (n > 0 && n + 1 < s.size() && s[n] == ':' && s[n + 1] != ':') s.erase(0, n + 1);
    if (starts_with(s, "do") || starts_with(s, "entry")) return Flow::entered;
    // "if(...)then", the parentheses balanced
    if (starts_with(s, "if(")) {
        int depth = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            if (s[i] == '(') ++depth;
            if (s[i] == ')' && --depth == 0) return s.compare(i + 1, std::string::npos, "then") == 0 ? Flow::open : Flow::none;
        }
        return Flow::none;
    }
    if (assigns(s)) return Flow::none;
    if (starts_with(s, "selectcase") || starts_with(s, "selecttype") || starts_with(s, "selectrank"))
        return Flow::open;
    if ((starts_with(s, "else") && !starts_with(s, "elsewhere")) ||
        starts_with(s, "case") || starts_with(s, "typeis") || starts_with(s, "classis") ||
        starts_with(s, "classdefault") || starts_with(s, "rank"))
        return Flow::branch;
    if (starts_with(s, "endif") || starts_with(s, "endselect")) return Flow::close;
    return Flow::none;
}

// Statements that must come before a declaration of the unit: USE and
// IMPLICIT, and an INCLUDE that may hold them.
bool before_declarations(const std::string &s) {
    return !assigns(s) && (starts_with(s, "use") || starts_with(s, "implicit") || starts_with(s, "include"));
}

// The unit (header statement text) may take wrapped registrations: a
// subroutine or function, RECURSIVE or not.
enum class Frames { none, one, many };
Frames unit_frames(const std::string &header) {
    std::string h = squeeze(header).s;
    size_t f = std::min(h.find("function"), h.find("subroutine"));
    if (f == std::string::npos || starts_with(h, "program") || starts_with(h, "module")) return Frames::none;
    size_t r = h.find("recursive");
    return r == std::string::npos || r > f ? Frames::one : Frames::many;
}

// The variable (lower case) is a dummy argument of unit u.
bool is_dummy(const std::vector<Statement> &stmts, const Units &units, size_t u, const std::string &var) {
    if (units.units[u].header == kNone) return false;
    std::string h = lower(squeeze(stmts[units.units[u].header].text).s);
    size_t f = std::min(h.find("function"), h.find("subroutine"));
    size_t open = f == std::string::npos ? f : h.find('(', f);
    size_t close = open == std::string::npos ? open : h.find(')', open);
    return close != std::string::npos && mentions(h.substr(open + 1, close - open - 1), var);
}

// Per unit, its statements after the header that mention POINTER or
// ALLOCATABLE: found once, not once for each variable.
using Movers = std::vector<std::vector<size_t>>;
Movers movers(const std::vector<Statement> &stmts, const Units &units) {
    Movers m(units.units.size());
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || (units.units[u].header != kNone && k <= units.units[u].header)) continue;
        const std::string &t = stmts[k].text;
        if (mentions(t, "pointer") || mentions(t, "allocatable")) m[u].push_back(k);
    }
    return m;
}

// A statement of unit u declares the variable (lower case) POINTER or
// ALLOCATABLE.
bool moves(const std::vector<Statement> &stmts, const Movers &m, size_t u, const std::string &var) {
    for (size_t k : m[u])
        if (mentions(stmts[k].text, var)) return true;
    return false;
}

// The variable (lower case) is a dummy argument of unit u that no statement
// of the unit declares POINTER or ALLOCATABLE.
bool plain_dummy(const std::vector<Statement> &stmts, const Units &units, const Movers &m, size_t u,
                 const std::string &var) {
    return is_dummy(stmts, units, u, var) && !moves(stmts, m, u, var);
}

}  // namespace

// None where !wanted.
QuickCalls find_quick_calls(const Source &src, const Units &units, bool wanted, bool element_addresses) {
    const std::vector<Statement> &stmts = src.stmts;
    QuickCalls q;
    q.uses.assign(units.units.size(), false);
    q.words.assign(units.units.size(), 0);
    q.first.assign(units.units.size(), kNone);
    q.decl.assign(units.units.size(), kNone);
    q.slots.assign(units.units.size(), 0);
    if (!wanted) return q;
    const Movers moving = movers(stmts, units);
    const char *hook = call_name(CALL_HPF_SERVER), *reg = call_name(CALL_REGISTER_VAR);
    const std::string configure = std::string("call") + call_name(CALL_CONFIGURE) + "(";
    bool in_once = false;
    // Per unit: its next hook counts, and the same at each open block IF
    // or SELECT's start. A jump back reaches the unit's start, a DO's body
    // or a labelled statement: the first hook after each counts, on every
    // branch taken from there, and so does the first after the branches,
    // which one of them may pass without a hook. A hook that holds its
    // statement's label counts: a jump to the label comes to it. Every
    // loop then counts, a loop of one labelled statement too.
    std::vector<bool> due(units.units.size(), true);
    std::vector<std::vector<bool>> opened(units.units.size());
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || src.removed[k]) continue;
        const std::string &text = stmts[k].text;
        std::string s = squeeze(text).s;
        bool labelled = has_label(stmts[k]);
        bool mine = starts_with(s, (std::string("call") + hook + "(").c_str()) ||
                    starts_with(s, (std::string("call") + reg + "(").c_str()) || starts_with(s, "if(hpf_regonce");
        if (mine && q.first[u] == kNone) q.first[u] = k;
        if (q.first[u] == kNone && (k == units.units[u].header || before_declarations(s))) q.decl[u] = k;
        if (starts_with(s, "if(hpf_regonce")) in_once = true;
        if (in_once && s == "endif") in_once = false;
        if (labelled) due[u] = true;
        if (!mine && !in_once) {
            std::vector<bool> &o = opened[u];
            switch (flow_of(s)) {
            case Flow::entered: due[u] = true; break;
            case Flow::open: o.push_back(due[u]); break;
            case Flow::branch: due[u] = o.empty() || o.back(); break;
            case Flow::close:
                due[u] = due[u] || o.empty() || o.back();
                if (!o.empty()) o.pop_back();
                break;
            case Flow::none: break;
            }
        }
        std::vector<std::string> a = call_args(s, hook);
        long long v = 0;
        if (a.size() == 3 && int_literal(a[0], &v) && v >= 0) {
            // the newer set's hook passes texts, the batch set's numbers
            bool texts = a[1].find(std::string(intrinsic_name(INTR_char)) + "(0)") != std::string::npos || a[1][0] == '"' || a[1][0] == '\'';
            q.hooks.push_back({k, v, !texts, due[u] || labelled});
            due[u] = false;
            q.uses[u] = true;
            continue;
        }
        if (labelled) continue;
        a = call_args(s, reg);
        if (in_once || a.size() < 7 || !is_name(a[2]) || units.units[u].header == kNone) continue;
        Frames frames = unit_frames(stmts[units.units[u].header].text);
        if (frames == Frames::none) continue;
        size_t last = k;
        bool sectioned = false;  // hpf_merge(A,B,hpf_is_contiguous(x)): a dummy that may be a section
        if (a.size() == 8 || a.size() == 10) {  // the newer set: its attribute word says a unit of one live frame
            std::vector<std::string> pick = call_args("call" + a[6], intrinsic_name(INTR_merge));
            long long w = 0;
            if (pick.size() == 3 && int_literal(pick[0], &v) && int_literal(pick[1], &w) &&
                pick[2] == std::string(intrinsic_name(INTR_is_contiguous)) + "(" + a[2] + ")" && (w & ~(long long)ATTR_SECTION) == v)
                sectioned = true;
            else if (!int_literal(a[6], &v))
                continue;
            if ((v & ATTR_NAMED_CONSTANT) || (frames == Frames::one) != ((v & HPF_ATTR_ONE_FRAME) != 0)) continue;
        } else if (a.size() == 7) {  // the batch set: its configure call goes with it
            if (k + 1 >= stmts.size() || !starts_with(squeeze(stmts[k + 1].text).s, configure.c_str())) continue;
            last = k + 1;
        } else {
            continue;
        }
        // An array's bounds: hpf_lbound (b), hpf_ubound (b) (newer set) or hpf_shape (b)
        // (batch set), the same b.
        long long rank = 0;
        std::string bounds;
        if (!int_literal(a[4], &rank) || rank < 0 || rank > 7) continue;
        if (rank > 0) {
            std::vector<std::string> b = a.size() == 10 ? std::vector<std::string>{a[8], a[9]}
                                                        : std::vector<std::string>{a[5]};
            auto inner = [](const std::string &e, const char *f) {
                std::string head = std::string(f) + "(";
                return starts_with(e, head.c_str()) && e.back() == ')' ? e.substr(head.size(), e.size() - head.size() - 1)
                                                                     : std::string();
            };
            bounds = b.size() == 2 ? inner(b[0], intrinsic_name(INTR_lbound)) : b.size() == 1 ? inner(b[0], intrinsic_name(INTR_shape)) : "";
            if (!is_name(bounds) || (b.size() == 2 && inner(b[1], intrinsic_name(INTR_ubound)) != bounds)) continue;
        } else if (a.size() != (last == k ? 8u : 7u)) {
            continue;
        }
        // (a RECURSIVE unit's arrays stay calls)
        if (frames == Frames::many && rank > 0) continue;
        auto prefixed = [](const std::string &n) { return prefixed_name(pghpf::detail::lower(n)); };
        bool lower = a.size() == 10;
        if (sectioned && !lower) continue;
        bool element = rank > 0 && element_addresses && plain_dummy(stmts, units, moving, u, pghpf::detail::lower(a[2]));
        q.regs.push_back({k, last, q.words[u] + 1, prefixed(a[2]), rank > 0 ? prefixed(bounds) : "", rank, lower,
                          element, !lower || sectioned, frames == Frames::many ? ++q.slots[u] + 2 : 0});
        q.words[u] += rank > 0 ? 1 + (size_t)rank * (lower ? 2 : 1) : frames == Frames::many ? 3 : 2;
        q.uses[u] = true;
    }
    return q;
}


// The registrations whose variable's address the program keeps nowhere of
// its own (a main program's, an array's, a RECURSIVE unit's array): a
// variable passed to a procedure is one that the procedure does not keep,
// for the compiler, which may then hold its value in a register across a
// hook or drop a store that only a hook reads. Each stores the address
// first where the compiler cannot tell who reads it:
//   hpf_reg_kept = hpf_loc(x)
// (a dummy's storage and a POINTER's or ALLOCATABLE's are not the unit's:
// left as they are). Per registration: its statement and its variable;
// the units that take them use module hpf_quick_state.
std::vector<std::pair<size_t, std::string>> kept_addresses(const Source &src, const Units &units, QuickCalls &q,
                                                           bool wanted) {
    const std::vector<Statement> &stmts = src.stmts;
    std::vector<std::pair<size_t, std::string>> kept;
    if (!wanted) return kept;
    const Movers moving = movers(stmts, units);
    std::vector<bool> stored(stmts.size());  // a scalar whose address its site's words keep
    for (const QuickReg &r : q.regs)
        if (r.rank == 0) stored[r.stmt] = true;
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || src.removed[k] || stored[k]) continue;
        std::vector<std::string> a = call_args(squeeze(stmts[k].text).s, call_name(CALL_REGISTER_VAR));
        long long attr = 0;
        if (a.size() < 7 || !is_name(a[2]) || ((a.size() == 8 || a.size() == 10) && int_literal(a[6], &attr) &&
                                               (attr & ATTR_NAMED_CONSTANT)))
            continue;
        std::string var = lower(a[2]);
        if (is_dummy(stmts, units, u, var) || moves(stmts, moving, u, var)) continue;
        kept.push_back({k, prefixed_name(var)});
        q.uses[u] = true;
    }
    return kept;
}

// Stores each kept registration's address first (kept_addresses).
void write_kept_addresses(const Source &src, const std::vector<std::pair<size_t, std::string>> &kept, Inserts &ins) {
    for (const auto &k : kept) ins.before[src.stmts[k.first].first] += "      hpf_reg_kept = hpf_loc(" + k.second + ")\n";
}

std::string quick_uses(const QuickCalls &quick, size_t unit) {
    std::string uses;
    if (quick.uses[unit]) uses += kQuickUse;
    if (quick.slots[unit] > 0) uses += "      use hpf_quick_state, only: hpf_stop_slots\n";
    return uses;
}

// The hooks' tests: the call's first words become the test and the
// entry past it, one statement that keeps the hook's label.
void write_quick_hooks(Source &src, const Units &units, const QuickCalls &quick, Inserts &ins) {
    const std::vector<Statement> &stmts = src.stmts;
    std::vector<std::string> &after = ins.after, &before = ins.before;
    for (const QuickHook &h : quick.hooks) {
        Line &l = src.lines[stmts[h.stmt].first];
        size_t p = l.text.find_first_not_of(" \t", l.begin);
        bool labelled = p != std::string::npos && std::isdigit(static_cast<unsigned char>(l.text[p]));
        if (labelled)  // its label
            p = l.text.find_first_not_of(" \t", l.text.find_first_not_of("0123456789", p));
        std::string head = p == std::string::npos ? "" : lower(l.text.substr(p, 4));
        size_t n = p == std::string::npos ? p : l.text.find_first_not_of(" \t", p + 4);
        const char *hook = call_name(CALL_HPF_SERVER);
        if (head != "call" || n == std::string::npos || lower(l.text.substr(n, std::strlen(hook))) != hook) continue;
        unsigned long long line = (unsigned long long)h.line;
        std::string word = "hpf_break_bits(" + std::to_string((line >> 6) % HPF_BREAK_LINE_WORDS) + ") .ne. 0";
        // In a RECURSIVE unit, the call names its frame's slots while it
        // lasts: a block, unless a label must stay on the hook.
        size_t u = units.stmt_unit[h.stmt];
        // Every hook outside a unit or nest written twice counts, so that
        // a stop by count is made at the first hook after such a nest.
        bool counted = !h.in_copy;
        // The count grows after the hook's statement, where a jump to its
        // label passes too, and before a labelled one, which may end a DO.
        const char *count = "      hpf_run_count = hpf_run_count + 1\n";
        if (counted && labelled) before[stmts[h.stmt].first] += count;
        if (u != kNone && quick.slots[u] > 0 && p == l.text.find_first_not_of(" \t", l.begin)) {
            std::string test = counted ? "hpf_run_count .ge. hpf_ask_at .or. " + word : word;
            before[stmts[h.stmt].first] += "      if (" + test + ") then\n      hpf_stop_slots = hpf_loc(" +
                                           kSlots + "(1))\n";
            l.text.replace(p, n + std::strlen(hook) - p,
                           std::string("call ") + (counted ? (h.batch ? "hpf_bserver_due" : "hpf_server_due")
                                                           : (h.batch ? "hpf_bserver_marked" : "hpf_server_marked")));
            after[stmts[h.stmt].last] += "      hpf_stop_slots = 0\n      end if\n";
            if (counted) after[stmts[h.stmt].last] += count;
            continue;
        }
        if (!counted) {
            l.text.replace(p, n + std::strlen(hook) - p,
                           "if (" + word + ") call " + (h.batch ? "hpf_bserver_marked" : "hpf_server_marked"));
            continue;
        }
        l.text.replace(p, n + std::strlen(hook) - p,
                       "if (hpf_run_count .ge. hpf_ask_at .or. " + word + ") call " +
                           (h.batch ? "hpf_bserver_due" : "hpf_server_due"));
        after[stmts[h.stmt].last] += count;
    }
}

void write_quick_regs(const Source &src, const QuickCalls &quick, Inserts &ins) {
    const std::vector<Statement> &stmts = src.stmts;
    std::vector<std::string> &after = ins.after, &before = ins.before;
    for (const QuickReg &r : quick.regs) {
        auto word = [&](size_t k) { return std::string(kWords) + "(" + std::to_string(r.word + k) + ")"; };
        // A scalar's address is stored at each call; an array's compared.
        std::string &b = before[stmts[r.stmt].first];
        if (r.slot > 0) {
            auto slot = [](size_t k) { return std::string(kSlots) + "(" + std::to_string(k) + ")"; };
            b += "      " + slot(1) + " = hpf_loc(" + slot(1) + ")\n      " + slot(2) + " = hpf_loc(" + kWords +
                 "(1))\n      " + slot(r.slot) + " = hpf_loc(" + r.var +
                 ")\n      if (" + word(0) + " .ne. " + std::to_string((long long)HPF_WORD_SETTLED) + ") then\n      " +
                 word(1) + " = hpf_loc(" + slot(1) + ")\n      " + word(2) + " = " + std::to_string(r.slot) +
                 "\n      hpf_reg_word = -hpf_loc(" + word(0) + ")\n";
            after[stmts[r.last].last] += "      end if\n";
            continue;
        }
        if (r.rank == 0) {
            b += "      " + word(1) + " = hpf_loc(" + r.var + ")\n      if (" + word(0) + " .ne. " +
                 std::to_string((long long)HPF_WORD_SETTLED) + ") then\n      hpf_reg_word = hpf_loc(" + word(0) + ")\n";
            after[stmts[r.last].last] += "      end if\n";
            continue;
        }
        std::string at = r.var;
        if (r.element) {
            at += "(";
            for (long long d = 1; d <= r.rank; ++d)
                at += (d > 1 ? ", " : "") + std::string(intrinsic_name(INTR_lbound)) + "(" + r.var + ", " + std::to_string(d) + ")";
            at += ")";
        }
        std::string test = word(0) + " .ne. hpf_loc(" + at + ")";
        size_t k = 1;
        for (long long d = 1; d <= r.rank; ++d) {
            std::string dim = "(" + r.bounds + ", " + std::to_string(d) + ")";
            if (r.lower) {
                test += " .or. " + word(k++) + " .ne. " + intrinsic_name(INTR_lbound) + dim;
                test += " .or. " + word(k++) + " .ne. " + intrinsic_name(INTR_ubound) + dim;
            } else {
                test += " .or. " + word(k++) + " .ne. " + intrinsic_name(INTR_size) + dim;
            }
        }
        // (the batch set's run time tells a section with strides by its
        // descriptor: such a call is not skipped)
        // (nor is the newer set's call of a dummy that may be one: its
        // attribute word says so)
        if (r.contiguous) test += " .or. .not. " + std::string(intrinsic_name(INTR_is_contiguous)) + "(" + r.var + ")";
        b += "      if (" + test + ") then\n" + "      hpf_reg_word = hpf_loc(" + word(0) + ")\n";
        after[stmts[r.last].last] += "      end if\n";
    }
}

void declare_quick_words(const Source &src, const QuickCalls &quick, Inserts &ins) {
    for (size_t u = 0; u < quick.words.size(); ++u)
        if (quick.words[u] > 0 && quick.decl[u] != kNone)
            ins.after[src.stmts[quick.decl[u]].last] += "      integer(8), save :: " + std::string(kWords) + "(" +
                                                std::to_string(quick.words[u]) +
                                                ") = " + std::to_string((long long)HPF_WORD_UNSET) + "\n" +
                                                (quick.slots[u] > 0 ? "      integer(8), volatile :: " +
                                                                          std::string(kSlots) + "(" +
                                                                          std::to_string(quick.slots[u] + 2) + ")\n"
                                                                    : std::string());
}

// The newer set calls its registration with 8 or 10 arguments and with
// variables of every type, and gfortran checks the calls of an external
// against the file's first (a warning for each that differs, which the
// program's author can do nothing about). A procedure pointer's calls it
// leaves unchecked, so a unit that registers calls the same entry through
// a pointer of its own, bound at the start (and at -O2 called directly):
//   use hpf_call_names, only: hpf_reg_entry => hpf_register_var
//   procedure(), pointer :: hpf_register_var => hpf_reg_entry
// The declaration follows the unit's USE, IMPLICIT and INCLUDE lines.
void register_through_pointer(const Source &src, const Units &units, Inserts &ins) {
    const std::vector<Statement> &stmts = src.stmts;
    const call_entry &reg = kCallEntries[CALL_REGISTER_VAR];
    std::vector<bool> calls(units.units.size(), false);
    std::vector<size_t> decl(units.units.size(), kNone);
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || src.removed[k] || calls[u]) continue;
        std::string s = squeeze(stmts[k].text).s;
        if (call_args(s, reg.name).size() >= static_cast<size_t>(reg.newer))
            calls[u] = true;
        else if (k == units.units[u].header || before_declarations(s))
            decl[u] = k;
    }
    const std::string use = std::string("      use hpf_call_names, only: hpf_reg_entry => ") + reg.name + "\n";
    const std::string pointer = std::string("      procedure(), pointer :: ") + reg.name + " => hpf_reg_entry\n";
    for (size_t u = 0; u < units.units.size(); ++u) {
        if (!calls[u]) continue;
        const Units::Unit &unit = units.units[u];
        std::string &uses = unit.header != kNone ? ins.after[stmts[unit.header].last] : ins.before[stmts[unit.first].first];
        uses += use;
        if (decl[u] == kNone || decl[u] == unit.header)
            uses += pointer;
        else
            ins.after[stmts[decl[u]].last] += pointer;
    }
}

// A variable whose storage an ALLOCATE or DEALLOCATE statement of its
// unit changes is registered again right after it, by a copy of the
// unit's registration of it (with the batch set's configure call) where
// that registration came before it and saw the storage before. A labelled
// statement (it may end a DO) and statements that share a line are left.
void reregister_allocated(const Source &src, const Units &units, std::vector<std::string> &after) {
    const std::vector<Statement> &stmts = src.stmts;
    auto copy = [&](size_t k) {
        std::string out;
        for (size_t i = stmts[k].first; i <= stmts[k].last; ++i) out += src.lines[i].text + "\n";
        return out;
    };
    const char *reg = call_name(CALL_REGISTER_VAR);
    const std::string configure = std::string("call") + call_name(CALL_CONFIGURE) + "(";
    std::vector<std::pair<size_t, std::string>> names;  // (unit, variable) of each copy
    std::vector<std::string> copies;
    std::vector<size_t> made;  // the registration's statement
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || src.removed[k] || !alone(stmts, k)) continue;
        std::vector<std::string> a = call_args(squeeze(stmts[k].text).s, reg);
        if (a.size() < 3 || !is_name(a[2]) || !all_word(a[2], 0)) continue;
        std::pair<size_t, std::string> key(u, a[2]);
        if (std::find(names.begin(), names.end(), key) != names.end()) continue;
        std::string text = copy(k);
        if (k + 1 < stmts.size() && alone(stmts, k + 1) && starts_with(squeeze(stmts[k + 1].text).s, configure.c_str()))
            text += copy(k + 1);
        names.push_back(key);
        copies.push_back(text);
        made.push_back(k);
    }
    if (names.empty()) return;
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || src.removed[k] || has_label(stmts[k])) continue;
        std::string s = squeeze(stmts[k].text).s;
        std::vector<std::string> items = starts_with(s, "allocate(")     ? call_args("call" + s, "allocate")
                                         : starts_with(s, "deallocate(") ? call_args("call" + s, "deallocate")
                                                                         : std::vector<std::string>();
        std::string again;
        for (const std::string &item : items) {
            size_t n = 0;
            while (n < item.size() && word_char(item[n])) ++n;
            // (stat=, errmsg=, source=, mold=; a component is not registered)
            if (n == 0 || (n < item.size() && item[n] != '(')) continue;
            auto it = std::find(names.begin(), names.end(), std::make_pair(u, item.substr(0, n)));
            // (a registration after the statement sees the new storage)
            if (it != names.end() && made[(size_t)(it - names.begin())] < k) again += copies[(size_t)(it - names.begin())];
        }
        after[stmts[k].last] += again;
    }
}


}  // namespace pghpf::detail
