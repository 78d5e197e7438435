// The file and line an instrumenting tool is at, for its stop messages.
#include "progress.h"

#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

namespace place {

namespace {

// Fixed storage: the signal handler reads it.
char toolName[64] = "indent";
char fileName[1024] = "";
volatile sig_atomic_t lineNow = 0;

void copyText(char *to, size_t size, const char *from) {
  snprintf(to, size, "%s", from ? from : "");
}

// "TOOL: FILE:LINE: " into out (no allocation, no stdio: a signal handler
// calls it). Returns the length.
size_t prefix(char *out, size_t size) {
  size_t n = 0;
  auto put = [&](const char *s) {
    for (; *s && n + 1 < size; s++) out[n++] = *s;
  };
  put(toolName);
  put(": ");
  put(fileName[0] ? fileName : "?");
  if (lineNow > 0) {
    char digits[16];
    int k = 0;
    for (long v = lineNow; v > 0 && k < 15; v /= 10) digits[k++] = char('0' + v % 10);
    put(":");
    while (k > 0 && n + 1 < size) out[n++] = digits[--k];
  }
  put(": ");
  out[n] = '\0';
  return n;
}

void onFatal(int sig) {
  char text[1400];
  size_t n = prefix(text, sizeof text - 64);
  const char *why = sig == SIGSEGV ? "stopped by a fault (SIGSEGV) in the tool\n"
                    : sig == SIGABRT ? "stopped by an abort (SIGABRT) in the tool\n"
                    : sig == SIGBUS  ? "stopped by a fault (SIGBUS) in the tool\n"
                                     : "stopped by a fatal signal in the tool\n";
  size_t w = strlen(why);
  memcpy(text + n, why, w);
  ssize_t r = write(STDERR_FILENO, text, n + w);
  (void)r;
  signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

void workingOn(const char *tool, const char *file) {
  copyText(toolName, sizeof toolName, tool);
  copyText(fileName, sizeof fileName, file);
  lineNow = 0;
}

void atLine(int line) { lineNow = line; }

void stopMessage(const char *reason) {
  char text[1200];
  prefix(text, sizeof text);
  fflush(stdout);
  fprintf(stderr, "%s%s\n", text, reason);
}

void reportFatalSignals() {
  for (int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) signal(sig, onFatal);
}

}  // namespace place
