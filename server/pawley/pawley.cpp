// The error exit of the socket helpers and the echo server.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "server_control.h"

extern "C" void pawley(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  vfprintf(stderr, format, ap);
  va_end(ap);
  fflush(stdout);
  exit(1);
}
