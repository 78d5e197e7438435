// The exchange point's entry on its own: a plain program whose only call
// into the run time is this one links it from an archive (hpfpoint) and
// loads neither the run time nor MPI.
#include "hpfrt.h"

extern "C" void hpf_exchange_point_(void) {}
