// Rewriting of HPF source into what gfortran accepts.
#ifndef PGHPF_REWRITE_H
#define PGHPF_REWRITE_H

#include <functional>
#include <string>
#include <vector>

namespace pghpf {

// Reads the file that an INCLUDE line names into text, as the compiler
// finds it; false when there is none.
using IncludeReader = std::function<bool(const std::string &name, std::string *text)>;

// Returns text with the EXTRINSIC(HPF...) prefixes blanked out and, when the
// source refers to NUMBER_OF_PROCESSORS, a USE of module hpf_library after
// every program-unit header. A unit that refers to a routine of module
// hpf_copy (the copy routines' array-only call forms), itself or in the
// files it includes (read through include), gets a USE of that name, and
// its own EXTERNAL or interface declarations of the name go, unless the
// file defines a unit of that name itself; where that cannot be done, a
// message "FILE:LINE: reason" goes to errors. Line markers naming
// display_name keep the compiler's line numbers those of the original.
// With quick_calls, the call sets' hooks and registrations that change
// nothing are written out as tests in the program (module hpf_quick_state);
// with element_addresses, an array dummy's test takes the address of its
// first element, which needs no copy of the array but is an out-of-bounds
// reference where the array is empty (leave it off for bounds checking).
// Under flags that change kinds (kinds), each registration's type code is
// taken from the kind the compiler gives the variable, and where the
// default integer is no longer 4 bytes, the integers the calls pass to the
// run time are made kind 4. With element_addresses, an array dummy's test
// takes the address of its first element, which needs no copy of the array
// but is an out-of-bounds reference where the array is empty (leave it off
// for bounds checking).
struct KindFlags {
    bool changed = false;  // a flag changes some kind (-fdefault-real-8, -freal-4-real-8 ...)
    bool integer = false;  // the default integer is 8 bytes (-fdefault-integer-8, -finteger-4-integer-8)
};
KindFlags kind_flags(const std::vector<std::string> &flags);

// The source of the block data that keeps the kind flags among flags in a
// program (kind_flags.h); empty when there are none.
std::string kind_flags_unit(const std::vector<std::string> &flags);

// typed_module: the number N of the typed statements' module the source
// holds (newmodule_N), or -1. defined_elsewhere: the routines of module
// hpf_copy that other sources of the program define units of (as
// copy_routines_defined gives them), which this file's units then call as
// the program's own, as those the file defines itself; and the procedures
// they define (procedures_defined), never taken for intrinsics.
std::string rewrite_hpf(const std::string &text, bool free_form, const std::string &display_name,
                        std::vector<std::string> *errors = nullptr, const IncludeReader &include = nullptr,
                        bool quick_calls = true, KindFlags kinds = KindFlags(), bool element_addresses = true,
                        long typed_module = -1, const std::vector<std::string> &defined_elsewhere = {});

// The procedures the source defines (subroutines, functions, generic
// interface names), in lower case: a call of one of them is the program's
// own, whatever intrinsic has its name.
std::vector<std::string> procedures_defined(const std::string &text, bool free_form);

// A refusal for each procedure the source defines (not an interface body)
// whose name is one the steering tools give the calls they insert
// (hpf_exchange_point, hpf_server, ...): such a procedure would receive
// them. Each names the name and the line.
std::vector<std::string> inserted_names_defined(const std::string &text, bool free_form,
                                                const std::string &display_name);

// The text as the compiler reads it under its line lengths (0: none), each
// line kept in its place: fixed-form lines cut at fixed_length, and a line
// that a continuation line follows padded with blanks to it (a character
// constant continued from a short line holds them), so that the text reads
// the same without a line length; a free-form line whose code runs past
// free_length, which the compiler refuses, gives "NAME:LINE: reason" in
// errors.
std::string apply_line_lengths(const std::string &text, bool free_form, size_t fixed_length, size_t free_length,
                               const std::string &display_name, std::vector<std::string> *errors);

// The routines of module hpf_copy that the source defines units of.
std::vector<std::string> copy_routines_defined(const std::string &text, bool free_form);

// The modules a source defines and those its USE statements name (lower
// case; intrinsic modules left out).
struct ModuleNames {
    std::vector<std::string> defined, used;
};
ModuleNames module_names(const std::string &text, bool free_form);

// True when the statement text (code only, continuation lines joined) opens
// a program unit: PROGRAM, MODULE, SUBROUTINE, FUNCTION or BLOCK DATA.
bool is_unit_header(const std::string &statement);

}  // namespace pghpf

#endif
