// The routines that instrumented code calls (call_entries.def) as a table of
// records: their names, InsertFCallNode codes and argument counts per call set.
#ifndef HPF_CALL_ENTRIES_H
#define HPF_CALL_ENTRIES_H

#include <cstring>

enum call_entry_id {
#define CALL_ENTRY(id, ...) CALL_##id,
#include "call_entries.def"
  CALL_ENTRY_COUNT
};

struct call_entry {
  const char *name;        // as instrumented code calls it
  const char *entry;       // the routine's own name (its C symbol less '_')
  int hook;                // InsertFCallNode code; -1: none
  int batch;               // arguments in the batch call set; 0: not in it
  int newer, newer_max;    // arguments in the newer call set; 0: not in it
};

inline constexpr call_entry kCallEntries[] = {
#define CALL_ENTRY(id, name, entry, hook, batch, newer, newer_max) {#name, #entry, hook, batch, newer, newer_max},
#include "call_entries.def"
};

inline const char *call_name(call_entry_id id) { return kCallEntries[id].name; }

// The module whose renames give the newer call set's units the entries
// under their names (generated from call_entries.def with hpf_intrinsics),
// and its USE line.
constexpr const char *kNewerCallsUse = "      use hpf_newer_calls\n";
// The newer set's index variables, k from 0 in each unit.
constexpr const char *kIdFormat = "hpf_ind_%d";

// The routine a call set inserts for InsertFCallNode's code, or null.
inline const call_entry *hook_entry(int code, bool newer) {
  for (const call_entry &c : kCallEntries)
    if (c.hook >= 0 && c.hook == code && (newer ? c.newer : c.batch) > 0) return &c;
  return nullptr;
}

// The entry called name, or null.
inline const call_entry *call_entry_named(const char *name) {
  for (const call_entry &c : kCallEntries)
    if (name && strcmp(c.name, name) == 0) return &c;
  return nullptr;
}

// The batch call set's hook passes a unit's header line. A statement that
// an INCLUDE read into the unit passes which file it came from in that
// argument too: -(n * kBatchIncludedStride + header line), n the file's
// number (from 1) among the unit's included files in name order.
constexpr int kBatchIncludedStride = 1000000;
constexpr int kBatchIncludedMax = 2146;

// The header argument for included file n (0: the unit's own file); the
// plain header when n or the line lies beyond what the argument holds.
inline int batch_hook_header(int header, int n) {
  if (n <= 0 || n > kBatchIncludedMax || header < 0 || header >= kBatchIncludedStride) return header;
  return -(n * kBatchIncludedStride + header);
}

// The header line and included file number (0: none) of a header argument.
inline int batch_hook_included(int arg, int *header) {
  if (arg >= 0 || arg < -(kBatchIncludedMax * kBatchIncludedStride + kBatchIncludedStride - 1)) {
    *header = arg;
    return 0;
  }
  *header = -arg % kBatchIncludedStride;
  return -arg / kBatchIncludedStride;
}

#endif
