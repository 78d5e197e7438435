// The source as the rewriting passes see it: lines, statements (code only,
// strings masked, continuation lines joined), their squeezed code and
// tokens, and the edits made in place.
#ifndef PGHPF_REWRITE_TEXT_H
#define PGHPF_REWRITE_TEXT_H

#include <string>
#include <utility>
#include <vector>

namespace pghpf::detail {

constexpr size_t kNone = std::string::npos;

struct Line {
    std::string text;
    bool code = false;          // holds part of a statement
    bool continuation = false;  // continues the previous statement
    bool continues = false;     // free form: ends with '&'
    size_t begin = 0, end = 0;  // code region, trailing comment excluded
    std::string masked;         // text[begin, end) with string contents masked
};

// Classifies the lines and masks strings.
std::vector<Line> classify(const std::string &text, bool free_form);

// One statement: its code (strings masked, lower case, continuation lines
// joined, split at semicolons) and where each character of it stands.
struct Statement {
    size_t first = 0, last = 0;                 // line indices
    std::string text;
    std::vector<std::pair<size_t, size_t>> at;  // line and column of text[k]
    size_t semicolon_line = 0, semicolon_col = std::string::npos;  // the ';' that ends it
};

std::vector<Statement> statements(const std::vector<Line> &lines);

// Statement k shares no line with another.
bool alone(const std::vector<Statement> &stmts, size_t k);
// The statement holds a label.
bool has_label(const Statement &st);

std::string lower(std::string s);
bool word_char(char c);
// The word w (lower case) stands at text[i], as a whole name.
bool starts_word(const std::string &text, size_t i, const char *w);
// Tokens of a statement: lower-case words, balanced "(...)" groups, and
// single other characters; blanks dropped.
std::vector<std::string> tokens(const std::string &text);
bool is_name(const std::string &t);
// The word (lower case) stands in text as a whole name, in any case.
bool mentions(const std::string &text, const std::string &word);
bool starts_with(const std::string &s, const char *p);
// s[from, end) is all name characters.
bool all_word(const std::string &s, size_t from);
bool int_literal(const std::string &a, long long *v = nullptr);

// The statement's code without blanks and without its label, with the index
// of each character in the statement's text: in fixed form blanks mean
// nothing, and in free form no keyword or name the passes look for holds one.
struct Squeezed {
    std::string s;
    std::vector<size_t> at;
};
Squeezed squeeze(const std::string &text);

// A '=' outside parentheses that is no "=>": an assignment, not a
// statement that begins with the same letters.
bool assigns(const std::string &s);

// The top-level arguments of the squeezed call "callNAME(...)": [from, to)
// in the squeezed text, or the texts; none when s is no such call.
std::vector<std::pair<size_t, size_t>> arg_spans(const std::string &s, const char *name);
std::vector<std::string> call_args(const std::string &s, const char *name);

// The file's lines and statements, with the statements the passes removed.
// Edits change a line's text and masked text alike, so that the passes
// after see the same code.
struct Source {
    bool free_form = false;
    std::vector<Line> lines;
    std::vector<Statement> stmts;
    std::vector<bool> removed;  // per statement
    std::vector<bool> dropped;  // per line: becomes a comment (comment_dropped)

    // Splits the lines into statements (after the passes over lines alone).
    void make_statements();
    // Blanks text[from, to) of a statement in its lines.
    void blank(const Statement &st, size_t from, size_t to);
    // Makes a line that blanking left without code a blank line; see there.
    void settle_emptied(const Statement &st);
    // Removes statement k: its lines become comments, or where it shares a
    // line with another statement, its text and its semicolon go.
    void remove(size_t k);
    // The dropped lines become comments.
    void comment_dropped();
};

}  // namespace pghpf::detail

#endif
