// Gather and scatter of a distributed variable through its serial copy.
#ifndef HPF_SERVER_COPY_H
#define HPF_SERVER_COPY_H

extern "C" {
// Collective. Return 0 after the copy, -1 when the entry has no routine for
// its type and rank or no serial copy (nothing copied, reason printed).
int copy_from_parallel_to_serial(int index);
int copy_from_serial_to_parallel(int index);
}

#include <cstddef>

// True when distributed entry index has a serial copy and a routine that
// copies between them (by its type and rank).
bool copy_routine_exists(int index);
// Bytes of the gather of entry index when it is one copy of the whole
// array into a serial copy of the same type and extents (its serial copy
// then holds the array's own bytes), else 0.
size_t whole_gather_bytes(int index);
// Collective. Records that the whole gather of index is owed: its serial
// copy is filled by the next copy of index, or by settle_gathers.
void owe_gather(int index);
// Collective. Does every owed gather; the stop handler calls it before
// anything that can read or write a serial copy, and before the program
// goes on.
void settle_gathers();
// The lines a gather of index prints before and after its copy.
void gather_trace(int index, bool after);
// memcpy for copies larger than the caches: the stores bypass them.
void copy_streaming(void *dst, const void *src, size_t n);

#endif
