// A routine with the hook's arguments that does nothing: the baseline of a
// call. In its own file so that it is never inlined.
#include <cstddef>

extern "C" void plain_call_(const int *line, const char *routine, const char *file) {
  asm volatile("" : : "r"(line), "r"(routine), "r"(file) : "memory");
}
