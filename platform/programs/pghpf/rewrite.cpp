// Rewriting of HPF source into what gfortran accepts: the passes in order.
#include "rewrite.h"

#include "rewrite_passes.h"
#include "call_entries.h"

#include <algorithm>

namespace pghpf {
namespace {

using namespace detail;

// The HPF intrinsics that module hpf_library serves.
const char *const kLibraryIntrinsics[] = {"number_of_processors", "processors_shape"};

// Makes a name fit between the quotes of a line marker: a quote or backslash gets a backslash in
// front, and a newline or carriage return, which would end the marker's line early, becomes a
// question mark. So a"b comes out as a\"b.
std::string escape_name(const std::string &name) {
    std::string out;
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += (c == '\n' || c == '\r') ? '?' : c;
    }
    return out;
}

// The USE lines each unit wants: module hpf_library where the source refers
// to NUMBER_OF_PROCESSORS or PROCESSORS_SHAPE (after every header, interface
// bodies' too), the
// copy routines' array-only call forms (module hpf_copy) that the unit
// refers to, and module hpf_quick_state for its written-out hooks and
// registrations. Those of a main program without PROGRAM statement go
// before its first statement.
void add_uses(const Source &src, const Units &units, const QuickCalls &quick, Inserts &ins) {
    const std::vector<Statement> &stmts = src.stmts;
    std::string library;
    // One list serves the whole file: a single statement that mentions a name, in whatever unit,
    // is enough to put it there once. With both names found, the line reads "use hpf_library,
    // only: number_of_processors, processors_shape".
    for (const char *name : kLibraryIntrinsics)
        for (const Statement &st : stmts)
            if (mentions(st.text, name)) {
                library += (library.empty() ? "      use hpf_library, only: " : ", ") + std::string(name);
                break;
            }
    if (!library.empty()) library += "\n";
    // This sets the slot instead of appending to it, so it has to run before the loop over units,
    // whose += adds to the same slot. The USE goes after the header's last line, so that a
    // continued header is not split.
    for (size_t k : units.headers)
        if (!library.empty() && !src.removed[k]) ins.after[stmts[k].last] = library;
    for (size_t u = 0; u < units.units.size(); ++u) {
        const Units::Unit &unit = units.units[u];
        std::string uses;
        for (size_t n = 0; n < kCopyNames; ++n)
            if (units.wants(u, n)) uses += std::string("      use hpf_copy, only: ") + kHpfCopyNames[n] + "\n";
        uses += quick_uses(quick, u);
        // A unit without a header was passed over by the loop over headers, so its library line is
        // joined in here.
        if (unit.header != kNone)
            ins.after[stmts[unit.header].last] += uses;
        else
            ins.before[stmts[unit.first].first] = library + uses;
    }
}

std::string marker_name(const std::string &display_name) { return "\"" + escape_name(display_name) + "\""; }

// The lines with what is inserted, and line markers naming display_name
// that keep the compiler's line numbers those of the original.
std::string with_line_markers(const Source &src, const Inserts &ins, const std::string &display_name) {
    const std::string name = marker_name(display_name);
    // The text inserted around a line has to end in a newline, because the next marker or source
    // line is added straight behind it.
    std::string out = "# 1 " + name + "\n";
    for (size_t i = 0; i < src.lines.size(); ++i) {
        // What follows this marker is line i itself, which counts from 0. For i = 4 the marker
        // says 5.
        if (!ins.before[i].empty()) {
            out += ins.before[i];
            out += "# " + std::to_string(i + 1) + " " + name + "\n";
        }
        out += src.lines[i].text;
        out += '\n';
        if (!ins.after[i].empty()) {
            out += ins.after[i];
            out += "# " + std::to_string(i + 2) + " " + name + "\n";
        }
    }
    return out;
}

}  // namespace

