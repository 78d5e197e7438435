// The kind flags: which change the compiler's kinds, the block data that
// keeps them in a program, and the call sets' codes and integers under them.
#include <algorithm>
#include <cctype>

#include "call_entries.h"
#include "element_types.h"
#include "kind_flags.h"
#include "rewrite_passes.h"

namespace pghpf {

KindFlags kind_flags(const std::vector<std::string> &flags) {
    KindFlags k;
    for (const std::string &f : kind_flags_in(flags)) {
        bool integer = false;
        is_kind_flag(f, &integer);
        k.changed = true;
        k.integer = k.integer || integer;
    }
    return k;
}

std::string kind_flags_unit(const std::vector<std::string> &flags) {
    std::string text;
    for (const std::string &f : kind_flags_in(flags)) text += (text.empty() ? "" : " ") + f;
    if (text.empty() || text.size() > kKindFlagsLength) return "";
    // (columns 7 on, no continuation: fixed and free form alike)
    return std::string("      block data hpf_kind_flags_data\n      character*") + std::to_string(kKindFlagsLength) +
           " text\n      common /" + kKindFlagsBlock + "/ text\n      data text /'" + text + "'/\n      end\n";
}

}  // namespace pghpf

namespace pghpf::detail {

// The calls the instrumenters write, under flags that change default kinds:
// - each registration's type code (a literal, as the instrumenters decide
//   it from the declaration) becomes the expression over the variable's
//   kind that the compiler evaluates (element_code_by_kind), so that the
//   code is that of the kind the variable is compiled with;
// - under a flag that makes the default integer 8 bytes, the integer
//   arguments that the run time takes as 32-bit integers (literals, shapes
//   and bounds, the code) are made kind 4.
// Statements are edited in their lines (text and masked text alike, so the
// passes after see the same code); a literal split over lines stays.
void call_set_kinds(Source &src, bool int_kind_changed) {
    const std::vector<Statement> &stmts = src.stmts;
    std::vector<Line> &lines = src.lines;
    const char *reg = call_name(CALL_REGISTER_VAR);
    const char *const int_calls[] = {reg, call_name(CALL_CONFIGURE), call_name(CALL_SEND_FILTER_REG_INFO),
                                     call_name(CALL_HPF_SERVER), call_name(CALL_INIT_HPF_SERVER)};
    struct Edit {
        size_t at, len;  // in the statement's text: replaced by text (len 0: inserted before at)
        std::string text;
        bool after;      // inserted after the character at
    };
    auto called = [](const std::string &a, inserted_intrinsic i) {
        return starts_with(a, (std::string(intrinsic_name(i)) + "(").c_str());
    };
    for (size_t k = 0; k < stmts.size(); ++k) {
        if (src.removed[k]) continue;
        const Statement &st = stmts[k];
        Squeezed q = squeeze(st.text);
        const char *callee = nullptr;
        std::vector<std::pair<size_t, size_t>> spans;
        for (const char *c : int_calls)
            if ((spans = arg_spans(q.s, c)).size() > 0) {
                callee = c;
                break;
            }
        if (!callee) continue;
        auto arg = [&](size_t j) { return q.s.substr(spans[j].first, spans[j].second - spans[j].first); };
        std::vector<Edit> edits;
        // the code, by the variable's kind
        long long code = 0;
        std::string var = spans.size() > 2 ? arg(2) : "";
        bool is_reg = callee == reg && spans.size() >= 7 && spans.size() <= 10 && int_literal(arg(0), &code) &&
                      !var.empty() && (std::isalpha(static_cast<unsigned char>(var[0])) || var[0] == '_') &&
                      var.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_%") == std::string::npos;
        bool batch = spans.size() == 7;  // the batch set's: older codes
        const element_type *e = !is_reg ? nullptr : batch ? element_by_reg(int(code)) : element_by_code(int(code));
        if (e) {
            std::string by_kind = element_code_by_kind(*e, batch, var, batch ? REG_TYPE_NONE : 0);
            if (by_kind != arg(0)) edits.push_back({q.at[spans[0].first], arg(0).size(), by_kind, false});
        }
        if (int_kind_changed)
            for (size_t j = 0; j < spans.size(); ++j) {
                std::string a = arg(j);
                // (int(x, 4) stays kind 4 where a literal of kind 4 does not;
                // the batch set writes a negative one in parentheses)
                bool literal = int_literal(a) || (a.size() > 2 && a.front() == '(' && a.back() == ')' &&
                                                  int_literal(a.substr(1, a.size() - 2)));
                if ((j == 0 && e) || literal || called(a, INTR_shape) || called(a, INTR_lbound) ||
                    called(a, INTR_ubound)) {
                    edits.push_back({q.at[spans[j].first], 0, std::string(intrinsic_name(INTR_int)) + "(", false});
                    edits.push_back({q.at[spans[j].second - 1], 0, ", 4)", true});
                }
            }
        // from the statement's end, so that the places of the others hold
        std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
            return a.at + a.after > b.at + b.after;
        });
        for (const Edit &ed : edits) {
            size_t last = ed.at + (ed.len ? ed.len - 1 : 0);
            if (last >= st.at.size() || st.at[ed.at].first != st.at[last].first ||
                st.at[last].second - st.at[ed.at].second != last - ed.at)
                continue;
            Line &l = lines[st.at[ed.at].first];
            size_t col = st.at[ed.at].second + (ed.after ? 1 : 0);
            if (col < l.begin || col - l.begin > l.masked.size()) continue;
            if (ed.len && l.text.compare(col, ed.len, st.text, ed.at, ed.len) != 0) continue;
            l.text.replace(col, ed.len, ed.text);
            l.masked.replace(col - l.begin, ed.len, ed.text);
        }
    }
}

}  // namespace pghpf::detail
