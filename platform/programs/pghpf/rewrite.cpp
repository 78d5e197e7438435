// Rewriting of HPF source into what gfortran accepts.
#include "rewrite.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "call_entries.h"
#include "element_types.h"
#include "hpf_copy_names.h"
#include "kind_flags.h"
#include "quick_entries.h"
#include "server_control.h"
#include "server_vars.h"

namespace pghpf {
namespace {

constexpr char kMasked = '\x01';  // stands for characters inside strings
const char *const kUseLine = "      use hpf_library, only: number_of_processors";
const char *const kUnderscorePrefix = "hpf_u";
const char *const kSetjmp = call_name(CALL_SETJMP);
const char *const kSetjmpPrefix = "hpf_";

struct Line {
    std::string text;
    bool code = false;          // holds part of a statement
    bool continuation = false;  // continues the previous statement
    bool continues = false;     // free form: ends with '&'
    size_t begin = 0, end = 0;  // code region, trailing comment excluded
    std::string masked;         // text[begin, end) with string contents masked
};

std::string lower(std::string s) {
    for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> split_lines(const std::string &text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string l = text.substr(pos, nl - pos);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
        pos = nl + 1;
    }
    return out;
}

// Classifies the lines and masks strings; quote carries the open string
// (0 when none) across continued lines.
std::vector<Line> classify(const std::string &text, bool free_form) {
    std::vector<Line> lines;
    char quote = 0;
    bool prev_continues = false;
    for (std::string &t : split_lines(text)) {
        Line l;
        l.text = std::move(t);
        const std::string &s = l.text;
        size_t first = s.find_first_not_of(" \t");
        size_t start = 0;
        if (!s.empty() && s[0] == '#') {
            lines.push_back(std::move(l));
            continue;
        }
        if (free_form) {
            if (first == std::string::npos || (s[first] == '!' && quote == 0)) {
                lines.push_back(std::move(l));
                continue;
            }
            l.continuation = prev_continues;
            start = 0;
            if (l.continuation && s[first] == '&') start = first + 1;
        } else {
            char c0 = s.empty() ? ' ' : s[0];
            if (first == std::string::npos || std::strchr("cC*!dD", c0) != nullptr ||
                (s[first] == '!' && first != 5)) {
                lines.push_back(std::move(l));
                continue;
            }
            size_t tab = s.find('\t');
            if (tab != std::string::npos && tab < 6) {
                // tab format: a digit after the tab marks a continuation
                l.continuation = tab + 1 < s.size() && s[tab + 1] >= '1' && s[tab + 1] <= '9';
                start = l.continuation ? tab + 2 : 0;
            } else {
                l.continuation = s.size() > 5 && s[5] != ' ' && s[5] != '0';
                start = l.continuation ? 6 : 0;
            }
        }
        if (!l.continuation) quote = 0;
        l.code = true;
        l.begin = start;
        l.end = s.size();
        std::string m;
        for (size_t i = start; i < s.size(); ++i) {
            char c = s[i];
            if (quote != 0) {
                if (c == quote) {
                    if (i + 1 < s.size() && s[i + 1] == quote) {
                        m += kMasked;
                        m += kMasked;
                        ++i;
                        continue;
                    }
                    quote = 0;
                    m += c;
                } else {
                    m += kMasked;
                }
            } else if (c == '\'' || c == '"') {
                quote = c;
                m += c;
            } else if (c == '!') {
                l.end = i;
                break;
            } else {
                m += c;
            }
        }
        l.masked = m;
        if (free_form) {
            size_t last = m.find_last_not_of(" \t");
            l.continues = last != std::string::npos && m[last] == '&';
            // the statement goes on with the next line's text: a name may be
            // split across the two
            if (l.continues) l.masked.resize(last);
            if (quote != 0 && !l.continues) quote = 0;
            prev_continues = l.continues;
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

// One statement: its code (strings masked, lower case, continuation lines
// joined, split at semicolons) and where each character of it stands.
struct Statement {
    size_t first = 0, last = 0;                 // line indices
    std::string text;
    std::vector<std::pair<size_t, size_t>> at;  // line and column of text[k]
    size_t semicolon_line = 0, semicolon_col = std::string::npos;  // the ';' that ends it
};

std::vector<Statement> statements(const std::vector<Line> &lines) {
    std::vector<Statement> out;
    bool open = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line &l = lines[i];
        if (!l.code) continue;
        if (!l.continuation || !open) {
            out.push_back({i, i, "", {}});
            open = true;
        }
        for (size_t k = 0; k < l.masked.size(); ++k) {
            char c = l.masked[k];
            if (c == ';') {
                out.back().semicolon_line = i;
                out.back().semicolon_col = l.begin + k;
                out.push_back({i, i, "", {}});
                continue;
            }
            Statement &st = out.back();
            st.text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            st.at.push_back({i, l.begin + k});
            st.last = i;
        }
    }
    std::vector<Statement> kept;
    for (Statement &s : out)
        if (s.text.find_first_not_of(" \t") != std::string::npos) kept.push_back(std::move(s));
    return kept;
}

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The word w (lower case) stands at text[i], as a whole name.
bool starts_word(const std::string &text, size_t i, const char *w) {
    size_t n = std::strlen(w);
    if (i + n > text.size() || (i > 0 && (word_char(text[i - 1]) || text[i - 1] == '%'))) return false;
    if (i + n < text.size() && word_char(text[i + n])) return false;
    for (size_t k = 0; k < n; ++k)
        if (std::tolower(static_cast<unsigned char>(text[i + k])) != w[k]) return false;
    return true;
}

// Tokens of a statement: lower-case words, balanced "(...)" groups, and
// single other characters; blanks dropped.
std::vector<std::string> tokens(const std::string &text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (word_char(c)) {
            size_t j = i;
            while (j < text.size() && word_char(text[j])) ++j;
            out.push_back(lower(text.substr(i, j - i)));
            i = j;
        } else if (c == '(') {
            size_t j = i;
            int depth = 0;
            for (; j < text.size(); ++j) {
                if (text[j] == '(') ++depth;
                if (text[j] == ')' && --depth == 0) break;
            }
            if (j == text.size()) --j;  // unbalanced: take the rest
            out.push_back(text.substr(i, j - i + 1));
            i = j + 1;
        } else {
            out.push_back(std::string(1, c));
            ++i;
        }
    }
    return out;
}

bool is_name(const std::string &t) {
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

// Finds "EXTRINSIC ( ... )" in masked code; returns its start and length.
bool find_extrinsic(const std::string &code, size_t &at, size_t &len) {
    std::string low = lower(code);
    size_t pos = 0;
    while ((pos = low.find("extrinsic", pos)) != std::string::npos) {
        size_t end = pos + 9;
        bool starts = pos == 0 || !word_char(low[pos - 1]);
        size_t k = end;
        while (k < low.size() && std::isspace(static_cast<unsigned char>(low[k]))) ++k;
        if (starts && k < low.size() && low[k] == '(') {
            size_t close = low.find(')', k);
            if (close != std::string::npos) {
                at = pos;
                len = close + 1 - pos;
                return true;
            }
        }
        pos = end;
    }
    return false;
}

bool mentions(const std::string &text, const std::string &word) {
    std::string low = lower(text);
    for (size_t pos = low.find(word); pos != std::string::npos; pos = low.find(word, pos + 1)) {
        size_t end = pos + word.size();
        if ((pos == 0 || !word_char(low[pos - 1])) && (end == low.size() || !word_char(low[end])))
            return true;
    }
    return false;
}

std::string escape_name(const std::string &name) {
    std::string out;
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += (c == '\n' || c == '\r') ? '?' : c;
    }
    return out;
}

// The statement's code without blanks and without its label, with the index
// of each character in the statement's text: in fixed form blanks mean
// nothing, and in free form no keyword or name this file looks for holds one.
struct Squeezed {
    std::string s;
    std::vector<size_t> at;
};

Squeezed squeeze(const std::string &text) {
    Squeezed q;
    for (size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        if (c == ' ' || c == '\t') continue;
        if (q.s.empty() && std::isdigit(static_cast<unsigned char>(c))) continue;  // label
        q.s += c;
        q.at.push_back(k);
    }
    return q;
}

bool starts_with(const std::string &s, const char *p) { return s.compare(0, std::strlen(p), p) == 0; }

bool all_word(const std::string &s, size_t from) {
    for (size_t k = from; k < s.size(); ++k)
        if (!word_char(s[k])) return false;
    return true;
}

// END of a program unit (not of a construct or an interface block).
bool ends_unit(const std::string &s) {
    if (!starts_with(s, "end")) return false;
    if (s.size() == 3) return true;
    for (const char *kind : {"subroutine", "function", "program", "module", "blockdata"}) {
        std::string w = std::string("end") + kind;
        if (starts_with(s, w.c_str())) return all_word(s, w.size());
    }
    return false;
}

bool opens_interface(const std::string &s) {
    return (starts_with(s, "interface") || starts_with(s, "abstractinterface")) && s.find('=') == std::string::npos;
}

// The copy routines' names that the statement refers to. A name counts
// where it stands alone (after an operator, a parenthesis, a comma or at the
// start), after CALL at the start or after a logical IF's condition, or in
// an EXTERNAL list; not inside another name, nor as the name a header or an
// END statement gives.
// (Indices into kHpfCopyNames.)
std::vector<size_t> copy_refs(const std::string &s) {
    std::vector<size_t> out;
    for (size_t n = 0; n < sizeof kHpfCopyNames / sizeof *kHpfCopyNames; ++n) {
        std::string w = kHpfCopyNames[n];
        for (size_t i = s.find(w); i != std::string::npos; i = s.find(w, i + 1)) {
            size_t end = i + w.size();
            if (end < s.size() && word_char(s[end])) continue;
            bool alone = i == 0 || (!word_char(s[i - 1]) && s[i - 1] != '%');
            bool called = i >= 4 && s.compare(i - 4, 4, "call") == 0 && (i == 4 || s[i - 5] == ')');
            bool external = i == 8 && starts_with(s, "external");
            if (alone || called || external) out.push_back(n);
        }
    }
    return out;
}

// The items of an EXTERNAL statement ([::] name, name ...), as spans of the
// squeezed text; empty when the statement is something else.
std::vector<std::pair<size_t, size_t>> external_items(const std::string &s) {
    std::vector<std::pair<size_t, size_t>> items;
    if (!starts_with(s, "external")) return items;
    size_t k = 8;
    if (s.compare(k, 2, "::") == 0) k += 2;
    while (k < s.size()) {
        size_t e = k;
        while (e < s.size() && word_char(s[e])) ++e;
        if (e == k || (e < s.size() && s[e] != ',')) return {};
        items.push_back({k, e});
        k = e + 1;
    }
    return items;
}

}  // namespace

// The name a unit header gives its unit ("" when the statement is no
// header; "-" for a BLOCK DATA without name).
std::string unit_header_name(const std::string &statement) {
    std::vector<std::string> t = tokens(statement);
    size_t i = 0;
    auto at = [&](size_t k) -> const std::string & {
        static const std::string none;
        return k < t.size() ? t[k] : none;
    };
    if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0][0]))) ++i;  // label
    // PROGRAM name, MODULE name, BLOCK DATA [name]
    if ((at(i) == "program" || at(i) == "module") && is_name(at(i + 1)) && i + 2 == t.size())
        return at(i + 1) != "procedure" ? at(i + 1) : "";
    if (at(i) == "blockdata" || (at(i) == "block" && at(i + 1) == "data")) {
        i += at(i) == "block" ? 2 : 1;
        if (i == t.size()) return "-";
        return is_name(at(i)) && i + 1 == t.size() ? at(i) : "";
    }
    // [prefixes] [type] SUBROUTINE|FUNCTION name [(...)] ...
    static const char *const prefixes[] = {"recursive", "pure", "elemental", "impure",
                                           "non_recursive", "module"};
    static const char *const types[] = {"integer", "real", "logical", "complex", "character",
                                        "doubleprecision", "doublecomplex", "type", "class"};
    for (;;) {
        bool moved = false;
        for (const char *p : prefixes)
            if (at(i) == p) {
                ++i;
                moved = true;
            }
        for (const char *ty : types)
            if (at(i) == ty) {
                ++i;
                moved = true;
            }
        if (!moved && at(i) == "double" && (at(i + 1) == "precision" || at(i + 1) == "complex")) {
            i += 2;
            moved = true;
        }
        if (moved) {
            if (at(i) == "*") i += 2;           // INTEGER*8, CHARACTER*(*)
            else if (!at(i).empty() && at(i)[0] == '(') ++i;  // kind or length
        } else {
            break;
        }
    }
    if (at(i) != "subroutine" && at(i) != "function") return "";
    if (!is_name(at(i + 1))) return "";
    if (i + 2 == t.size() || at(i + 2)[0] == '(' || is_name(at(i + 2))) return at(i + 1);
    return "";
}

