// The newer call set's hook, and the call before it, linked into the
// program (quick_entries.h).
#include "quick_entries.h"

extern "C" void hpf_server_(const int *line, const char *routine, const char *file) {
  hpf_server_entry(line, routine, file);
}

// Called before every hook (pghpf renames the calls to setjmp); nothing to
// record.
extern "C" int hpf_setjmp_(const int * /*line*/, ...) { return 0; }

// A hook that pghpf wrote out as a test in the program, past that test.
extern "C" void hpf_server_due_(const int *line, const char *routine, const char *file) {
  hpf_server_due_entry(line, routine, file);
}

// A hook that pghpf wrote out as a test of its line's word only.
extern "C" void hpf_server_marked_(const int *line, const char *routine, const char *file) {
  hpf_server_marked_entry(line, routine, file);
}
