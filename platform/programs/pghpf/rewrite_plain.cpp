// Loop nests in two copies: the hooked one, as the call sets wrote it, and
// a plain one without hooks, which the compiler optimises as it would the
// program's own code. A test at the nest's head picks the plain copy while
// nothing is asked of the nest's lines:
//         if (hpf_run_count .lt. hpf_ask_at .and. hpf_break_bits(W1) .eq. 0 ...) then
//   <the nest without its hooks>
//         else
//   <the nest as the call sets wrote it>
//         end if
// (W1...: the words of the breakpoint lines' bits that hold the nest's
// hooked lines; all ones while stepping; hpf_ask_at is 0 before the first
// stop test, whose registrations start the server, and while a look for
// news is due, whose registrations are then made). The hooked copy's hooks test
// their line's word only and add nothing to the run's count (rewrite_quick):
// both copies pass the same count, and a stop by count (a pause) is made at
// the first counted hook after the nest, whichever copy ran.
//
// A nest is copied where the copy changes nothing else: an outermost
// counted DO (DO WHILE or a DO without control may run until a stop
// changes a variable) whose statements hold no label, construct name,
// CALL statement nor other reference that may call a procedure of the
// program (a name with arguments that the unit does not register and that
// is no intrinsic; a defined operator): a loop that calls keeps its hooks,
// so that a step back from a stop in the callee stops at its next
// statement, and the callee's work outweighs them), registration,
// ALLOCATE, DEALLOCATE or ENTRY, and share no line; its inner nests are
// copied where it is not.
//
// A unit that calls nothing is written twice the same way, from its first
// registration on, so that its plain copy skips its registrations too.
//
// Twins: a small external unit whose plain copy calls nothing, or holds
// no loop and calls only twins without loops, and whose dummies need no
// explicit interface, is also written alone after it as hpf_p_<name>
// (a function's result keeping the unit's name). A nest or unit whose
// calls all go to twins without loops, and a single CALL or assignment
// whose calls all go to twins, run a plain copy calling the twins, which
// the compiler may inline; its test holds the twins' words too. Nothing
// stops in a twin, and a twin's hooks count in neither copy of its unit.
#include <algorithm>
#include <map>
#include <set>

#include "call_entries.h"
#include "rewrite_passes.h"
#include "server_control.h"

