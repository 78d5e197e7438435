// Calls of the older start-up and registration forms (server/compat) that
// reach the newer ones, in a program linked without -lmossrin: the older
// call puts a text's length where the newer form reads an address.
#ifndef HPF_CALLFORM_H
#define HPF_CALLFORM_H

#include <cstdint>

// No variable lies in the lowest 64 KiB of the address space (never
// mapped), and no name, scope, port or project text of a call is that long.
constexpr uintptr_t kLowestAddress = 65536;

inline bool hpf_not_an_address(uintptr_t word) { return word < kLowestAddress; }

// Ends the whole job with status 2 and the reason: entry received a call of
// the older form (what), which it cannot read.
[[noreturn]] void hpf_older_form_refused(const char *entry, const char *what);

#endif
