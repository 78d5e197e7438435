// Where the processes of a run stop together (agree.cpp).
#ifndef STOPHANDLER_AGREE_H
#define STOPHANDLER_AGREE_H

#include <stdint.h>

#include <vector>

namespace agree {

// No count to stop at.
constexpr int64_t kNone = INT64_MAX;

// A process stops at this hook, count its run's count there: at a counted
// hook once the count reaches the target, at any hook when told to stop
// where it stands.
bool stops_here(int64_t count, bool counted, int64_t target, bool anywhere);

// Processor 0: the count every process is to stop at, from the one agreed
// so far (kNone: none yet) and the counts the stopped processes report.
int64_t raise(int64_t agreed, const std::vector<int64_t> &stopped_at);

// A process stopped at count `at` runs on to the agreed count.
bool runs_on(int64_t at, int64_t agreed);

}  // namespace agree

#endif