namespace pghpf::detail {
namespace {

// The statement calls a subroutine: CALL, or a logical IF's CALL.
bool calls(const std::string &s) {
    if (starts_with(s, "call")) return true;
    if (!starts_with(s, "if(")) return false;
    int depth = 0;
    for (size_t i = 2; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth == 0) return s.compare(i + 1, 4, "call") == 0;
    }
    return false;
}

// Names a statement may apply to arguments without calling anything of
// the program's: statement keywords and intrinsic functions.
const std::set<std::string> &not_called() {
    static const std::set<std::string> names = {
        "if", "elseif", "while", "case", "where", "elsewhere", "forall", "write", "read", "print", "allocate",
        "deallocate", "select", "selectcase", "go", "goto", "then", "nullify", "stop",
        "abs", "iabs", "dabs", "sqrt", "dsqrt", "exp", "dexp", "log", "dlog", "log10", "sin", "dsin", "cos",
        "dcos", "tan", "asin", "acos", "atan", "atan2", "sinh", "cosh", "tanh", "mod", "modulo", "max", "min",
        "max0", "min0", "amax1", "amin1", "dmax1", "dmin1", "real", "dble", "int", "nint", "anint", "aint",
        "floor", "ceiling", "float", "sngl", "cmplx", "conjg", "aimag", "sign", "isign", "dsign", "dim",
        "dprod", "huge", "tiny", "epsilon", "sum", "product", "maxval", "minval", "maxloc", "minloc",
        "dot_product", "matmul", "size", "shape", "lbound", "ubound", "any", "all", "count", "merge", "iand",
        "ior", "ieor", "not", "ishft", "btest", "ibset", "ibclr", "len", "len_trim", "trim", "adjustl",
        "adjustr", "index", "char", "ichar", "achar", "iachar", "transpose", "reshape", "spread", "present",
        "allocated", "associated", "kind", "transfer", "cshift", "eoshift", "logical", "idint", "exponent",
        "fraction", "nearest", "spacing", "scale"};
    return names;
}

// The names the statement text (lower case, strings masked) applies to
// arguments that may be procedures of the program, each with where it
// stands in the text: a name that is not one of known (the unit's
// registered variables) nor a keyword or intrinsic (unless the program
// defines a procedure of that name: own). False where a defined operator
// may call one.
bool called_names(const std::string &s, const std::set<std::string> &known, const std::set<std::string> &own,
                  std::vector<std::pair<size_t, std::string>> *out) {
    static const std::set<std::string> ops = {"and", "or", "not", "eq", "ne", "lt", "le", "gt", "ge",
                                              "eqv", "neqv", "true", "false"};
    auto prev = [&](size_t i) {  // the character before i, blanks skipped
        while (i > 0 && (s[i - 1] == ' ' || s[i - 1] == '\t')) --i;
        return i > 0 ? s[i - 1] : '\0';
    };
    for (size_t i = 0; i < s.size();) {
        char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {  // a number and its kind
            while (i < s.size() && (word_char(s[i]) || s[i] == '.')) ++i;
            continue;
        }
        if (c == '.' && i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i + 1]))) {
            size_t e = i + 1;
            while (e < s.size() && std::isalpha(static_cast<unsigned char>(s[e]))) ++e;
            if (e < s.size() && s[e] == '.') {
                if (!ops.count(s.substr(i + 1, e - i - 1))) return false;
                i = e + 1;
                continue;
            }
        }
        // (a name may begin with an underscore: the instrumenter's)
        if (!std::isalpha(static_cast<unsigned char>(c)) && !(c == '_' && (i == 0 || !word_char(s[i - 1])))) {
            ++i;
            continue;
        }
        size_t e = i;
        while (e < s.size() && (word_char(s[e]) || s[e] == '$')) ++e;
        std::string name = s.substr(i, e - i);
        size_t after = s.find_first_not_of(" \t", e);
        if (after != std::string::npos && s[after] == '(' && prev(i) != '%' && !known.count(name) &&
            (!not_called().count(name) || own.count(name)))
            out->emplace_back(i, name);
        i = e;
    }
    return true;
}

struct Open {
    size_t first = 0;
    Do kind = Do::none;
    std::string label;  // a labelled DO's
    bool bad = false;   // may not be copied
    bool hooked = false;                              // it holds a hook
    std::vector<std::pair<size_t, size_t>> inner;     // copied nests inside it
};

// Line i as the plain copy writes it: the names it renames replaced.
std::string plain_line(const Source &src, const PlainCopy &c, size_t i) {
    std::string t = src.lines[i].text;
    std::vector<const PlainCopy::Rename *> here;
    for (const PlainCopy::Rename &r : c.renames)
        if (r.line == i) here.push_back(&r);
    std::sort(here.begin(), here.end(), [](auto *x, auto *y) { return x->col > y->col; });
    for (const PlainCopy::Rename *r : here) t.replace(r->col, r->len, r->to);
    return t;
}

// Lines first..last of the plain copy, those skipped left out, with line
// markers.
std::string plain_lines(const Source &src, const PlainCopy &c, const std::string &marker_name) {
    std::string plain;
    bool marked = false;
    for (size_t i = c.from; i <= c.to; ++i) {
        if (c.skip[i - c.from]) {
            marked = false;
            continue;
        }
        if (!marked) plain += "# " + std::to_string(i + 1) + " " + marker_name + "\n";
        marked = true;
        plain += plain_line(src, c, i) + "\n";
    }
    return plain;
}

