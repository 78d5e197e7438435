// What the compiler rejects in HPF text: EXTRINSIC prefixes, the hooks' HPF_SETJMP, SETJMP and names that begin with an underscore.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "call_entries.h"
#include "rewrite_passes.h"

namespace pghpf::detail {
namespace {

const char *const kSetjmp = call_name(CALL_SETJMP);
// The name hand-written hooks call it by, which a program may give a
// routine or variable of its own.
const char *const kPlainSetjmp = "setjmp";

// The names of the routine and module typed statements are compiled into.
const char *const kTypedNames[] = {"newmodule_", "newfunction_"};

// Length of the name newmodule_N or newfunction_N (any case) that stands
// whole at text[i], else 0; which of the two, and N.
size_t typed_name_at(const std::string &text, size_t i, size_t &which, long &number) {
    if (i > 0 && (word_char(text[i - 1]) || text[i - 1] == '%' || text[i - 1] == '.')) return 0;
    for (which = 0; which < 2; ++which) {
        size_t n = std::strlen(kTypedNames[which]), j = i + n;
        if (j >= text.size() || !std::isdigit(static_cast<unsigned char>(text[j]))) continue;
        bool same = true;
        for (size_t k = 0; k < n && same; ++k)
            same = std::tolower(static_cast<unsigned char>(text[i + k])) == kTypedNames[which][k];
        if (!same) continue;
        number = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            number = number > 100000000 ? number : number * 10 + (text[j] - '0');
            ++j;
        }
        return j < text.size() && word_char(text[j]) ? 0 : j - i;
    }
    return 0;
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

}  // namespace

// Blanks out EXTRINSIC(...) where it prefixes a unit header.
void blank_extrinsic(Source &src) {
    for (Statement &st : src.stmts) {
        size_t at = 0, len = 0;
        if (!find_extrinsic(st.text, at, len)) continue;
        std::string without = st.text;
        without.replace(at, len, len, ' ');
        if (!is_unit_header(without)) continue;
        src.blank(st, at, at + len);
        st.text = without;
        src.settle_emptied(st);
    }
}

// The hooks' CALL HPF_SETJMP (...): this platform's setjmp does nothing,
// so the statement compiles to nothing. One that holds a label, or is the
// statement of a logical IF, is kept.
// Fixed form: blanks do not count ("call" may end a line, "hpf_setjmp"
// begin the next).
void drop_setjmp_calls(Source &src) {
    for (size_t k = 0; k < src.stmts.size(); ++k) {
        std::string text = src.stmts[k].text;
        if (!src.free_form) text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        std::vector<std::string> t = tokens(text);
        bool hook = src.free_form ? t.size() == 3 && t[0] == "call" && t[1] == kSetjmp && t[2][0] == '('
                                  : t.size() == 2 && t[0] == std::string("call") + kSetjmp && t[1][0] == '(';
        if (hook) src.remove(k);
    }
}

// Names beginning with an underscore (shadows and filter twins of the
// instrumenter) take a fixed prefix: the same name in every file. So do a
// program's names newmodule_N and newfunction_N, which typed statements'
// module and routine are given: in the file of typed statements' module N
// (typed_module N) the module's own names, newmodule_N in its MODULE and
// END statements and newfunction_N, keep theirs. So does
// SETJMP, a hand-written hook's or the program's own routine or variable
// (the run time has a hpf_usetjmp that does nothing): gfortran treats a
// procedure named setjmp as C's, which returns twice, and may then drop the
// code after the next call as unreachable.
void prefix_names(Source &src, long typed_module) {
    // the lines of MODULE and END statements
    std::vector<bool> module_line(src.lines.size());
    if (typed_module >= 0)
        for (const Statement &st : src.stmts) {
            std::vector<std::string> t = tokens(st.text);
            if (!t.empty() && (t[0] == "module" || t[0] == "end" || t[0] == "endmodule"))
                for (size_t li = st.first; li <= st.last && li < module_line.size(); ++li) module_line[li] = true;
        }
    for (size_t li = 0; li < src.lines.size(); ++li) {
        Line &l = src.lines[li];
        if (!l.code) continue;
        for (size_t i = l.masked.size(); i-- > 0;) {
            size_t which = 0;
            long number = 0;
            if (typed_name_at(l.masked, i, which, number) > 0) {
                bool own = number == typed_module && (which == 1 || module_line[li]);
                if (!own) l.text.insert(l.begin + i, kUnderscorePrefix);
                continue;
            }
            if (starts_word(l.masked, i, kPlainSetjmp)) {
                l.text.insert(l.begin + i, kUnderscorePrefix);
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
}

std::string prefixed_name(const std::string &name) {
    size_t which = 0;
    long number = 0;
    if (name == kPlainSetjmp || (!name.empty() && typed_name_at(name, 0, which, number) == name.size()))
        return kUnderscorePrefix + name;
    return name[0] == '_' ? kUnderscorePrefix + name : name;
}

}  // namespace pghpf::detail

namespace pghpf {

using namespace detail;

std::string apply_line_lengths(const std::string &text, bool free_form, size_t fixed_length, size_t free_length,
                               const std::string &display_name, std::vector<std::string> *errors) {
    std::vector<Line> lines = classify(text, free_form);
    if (free_form) {
        if (free_length == 0) return text;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line &l = lines[i];
            if (!l.code) continue;
            size_t last = l.text.find_last_not_of(" \t", l.end == 0 ? 0 : l.end - 1);
            if (last != std::string::npos && last < l.end && last >= free_length && errors)
                errors->push_back(display_name + ":" + std::to_string(i + 1) + ": the line runs past column " +
                                  std::to_string(free_length) + " (-ffree-line-length-" + std::to_string(free_length) +
                                  "), where the compiler cuts it");
        }
        return text;
    }
    if (fixed_length == 0) return text;
    // The columns of a line the compiler reads: a tab among the first six
    // columns stands for them (and a digit after it for column 6).
    auto cut_at = [&](const std::string &l) {
        size_t tab = l.find('\t');
        if (tab != std::string::npos && tab < 6) {
            bool cont = tab + 1 < l.size() && l[tab + 1] >= '1' && l[tab + 1] <= '9';
            return tab + (cont ? 2 : 1) + (fixed_length > 6 ? fixed_length - 6 : 0);
        }
        return fixed_length;
    };
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string l = lines[i].text;
        if (l.empty() || l[0] != '#') {
            size_t width = cut_at(l);
            if (l.size() > width) l.resize(width);
            // A line that a continuation line follows is read with blanks up
            // to the line length: a character constant continued holds them.
            if (lines[i].code) {
                size_t next = i + 1;
                while (next < lines.size() && !lines[next].code && (lines[next].text.empty() || lines[next].text[0] != '#'))
                    ++next;
                if (next < lines.size() && lines[next].continuation && l.size() < width) l.resize(width, ' ');
            }
        }
        out += l;
        if (i + 1 < lines.size() || (!text.empty() && text.back() == '\n')) out += '\n';
    }
    return out;
}

}  // namespace pghpf
