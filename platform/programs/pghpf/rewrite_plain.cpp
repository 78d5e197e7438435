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
#include <algorithm>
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

// The statement text (lower case, strings masked) may call a procedure of
// the program: a name applied to arguments that is not one of known (the
// unit's registered variables) nor a keyword or intrinsic (unless the
// program defines a procedure of that name: own), or a defined operator.
bool may_call(const std::string &s, const std::set<std::string> &known, const std::set<std::string> &own) {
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
                if (!ops.count(s.substr(i + 1, e - i - 1))) return true;
                i = e + 1;
                continue;
            }
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        size_t e = i;
        while (e < s.size() && (word_char(s[e]) || s[e] == '$')) ++e;
        std::string name = s.substr(i, e - i);
        size_t after = s.find_first_not_of(" \t", e);
        if (after != std::string::npos && s[after] == '(' && prev(i) != '%' && !known.count(name) &&
            (!not_called().count(name) || own.count(name)))
            return true;
        i = e;
    }
    return false;
}

struct Open {
    size_t first = 0;
    Do kind = Do::none;
    std::string label;  // a labelled DO's
    bool bad = false;   // may not be copied
    bool hooked = false;                              // it holds a hook
    std::vector<std::pair<size_t, size_t>> inner;     // copied nests inside it
};