// Writes the copy's lines twice under the test of the breakpoint words:
// the lines but those skipped, then, after "else", the lines as the
// passes wrote them. Nothing is written where another pass's text stands
// among the lines kept, or where no word is tested.
bool write_copy(const Source &src, const PlainCopy &c, Inserts &ins, const std::string &marker_name) {
    for (size_t i = c.from; i <= c.to; ++i)
        if (!c.skip[i - c.from] && ((i > c.from && !ins.before[i].empty()) || (i < c.to && !ins.after[i].empty())))
            return false;
    if (c.words.empty()) return false;
    std::string test = "hpf_run_count .lt. hpf_ask_at";
    for (long long w : c.words) test += " .and. hpf_break_bits(" + std::to_string(w) + ") .eq. 0";
    std::string plain = "      if (" + test + ") then\n" + plain_lines(src, c, marker_name) + "      else\n";
    if (c.statement && !ins.before[c.from].empty())
        ins.before[c.from] += plain + "# " + std::to_string(c.from + 1) + " " + marker_name + "\n";
    else
        ins.before[c.from] = plain + ins.before[c.from];
    ins.after[c.to] = "      end if\n" + ins.after[c.to];
    return true;
}

// A unit's twin: its header renamed (a function's result keeps the
// unit's name), its declarations as the passes wrote them, its plain
// copy, END.
std::string twin_text(const Source &src, const PlainCopy &c, const Inserts &ins, const std::string &marker_name) {
    const Statement &h = src.stmts[c.header];
    auto marker = [&](size_t i) { return "# " + std::to_string(i + 1) + " " + marker_name + "\n"; };
    std::string t = marker(h.first);
    for (size_t i = h.first; i <= h.last; ++i) {
        std::string line = src.lines[i].text;
        if (i == h.last && c.function) line.insert(src.lines[i].end, " result(" + c.name.to + ")");
        if (i == c.name.line) line.replace(c.name.col, c.name.len, c.twin);
        t += line + "\n";
        if (!ins.after[i].empty()) t += ins.after[i] + marker(i + 1);
    }
    for (size_t i = h.last + 1; i < c.from; ++i) {
        if (!ins.before[i].empty()) t += ins.before[i] + marker(i);
        t += src.lines[i].text + "\n";
        if (!ins.after[i].empty()) t += ins.after[i] + marker(i + 1);
    }
    return t + plain_lines(src, c, marker_name) + "      end\n";
}

}  // namespace

// (s: a squeezed statement)
Do do_kind(const std::string &s) {
    if (!starts_with(s, "do")) return Do::none;
    if (s == "do") return Do::other;
    // DO WHILE and DO CONCURRENT, with a label and the comma after it or
    // after DO ("do 10, while (...)", "do, concurrent (...)")
    size_t e = 2;
    while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) ++e;
    size_t w = e < s.size() && s[e] == ',' ? e + 1 : e;
    if ((starts_with(s.substr(w), "while(") || starts_with(s.substr(w), "concurrent(")) && !assigns(s))
        return e > 2 ? Do::labelled : Do::other;
    if (s.size() > 2 && std::isdigit(static_cast<unsigned char>(s[2]))) return Do::labelled;
    // "do[,]i=a,b[,c]": a name, a '=' and a comma outside parentheses after it
    size_t v = s[2] == ',' ? 3 : 2, eq_at = s.find('=');
    if (eq_at == std::string::npos || eq_at == v || !all_word(s.substr(0, eq_at), v)) return Do::none;
    int depth = 0;
    bool eq = false;
    for (size_t i = 2; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        else if (s[i] == ')') --depth;
        else if (depth == 0 && s[i] == '=') eq = true;
        else if (depth == 0 && s[i] == ',' && eq) return Do::counted;
    }
    return Do::none;
}

bool do_concurrent(const std::string &s) {
    if (do_kind(s) == Do::none) return false;
    size_t e = 2;
    while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) ++e;
    if (e < s.size() && s[e] == ',') ++e;
    return starts_with(s.substr(e), "concurrent(");
}

std::string do_label(const std::string &s) {
    size_t e = 2;
    while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) ++e;
    std::string l = s.substr(2, e - 2);
    l.erase(0, std::min(l.find_first_not_of('0'), l.size() - 1));
    return l;
}