bool is_unit_header(const std::string &statement) { return !unit_header_name(statement).empty(); }

KindFlags kind_flags(const std::vector<std::string> &flags) {
    KindFlags k;
    for (const std::string &f : kind_flags_in(flags)) {
        bool integer = false;
        is_kind_flag(f, &integer);
        k.changed = true;
        k.integer = k.integer || integer;
    }
    return k;
}

std::string kind_flags_unit(const std::vector<std::string> &flags) {
    std::string text;
    for (const std::string &f : kind_flags_in(flags)) text += (text.empty() ? "" : " ") + f;
    if (text.empty() || text.size() > kKindFlagsLength) return "";
    // (columns 7 on, no continuation: fixed and free form alike)
    return std::string("      block data hpf_kind_flags_data\n      character*") + std::to_string(kKindFlagsLength) +
           " text\n      common /" + kKindFlagsBlock + "/ text\n      data text /'" + text + "'/\n      end\n";
}

namespace {

constexpr size_t kNone = std::string::npos;
constexpr size_t kCopyNames = sizeof kHpfCopyNames / sizeof *kHpfCopyNames;

// The program units of a file as the copy routines' names concern them.
struct Units {
    struct Unit {
        size_t header = kNone;  // statement; kNone for a main program without PROGRAM statement
        size_t first = 0;       // its first statement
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

// The copy routines that the file an INCLUDE line names refers to, its own
// INCLUDE lines followed (to a depth of 8).
std::vector<size_t> included_refs(const Line &line, bool free_form, const IncludeReader &include, int depth) {
    std::vector<size_t> out;
    size_t open = line.text.find_first_of("'\"", line.begin);
    if (depth >= 8 || open == std::string::npos) return out;
    size_t close = line.text.find(line.text[open], open + 1);
    std::string text;
    if (close == std::string::npos || !include(line.text.substr(open + 1, close - open - 1), &text)) return out;
    std::vector<Line> lines = classify(text, free_form);
    for (const Statement &st : statements(lines)) {
        std::string s = squeeze(st.text).s;
        std::vector<size_t> refs = copy_refs(s);
        if (starts_with(s, "include")) refs = included_refs(lines[st.first], free_form, include, depth + 1);
        out.insert(out.end(), refs.begin(), refs.end());
    }
    return out;
}

size_t copy_name_index(const std::string &name) {
    for (size_t n = 0; n < kCopyNames; ++n)
        if (name == kHpfCopyNames[n]) return n;
    return kNone;
}

// Walks the statements: units nest (CONTAINS), interface blocks and their
// bodies belong to the unit around them.
Units find_units(const std::vector<Line> &lines, const std::vector<Statement> &stmts, bool free_form,
                 const IncludeReader &include) {
    enum Kind { kUnit, kBlock, kBody };
    struct Frame {
        Kind kind;
        size_t unit;
        bool generic = false;
        size_t first = 0, name = kNone;  // a body: its header, the copy routine it declares
    };
    Units u;
    u.stmt_unit.assign(stmts.size(), kNone);
    std::vector<Frame> frames;
    for (size_t k = 0; k < stmts.size(); ++k) {
        const Statement &st = stmts[k];
        Squeezed q = squeeze(st.text);
        std::string header = unit_header_name(st.text);
        bool in_interface = false;
        for (const Frame &f : frames) in_interface = in_interface || f.kind != kUnit;
        if (!header.empty()) u.headers.push_back(k);
        if (!in_interface) {
            if (!header.empty()) {
                size_t n = copy_name_index(header);
                if (n != kNone) u.defined[n] = true;
                // the module itself
                if (header == "hpf_copy") u.defined.assign(kCopyNames, true);
                u.units.push_back({k, k});
                frames.push_back({kUnit, u.units.size() - 1});
                u.stmt_unit[k] = u.units.size() - 1;
                continue;
            }
            if (frames.empty()) {
                if (starts_with(q.s, "include")) continue;  // units of their own, or data
                u.units.push_back({kNone, k});
                frames.push_back({kUnit, u.units.size() - 1});
            }
            size_t unit = frames.back().unit;
            u.stmt_unit[k] = unit;
            if (opens_interface(q.s)) {
                frames.push_back({kBlock, unit, q.s != "interface" && q.s != "abstractinterface"});
                continue;
            }
            if (ends_unit(q.s)) {
                frames.pop_back();
                continue;
            }
            std::vector<std::pair<size_t, size_t>> items = external_items(q.s);
            Units::External ext{unit, k, {}, {}, {}, {}};
            for (size_t j = 0; j < items.size(); ++j) {
                ext.from.push_back(q.at[items[j].first]);
                ext.to.push_back(q.at[items[j].second - 1] + 1);
                ext.comma.push_back(j + 1 < items.size() ? q.at[items[j].second] : kNone);
                ext.name.push_back(copy_name_index(q.s.substr(items[j].first, items[j].second - items[j].first)));
            }
            for (size_t n : copy_refs(q.s)) u.units[unit].names[n] = true;
            if (starts_with(q.s, "include") && include)
                for (size_t n : included_refs(lines[st.first], free_form, include, 0)) u.units[unit].names[n] = true;
            if (!items.empty()) u.externals.push_back(ext);
            continue;
        }
        Frame top = frames.back();
        if (top.kind == kBlock) {
            if (starts_with(q.s, "endinterface")) {
                frames.pop_back();
            } else if (!header.empty()) {
                // a body in the unit's own block declares a name of the unit
                bool own = frames[frames.size() - 2].kind == kUnit;
                size_t n = own ? copy_name_index(header) : kNone;
                if (n != kNone) u.units[top.unit].names[n] = true;
                frames.push_back({kBody, top.unit, top.generic, k, n});
            }
            continue;
        }
        if (opens_interface(q.s)) {
            frames.push_back({kBlock, top.unit});
        } else if (ends_unit(q.s)) {
            frames.pop_back();
            if (top.name != kNone) u.bodies.push_back({top.unit, top.name, top.first, k, top.generic});
        }
    }
    return u;
}


// The hooks and the scalar registrations of both call sets, written out as
// tests in the program, so that a hook that nothing asks of and a
// registration that changes nothing cost no call (module hpf_quick_state
// names what they read; quick_entries.h has the other side):
//   if (hpf_hook_skip .le. 0 .or. hpf_break_bits(W) .ne. 0) call hpf_server_due (...)
// (W: the word of the breakpoint lines' bits that holds the hook's line;
// hpf_hook_skip, volatile, falls to 0 when the run time wants the next
// hook to ask) for the hooks that count (see find_quick_calls: every loop
// passes one), and for the others
//   if (hpf_break_bits(W) .ne. 0) call hpf_server_marked (...)
// which read no volatile word; neither stores;
// and, in a unit that is not RECURSIVE, for a scalar
//   hpf_regw(n+1) = hpf_loc(x)
//   if (hpf_regw(n) .ne. 1) then
//   hpf_reg_word = hpf_loc(hpf_regw(n))
//   call register_var (...)          [and the batch set's call configure (...)]
//   end if
// and for an array
//   if (hpf_regw(n) .ne. hpf_loc(x) .or. hpf_regw(n+1) .ne. lbound(x, 1) ...) then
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
    "      use hpf_quick_state, only: hpf_hook_skip, hpf_break_bits, hpf_reg_word, hpf_reg_kept, hpf_loc => loc\n";
const char *const kWords = "hpf_regw";
const char *const kSlots = "hpf_regf";

// The arguments of the squeezed statement "callNAME(a,b,...)" at depth 0;
// none when it is no such call.
std::vector<std::string> call_args(const std::string &s, const char *name) {
    std::string head = std::string("call") + name + "(";
    std::vector<std::string> args;
    if (!starts_with(s, head.c_str()) || s.back() != ')') return args;
    int depth = 0;
    std::string cur;
    for (size_t i = head.size(); i + 1 < s.size(); ++i) {
        char c = s[i];
        if (c == '(') ++depth;
        if (c == ')' && --depth < 0) return {};
        if (c == ',' && depth == 0) {
            args.push_back(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (depth != 0) return {};
    args.push_back(cur);
    return args;
}

bool int_literal(const std::string &a, long long *v = nullptr) {
    size_t k = a.size() > 1 && a[0] == '-' ? 1 : 0;
    if (k == a.size() || a.size() > 18 || a.find_first_not_of("0123456789", k) != std::string::npos) return false;
    if (v) *v = std::stoll(a);
    return true;
}

struct QuickHook {
    size_t stmt;
    long long line;
    bool batch;
    bool counted;  // it counts (see find_quick_calls)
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

// A '=' outside parentheses that is no "=>": an assignment, not a
// statement that begins with the same letters.
bool assigns(const std::string &s) {
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')') --depth;
        if (s[i] == '=' && depth == 0 && (i + 1 == s.size() || s[i + 1] != '>')) return true;
    }
    return false;
}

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

// A statement of unit u declares the variable (lower case) POINTER or
// ALLOCATABLE.
bool moves(const std::vector<Statement> &stmts, const Units &units, size_t u, const std::string &var) {
    for (size_t k = units.units[u].header == kNone ? 0 : units.units[u].header + 1; k < stmts.size(); ++k) {
        if (units.stmt_unit[k] != u) continue;
        const std::string &t = stmts[k].text;
        if (mentions(t, var) && (mentions(t, "pointer") || mentions(t, "allocatable"))) return true;
    }
    return false;
}

// The variable (lower case) is a dummy argument of unit u that no statement
// of the unit declares POINTER or ALLOCATABLE.
bool plain_dummy(const std::vector<Statement> &stmts, const Units &units, size_t u, const std::string &var) {
    return is_dummy(stmts, units, u, var) && !moves(stmts, units, u, var);
}

// None where !wanted.
QuickCalls find_quick_calls(const std::vector<Statement> &stmts, const Units &units,
                            const std::vector<bool> &removed, bool wanted, bool element_addresses) {
    QuickCalls q;
    q.uses.assign(units.units.size(), false);
    q.words.assign(units.units.size(), 0);
    q.first.assign(units.units.size(), kNone);
    q.decl.assign(units.units.size(), kNone);
    q.slots.assign(units.units.size(), 0);
    if (!wanted) return q;
    const char *hook = call_name(CALL_HPF_SERVER), *reg = call_name(CALL_REGISTER_VAR);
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
        if (u == kNone || removed[k]) continue;
        const std::string &text = stmts[k].text;
        std::string s = squeeze(text).s;
        bool labelled = std::isdigit(static_cast<unsigned char>(text[text.find_first_not_of(" \t")]));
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
            bool texts = a[1].find("char(0)") != std::string::npos || a[1][0] == '"' || a[1][0] == '\'';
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
        bool sectioned = false;  // merge(A,B,is_contiguous(x)): a dummy that may be a section
        if (a.size() == 8 || a.size() == 10) {  // the newer set: its attribute word says a unit of one live frame
            std::vector<std::string> pick = call_args("call" + a[6], "merge");
            long long w = 0;
            if (pick.size() == 3 && int_literal(pick[0], &v) && int_literal(pick[1], &w) &&
                pick[2] == "is_contiguous(" + a[2] + ")" && (w & ~(long long)ATTR_SECTION) == v)
                sectioned = true;
            else if (!int_literal(a[6], &v))
                continue;
            if ((v & ATTR_NAMED_CONSTANT) || (frames == Frames::one) != ((v & HPF_ATTR_ONE_FRAME) != 0)) continue;
        } else if (a.size() == 7) {  // the batch set: its configure call goes with it
            if (k + 1 >= stmts.size() || !starts_with(squeeze(stmts[k + 1].text).s, "callconfigure(")) continue;
            last = k + 1;
        } else {
            continue;
        }
        // An array's bounds: lbound (b), ubound (b) (newer set) or shape (b)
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
            bounds = b.size() == 2 ? inner(b[0], "lbound") : b.size() == 1 ? inner(b[0], "shape") : "";
            if (!is_name(bounds) || (b.size() == 2 && inner(b[1], "ubound") != bounds)) continue;
        } else if (a.size() != (last == k ? 8u : 7u)) {
            continue;
        }
        // (a RECURSIVE unit's arrays stay calls)
        if (frames == Frames::many && rank > 0) continue;
        auto prefixed = [](const std::string &n) { return n[0] == '_' ? kUnderscorePrefix + n : n; };
        bool lower = a.size() == 10;
        if (sectioned && !lower) continue;
        bool element = rank > 0 && element_addresses && plain_dummy(stmts, units, u, pghpf::lower(a[2]));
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
std::vector<std::pair<size_t, std::string>> kept_addresses(const std::vector<Statement> &stmts, const Units &units,
                                                           const std::vector<bool> &removed, QuickCalls &q,
                                                           bool wanted) {
    std::vector<std::pair<size_t, std::string>> kept;
    if (!wanted) return kept;
    std::vector<bool> stored(stmts.size());  // a scalar whose address its site's words keep
    for (const QuickReg &r : q.regs)
        if (r.rank == 0) stored[r.stmt] = true;
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || removed[k] || stored[k]) continue;
        std::vector<std::string> a = call_args(squeeze(stmts[k].text).s, call_name(CALL_REGISTER_VAR));
        long long attr = 0;
        if (a.size() < 7 || !is_name(a[2]) || ((a.size() == 8 || a.size() == 10) && int_literal(a[6], &attr) &&
                                               (attr & ATTR_NAMED_CONSTANT)))
            continue;
        std::string var = lower(a[2]);
        if (is_dummy(stmts, units, u, var) || moves(stmts, units, u, var)) continue;
        kept.push_back({k, var[0] == '_' ? kUnderscorePrefix + var : var});
        q.uses[u] = true;
    }
    return kept;
}

// The top-level arguments of the squeezed call "callNAME(...)": [from, to)
// in the squeezed text; none when s is no such call.
std::vector<std::pair<size_t, size_t>> arg_spans(const std::string &s, const char *name) {
    std::string head = std::string("call") + name + "(";
    std::vector<std::pair<size_t, size_t>> spans;
    if (!starts_with(s, head.c_str()) || s.back() != ')') return spans;
    int depth = 0;
    size_t from = head.size();
    for (size_t i = from; i + 1 < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth < 0) return {};
        if (s[i] == ',' && depth == 0) {
            spans.push_back({from, i});
            from = i + 1;
        }
    }
    if (depth != 0) return {};
    spans.push_back({from, s.size() - 1});
    return spans;
}

// The calls the instrumenters write, under flags that change default kinds:
// - each registration's type code (a literal, as the instrumenters decide
//   it from the declaration) becomes the expression over the variable's
//   kind that the compiler evaluates (element_code_by_kind), so that the
//   code is that of the kind the variable is compiled with;
// - under a flag that makes the default integer 8 bytes, the integer
//   arguments that the run time takes as 32-bit integers (literals, shapes
//   and bounds, the code) are made kind 4.
// Statements are edited in their lines (text and masked text alike, so the
// passes after see the same code); a literal split over lines stays.
void call_set_kinds(const std::vector<Statement> &stmts, std::vector<Line> &lines, const std::vector<bool> &removed,
                    bool int_kind_changed) {
    const char *reg = call_name(CALL_REGISTER_VAR);
    const char *const int_calls[] = {reg, call_name(CALL_CONFIGURE), call_name(CALL_SEND_FILTER_REG_INFO),
                                     call_name(CALL_HPF_SERVER), call_name(CALL_INIT_HPF_SERVER)};
    struct Edit {
        size_t at, len;  // in the statement's text: replaced by text (len 0: inserted before at)
        std::string text;
        bool after;      // inserted after the character at
    };
    for (size_t k = 0; k < stmts.size(); ++k) {
        if (removed[k]) continue;
        const Statement &st = stmts[k];
        Squeezed q = squeeze(st.text);
        const char *callee = nullptr;
        std::vector<std::pair<size_t, size_t>> spans;
        for (const char *c : int_calls)
            if ((spans = arg_spans(q.s, c)).size() > 0) {
                callee = c;
                break;
            }
        if (!callee) continue;
        auto arg = [&](size_t j) { return q.s.substr(spans[j].first, spans[j].second - spans[j].first); };
        std::vector<Edit> edits;
        // the code, by the variable's kind
        long long code = 0;
        std::string var = spans.size() > 2 ? arg(2) : "";
        bool is_reg = callee == reg && spans.size() >= 7 && spans.size() <= 10 && int_literal(arg(0), &code) &&
                      !var.empty() && (std::isalpha(static_cast<unsigned char>(var[0])) || var[0] == '_') &&
                      var.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_%") == std::string::npos;
        bool batch = spans.size() == 7;  // the batch set's: older codes
        const element_type *e = !is_reg ? nullptr : batch ? element_by_reg(int(code)) : element_by_code(int(code));
        if (e) {
            std::string by_kind = element_code_by_kind(*e, batch, var, batch ? REG_TYPE_NONE : 0);
            if (by_kind != arg(0)) edits.push_back({q.at[spans[0].first], arg(0).size(), by_kind, false});
        }
        if (int_kind_changed)
            for (size_t j = 0; j < spans.size(); ++j) {
                std::string a = arg(j);
                // (int(x, 4) stays kind 4 where a literal of kind 4 does not;
                // the batch set writes a negative one in parentheses)
                bool literal = int_literal(a) || (a.size() > 2 && a.front() == '(' && a.back() == ')' &&
                                                  int_literal(a.substr(1, a.size() - 2)));
                if ((j == 0 && e) || literal || starts_with(a, "shape(") || starts_with(a, "lbound(") ||
                    starts_with(a, "ubound(")) {
                    edits.push_back({q.at[spans[j].first], 0, "int(", false});
                    edits.push_back({q.at[spans[j].second - 1], 0, ", 4)", true});
                }
            }
        // from the statement's end, so that the places of the others hold
        std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
            return a.at + a.after > b.at + b.after;
        });
        for (const Edit &ed : edits) {
            size_t last = ed.at + (ed.len ? ed.len - 1 : 0);
            if (last >= st.at.size() || st.at[ed.at].first != st.at[last].first ||
                st.at[last].second - st.at[ed.at].second != last - ed.at)
                continue;
            Line &l = lines[st.at[ed.at].first];
            size_t col = st.at[ed.at].second + (ed.after ? 1 : 0);
            if (col < l.begin || col - l.begin > l.masked.size()) continue;
            if (ed.len && l.text.compare(col, ed.len, st.text, ed.at, ed.len) != 0) continue;
            l.text.replace(col, ed.len, ed.text);
            l.masked.replace(col - l.begin, ed.len, ed.text);
        }
    }
}

