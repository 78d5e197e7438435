// The refusal of an older form's call by a newer entry (callform.h).
#include "callform.h"

#include <dlfcn.h>

#include <cstdio>

#include "hpfrt.h"

void hpf_older_form_refused(const char *entry, const char *what) {
  Dl_info mine = {};
  const char *lib = dladdr(reinterpret_cast<void *>(&hpf_older_form_refused), &mine) && mine.dli_fname
                        ? mine.dli_fname
                        : "the run time";
  fprintf(stderr,
          "%s: the program calls %s, which the form of %s cannot read: link a program of the "
          "older form with -lbrisel -lmossrin, not -lbrisel -lquorlis\n",
          entry, what, lib);
  fflush(stderr);
  hpfrt_exit_failure(2);
}