// The statement's label ("" when none).
std::string label_of(const Statement &st) {
    size_t p = st.text.find_first_not_of(" \t");
    if (p == std::string::npos || !std::isdigit(static_cast<unsigned char>(st.text[p]))) return "";
    size_t e = st.text.find_first_not_of("0123456789", p);
    std::string l = st.text.substr(p, e == std::string::npos ? e : e - p);
    l.erase(0, std::min(l.find_first_not_of('0'), l.size() - 1));
    return l;
}

// The squeezed statement opens with a construct name.
bool named(const std::string &s) {
    size_t n = 0;
    while (n < s.size() && word_char(s[n])) ++n;
    return n > 0 && n + 1 < s.size() && s[n] == ':' && s[n + 1] != ':';
}

namespace {

// Twins stay small: the statements of a unit's plain copy.
constexpr size_t kTwinStatements = 60;

// The header (squeezed) of an external unit that a twin may copy: a
// subroutine or function without prefixes that ask for an explicit
// interface or a binding, and without alternate returns.
bool twin_header(const std::string &h, const std::vector<std::string> &tokens_of_header) {
    for (const char *w : {"recursive", "pure", "elemental", "impure", "module", "bind"})
        if (std::find(tokens_of_header.begin(), tokens_of_header.end(), w) != tokens_of_header.end()) return false;
    size_t open = h.find('(', std::min(h.find("function"), h.find("subroutine")));
    return open == std::string::npos || h.find('*', open) == std::string::npos;
}

// A declaration (squeezed) that makes a dummy need an explicit interface.
bool needs_interface(const std::string &s) {
    for (const char *w : {"optional", "pointer", "allocatable", "target", "value", "contiguous", "class("})
        if (s.find(w) != std::string::npos) return true;
    for (size_t i = 0; i < s.size(); ++i)  // an assumed or deferred shape: "(:", ",:", ":)", ":,"
        if (s[i] == ':' && ((i > 0 && (s[i - 1] == '(' || s[i - 1] == ',')) ||
                            (i + 1 < s.size() && (s[i + 1] == ')' || s[i + 1] == ','))))
            return true;
    return false;
}

}  // namespace

