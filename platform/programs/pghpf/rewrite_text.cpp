// The source as the rewriting passes see it (rewrite_text.h).
#include "rewrite_text.h"

#include <cctype>
#include <cstring>

namespace pghpf::detail {
namespace {

constexpr char kMasked = '\x01';  // stands for characters inside strings

// A final newline adds no empty line after it, and empty text gives no lines. The '\r' of a CRLF
// ending goes too, so it never counts as code.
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

}  // namespace

std::string lower(std::string s) {
    for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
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
        // A preprocessor line keeps code false and leaves quote and prev_continues alone, so a
        // statement can continue across it.
        if (!s.empty() && s[0] == '#') {
            lines.push_back(std::move(l));
            continue;
        }
        if (free_form) {
            // Blank and comment lines leave prev_continues as it was, so a continuation may follow
            // them. While a string is open, a leading '!' is part of its text and starts no
            // comment.
            if (first == std::string::npos || (s[first] == '!' && quote == 0)) {
                lines.push_back(std::move(l));
                continue;
            }
            l.continuation = prev_continues;
            start = 0;
            // Code starts right after the leading '&', so a name split across two lines joins
            // without a gap: for "  &foo" start is 3.
            if (l.continuation && s[first] == '&') start = first + 1;
        } else {
            char c0 = s.empty() ? ' ' : s[0];
            // In fixed form a letter, '*' or '!' in the first column makes a comment. A '!' at
            // index 5 stands in the continuation column, so it is a mark there and not a comment.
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
                // Index 5 is column 6: anything there but a blank or '0' continues the statement,
                // whose text then starts at index 6.
                l.continuation = s.size() > 5 && s[5] != ' ' && s[5] != '0';
                start = l.continuation ? 6 : 0;
            }
        }
        // A line that starts a new statement cannot be inside a string, so an unclosed quote
        // before it does not mask its code.
        if (!l.continuation) quote = 0;
        l.code = true;
        l.begin = start;
        l.end = s.size();
        std::string m;
        for (size_t i = start; i < s.size(); ++i) {
            char c = s[i];
            if (quote != 0) {
                if (c == quote) {
                    // A doubled quote is a quote character inside the string and does not close
                    // it. Both are masked, one for one: 'it''s' keeps its outer quotes around five
                    // masked characters.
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
        // Masking keeps one character for each source character, so masked[k] stands for
        // text[begin + k]. statements() and Source::blank() convert between the two by this rule.
        l.masked = m;
        if (free_form) {
            size_t last = m.find_last_not_of(" \t");
            // (in a character constant that the line leaves open, its last
            // "&" is the mark, masked with the constant's text)
            size_t raw_last = quote != 0 ? s.find_last_not_of(" \t") : std::string::npos;
            // The resize below cuts the '&' and the blanks after it, so "call hpf_&" followed by
            // "&copy" reads as one name. For such a line masked is shorter than end - begin.
            l.continues = last != std::string::npos &&
                          (m[last] == '&' || (raw_last != std::string::npos && raw_last == start + last && s[raw_last] == '&'));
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

std::vector<Statement> statements(const std::vector<Line> &lines) {
    std::vector<Statement> out;
    // Until a statement has been opened, a continuation line has nothing to join and starts one
    // itself.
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
            // Semicolons inside strings are masked by now, so this one separates statements. Its
            // position goes to the statement it ends, and the next one starts on the same line.
            if (c == ';') {
                out.back().semicolon_line = i;
                out.back().semicolon_col = l.begin + k;
                out.push_back({i, i, "", {}});
                continue;
            }
            Statement &st = out.back();
            // text and at grow together, so at[k] always gives the line and column of text[k],
            // even across joined lines.
            st.text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            st.at.push_back({i, l.begin + k});
            st.last = i;
        }
    }
    // Pieces holding only blanks are dropped: "x = 1;" leaves one statement, which still records
    // its semicolon.
    std::vector<Statement> kept;
    for (Statement &s : out)
        if (s.text.find_first_not_of(" \t") != std::string::npos) kept.push_back(std::move(s));
    return kept;
}

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The word w (lower case) stands at text[i], as a whole name.
bool starts_word(const std::string &text, size_t i, const char *w) {
    size_t n = std::strlen(w);
    // A '%' before the word means a component, so "a%call" does not match "call".
    if (i + n > text.size() || (i > 0 && (word_char(text[i - 1]) || text[i - 1] == '%'))) return false;
    if (i + n < text.size() && word_char(text[i + n])) return false;
    for (size_t k = 0; k < n; ++k)
        if (std::tolower(static_cast<unsigned char>(text[i + k])) != w[k]) return false;
    return true;
}

// Tokens of a statement: lower-case words, balanced "(...)" groups, and
// single other characters; blanks dropped.
std::vector<std::string> tokens(const std::string &text) {
    // For example, "10 call f(a, (b))" gives "10", "call", "f" and "(a, (b))". A group keeps its
    // blanks and letter case, as only words are lowered.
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

// Only the first character is tested, which is enough for a word from tokens().
bool is_name(const std::string &t) {
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

bool mentions(const std::string &text, const std::string &word) {
    std::string low = lower(text);
    // A hit inside a longer name does not end the search: for "b" in "ab_c, b" the hit at 1 is
    // passed over and the one at 6 counts.
    for (size_t pos = low.find(word); pos != std::string::npos; pos = low.find(word, pos + 1)) {
        size_t end = pos + word.size();
        if ((pos == 0 || !word_char(low[pos - 1])) && (end == low.size() || !word_char(low[end])))
            return true;
    }
    return false;
}

Squeezed squeeze(const std::string &text) {
    Squeezed q;
    for (size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        if (c == ' ' || c == '\t') continue;
        // Digits are skipped only until the first other character is kept: "10 x1 = 2" becomes
        // "x1=2" with at 3, 4, 6, 8.
        if (q.s.empty() && std::isdigit(static_cast<unsigned char>(c))) continue;  // label
        q.s += c;
        q.at.push_back(k);
    }
    return q;
}

bool starts_with(const std::string &s, const char *p) { return s.compare(0, std::strlen(p), p) == 0; }

// True as well when nothing is left after from, which lets ends_unit() accept an END SUBROUTINE
// without a name.
bool all_word(const std::string &s, size_t from) {
    for (size_t k = from; k < s.size(); ++k)
        if (!word_char(s[k])) return false;
    return true;
}

bool int_literal(const std::string &a, long long *v) {
    size_t k = a.size() > 1 && a[0] == '-' ? 1 : 0;
    // At most 18 characters, sign included, fit a long long, so stoll cannot overflow. An empty
    // string and a lone "-" are refused.
    if (k == a.size() || a.size() > 18 || a.find_first_not_of("0123456789", k) != std::string::npos) return false;
    if (v) *v = std::stoll(a);
    return true;
}

// Depth tells an array element from a statement: "if(3)=x" is an assignment, "if(i==3)return" is
// not.
bool assigns(const std::string &s) {
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')') --depth;
        if (s[i] == '=' && depth == 0 && (i + 1 == s.size() || s[i + 1] != '>')) return true;
    }
    return false;
}

// For "callfoo(a,b(1,2))" and name "foo" the spans are [8,9) and [10,16); the comma at 13 lies at
// depth 1. "callfoo()" gives one empty span, not none.
std::vector<std::pair<size_t, size_t>> arg_spans(const std::string &s, const char *name) {
    std::string head = std::string("call") + name + "(";
    std::vector<std::pair<size_t, size_t>> spans;
    if (!starts_with(s, head.c_str()) || s.back() != ')') return spans;
    int depth = 0;
    size_t from = head.size();
    for (size_t i = from; i + 1 < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        // The opening parenthesis closes before the end, as in "callfoo(a)+(b)", so the text is
        // not a single call.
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

std::vector<std::string> call_args(const std::string &s, const char *name) {
    std::vector<std::string> args;
    for (const auto &[from, to] : arg_spans(s, name)) args.push_back(s.substr(from, to - from));
    return args;
}

// Statements stand in source order, so comparing lines with the two neighbours is enough.
bool alone(const std::vector<Statement> &stmts, size_t k) {
    return (k == 0 || stmts[k - 1].last < stmts[k].first) &&
           (k + 1 == stmts.size() || stmts[k + 1].first > stmts[k].last);
}

bool has_label(const Statement &st) {
    size_t p = st.text.find_first_not_of(" \t");
    return p != std::string::npos && std::isdigit(static_cast<unsigned char>(st.text[p]));
}

// Both mark lists start afresh, sized to the new statements and the lines, so this must run before
// remove().
void Source::make_statements() {
    stmts = statements(lines);
    removed.assign(stmts.size(), false);
    dropped.assign(lines.size(), false);
}

// Characters are overwritten, never erased, so the positions in every statement's at stay valid
// for later edits. The statement's own text keeps the old code.
void Source::blank(const Statement &st, size_t from, size_t to) {
    for (size_t k = from; k < to && k < st.at.size(); ++k) {
        Line &l = lines[st.at[k].first];
        l.text[st.at[k].second] = ' ';
        l.masked[st.at[k].second - l.begin] = ' ';
    }
}

// A line of a statement left without code by blanking would read as a
// blank line with its continuation marks (fixed form: the next line then
// continues the statement before; free form: a lone '&' is refused). It
// becomes a blank line, and the first line still holding code, where
// the statement's first line went, starts the statement.
void Source::settle_emptied(const Statement &st) {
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
    // With no code left on any line there is no line to start the statement, and with no emptied
    // line there is nothing to mend.
    if (empty.empty() || first_code == kNone) return;
    for (size_t i : empty) {
        Line &l = lines[i];
        l.text.assign(l.text.size(), ' ');
        l.masked.assign(l.masked.size(), ' ');
    }
    // If the first line still holds code, it goes on starting the statement and the later marks
    // are right as they are.
    if (empty.front() != st.first) return;
    Line &l = lines[first_code];
    if (!l.continuation) return;
    if (free_form) {
        // Only an '&' before the code region is the leading mark; a trailing one must stay for the
        // line that follows.
        size_t amp = l.text.find('&');
        if (amp != std::string::npos && amp < l.begin) l.text[amp] = ' ';
    } else {
        size_t tab = l.text.find('\t');
        // The mark is the digit after the tab in tab format, else index 5. Without a tab, find
        // gives npos, which is not below 6.
        l.text[tab < 6 ? tab + 1 : 5] = ' ';
    }
    l.continuation = false;
}

void Source::remove(size_t k) {
    const Statement &st = stmts[k];
    removed[k] = true;
    // Lines are only marked here, since turning them into comments shifts their columns. Comment
    // lines between the statement's lines are not code and stay unmarked.
    if (alone(stmts, k)) {
        for (size_t i = st.first; i <= st.last; ++i)
            if (lines[i].code) dropped[i] = true;
        return;
    }
    const Statement *prev = k > 0 ? &stmts[k - 1] : nullptr;
    blank(st, 0, st.text.size());
    // One separator goes with the statement: its own, or for the last one on a line the one before
    // it. Removing b=2 from "a=1; b=2; c=3" leaves the first and last parted by a single
    // semicolon.
    if (st.semicolon_col != kNone) {
        lines[st.semicolon_line].text[st.semicolon_col] = ' ';
    } else if (prev && prev->semicolon_col != kNone && prev->semicolon_line == st.first) {
        lines[prev->semicolon_line].text[prev->semicolon_col] = ' ';
    }
}

// Run this after the other edits: the inserted character moves the text one column right, so the
// positions held in stmts no longer fit these lines.
void Source::comment_dropped() {
    for (size_t i = 0; i < lines.size(); ++i)
        if (dropped[i]) {
            lines[i].text.insert(0, free_form ? "!" : "C");
            lines[i].code = false;
        }
}

}  // namespace pghpf::detail
