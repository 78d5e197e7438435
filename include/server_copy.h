// Gather and scatter of a distributed variable through its serial copy.
#ifndef HPF_SERVER_COPY_H
#define HPF_SERVER_COPY_H

extern "C" {
// Collective. Return 0 after the copy, -1 when the entry has no routine for
// its type and rank or no serial copy (nothing copied, reason printed).
int copy_from_parallel_to_serial(int index);
int copy_from_serial_to_parallel(int index);
}

#endif
