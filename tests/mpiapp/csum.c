/* The C part: a sum over every process, through MPI's C binding. */
#include <mpi.h>

double csum_(const double *x) {
    double total = 0.0;
    MPI_Allreduce((void *)x, &total, 1, MPI_DOUBLE, MPI_SUM, MPI_COMM_WORLD);
    return total;
}
