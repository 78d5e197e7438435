/* Routines the program calls, built plainly (no hooks). crunch works a
   while on the field and leaves it a little changed, the same on every
   process; spin_then_end spins for ms milliseconds and ends the run. A
   constructor fills reprun's COMMON /leftovers/ with the process id. */
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

/* reprun's COMMON /leftovers/, which the program never sets. */
extern int leftovers_;

__attribute__((constructor)) static void leave_something(void) { leftovers_ = (int)getpid(); }

void crunch_(float *heat, const int *n) {
  double s = 0;
  for (int r = 0; r < 200; r++)
    for (int i = 0; i < *n; i++) s += heat[i] * 1e-9 * (r + 1);
  heat[0] += (float)(s * 1e-6);
}

void spin_then_end_(const int *ms) {
  struct timespec a, b;
  clock_gettime(CLOCK_MONOTONIC, &a);
  do clock_gettime(CLOCK_MONOTONIC, &b);
  while ((b.tv_sec - a.tv_sec) * 1000L + (b.tv_nsec - a.tv_nsec) / 1000000L < *ms);
  exit(0);
}
