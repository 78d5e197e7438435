/* MPI_Initialized before MPI_Init (called only when MPI says it is not
 * started), MPI_Finalized before and after MPI_Finalize, from C. */
#include <mpi.h>
#include <stdio.h>

void cquery_(const int *at) {
  int step = *at;
  int up = -1, down = -1, r;
  if (step == 1) {
    r = MPI_Initialized(&up);
    printf("initialized before %d %d\n", up, r);
    if (!up) printf("init %d\n", MPI_Init(NULL, NULL));
    MPI_Initialized(&up);
    r = MPI_Finalized(&down);
    printf("after init %d %d %d\n", up, down, r);
  } else {
    printf("finalize %d\n", MPI_Finalize());
    MPI_Initialized(&up);
    r = MPI_Finalized(&down);
    printf("finalized after %d %d %d\n", down, up, r);
  }
  fflush(stdout);
}
