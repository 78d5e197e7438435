// The program's own MPI_INIT, MPI_INIT_THREAD and MPI_FINALIZE, linked into
// the program ahead of MPI's Fortran libraries (mpif.h and the mpi module
// call the first names, the mpi_f08 module the _f08 ones, MPI's own
// bindings the ompi_ ones): MPI is the run time's, already started, so the
// program's calls take it as it is and leave its end to the run time.
extern "C" {

// hpfrt.h (the run-time layer, platform/linked/hpfrt).
int hpfrt_program_mpi_init(int required, int *provided);
int hpfrt_program_mpi_finalize(void);

void mpi_init_(int *ierr) {
  int r = hpfrt_program_mpi_init(0, nullptr);
  if (ierr) *ierr = r;
}

void mpi_init_thread_(const int *required, int *provided, int *ierr) {
  int r = hpfrt_program_mpi_init(required ? *required : 0, provided);
  if (ierr) *ierr = r;
}

void mpi_finalize_(int *ierr) {
  int r = hpfrt_program_mpi_finalize();
  if (ierr) *ierr = r;
}

// The mpi_f08 module's entries: ierror is OPTIONAL (null when absent).
void mpi_init_f08_(int *ierr) { mpi_init_(ierr); }
void mpi_init_thread_f08_(const int *required, int *provided, int *ierr) {
  mpi_init_thread_(required, provided, ierr);
}
void mpi_finalize_f08_(int *ierr) { mpi_finalize_(ierr); }

void ompi_init_f(int *ierr) { mpi_init_(ierr); }
void ompi_init_thread_f(const int *required, int *provided, int *ierr) {
  mpi_init_thread_(required, provided, ierr);
}
void ompi_finalize_f(int *ierr) { mpi_finalize_(ierr); }

}  // extern "C"
