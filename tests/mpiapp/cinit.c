/* Starts MPI from C, in a shared library. */
#include <mpi.h>

int cinit_(void) {
    int provided = 0;
    return MPI_Init_thread(0, 0, MPI_THREAD_FUNNELED, &provided);
}