// Writes lines from..to twice under the test of the breakpoint words:
// the lines but those skipped, then, after "else", the lines as the
// passes wrote them. Nothing is written where another pass's text stands
// among the lines kept, or where no word is tested.
bool write_copy(const Source &src, size_t from, size_t to, const std::vector<bool> &skip,
                const std::set<long long> &words, Inserts &ins, const std::string &marker_name) {
    for (size_t i = from; i <= to; ++i)
        if (!skip[i - from] && ((i > from && !ins.before[i].empty()) || (i < to && !ins.after[i].empty())))
            return false;
    if (words.empty()) return false;
    std::string test = "hpf_run_count .lt. hpf_ask_at";
    for (long long w : words) test += " .and. hpf_break_bits(" + std::to_string(w) + ") .eq. 0";
    std::string plain = "      if (" + test + ") then\n";
    bool marked = false;
    for (size_t i = from; i <= to; ++i) {
        if (skip[i - from]) {
            marked = false;
            continue;
        }
        if (!marked) plain += "# " + std::to_string(i + 1) + " " + marker_name + "\n";
        marked = true;
        plain += src.lines[i].text + "\n";
    }
    ins.before[from] = plain + "      else\n" + ins.before[from];
    ins.after[to] = "      end if\n" + ins.after[to];
    return true;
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

std::vector<PlainCopy> find_plain_copies(const Source &src, const Units &units, const QuickCalls &quick,
                                         const std::set<std::string> &own_procedures) {
    std::vector<PlainCopy> copies;
    const std::vector<Statement> &stmts = src.stmts;
    std::vector<size_t> hook_at(stmts.size(), kNone);
    for (size_t h = 0; h < quick.hooks.size(); ++h) hook_at[quick.hooks[h].stmt] = h;
    std::vector<std::pair<size_t, size_t>> nests;  // first and last statement
    std::vector<Open> stack;
    size_t unit = kNone;
    const char *reg = call_name(CALL_REGISTER_VAR);
    const std::string configure = std::string("call") + call_name(CALL_CONFIGURE) + "(";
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
    // per unit, the names it registers (the batch set's unallocated arrays
    // by their name's text only)
    std::vector<std::set<std::string>> known(units.units.size());
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u == kNone || src.removed[k]) continue;
        std::vector<std::string> a = call_args(squeeze(stmts[k].text).s, reg);
        if (a.size() < 4) continue;
        if (is_name(a[2])) known[u].insert(lower(a[2]));
        std::string raw;
        for (size_t i = stmts[k].first; i <= stmts[k].last; ++i) raw += src.lines[i].text.substr(0, src.lines[i].end);
        size_t q = raw.find_first_of("'\"");
        size_t e = q == std::string::npos ? q : raw.find_first_of("'\"", q + 1);
        if (e != std::string::npos) {
            std::string n = lower(raw.substr(q + 1, e - q - 1));
            if (is_name(n)) known[u].insert(n);
        }
    }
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
            if (!label.empty() || named(s) || !alone(stmts, k) || (!hook && (calls(s) || may_call(stmts[k].text, known[u], own_procedures))) ||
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

    // Units in two copies: a unit that is no main program nor RECURSIVE,
    // holds no CONTAINS and whose statements after its registrations
    // could all stand in a copied nest (DO WHILE and DO without control
    // neither) is written twice from its first registration on, the
    // plain copy without registrations or hooks: a small routine called
    // in a hot loop then costs one test at its entry. Nothing stops in a
    // unit that runs its plain copy, nor below it (it calls nothing), so
    // no stop reads what its registrations would have stored.
    for (size_t u = 0; u < units.units.size(); ++u) {
        size_t first = quick.first[u], header = units.units[u].header;
        if (first == kNone || header == kNone || quick.slots[u] > 0) continue;
        std::vector<std::string> head = tokens(stmts[header].text);
        if (std::find(head.begin(), head.end(), "program") != head.end() ||
            std::find(head.begin(), head.end(), "recursive") != head.end())
            continue;
        size_t last = kNone;
        bool bad = false, once = false, kept = false;
        std::set<size_t> skipped;
        std::set<long long> words;
        std::vector<size_t> hooks;
        for (size_t k = first; k < stmts.size() && !bad; ++k) {
            if (src.removed[k]) {
                skipped.insert(k);
                continue;
            }
            if (units.stmt_unit[k] != u) {
                bad = true;
                break;
            }
            std::string s = squeeze(stmts[k].text).s;
            if ((s == "end" || starts_with(s, "endsubroutine") || starts_with(s, "endfunction")) && !assigns(s)) {
                last = k;
                break;
            }
            if (!label_of(stmts[k]).empty()) {  // (a hook keeps the label it took)
                bad = true;
                break;
            }
            bool mine = hook_at[k] != kNone || once || starts_with(s, "if(hpf_regonce") ||
                        !call_args(s, reg).empty() || starts_with(s, configure.c_str());
            if (starts_with(s, "if(hpf_regonce")) once = true;
            if (once && s == "endif") once = false;
            if (hook_at[k] != kNone) {
                words.insert((quick.hooks[hook_at[k]].line >> 6) % HPF_BREAK_LINE_WORDS);
                hooks.push_back(hook_at[k]);
            }
            if (mine) {
                skipped.insert(k);
                continue;
            }
            std::string body = s;
            if (named(s)) body.erase(0, s.find(':') + 1);
            Do kind = do_kind(body);
            kept = true;
            bad = named(s) || !alone(stmts, k) || calls(s) ||
                  may_call(stmts[k].text, known[u], own_procedures) || kind == Do::other || kind == Do::labelled ||
                  starts_with(s, "allocate(") || starts_with(s, "deallocate(") || starts_with(s, "entry") ||
                  starts_with(s, "contains");
        }
        if (bad || !kept || last == kNone) continue;
        size_t from = stmts[first].first, to = stmts[last - 1].last;
        std::vector<bool> skip(to - from + 1, false);
        for (size_t k : skipped)
            for (size_t i = stmts[k].first; i <= stmts[k].last; ++i) skip[i - from] = true;
        if (!words.empty()) copies.push_back({from, to, skip, words, hooks});
    }

    for (const auto &n : nests) {
        size_t from = stmts[n.first].first, to = stmts[n.second].last;
        std::vector<bool> skip(to - from + 1, false);
        std::set<long long> words;
        std::vector<size_t> hooks;
        for (size_t k = n.first; k <= n.second; ++k) {
            bool hook = hook_at[k] != kNone;
            if (hook) {
                words.insert((quick.hooks[hook_at[k]].line >> 6) % HPF_BREAK_LINE_WORDS);
                hooks.push_back(hook_at[k]);
            }
            if (hook || src.removed[k])
                for (size_t i = stmts[k].first; i <= stmts[k].last; ++i) skip[i - from] = true;
        }
        if (!words.empty()) copies.push_back({from, to, skip, words, hooks});
    }
    return copies;
}

void write_plain_copies(const Source &src, const std::vector<PlainCopy> &copies, Inserts &ins,
                        const std::string &marker_name) {
    for (const PlainCopy &c : copies) write_copy(src, c.from, c.to, c.skip, c.words, ins, marker_name);
}

}  // namespace pghpf::detail
