// The batch call set's hook, linked into the program (quick_entries.h).
#include "quick_entries.h"

extern "C" void hpf_batch_server(const int *line, const int *header, const int * /*inloop*/) {
  hpf_batch_server_entry(__builtin_return_address(0), line, header);
}
