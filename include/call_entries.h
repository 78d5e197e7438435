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
  const char *name;
  int hook;                // InsertFCallNode code; -1: none
  int batch;               // arguments in the batch call set; 0: not in it
  int newer, newer_max;    // arguments in the newer call set; 0: not in it
};

inline constexpr call_entry kCallEntries[] = {
#define CALL_ENTRY(id, name, hook, batch, newer, newer_max) {#name, hook, batch, newer, newer_max},
#include "call_entries.def"
};

inline const char *call_name(call_entry_id id) { return kCallEntries[id].name; }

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

#endif
