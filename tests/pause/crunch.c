/* Routines the program calls, built plainly (no hooks). crunch works a
   while on the field and leaves it a little changed, the same on every
   process (on the process whose rank REPRUN_SLOW names it spins 1 ms more,
   as a slower processor would take longer); spin_then_end spins for ms
   milliseconds and ends the run. A constructor fills reprun's COMMON
   /leftovers/ with the process id. */
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* reprun's COMMON /leftovers/, which the program never sets. */
extern int leftovers_;

static int slow;

__attribute__((constructor)) static void leave_something(void) {
  leftovers_ = (int)getpid();
  const char *want = getenv("REPRUN_SLOW"), *rank = getenv("OMPI_COMM_WORLD_RANK");
  if (!rank) rank = getenv("PMI_RANK");
  slow = want && rank && strcmp(want, rank) == 0;
}

static void spin_ms(long ms) {
  struct timespec a, b;
  clock_gettime(CLOCK_MONOTONIC, &a);
  do clock_gettime(CLOCK_MONOTONIC, &b);
  while ((b.tv_sec - a.tv_sec) * 1000000000L + (b.tv_nsec - a.tv_nsec) < ms * 1000000L);
}

void crunch_(float *heat, const int *n) {
  if (slow) spin_ms(1);
  double s = 0;
  for (int r = 0; r < 200; r++)
    for (int i = 0; i < *n; i++) s += heat[i] * 1e-9 * (r + 1);
  heat[0] += (float)(s * 1e-6);
}

void spin_then_end_(const int *ms) {
  spin_ms(*ms);
  exit(0);
}
