/* A library another user puts where the program's generated library is
   looked for: loading it runs this, which leaves a mark. */
#include <stdio.h>
#include <stdlib.h>

__attribute__((constructor)) static void planted(void) {
  const char *m = getenv("HOSTILE_MARKER");
  FILE *f = m ? fopen(m, "a") : NULL;
  if (f) {
    fputs("planted library loaded\n", f);
    fclose(f);
  }
}
