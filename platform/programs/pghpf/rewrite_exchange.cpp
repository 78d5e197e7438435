// Exchange points. The processes of an HPF program exchange a distributed
// array's elements where a statement reads or writes it: a shifted
// reference, a reduction, an assignment of the whole array. Here every
// process holds the whole array, and a call of hpf_exchange_point stands
// where the exchange would be (the run time's exchange.cpp: it costs the
// call; where the processes stop together is agreed by the run's count).
//
// The arrays are those the file's mapping directives name (DISTRIBUTE,
// ALIGN, REDISTRIBUTE, REALIGN, DYNAMIC, INHERIT). A point follows each
// assignment that names one; inside counted DO loops whose index the
// assignment names (a loop over the array's elements), it follows the
// outermost such loop, as the exchange is made once for the loop; inside a
// WHERE, FORALL or DO CONCURRENT construct, it follows the construct. PURE
// and ELEMENTAL units get none, nor do the typed statements' modules, nor
// what may define a statement function (no CALL may stand after one).
//
// The call is written into the text of the line that ends the statement,
// with a line marker after it, so that both copies of a loop nest or unit
// written twice (rewrite_plain.cpp) hold it.
#include <set>

#include "rewrite_passes.h"

namespace pghpf::detail {
namespace {

// The directive's text after "hpf$" (lower case), or "" for another line.
std::string directive(const Line &line, bool free_form) {
    std::string t = lower(line.text);
    size_t p = free_form ? t.find_first_not_of(" \t") : 0;
    if (p == std::string::npos || p + 5 > t.size()) return "";
    char c = t[p];
    if (!(c == '!' || (!free_form && (c == 'c' || c == '*')))) return "";
    if (t.compare(p + 1, 4, "hpf$") != 0) return "";
    return t.substr(p + 5);
}

std::set<std::string> mapped_names(const Source &src) {
    std::set<std::string> names;
    for (const Line &line : src.lines) {
        if (line.code) continue;
        std::string d = directive(line, src.free_form);
        if (d.empty()) continue;
        std::vector<std::string> t = tokens(d);
        size_t colons = kNone;
        for (size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i] == ":" && t[i + 1] == ":") {
                colons = i + 2;
                break;
            }
        if (colons != kNone) {
            for (size_t i = colons; i < t.size(); ++i)
                if (is_name(t[i])) names.insert(t[i]);
            continue;
        }
        if (t.empty()) continue;
        if (t[0] == "distribute" || t[0] == "redistribute" || t[0] == "align" || t[0] == "realign") {
            if (t.size() > 1 && is_name(t[1])) names.insert(t[1]);
        } else if (t[0] == "dynamic" || t[0] == "inherit") {
            for (size_t i = 1; i < t.size(); ++i)
                if (is_name(t[i])) names.insert(t[i]);
        }
    }
    return names;
}

// A construct that statements are followed by a point after.
struct Open {
    enum Kind { counted, other, closed } kind = other;  // closed: WHERE, FORALL, DO CONCURRENT
    std::string label, index;
    bool point = false;
};

// The index of a counted DO ("do[label][,]i=..."), squeezed.
std::string do_index(const std::string &s) {
    size_t v = 2;
    while (v < s.size() && std::isdigit(static_cast<unsigned char>(s[v]))) ++v;
    if (v < s.size() && s[v] == ',') ++v;
    size_t eq = s.find('=', v);
    return eq == std::string::npos ? "" : s.substr(v, eq - v);
}

// The squeezed statement opens a construct whose header is
// "word(...)" with nothing after it.
bool block_header(const std::string &s, const char *word) {
    std::string w = std::string(word) + "(";
    if (!starts_with(s, w.c_str())) return false;
    int depth = 0;
    for (size_t i = w.size() - 1; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth == 0) return i + 1 == s.size();
    }
    return false;
}

// A "::" outside parentheses: a declaration, whose initialiser looks like
// an assignment.
bool declares(const std::string &s) {
    int depth = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')') --depth;
        if (depth == 0 && s[i] == ':' && s[i + 1] == ':') return true;
    }
    return false;
}

}  // namespace

