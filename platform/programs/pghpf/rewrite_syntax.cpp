// What the compiler rejects in HPF text: card sequence fields, EXTRINSIC
// prefixes, the hooks' HPF_SETJMP, SETJMP and names that begin with an underscore.
#include <algorithm>
#include <cctype>

#include "call_entries.h"
#include "rewrite_passes.h"

namespace pghpf::detail {
namespace {

const char *const kSetjmp = call_name(CALL_SETJMP);
// The name hand-written hooks call it by, which a program may give a
// routine or variable of its own.
const char *const kPlainSetjmp = "setjmp";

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

// Fixed form: text past column 72 after ten blank columns is a card
// sequence field, which the compiler would read as code since lines
// may be of any length here.
void drop_card_numbers(Source &src) {
    if (src.free_form) return;
    for (Line &l : src.lines) {
        if (!l.code || l.text.size() <= 72 || l.end < l.text.size() || l.begin > 62) continue;
        if (l.text.find('\t') < 6) continue;
        size_t from = 62 - l.begin;
        if (l.masked.size() < from + 10 || l.masked.find_first_not_of(' ', from) < from + 10) continue;
        l.text.resize(72);
        l.masked.resize(72 - l.begin);
        l.end = 72;
    }
}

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
// instrumenter) take a fixed prefix: the same name in every file. So does
// SETJMP, a hand-written hook's or the program's own routine or variable
// (the run time has a hpf_usetjmp that does nothing): gfortran treats a
// procedure named setjmp as C's, which returns twice, and may then drop the
// code after the next call as unreachable.
void prefix_names(Source &src) {
    for (Line &l : src.lines) {
        if (!l.code) continue;
        for (size_t i = l.masked.size(); i-- > 0;) {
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
    if (name == kPlainSetjmp) return kUnderscorePrefix + name;
    return name[0] == '_' ? kUnderscorePrefix + name : name;
}

}  // namespace pghpf::detail
