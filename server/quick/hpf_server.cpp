// The newer call set's hook, linked into the program (quick_entries.h).
#include "quick_entries.h"

extern "C" void hpf_server_(const int *line, const char *routine, const char *file) {
  hpf_server_entry(line, routine, file);
}
