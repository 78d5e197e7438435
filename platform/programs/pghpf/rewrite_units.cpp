// The program units of a file as the copy routines concern them, and the
// declarations of those routines that give way to module hpf_copy.
#include <cctype>

#include "rewrite_passes.h"

namespace pghpf::detail {
namespace {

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
            // a COMMON block's name
            bool block = i > 0 && s[i - 1] == '/' && end < s.size() && s[end] == '/' &&
                         (starts_with(s, "common") || starts_with(s, "save"));
            if (block) continue;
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

// Walks the statements: units nest (CONTAINS), interface blocks and their
// bodies belong to the unit around them.
Units find_units(const Source &src, const IncludeReader &include) {
    const std::vector<Line> &lines = src.lines;
    const std::vector<Statement> &stmts = src.stmts;
    bool free_form = src.free_form;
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
                if (!frames.empty()) u.units.back().host = frames.back().unit;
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

// The copy routines' array-only call forms (module hpf_copy) reach every
// unit that refers to them, unless this file defines a unit of that
// name; the unit's own EXTERNAL or interface declarations of those
// names give way to the USE.
void drop_copy_declarations(Source &src, const Units &units, const std::string &display_name,
                            std::vector<std::string> *errors) {
    const std::vector<Statement> &stmts = src.stmts;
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
            src.remove(e.stmt);
            continue;
        }
        // a comma stays after each kept item that another kept item follows
        for (size_t j = 0; j < e.name.size(); ++j) {
            if (gone[j]) src.blank(stmts[e.stmt], e.from[j], e.to[j]);
            bool later = false;
            for (size_t i = j + 1; i < e.name.size(); ++i) later = later || !gone[i];
            if (e.comma[j] != kNone && (gone[j] || !later)) src.blank(stmts[e.stmt], e.comma[j], e.comma[j] + 1);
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
        for (size_t k = b.first; k <= b.last; ++k) src.remove(k);
    }
}

}  // namespace pghpf::detail

namespace pghpf {

bool is_unit_header(const std::string &statement) { return !detail::unit_header_name(statement).empty(); }

}  // namespace pghpf