std::string rewrite_hpf(const std::string &text, bool free_form, const std::string &display_name,
                        std::vector<std::string> *errors, const IncludeReader &include, bool quick_calls,
                        KindFlags kinds, bool element_addresses, long typed_module,
                        const std::vector<std::string> &defined_elsewhere) {
    Source src;
    // make_statements takes no arguments and works from what src holds, so the form and the lines
    // are set first.
    src.free_form = free_form;
    src.lines = classify(text, free_form);
    src.make_statements();

    blank_extrinsic(src);
    Units units = find_units(src, include);
    // Marked before the passes below are handed units, so that they see these names as the
    // program's own. The comparison is exact: a name has to come in the same case as in
    // kHpfCopyNames.
    for (size_t n = 0; n < kCopyNames; ++n)
        for (const std::string &name : defined_elsewhere)
            if (name == kHpfCopyNames[n]) units.defined[n] = true;
    drop_copy_declarations(src, units, display_name, errors);
    drop_setjmp_calls(src);
    src.comment_dropped();
    // kinds.integer counts only together with kinds.changed; set alone it has no effect here.
    if (kinds.changed) call_set_kinds(src, kinds.integer);
    prefix_names(src, typed_module);

    QuickCalls quick = find_quick_calls(src, units, quick_calls, element_addresses);
    std::vector<std::pair<size_t, std::string>> kept = kept_addresses(src, units, quick, quick_calls);
    // The hooks of a unit or nest written twice add nothing to the run's
    // count: its plain copy passes none.
    std::set<std::string> own(defined_elsewhere.begin(), defined_elsewhere.end());
    // Reads the text as it was passed in, not src, which the passes above have been given to
    // change.
    for (const std::string &name : procedures_defined(text, free_form)) own.insert(name);
    PlainCopies copies;
    if (quick_calls) copies = find_plain_copies(src, units, quick, own);
    // The marks have to be on the hooks before write_quick_hooks gets them. Without quick_calls
    // the list of copies is empty and no hook is marked.
    for (const PlainCopy &c : copies.copies)
        for (size_t h : c.hooks) quick.hooks[h].in_copy = true;
    Inserts ins(src.lines.size());
    // Has to be the first to write into ins: it sets some slots with =, which would wipe out what
    // another pass had put there.
    add_uses(src, units, quick, ins);
    register_through_pointer(src, units, ins);
    write_quick_hooks(src, units, quick, ins);
    write_quick_regs(src, quick, ins);
    write_kept_addresses(src, kept, ins);
    declare_quick_words(src, quick, ins);
    reregister_allocated(src, units, ins.after);
    if (typed_module < 0) write_exchange_points(src, units, marker_name(display_name));
    if (quick_calls) write_plain_copies(src, copies, ins, marker_name(display_name));

    return with_line_markers(src, ins, display_name);
}

namespace {

// The procedures a source defines, with the line (from 1) of each header;
// interface bodies and generic names only where bodies is set.
std::vector<std::pair<std::string, size_t>> procedure_headers(const std::string &text, bool free_form, bool bodies) {
    Source src;
    src.free_form = free_form;
    src.lines = classify(text, free_form);
    src.make_statements();
    std::vector<std::pair<std::string, size_t>> out;
    // Depth of open interface blocks. While it is above 0, headers are interface bodies and count
    // only where bodies is set.
    int interfaces = 0;
    for (const Statement &st : src.stmts) {
        std::vector<std::string> t = tokens(st.text);
        std::string name;
        bool opens = !t.empty() && (t[0] == "interface" || (t[0] == "abstract" && t.size() > 1 && t[1] == "interface"));
        if (opens) {
            ++interfaces;
            // Exactly two tokens make a generic name: "interface swap" gives swap, while a bare
            // "interface" gives none.
            if (bodies && t.size() == 2 && t[0] == "interface" && is_name(t[1])) name = t[1];  // a generic name
        } else if ((t.size() >= 2 && t[0] == "end" && t[1] == "interface") || (!t.empty() && t[0] == "endinterface")) {
            // An unmatched END INTERFACE leaves the depth at 0; below that, the test for 0 would
            // fail and later procedures would be missed.
            if (interfaces > 0) --interfaces;
        } else if ((bodies || interfaces == 0) && (std::find(t.begin(), t.end(), "subroutine") != t.end() ||
                                                   std::find(t.begin(), t.end(), "function") != t.end())) {
            // The keyword may stand anywhere in the statement, since prefixes such as RECURSIVE or
            // a result type come before it. That lets "end subroutine s" through as well, so the
            // name returned decides: an empty one or "-" is not listed.
            name = unit_header_name(st.text);
        }
        if (!name.empty() && name != "-") out.emplace_back(name, st.first + 1);
    }
    return out;
}

}  // namespace

