// Rewriting of HPF source into what gfortran accepts.
#include "rewrite.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "hpf_copy_names.h"

namespace pghpf {
namespace {

constexpr char kMasked = '\x01';  // stands for characters inside strings
const char *const kUseLine = "      use hpf_library, only: number_of_processors";
const char *const kUnderscorePrefix = "hpf_u";
const char *const kSetjmp = "setjmp";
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
            if (l.continues) l.masked[last] = ' ';
            if (quote != 0 && !l.continues) quote = 0;
            prev_continues = l.continues;
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

struct Statement {
    size_t first = 0, last = 0;  // line indices
    std::string text;            // masked code, lower case, lines joined
};

std::vector<Statement> statements(const std::vector<Line> &lines) {
    std::vector<Statement> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line &l = lines[i];
        if (!l.code) continue;
        if (l.continuation && !out.empty()) {
            out.back().last = i;
            out.back().text += l.masked;
        } else {
            out.push_back({i, i, l.masked});
        }
    }
    for (Statement &s : out) {
        s.text = lower(s.text);
        size_t semi = s.text.find(';');  // a header is the first statement of its line
        if (semi != std::string::npos) s.text.resize(semi);
    }
    return out;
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

}  // namespace

bool is_unit_header(const std::string &statement) {
    std::vector<std::string> t = tokens(statement);
    size_t i = 0;
    auto at = [&](size_t k) -> const std::string & {
        static const std::string none;
        return k < t.size() ? t[k] : none;
    };
    if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0][0]))) ++i;  // label
    // PROGRAM name, MODULE name, BLOCK DATA [name]
    if ((at(i) == "program" || at(i) == "module") && is_name(at(i + 1)) && i + 2 == t.size())
        return at(i + 1) != "procedure";
    if (at(i) == "blockdata") return i + 1 == t.size() || (is_name(at(i + 1)) && i + 2 == t.size());
    if (at(i) == "block" && at(i + 1) == "data")
        return i + 2 == t.size() || (is_name(at(i + 2)) && i + 3 == t.size());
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
    if (at(i) != "subroutine" && at(i) != "function") return false;
    if (!is_name(at(i + 1))) return false;
    return i + 2 == t.size() || at(i + 2)[0] == '(' || is_name(at(i + 2));
}

std::string rewrite_hpf(const std::string &text, bool free_form, const std::string &display_name) {
    std::vector<Line> lines = classify(text, free_form);
    std::vector<Statement> stmts = statements(lines);

    // Blank out EXTRINSIC(...) where it prefixes a unit header.
    for (Statement &st : stmts) {
        Line &l = lines[st.first];
        size_t at = 0, len = 0;
        if (!find_extrinsic(l.masked, at, len)) continue;
        std::string without = st.text;
        if (at + len > without.size()) continue;
        without.replace(at, len, len, ' ');
        if (!is_unit_header(without)) continue;
        size_t col = l.begin + at;
        // the masked text has the same columns as the code region, up to the
        // continuation marker that free form may have skipped
        for (size_t k = 0; k < len; ++k) l.text[col + k] = ' ';
        st.text = without;
    }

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

    bool wants_library = false;
    for (const Statement &st : stmts)
        if (mentions(st.text, "number_of_processors")) wants_library = true;

    // The copy routines' array-only call forms (module hpf_copy) reach every
    // unit that calls them, unless this file defines a unit of that name.
    std::vector<const char *> copy_names;
    for (const char *n : kHpfCopyNames) {
        bool defined = false;
        for (const Statement &st : stmts)
            if (is_unit_header(st.text) && mentions(st.text, n)) defined = true;
        if (!defined) copy_names.push_back(n);
    }

    // Text inserted after line i; the USE lines of a main program without
    // PROGRAM statement go before its first statement.
    std::vector<std::string> after(lines.size());
    std::string at_top;
    size_t top_line = stmts.empty() ? 0 : stmts[0].first;
    for (size_t k = 0; k < stmts.size(); ++k) {
        bool header = is_unit_header(stmts[k].text);
        if (!header && k != 0) continue;
        std::string uses;
        if (wants_library) uses += std::string(kUseLine) + "\n";
        // the unit's own statements, up to the next unit header
        for (const char *n : copy_names) {
            for (size_t j = header ? k + 1 : k; j < stmts.size() && !is_unit_header(stmts[j].text); ++j)
                if (mentions(stmts[j].text, n)) {
                    uses += std::string("      use hpf_copy, only: ") + n + "\n";
                    break;
                }
        }
        if (header)
            after[stmts[k].last] = uses;
        else
            at_top = uses;
    }

    const std::string name = "\"" + escape_name(display_name) + "\"";
    std::string out = "# 1 " + name + "\n";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!at_top.empty() && i == top_line) {
            out += at_top;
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