PlainCopies find_plain_copies(const Source &src, const Units &units, const QuickCalls &quick,
                              const std::set<std::string> &own_procedures) {
    PlainCopies out;
    std::vector<PlainCopy> &copies = out.copies;
    const std::vector<Statement> &stmts = src.stmts;
    std::vector<size_t> hook_at(stmts.size(), kNone);
    for (size_t h = 0; h < quick.hooks.size(); ++h) hook_at[quick.hooks[h].stmt] = h;
    auto word_of = [&](size_t h) { return (quick.hooks[h].line >> 6) % HPF_BREAK_LINE_WORDS; };
    const char *reg = call_name(CALL_REGISTER_VAR);
    const std::string configure = std::string("call") + call_name(CALL_CONFIGURE) + "(";
    // per unit, the names it registers (the batch set's unallocated arrays
    // by their name's text only)
    std::vector<std::set<std::string>> known(units.units.size());
    auto add_known = [&](size_t u, const std::string &x) {
        known[u].insert(x);
        // and the instrumenter's serial and local copies of it: arrays
        for (const char *shadow : {"__distr_", "__local_"}) known[u].insert(shadow + x + "__");
    };
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || src.removed[k]) continue;
        std::vector<std::string> a = call_args(squeeze(stmts[k].text).s, reg);
        if (a.size() < 4) continue;
        if (is_name(a[2])) add_known(u, lower(a[2]));
        std::string raw;
        for (size_t i = stmts[k].first; i <= stmts[k].last; ++i) raw += src.lines[i].text.substr(0, src.lines[i].end);
        size_t q = raw.find_first_of("'\"");
        size_t e = q == std::string::npos ? q : raw.find_first_of("'\"", q + 1);
        if (e != std::string::npos) {
            std::string n = lower(raw.substr(q + 1, e - q - 1));
            if (is_name(n)) add_known(u, n);
        }
    }
    std::vector<std::vector<std::string>> head(units.units.size());
    std::map<std::string, size_t> defined;  // the units of each name
    for (size_t u = 0; u < units.units.size(); ++u) {
        size_t header = units.units[u].header;
        if (header == kNone) continue;
        head[u] = tokens(stmts[header].text);
        ++defined[unit_header_name(stmts[header].text)];
    }
    auto pure = [&](size_t u) {
        for (const char *w : {"pure", "elemental"})
            if (std::find(head[u].begin(), head[u].end(), w) != head[u].end()) return true;
        return false;
    };

    // The twins by their units' names.
    struct Twin {
        size_t unit;
        bool function;
        bool loops;                 // it or a callee holds a DO
        std::set<long long> words;  // its hooks' and its callees'
    };
    std::map<std::string, Twin> twins;
    // Per unit and function twin, the line after which its type is declared
    // for the twin, and the declaration (no line: none can be).
    std::map<std::pair<size_t, std::string>, std::pair<size_t, std::string>> typed;
    auto twin_type = [&](size_t u, const std::string &name) -> const std::pair<size_t, std::string> & {
        auto it = typed.find({u, name});
        if (it != typed.end()) return it->second;
        std::pair<size_t, std::string> d{kNone, ""};
        static const char *const types[] = {"integer", "real", "logical", "complex", "character", "doubleprecision",
                                            "type("};
        for (size_t k = 0; k < stmts.size() && d.first == kNone; ++k) {
            if (units.stmt_unit[k] != u || src.removed[k] || stmts[k].first != stmts[k].last) continue;
            std::string q = squeeze(stmts[k].text).s;
            size_t colons = q.find("::");
            if (colons == std::string::npos || !mentions(q.substr(colons + 2), name)) continue;
            std::string attrs = q.substr(0, colons);
            bool type = false;
            for (const char *t : types) type = type || starts_with(attrs, t);
            for (const char *w : {"dimension", "intent", "parameter", "allocatable", "pointer", "save", "target"})
                type = type && attrs.find(w) == std::string::npos;
            const Line &l = src.lines[stmts[k].first];
            size_t at = l.text.find("::", l.begin);
            size_t p = l.text.find_first_not_of(" \t", l.begin);
            size_t e = at == std::string::npos ? at : l.text.find_last_not_of(" \t", at - 1);
            if (type && at != std::string::npos && at < l.end && p < at)
                d = {stmts[k].first, "      " + l.text.substr(p, e + 1 - p) + " :: hpf_p_" + name + "\n"};
        }
        return typed[{u, name}] = d;
    };
    std::set<std::pair<size_t, std::string>> declared;
    // Statement k of unit u calls nothing, or only twins that u may call
    // (only twins without loops unless looping): those go to *calls_to
    // (where each stands in the text, its name). A loop whose body calls
    // a twin that loops keeps its hooks: the twin's work outweighs them,
    // and a pause waits for one call only.
    auto twin_calls = [&](size_t k, size_t u, std::vector<std::pair<size_t, std::string>> *calls_to,
                          bool looping = false) {
        std::vector<std::pair<size_t, std::string>> names;
        if (!called_names(stmts[k].text, known[u], own_procedures, &names)) return false;
        if (names.empty()) return !calls(squeeze(stmts[k].text).s);
        if (pure(u)) return false;
        for (const auto &n : names) {
            auto t = twins.find(n.second);
            if (t == twins.end() || t->second.unit == u || (t->second.loops && !looping)) return false;
            if (t->second.function && twin_type(u, n.second).first == kNone) return false;
            const auto &first = stmts[k].at[n.first], &last = stmts[k].at[n.first + n.second.size() - 1];
            if (first.first != last.first || last.second - first.second + 1 != n.second.size()) return false;
        }
        if (calls_to) calls_to->insert(calls_to->end(), names.begin(), names.end());
        return true;
    };
    // The renames of the calls of statement k of unit u to twins (as
    // twin_calls finds them), with the words those twins test.
    auto rename = [&](size_t k, size_t u, PlainCopy &c) {
        std::vector<std::pair<size_t, std::string>> names;
        twin_calls(k, u, &names, c.statement);
        for (const auto &n : names) {
            const auto &at = stmts[k].at[n.first];
            const Twin &t = twins.at(n.second);
            c.renames.push_back({at.first, at.second, n.second.size(), "hpf_p_" + n.second});
            c.words.insert(t.words.begin(), t.words.end());
            if (t.function && declared.insert({u, n.second}).second) out.declarations.push_back(twin_type(u, n.second));
        }
    };
    // Where the unit's name stands in its header, after FUNCTION or
    // SUBROUTINE; none where it is split over lines.
    auto name_at = [&](size_t u, const std::string &name) -> PlainCopy::Rename {
        const Statement &h = stmts[units.units[u].header];
        size_t kw = std::min(h.text.find("function"), h.text.find("subroutine"));
        size_t at = kw == std::string::npos ? kw : h.text.find(name, kw + 8);
        if (at == std::string::npos) return {kNone, 0, 0, ""};
        const auto &first = h.at[at], &last = h.at[at + name.size() - 1];
        if (first.first != last.first || last.second - first.second + 1 != name.size()) return {kNone, 0, 0, ""};
        return {first.first, first.second, name.size(), name};
    };

    // A unit from its first registration on, as a plain copy takes it.
    struct UnitScan {
        bool ok = false;
        size_t last = kNone, kept = 0;
        bool loops = false;
        std::set<size_t> skipped, calling;  // statements left out; those that call twins
        std::set<long long> words;
        std::vector<size_t> hooks;
    };
    auto scan_unit = [&](size_t u) {
        UnitScan r;
        size_t first = quick.first[u], header = units.units[u].header;
        if (first == kNone || header == kNone || quick.slots[u] > 0) return r;
        if (std::find(head[u].begin(), head[u].end(), "program") != head[u].end() ||
            std::find(head[u].begin(), head[u].end(), "recursive") != head[u].end())
            return r;
        bool bad = false, once = false;
        for (size_t k = first; k < stmts.size() && !bad; ++k) {
            if (src.removed[k]) {
                r.skipped.insert(k);
                continue;
            }
            if (units.stmt_unit[k] != u) return r;
            std::string s = squeeze(stmts[k].text).s;
            if ((s == "end" || starts_with(s, "endsubroutine") || starts_with(s, "endfunction")) && !assigns(s)) {
                r.last = k;
                break;
            }
            if (!label_of(stmts[k]).empty()) return r;  // (a hook keeps the label it took)
            bool mine = hook_at[k] != kNone || once || starts_with(s, "if(hpf_regonce") ||
                        !call_args(s, reg).empty() || starts_with(s, configure.c_str());
            if (starts_with(s, "if(hpf_regonce")) once = true;
            if (once && s == "endif") once = false;
            if (hook_at[k] != kNone) {
                r.words.insert(word_of(hook_at[k]));
                r.hooks.push_back(hook_at[k]);
            }
            if (mine) {
                r.skipped.insert(k);
                continue;
            }
            std::string body = s;
            if (named(s)) body.erase(0, s.find(':') + 1);
            Do kind = do_kind(body);
            ++r.kept;
            r.loops = r.loops || kind != Do::none;
            std::vector<std::pair<size_t, std::string>> called;
            bad = named(s) || !alone(stmts, k) || !twin_calls(k, u, &called) || kind == Do::other ||
                  kind == Do::labelled || starts_with(s, "allocate(") || starts_with(s, "deallocate(") ||
                  starts_with(s, "entry") || starts_with(s, "contains");
            if (!called.empty()) r.calling.insert(k);
        }
        r.ok = !bad && r.kept > 0 && r.last != kNone && !r.words.empty();
        return r;
    };
    // Twins, callees first: a unit whose plain copy calls nothing, or
    // holds no loop and calls only twins without loops.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t u = 0; u < units.units.size(); ++u) {
            size_t header = units.units[u].header;
            if (header == kNone || units.units[u].host != kNone) continue;
            std::string name = unit_header_name(stmts[header].text);
            bool function = std::find(head[u].begin(), head[u].end(), "function") != head[u].end();
            if (twins.count(name) || defined[name] != 1 || name.size() > 57 || own_procedures.count("hpf_p_" + name) ||
                name_at(u, name).line == kNone || !alone(stmts, header) ||
                !twin_header(squeeze(stmts[header].text).s, head[u]) ||
                (function && std::find(head[u].begin(), head[u].end(), "result") != head[u].end()))
                continue;
            bool plain = true;
            for (size_t k = header + 1; k < quick.first[u] && k < stmts.size() && plain; ++k)
                plain = units.stmt_unit[k] != u || !needs_interface(squeeze(stmts[k].text).s);
            if (!plain) continue;
            UnitScan r = scan_unit(u);
            if (!r.ok || r.kept > kTwinStatements || (!r.calling.empty() && r.loops) || !alone(stmts, r.last)) continue;
            Twin t{u, function, r.loops, r.words};
            for (size_t k : r.calling) {
                std::vector<std::pair<size_t, std::string>> called;
                twin_calls(k, u, &called);
                for (const auto &n : called) t.words.insert(twins.at(n.second).words.begin(), twins.at(n.second).words.end());
            }
            twins.emplace(name, t);
            grew = true;
        }
    }

    std::vector<std::pair<size_t, size_t>> nests;  // first and last statement
    std::vector<Open> stack;
    size_t unit = kNone;
    // Closes the innermost open DO at statement k.
    auto close = [&](size_t k) {
        Open o = std::move(stack.back());
        stack.pop_back();
        bool take = !o.bad && o.kind == Do::counted && o.hooked;
        std::vector<std::pair<size_t, size_t>> found = take ? std::vector<std::pair<size_t, size_t>>{{o.first, k}} : o.inner;
        if (stack.empty()) {
            for (auto &n : found) nests.push_back(n);
        } else {
            Open &up = stack.back();
            up.bad = up.bad || o.bad || o.kind != Do::counted;
            up.hooked = up.hooked || o.hooked;
            up.inner.insert(up.inner.end(), found.begin(), found.end());
        }
    };
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u != unit) {
            stack.clear();  // (a unit's DOs all close in it)
            unit = u;
        }
        if (u == kNone || src.removed[k]) continue;
        std::string s = squeeze(stmts[k].text).s;
        std::string label = label_of(stmts[k]);
        // (what the innermost open DO holds, its enclosing ones hold: close
        // passes it up)
        if (!stack.empty()) {
            bool hook = hook_at[k] != kNone;
            if (hook) stack.back().hooked = true;
            if (!label.empty() || named(s) || !alone(stmts, k) || (!hook && !twin_calls(k, u, nullptr)) ||
                starts_with(s, "if(hpf_regonce") || !call_args(s, reg).empty() || starts_with(s, configure.c_str()) ||
                starts_with(s, "allocate(") || starts_with(s, "deallocate(") || starts_with(s, "entry") ||
                starts_with(s, "contains"))
                stack.back().bad = true;
        }
        std::string body = s;  // without a construct name
        if (named(s)) body.erase(0, s.find(':') + 1);
        Do kind = do_kind(body);
        if (kind != Do::none) {
            Open o;
            o.first = k;
            o.kind = kind;
            if (kind == Do::labelled) o.label = do_label(body);
            o.bad = !alone(stmts, k) || !label.empty() || named(s);
            stack.push_back(std::move(o));
            continue;
        }
        if (starts_with(s, "enddo") && !assigns(s) && !stack.empty() && (stack.back().label.empty() || stack.back().label == label)) {
            close(k);
            continue;
        }
        while (!label.empty() && !stack.empty() && stack.back().label == label) close(k);
    }

    std::vector<bool> copied(stmts.size());
    auto lines_of = [&](size_t first, size_t last, const std::set<size_t> &skipped, PlainCopy &c) {
        c.from = stmts[first].first;
        c.to = stmts[last].last;
        c.skip.assign(c.to - c.from + 1, false);
        for (size_t k : skipped)
            for (size_t i = stmts[k].first; i <= stmts[k].last; ++i) c.skip[i - c.from] = true;
    };

    // Units in two copies: a unit that is no main program nor RECURSIVE,
    // holds no CONTAINS and whose statements after its registrations
    // could all stand in a copied nest (DO WHILE and DO without control
    // neither) is written twice from its first registration on, the
    // plain copy without registrations or hooks: a small routine called
    // in a hot loop then costs one test at its entry. Nothing stops in a
    // unit that runs its plain copy, nor below it (it calls twins only),
    // so no stop reads what its registrations would have stored.
    for (size_t u = 0; u < units.units.size(); ++u) {
        UnitScan r = scan_unit(u);
        if (!r.ok) continue;
        PlainCopy c;
        lines_of(quick.first[u], r.last - 1, r.skipped, c);
        c.words = r.words;
        c.hooks = r.hooks;
        for (size_t k : r.calling) rename(k, u, c);
        size_t header = units.units[u].header;
        std::string name = unit_header_name(stmts[header].text);
        auto t = twins.find(name);
        if (t != twins.end() && t->second.unit == u) {
            c.twin = "hpf_p_" + name;
            c.header = header;
            c.end = r.last;
            c.name = name_at(u, name);
            c.function = t->second.function;
        }
        for (size_t k = quick.first[u]; k < r.last; ++k) copied[k] = true;
        copies.push_back(c);
    }

    for (const auto &n : nests) {
        PlainCopy c;
        std::set<size_t> skipped;
        for (size_t k = n.first; k <= n.second; ++k) {
            bool hook = hook_at[k] != kNone;
            if (hook) {
                c.words.insert(word_of(hook_at[k]));
                c.hooks.push_back(hook_at[k]);
            }
            if (hook || src.removed[k]) skipped.insert(k);
            else rename(k, units.stmt_unit[k], c);
        }
        lines_of(n.first, n.second, skipped, c);
        for (size_t k = n.first; k <= n.second; ++k) copied[k] = true;
        if (!c.words.empty()) copies.push_back(c);
    }

    // Single statements that call twins, outside the copies: a CALL or an
    // assignment (a logical IF's too), not in a WHERE or FORALL construct.
    int masked = 0;
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || src.removed[k]) continue;
        std::string s = squeeze(stmts[k].text).s;
        std::string body = s;
        if (named(s)) body.erase(0, s.find(':') + 1);
        if (starts_with(body, "where(") || starts_with(body, "forall(")) {
            int depth = 0;
            size_t i = body.find('(');
            for (; i < body.size(); ++i) {
                if (body[i] == '(') ++depth;
                if (body[i] == ')' && --depth == 0) break;
            }
            if (i + 1 >= body.size()) ++masked;  // the construct's head: nothing follows its mask
        }
        if ((starts_with(s, "endwhere") || starts_with(s, "endforall")) && !assigns(s)) masked = std::max(0, masked - 1);
        if (copied[k] || masked > 0 || quick.first[u] == kNone || k <= quick.first[u] || hook_at[k] != kNone) continue;
        if (!label_of(stmts[k]).empty() || named(s) || !alone(stmts, k) || do_kind(body) != Do::none ||
            !(calls(s) || assigns(s)))
            continue;
        std::vector<std::pair<size_t, std::string>> called;
        if (!twin_calls(k, u, &called, true) || called.empty()) continue;
        PlainCopy c;
        c.statement = true;
        rename(k, u, c);
        lines_of(k, k, {}, c);
        copies.push_back(c);
    }
    return out;
}

void write_plain_copies(const Source &src, const PlainCopies &copies, Inserts &ins, const std::string &marker_name) {
    for (const auto &d : copies.declarations) ins.after[d.first] += d.second;
    for (const PlainCopy &c : copies.copies) write_copy(src, c, ins, marker_name);
    // (after the copies: a twin takes its unit's declarations as written)
    for (const PlainCopy &c : copies.copies)
        if (!c.twin.empty()) ins.after[src.stmts[c.end].last] += twin_text(src, c, ins, marker_name);
}

}  // namespace pghpf::detail
