// The parse-tree file (.dep): reader, writer and a text dump.
#ifndef HPF_TB_DEPFILE_H
#define HPF_TB_DEPFILE_H

#include <cstdio>

#include "nodes.h"

// Reads the .dep file open on fi->fid into fi. 0 on success, -1 when a read
// or seek fails or the file ends early, -2 when the file is not a valid
// parse-tree file. readNodesReason() then says why; the reader prints
// nothing of a failure, the caller names the file.
int readNodes(file_obj *fi);

// Why the last readNodes failed ("language field 65535 is neither Fortran
// (0) nor C (1)"); "" after one that succeeded.
const char *readNodesReason();

// Frees the record arrays and texts that reads into fi allocated and clears
// fi's chains and counters. Records made later by the allocators are not
// touched.
void releaseReadNodes(file_obj *fi);

// Writes fi as a .dep file named name. 0 on success; -1 after a message on
// any failure, and then no file of that name is created or changed.
int writeNodes(file_obj *fi, const char *name);

// When the last writeNodes failed because the file passes a limit of the
// format (a count or a length held in 16 bits), the count and the limit
// ("70001 statements, more than the 65535 a parse-tree file holds"); else
// "". writeNodes prints nothing for such a failure: the caller names the
// file.
const char *writeNodesLimit();

// writeNodes with the global statement's control parent cleared for the
// duration of the call.
int rewrite_depfile(file_obj *fi, const char *name);

// The first GLOBAL_STMT along the thread of the file being written.
bfnd *find_global_bif_node();

// Chains the symbols of each scope of the file being written through
// next_symb, in thread order.
void fix_next_symb();

// Prints the counts and every record of fi, one line a record, the way the
// file holds them (ids, numbers and texts).
void dumpDepFile(file_obj *fi, FILE *out);

#endif
