// The rule by which the processes of a run stop together.
//
// Every process counts the hooks that count (the run's count, see
// server_control.h): processes of replicated execution pass the same count
// at the same hook, whichever copy of a nest they run. A stop is named by a
// count T: each process stops at the first counted hook whose count is T or
// more. A pause, a breakpoint set while the program runs, a step and
// SIGUSR1 all resolve so: the process that stops first (processor 0 for a
// pause; every process at once when processor 0 asks all of them through
// the shared slots, for a request that waits) stops at its next counted
// hook, and processor 0 tells every other to stop at that hook's count; a
// process that was already past it stops at its own next counted hook,
// and the agreed count T rises to the highest count reported. A process stopped below T runs on to T. Once all
// have stopped at T they stand at one statement in one turn: requests that
// change or gather state are served there, and only there.
//
// A process whose program initialised MPI itself holds no replicas: it is
// told to stop where it stands (at any hook or MPI wait), and T is never
// raised.
#include "agree.h"

namespace agree {

bool stops_here(int64_t count, bool counted, int64_t target, bool anywhere) {
  return anywhere || (counted && target != kNone && count >= target);
}

int64_t raise(int64_t agreed, const std::vector<int64_t> &stopped_at) {
  for (int64_t c : stopped_at)
    if (agreed == kNone || c > agreed) agreed = c;
  return agreed;
}

bool runs_on(int64_t at, int64_t agreed) { return agreed != kNone && at < agreed; }

}  // namespace agree
