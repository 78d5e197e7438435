// Exchange points. The processes of an HPF program exchange a distributed
// array's elements where a statement reads or writes it: a shifted
// reference, a reduction, an assignment of the whole array. Here every
// process holds the whole array, and a call of hpf_exchange_point stands
// where the exchange would be (the run time's exchange.cpp: an empty call;
// where the processes stop together is agreed by the run's count).
//
// The arrays are those the file's mapping directives name (DISTRIBUTE,
// ALIGN, REDISTRIBUTE, REALIGN, DYNAMIC, INHERIT). Each exchange is made
// once for a nest: an assignment that names one inside a DO loop (of any
// kind), a WHERE or a FORALL construct is followed by a point after the
// outermost such construct, never inside it; a run of such assignments
// and nests, one after the other, shares one point after its last
// statement. So a hot loop holds none, and the call costs the nest only
// once. PURE and ELEMENTAL units get none, nor do the typed statements'
// modules, nor what may define a statement function (no CALL may stand
// after one), nor statements that share a line.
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

// A DO loop, WHERE or FORALL construct under way: its DO label, if any,
// and whether a statement in it names a mapped array.
struct Open {
    bool block = false;  // WHERE or FORALL
    std::string label;
    bool point = false;
};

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
    // The run of statements outside any construct that each want a point:
    // it gets one, after its last statement that has a line of its own.
    std::vector<size_t> run;
    auto end_run = [&] {
        for (size_t i = run.size(); i-- > 0;)
            if (alone(stmts, run[i])) {
                after.insert(run[i]);
                break;
            }
        run.clear();
    };
    size_t unit = kNone;
    bool pure = false;
    bool acted = false;  // the unit has had a statement that is surely executable
    // Closes the innermost construct at statement k; the outermost adds to
    // the run or ends it.
    auto close = [&](size_t k) {
        bool point = stack.back().point;
        stack.pop_back();
        if (!stack.empty())
            stack.back().point = stack.back().point || point;
        else if (point)
            run.push_back(k);
        else
            end_run();
    };
    for (size_t k = 0; k < stmts.size(); ++k) {
        size_t u = units.stmt_unit[k];
        if (u != unit) {
            stack.clear();
            end_run();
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
        if (do_kind(body) != Do::none) {
            acted = true;
            Open o;
            if (do_kind(body) == Do::labelled) o.label = do_label(body);
            stack.push_back(o);
            continue;
        }
        if (block_header(body, "where") || block_header(body, "forall")) {
            acted = true;
            Open o;
            o.block = true;
            stack.push_back(o);
            continue;
        }
        if ((starts_with(s, "endwhere") || starts_with(s, "endforall")) && !assigns(s)) {
            if (!stack.empty() && stack.back().block) close(k);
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
        bool names = false;
        if (assignment && !maybe_function && !pure)
            for (const std::string &m : mapped)
                if (mentions(stmts[k].text, m)) {
                    names = true;
                    break;
                }
        if (names && !stack.empty()) stack.back().point = true;
        bool closes = !stack.empty() && ((end_do && (stack.back().label.empty() || stack.back().label == label)) ||
                                         (!label.empty() && stack.back().label == label));
        if (closes) {
            if (end_do)
                close(k);
            else
                while (!stack.empty() && stack.back().label == label) close(k);
        } else if (stack.empty()) {
            if (names)
                run.push_back(k);
            else
                end_run();
        }
    }
    end_run();
    std::set<size_t> lines;
    for (size_t k : after) lines.insert(stmts[k].last);
    for (size_t i : lines)
        src.lines[i].text += "\n      call hpf_exchange_point()\n# " + std::to_string(i + 2) + " " + marker_name;
}

}  // namespace pghpf::detail
