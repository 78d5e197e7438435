// Loads the generated module library, calls its entry on a thread of its own
// while this thread waits, and checks what it registered and computed.
// Usage: module_load LIBRARY (an absolute path). Exits 0 when all holds.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include "hpfrt.h"
#include "server_vars.h"

namespace {

int failures = 0;

void expect(bool ok, const char *what) {
  if (!ok) {
    printf("FAILED: %s\n", what);
    failures++;
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2 || argv[1][0] != '/') {
    fprintf(stderr, "usage: module_load /path/to/library\n");
    return 2;
  }
  // The library takes the registration without attribute word from here.
  volatile auto keep = &register_var_;
  (void)keep;
  void *lib = dlopen(argv[1], RTLD_NOW | RTLD_GLOBAL);
  if (!lib) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  typedef void (*entry_fn)(int *, float *);
  auto entry = reinterpret_cast<entry_fn>(dlsym(lib, "newmodule_0_newfunction_0_"));
  expect(entry != nullptr, "entry newmodule_0_newfunction_0_ found");
  if (!entry) return 1;
  int unused = 0;
  float arr[100] = {};
  std::thread t(entry, &unused, arr);
  t.join();

  int f = find_var("initialize", "foodat"), f1 = find_var("initialize", "foodat1");
  int lf = find_var("initialize", "LOCAL_foodat"), lf1 = find_var("initialize", "LOCAL_foodat1");
  expect(max_push_id == 4 && f == 0 && f1 == 1 && lf == 2 && lf1 == 3, "four entries in order");
  if (failures) return 1;
  const push_data &e = stack[f];
  expect(e.type == 551 && e.ndims == 3 && e.isDistributed == 1, "foodat: type, rank, flag");
  expect(e.dim_info[0] == 100 && e.dim_info[1] == 33 && e.dim_info[2] == 22, "foodat extents");
  expect(e.lbounds[0] == 1 && e.ubounds[2] == 22, "foodat bounds");
  expect(stack[f1].isDistributed == 1 && stack[f1].nelems == 33, "foodat1");
  expect(stack[lf].isDistributed == 0 && stack[lf].nelems == 100 * 33 * 22, "LOCAL_foodat");
  expect(e.localIndex == lf && stack[f1].localIndex == lf1, "serial copies linked");
  expect(strcmp(stack[lf1].funcName, "initialize") == 0, "scope");
  const int *v = static_cast<const int *>(e.buf);
  int wrong = 0;
  for (int k = 0; k < e.nelems; k++) wrong += v[k] != 4885;
  expect(wrong == 0, "every element of foodat is 4885");
  // A second call adds no entries and keeps the values.
  std::thread t2(entry, &unused, arr);
  t2.join();
  expect(max_push_id == 4 && v[0] == 4885, "second call");
  printf("processor %d: module checked, %d failures\n", pghpf_myprocnum_(), failures);
  return failures ? 1 : 0;
}