// Keeps the order of first appearance and lists a name once, even where it has both an interface
// body and a definition.
std::vector<std::string> procedures_defined(const std::string &text, bool free_form) {
    std::vector<std::string> out;
    for (const auto &p : procedure_headers(text, free_form, true))
        if (std::find(out.begin(), out.end(), p.first) == out.end()) out.push_back(p.first);
    return out;
}

std::vector<std::string> inserted_names_defined(const std::string &text, bool free_form,
                                                const std::string &display_name) {
    // Built on the first call and kept for later ones. The names go in lower case, and of
    // kCallEntries only those that begin with hpf_ in whatever case are taken.
    static const std::set<std::string> inserted = [] {
        std::set<std::string> n = {"hpf_exchange_point", "hpf_server_due", "hpf_server_marked", "hpf_bserver_due",
                                   "hpf_bserver_marked"};
        for (const call_entry &c : kCallEntries)
            if (lower(c.name).compare(0, 4, "hpf_") == 0) n.insert(lower(c.name));
        for (int i = 0; i < INTR_COUNT; i++) n.insert(intrinsic_name(static_cast<inserted_intrinsic>(i)));
        return n;
    }();
    std::vector<std::string> out;
    // Interface bodies are left out because they only describe a procedure. A name defined twice
    // gives two messages, each with its own line.
    for (const auto &p : procedure_headers(text, free_form, false))
        if (inserted.count(p.first))
            out.push_back(display_name + ": line " + std::to_string(p.second) + ": the program's own procedure " +
                          p.first + " has the name of a routine the steering tools insert calls of: rename it");
    return out;
}

std::vector<std::string> copy_routines_defined(const std::string &text, bool free_form) {
    Source src;
    src.free_form = free_form;
    src.lines = classify(text, free_form);
    src.make_statements();
    // No include reader is passed, so the answer rests on this text alone.
    Units units = find_units(src, nullptr);
    std::vector<std::string> out;
    for (size_t n = 0; n < kCopyNames; ++n)
        if (units.defined[n]) out.push_back(kHpfCopyNames[n]);
    return out;
}

ModuleNames module_names(const std::string &text, bool free_form) {
    Source src;
    src.free_form = free_form;
    src.lines = classify(text, free_form);
    src.make_statements();
    ModuleNames out;
    auto add = [](std::vector<std::string> &to, const std::string &name) {
        if (std::find(to.begin(), to.end(), name) == to.end()) to.push_back(name);
    };
    for (const Statement &st : src.stmts) {
        std::vector<std::string> t = tokens(st.text);
        // "module NAME"; not "module procedure ..." nor "module subroutine ..."
        if (t.size() == 2 && t[0] == "module" && is_name(t[1])) add(out.defined, t[1]);
        // The size test comes first and also guards the reads of t[0] and t[1].
        if (t.size() < 2 || t[0] != "use") continue;
        size_t i = 1;
        // "use, intrinsic :: m" is skipped. For "use, non_intrinsic :: m" the index goes from 1 to
        // 3 here, then past the two colons to 5, where m stands.
        if (t[i] == ",") {
            if (i + 1 >= t.size() || t[i + 1] != "non_intrinsic") continue;
            i += 2;
        }
        if (i + 1 < t.size() && t[i] == ":" && t[i + 1] == ":") i += 2;
        // The name has to end the statement or be followed by a comma, as in "use m, only: x". An
        // assignment to a variable called use, such as "use = 3", fails because "=" is no name.
        if (i < t.size() && is_name(t[i]) && (i + 1 == t.size() || t[i + 1] == ",")) add(out.used, t[i]);
    }
    return out;
}

}  // namespace pghpf
