/* A C main program calling an instrumented Fortran routine (addup.f90). */
#include <stdio.h>

void addup_(const int *n, int *total);

int main(void) {
  int n = 10, total = 0;
  addup_(&n, &total);
  printf("total %6d\n", total);
  return 0;
}
