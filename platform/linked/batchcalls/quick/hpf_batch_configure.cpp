// The batch call set's configure, linked into the program (quick_entries.h).
#include "quick_entries.h"

extern "C" void hpf_batch_configure(const int *id, const int *port) {
  hpf_batch_configure_entry(id, port);
}
