// The batch call set's hook, linked into the program (quick_entries.h).
#include "quick_entries.h"

extern "C" void hpf_batch_server(const int *line, const int *header, const int * /*inloop*/) {
  hpf_batch_server_entry(__builtin_return_address(0), line, header);
}

// A hook that pghpf wrote out as a test in the program, past that test.
extern "C" void hpf_bserver_due_(const int *line, const int *header, const int * /*inloop*/) {
  hpf_batch_server_due_entry(__builtin_return_address(0), line, header);
}

// A hook that pghpf wrote out as a test of its line's word only.
extern "C" void hpf_bserver_marked_(const int *line, const int *header, const int * /*inloop*/) {
  hpf_batch_server_marked_entry(__builtin_return_address(0), line, header);
}
