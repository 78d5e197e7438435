// Runs a tool's work on a thread with a large stack: the tree walks recurse
// once per nesting level, and a deeply nested source (tens of thousands of
// blocks) outgrows the main thread's usual 8 MiB, the more so under the
// sanitizers. The stack is reserved, not touched, so it costs nothing unused.
#ifndef BIG_STACK_H
#define BIG_STACK_H

#include <pthread.h>

#include <cstddef>

template <typename Work>
int run_on_big_stack(Work work, size_t bytes = size_t(1) << 30) {
  struct Call {
    Work *work;
    int status;
  } call{&work, 1};
  pthread_attr_t attr;
  pthread_t thread;
  bool ok = pthread_attr_init(&attr) == 0 && pthread_attr_setstacksize(&attr, bytes) == 0 &&
            pthread_create(&thread, &attr, [](void *p) -> void * {
              Call *c = static_cast<Call *>(p);
              c->status = (*c->work)();
              return nullptr;
            }, &call) == 0;
  pthread_attr_destroy(&attr);
  if (!ok) return work();  // no thread to be had: the usual stack
  pthread_join(thread, nullptr);
  return call.status;
}

#endif
