// Visualisation call text: parse, gather, call on processor 0.
#include "server_visual.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "hpfrt.h"
#include "server_copy.h"
#include "server_io.h"
#include "server_vars.h"
#include "vis_routines.h"

namespace {

// Runs a visualisation routine named in a line of text. Each process splits the text into tokens,
// resolves the variables to entries of stack and gathers the distributed ones into their serial
// copies; processor 0 alone then looks the routine up in a table and calls it. While that call
// runs, the routine can ask which entries its data arguments came from. A refusal leaves its
// reason in a shared buffer, emptied at the start of the next request.
struct vis_entry {
  const char *name;
  int n;
  void (*call)(const char *window, void *const *d);
};

#define VIS_ENTRY(fn, n) {#fn, n, [](const char *w, void *const *d) { hpf_##fn(w, VIS_FROM_ARRAY_##n(d)); }},
const vis_entry kRoutines[] = {VIS_ROUTINES(VIS_ENTRY)};
#undef VIS_ENTRY

const char kSeparators[] = "\n\r\t&(), ";

char refusal[2 * VIS_WINDOW_SIZE];

int refuse(const char *routine, const char *why, const char *what = "") {
  snprintf(refusal, sizeof refusal, "visualisation call %s: %s%s, nothing called", routine, why,
           what);
  fprintf(stderr, "%s\n", refusal);
  return -1;
}

// Entries of the data arguments of the call in progress.
const int *call_entries = nullptr;
int call_count = 0;

} // namespace

extern "C" const char *vis_refusal() { return refusal; }

extern "C" int vis_call_entry(int k) { return k >= 0 && k < call_count ? call_entries[k] : -1; }

// Cuts text up in place, so it must be writable. The first token is skipped and the second taken
// as the routine.
extern "C" int executeFunctionCall(char *text, const char *scope) {
  refusal[0] = '\0';
  char *save = nullptr;
  char *routine = strtok_r(text, kSeparators, &save) ? strtok_r(nullptr, kSeparators, &save)
                                                     : nullptr;
  if (!routine) return refuse("", "no routine name in the call text");

  int slots[VIS_SLOTS];
  int nslots = 0, window_slot = -1;
  char window[VIS_WINDOW_SIZE] = "";
  for (char *tok; (tok = strtok_r(nullptr, kSeparators, &save));) {
    bool name = isalpha((unsigned char)tok[0]);
    // Numbers and stray punctuation take up no slot.
    if (!name && tok[0] != '"') continue;
    if (nslots == VIS_SLOTS) return refuse(routine, "too many arguments");
    if (name) {
      int i = find_visible_var(scope, tok);
      if (i < 0) return refuse(routine, "unknown variable ", tok);
      char why[VIS_WINDOW_SIZE];
      if (var_refusal(i, why, sizeof why)) return refuse(routine, why);
      if (stack[i].isDistributed && !var_index_ok(stack[i].localIndex))
        return refuse(routine, "serial copy never registered for ", tok);
      slots[nslots++] = i;
    } else {
      const char *w = tok + 1, *q = strchr(w, '"');
      size_t len = q ? (size_t)(q - w) : strlen(w);
      if (len >= sizeof window) return refuse(routine, "window name too long");
      memcpy(window, w, len);
      window[len] = '\0';
      window_slot = nslots;
      slots[nslots++] = -1;
    }
  }

  // Gathering waits until the whole text has parsed, so a bad last argument is refused before any
  // array is copied.
  for (int k = 0; k < nslots; k++) {
    int i = slots[k];
    if (i < 0 || !stack[i].isDistributed) continue;
    if (copy_from_parallel_to_serial(i) != 0) return refuse(routine, "cannot gather ", stack[i].name);
    slots[k] = stack[i].localIndex;
  }

  if (pghpf_myprocnum_() != 0) return 0;
  const vis_entry *r = nullptr;
  for (const vis_entry &e : kRoutines)
    if (!r && strcasecmp(e.name, routine) == 0) r = &e;
  if (!r) return refuse(routine, "no such visualisation routine");
  // A later quoted token would have moved window_slot past 0, so this also proves that no data
  // slot holds -1.
  if (window_slot != 0) return refuse(routine, "the window name must be the first argument");
  // Surplus variables are ignored: with n = 2, four slots pass and the last is unused.
  if (nslots - 1 < r->n) return refuse(routine, "too few variables");
  void *d[7];
  for (int k = 0; k < r->n; k++) d[k] = stack[slots[k + 1]].buf;
  call_entries = slots + 1;
  call_count = r->n;
  r->call(window, d);
  // call_entries points into the local slots; a zero count keeps vis_call_entry from reading it
  // after return.
  call_count = 0;
  return 0;
}
