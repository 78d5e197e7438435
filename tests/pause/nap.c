/* tabprog's sleep each step, built plainly (no hooks). */
#include <time.h>

void nap_(const int *ms) {
  struct timespec t = {*ms / 1000, (long)(*ms % 1000) * 1000000L};
  nanosleep(&t, NULL);
}