void write_exchange_points(Source &src, const Units &units, const std::string &marker_name) {
    std::set<std::string> mapped = mapped_names(src);
    if (mapped.empty()) return;
    const std::vector<Statement> &stmts = src.stmts;
    std::set<size_t> after;  // statements a point follows
    std::vector<Open> stack;
    size_t unit = kNone;
    bool pure = false;
    bool acted = false;  // the unit has had a statement that is surely executable
    auto close = [&](size_t k) {
        if (stack.back().point) after.insert(k);
        stack.pop_back();
    };
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u != unit) {
            stack.clear();
            unit = u;
            pure = false;
            acted = false;
            if (u != kNone && units.units[u].header != kNone) {
                std::vector<std::string> head = tokens(stmts[units.units[u].header].text);
                for (const std::string &t : head) pure = pure || t == "pure" || t == "elemental";
            }
        }
        if (u == kNone || src.removed[k]) continue;
        std::string s = squeeze(stmts[k].text).s;
        std::string label = label_of(stmts[k]);
        std::string body = s;
        if (named(s)) body.erase(0, s.find(':') + 1);
        Do kind = do_kind(body);
        if (kind != Do::none) {
            acted = true;
            Open o;
            o.kind = kind == Do::counted ? Open::counted : do_concurrent(body) ? Open::closed : Open::other;
            if (kind == Do::labelled) {
                o.label = do_label(body);
                size_t e = 2;
                while (e < body.size() && std::isdigit(static_cast<unsigned char>(body[e]))) ++e;
                if (o.kind != Open::closed && do_kind("do" + body.substr(e)) == Do::counted) o.kind = Open::counted;
            }
            if (o.kind == Open::counted) o.index = do_index(body);
            stack.push_back(o);
            continue;
        }
        if (block_header(body, "where") || block_header(body, "forall")) {
            acted = true;
            Open o;
            o.kind = Open::closed;
            stack.push_back(o);
            continue;
        }
        if ((starts_with(s, "endwhere") || starts_with(s, "endforall")) && !assigns(s)) {
            if (!stack.empty() && stack.back().kind == Open::closed) close(k);
            continue;
        }
        bool end_do = starts_with(s, "enddo") && !assigns(s);
        // "f(x) = ..." before the unit's first executable statement may
        // define a statement function, after which no CALL may stand; an
        // array of the directives' is no function.
        size_t name_end = 0;
        while (name_end < body.size() && word_char(body[name_end])) ++name_end;
        std::string target = body.substr(0, name_end);
        bool assignment = !end_do && assigns(body) && !declares(body);
        bool maybe_function = assignment && !acted && name_end < body.size() && body[name_end] == '(' && !mapped.count(target);
        if ((assignment && !maybe_function) ||
            ((units.units[u].header == kNone || k > units.units[u].header) && !assignment &&
             (starts_with(body, "call") || starts_with(body, "if(") || starts_with(body, "print") ||
              starts_with(body, "write(") || starts_with(body, "read(") || starts_with(body, "goto") ||
              starts_with(body, "where(") || starts_with(body, "forall(") || starts_with(body, "allocate("))))
            acted = true;
        if (assignment && !maybe_function && !pure) {
            bool names = false;
            for (const std::string &m : mapped)
                if (mentions(stmts[k].text, m)) {
                    names = true;
                    break;
                }
            if (names) {
                size_t at = kNone;
                for (size_t i = 0; i < stack.size() && at == kNone; ++i)
                    if (stack[i].kind == Open::closed ||
                        (stack[i].kind == Open::counted && mentions(stmts[k].text, stack[i].index)))
                        at = i;
                if (at != kNone)
                    stack[at].point = true;
                else
                    after.insert(k);
            }
        }
        if (end_do && !stack.empty() && (stack.back().label.empty() || stack.back().label == label)) {
            close(k);
            continue;
        }
        while (!label.empty() && !stack.empty() && stack.back().label == label) close(k);
    }
    std::set<size_t> lines;
    for (size_t k : after)
        if (alone(stmts, k)) lines.insert(stmts[k].last);
    for (size_t i : lines)
        src.lines[i].text += "\n      call hpf_exchange_point()\n# " + std::to_string(i + 2) + " " + marker_name;
}

}  // namespace pghpf::detail