// A variable whose storage an ALLOCATE or DEALLOCATE statement of its
// unit changes is registered again right after it, by a copy of the
// unit's registration of it (with the batch set's configure call) where
// that registration came before it and saw the storage before. A labelled
// statement (it may end a DO) and statements that share a line are left.
void reregister_allocated(const std::vector<Statement> &stmts, const std::vector<Line> &lines,
                          const Units &units, const std::vector<bool> &removed,
                          std::vector<std::string> &after) {
    auto alone = [&](size_t k) {
        return (k == 0 || stmts[k - 1].last < stmts[k].first) &&
               (k + 1 == stmts.size() || stmts[k + 1].first > stmts[k].last);
    };
    auto labelled = [&](size_t k) {
        const std::string &t = stmts[k].text;
        size_t p = t.find_first_not_of(" \t");
        return p != std::string::npos && std::isdigit(static_cast<unsigned char>(t[p]));
    };
    auto copy = [&](size_t k) {
        std::string out;
        for (size_t i = stmts[k].first; i <= stmts[k].last; ++i) out += lines[i].text + "\n";
        return out;
    };
    const char *reg = call_name(CALL_REGISTER_VAR);
    std::vector<std::pair<size_t, std::string>> names;  // (unit, variable) of each copy
    std::vector<std::string> copies;
    std::vector<size_t> made;  // the registration's statement
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || removed[k] || !alone(k)) continue;
        std::vector<std::string> a = call_args(squeeze(stmts[k].text).s, reg);
        if (a.size() < 3 || !is_name(a[2]) || !all_word(a[2], 0)) continue;
        std::pair<size_t, std::string> key(u, a[2]);
        if (std::find(names.begin(), names.end(), key) != names.end()) continue;
        std::string text = copy(k);
        if (k + 1 < stmts.size() && alone(k + 1) && starts_with(squeeze(stmts[k + 1].text).s, "callconfigure("))
            text += copy(k + 1);
        names.push_back(key);
        copies.push_back(text);
        made.push_back(k);
    }
    if (names.empty()) return;
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || removed[k] || labelled(k)) continue;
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

}  // namespace

std::string rewrite_hpf(const std::string &text, bool free_form, const std::string &display_name,
                        std::vector<std::string> *errors, const IncludeReader &include, bool quick_calls,
                        KindFlags kinds, bool element_addresses) {
    std::vector<Line> lines = classify(text, free_form);

    // Fixed form: text past column 72 after ten blank columns is a card
    // sequence field, which the compiler would read as code since lines
    // may be of any length here.
    if (!free_form) {
        for (Line &l : lines) {
            if (!l.code || l.text.size() <= 72 || l.end < l.text.size() || l.begin > 62) continue;
            if (l.text.find('\t') < 6) continue;
            size_t from = 62 - l.begin;
            if (l.masked.size() < from + 10 || l.masked.find_first_not_of(' ', from) < from + 10) continue;
            l.text.resize(72);
            l.masked.resize(72 - l.begin);
            l.end = 72;
        }
    }

    std::vector<Statement> stmts = statements(lines);
    // Blanks text[from, to) of a statement in its lines.
    auto blank = [&](const Statement &st, size_t from, size_t to) {
        for (size_t k = from; k < to && k < st.at.size(); ++k) {
            Line &l = lines[st.at[k].first];
            l.text[st.at[k].second] = ' ';
            l.masked[st.at[k].second - l.begin] = ' ';
        }
    };

    // A line of a statement left without code by blanking would read as a
    // blank line with its continuation marks (fixed form: the next line then
    // continues the statement before; free form: a lone '&' is refused). It
    // becomes a blank line, and the first line still holding code, where
    // the statement's first line went, starts the statement.
    auto settle_emptied = [&](const Statement &st) {
        size_t first_code = kNone;
        std::vector<size_t> empty;
        for (size_t i = st.first; i <= st.last; ++i) {
            const Line &l = lines[i];
            if (!l.code) continue;
            // (a labelled line keeps its label: it stays)
            if (l.masked.find_first_not_of(" \t") == std::string::npos) {
                empty.push_back(i);
            } else if (first_code == kNone) {
                first_code = i;
            }
        }
        if (empty.empty() || first_code == kNone) return;
        for (size_t i : empty) {
            Line &l = lines[i];
            l.text.assign(l.text.size(), ' ');
            l.masked.assign(l.masked.size(), ' ');
        }
        if (empty.front() != st.first) return;
        Line &l = lines[first_code];
        if (!l.continuation) return;
        if (free_form) {
            size_t amp = l.text.find('&');
            if (amp != std::string::npos && amp < l.begin) l.text[amp] = ' ';
        } else {
            size_t tab = l.text.find('\t');
            l.text[tab < 6 ? tab + 1 : 5] = ' ';
        }
        l.continuation = false;
    };

    // Blank out EXTRINSIC(...) where it prefixes a unit header.
    for (Statement &st : stmts) {
        size_t at = 0, len = 0;
        if (!find_extrinsic(st.text, at, len)) continue;
        std::string without = st.text;
        without.replace(at, len, len, ' ');
        if (!is_unit_header(without)) continue;
        blank(st, at, at + len);
        st.text = without;
        settle_emptied(st);
    }

    // The copy routines' array-only call forms (module hpf_copy) reach every
    // unit that refers to them, unless this file defines a unit of that
    // name; the unit's own EXTERNAL or interface declarations of those
    // names give way to the USE.
    const std::string name = "\"" + escape_name(display_name) + "\"";
    Units units = find_units(lines, stmts, free_form, include);
    std::vector<bool> dropped(lines.size()), removed(stmts.size());
    // Removes statement k: its lines become comments, or where it shares a
    // line with another statement, its text and its semicolon go.
    auto remove = [&](size_t k) {
        const Statement &st = stmts[k];
        removed[k] = true;
        const Statement *prev = k > 0 ? &stmts[k - 1] : nullptr;
        bool alone = (!prev || prev->last < st.first) && (k + 1 == stmts.size() || stmts[k + 1].first > st.last);
        if (alone) {
            for (size_t i = st.first; i <= st.last; ++i)
                if (lines[i].code) dropped[i] = true;
            return;
        }
        blank(st, 0, st.text.size());
        if (st.semicolon_col != kNone) {
            lines[st.semicolon_line].text[st.semicolon_col] = ' ';
        } else if (prev && prev->semicolon_col != kNone && prev->semicolon_line == st.first) {
            lines[prev->semicolon_line].text[prev->semicolon_col] = ' ';
        }
    };
    for (const Units::External &e : units.externals) {
        std::vector<bool> gone(e.name.size());
        size_t left = e.name.size();
        for (size_t j = 0; j < e.name.size(); ++j)
            if (e.name[j] != kNone && units.wants(e.unit, e.name[j])) {
                gone[j] = true;
                --left;
            }
        if (left == e.name.size()) continue;
        if (left == 0) {
            remove(e.stmt);
            continue;
        }
        // a comma stays after each kept item that another kept item follows
        for (size_t j = 0; j < e.name.size(); ++j) {
            if (gone[j]) blank(stmts[e.stmt], e.from[j], e.to[j]);
            bool later = false;
            for (size_t i = j + 1; i < e.name.size(); ++i) later = later || !gone[i];
            if (e.comma[j] != kNone && (gone[j] || !later)) blank(stmts[e.stmt], e.comma[j], e.comma[j] + 1);
        }
    }
    for (const Units::Body &b : units.bodies) {
        if (!units.wants(b.unit, b.name)) continue;
        if (b.generic) {
            if (errors)
                errors->push_back(display_name + ":" + std::to_string(stmts[b.first].first + 1) +
                                  ": an interface body for " + kHpfCopyNames[b.name] +
                                  " in a generic or abstract interface block: this unit calls the copy"
                                  " routine through module hpf_copy, which cannot give it that name too");
            continue;
        }
        for (size_t k = b.first; k <= b.last; ++k) remove(k);
    }
    // The hooks' CALL SETJMP (...): this platform's setjmp does nothing, so
    // the statement compiles to nothing. One that holds a label, or is the
    // statement of a logical IF, is kept (and renamed below).
    // Fixed form: blanks do not count ("call" may end a line, "setjmp" begin
    // the next).
    const std::string call_setjmp = std::string("call") + kSetjmp;
    for (size_t k = 0; k < stmts.size(); ++k) {
        std::string text = stmts[k].text;
        if (!free_form) text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        std::vector<std::string> t = tokens(text);
        bool hook = free_form ? t.size() == 3 && t[0] == "call" && t[1] == kSetjmp && t[2][0] == '('
                              : t.size() == 2 && t[0] == call_setjmp && t[1][0] == '(';
        if (hook) remove(k);
    }
    for (size_t i = 0; i < lines.size(); ++i)
        if (dropped[i]) {
            lines[i].text.insert(0, free_form ? "!" : "C");
            lines[i].code = false;
        }

    if (kinds.changed) call_set_kinds(stmts, lines, removed, kinds.integer);

    // Names beginning with an underscore (shadows and filter twins of the
    // instrumenter) take a fixed prefix: the same name in every file. The
    // hooks' SETJMP becomes HPF_SETJMP (the run time has both): gfortran
    // treats a procedure named setjmp as C's, which returns twice, and may
    // then drop the code after the next call as unreachable.
    for (Line &l : lines) {
        if (!l.code) continue;
        for (size_t i = l.masked.size(); i-- > 0;) {
            if (starts_word(l.masked, i, kSetjmp)) {
                l.text.insert(l.begin + i, kSetjmpPrefix);
                continue;
            }
            if (l.masked[i] != '_' || (i > 0 && (word_char(l.masked[i - 1]) || l.masked[i - 1] == '.'))) continue;
            size_t j = i;
            bool letter = false;
            while (j < l.masked.size() && word_char(l.masked[j])) {
                if (std::isalpha(static_cast<unsigned char>(l.masked[j]))) letter = true;
                ++j;
            }
            if (!letter) continue;
            l.text.insert(l.begin + i, kUnderscorePrefix);
        }
    }

    QuickCalls quick = find_quick_calls(stmts, units, removed, quick_calls, element_addresses);
    std::vector<std::pair<size_t, std::string>> kept = kept_addresses(stmts, units, removed, quick, quick_calls);

    bool wants_library = false;
    for (const Statement &st : stmts)
        if (mentions(st.text, "number_of_processors")) wants_library = true;

    // Text inserted after line i, or before it (the USE lines of a main
    // program without PROGRAM statement go before its first statement).
    std::vector<std::string> after(lines.size()), before(lines.size());
    for (size_t k : units.headers)
        if (wants_library && !removed[k]) after[stmts[k].last] = std::string(kUseLine) + "\n";
    for (size_t u = 0; u < units.units.size(); ++u) {
        const Units::Unit &unit = units.units[u];
        std::string uses;
        for (size_t n = 0; n < kCopyNames; ++n)
            if (units.wants(u, n)) uses += std::string("      use hpf_copy, only: ") + kHpfCopyNames[n] + "\n";
        if (quick.uses[u]) uses += kQuickUse;
        if (quick.slots[u] > 0) uses += "      use hpf_quick_state, only: hpf_stop_slots\n";
        if (unit.header != kNone)
            after[stmts[unit.header].last] += uses;
        else
            before[stmts[unit.first].first] = (wants_library ? std::string(kUseLine) + "\n" : "") + uses;
    }

    // The hooks' tests: the call's first words become the test and the
    // entry past it, one statement that keeps the hook's label.
    for (const QuickHook &h : quick.hooks) {
        Line &l = lines[stmts[h.stmt].first];
        size_t p = l.text.find_first_not_of(" \t", l.begin);
        if (p != std::string::npos && std::isdigit(static_cast<unsigned char>(l.text[p])))  // its label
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
        if (u != kNone && quick.slots[u] > 0 && p == l.text.find_first_not_of(" \t", l.begin)) {
            std::string test = h.counted ? "hpf_hook_skip .le. 0 .or. " + word : word;
            before[stmts[h.stmt].first] += "      if (" + test + ") then\n      hpf_stop_slots = hpf_loc(" +
                                           kSlots + "(1))\n";
            l.text.replace(p, n + std::strlen(hook) - p,
                           std::string("call ") + (h.counted ? (h.batch ? "hpf_bserver_due" : "hpf_server_due")
                                                             : (h.batch ? "hpf_bserver_marked" : "hpf_server_marked")));
            after[stmts[h.stmt].last] += "      hpf_stop_slots = 0\n      end if\n";
            continue;
        }
        if (!h.counted) {
            l.text.replace(p, n + std::strlen(hook) - p,
                           "if (" + word + ") call " + (h.batch ? "hpf_bserver_marked" : "hpf_server_marked"));
            continue;
        }
        l.text.replace(p, n + std::strlen(hook) - p,
                       "if (hpf_hook_skip .le. 0 .or. " + word + ") call " +
                           (h.batch ? "hpf_bserver_due" : "hpf_server_due"));
    }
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
                at += (d > 1 ? ", lbound(" : "lbound(") + r.var + ", " + std::to_string(d) + ")";
            at += ")";
        }
        std::string test = word(0) + " .ne. hpf_loc(" + at + ")";
        size_t k = 1;
        for (long long d = 1; d <= r.rank; ++d) {
            std::string dim = "(" + r.bounds + ", " + std::to_string(d) + ")";
            if (r.lower) {
                test += " .or. " + word(k++) + " .ne. lbound" + dim;
                test += " .or. " + word(k++) + " .ne. ubound" + dim;
            } else {
                test += " .or. " + word(k++) + " .ne. size" + dim;
            }
        }
        // (the batch set's run time tells a section with strides by its
        // descriptor: such a call is not skipped)
        // (nor is the newer set's call of a dummy that may be one: its
        // attribute word says so)
        if (r.contiguous) test += " .or. .not. is_contiguous(" + r.var + ")";
        b += "      if (" + test + ") then\n" + "      hpf_reg_word = hpf_loc(" + word(0) + ")\n";
        after[stmts[r.last].last] += "      end if\n";
    }
    for (const auto &k : kept) before[stmts[k.first].first] += "      hpf_reg_kept = hpf_loc(" + k.second + ")\n";
    for (size_t u = 0; u < units.units.size(); ++u)
        if (quick.words[u] > 0 && quick.decl[u] != kNone)
            after[stmts[quick.decl[u]].last] += "      integer(8), save :: " + std::string(kWords) + "(" +
                                                std::to_string(quick.words[u]) +
                                                ") = " + std::to_string((long long)HPF_WORD_UNSET) + "\n" +
                                                (quick.slots[u] > 0 ? "      integer(8), volatile :: " +
                                                                          std::string(kSlots) + "(" +
                                                                          std::to_string(quick.slots[u] + 2) + ")\n"
                                                                    : std::string());

    reregister_allocated(stmts, lines, units, removed, after);

    std::string out = "# 1 " + name + "\n";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!before[i].empty()) {
            out += before[i];
            out += "# " + std::to_string(i + 1) + " " + name + "\n";
        }
        out += lines[i].text;
        out += '\n';
        if (!after[i].empty()) {
            out += after[i];
            out += "# " + std::to_string(i + 2) + " " + name + "\n";
        }
    }
    return out;
}

}  // namespace pghpf
