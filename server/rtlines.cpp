// The run time's lines on the standard output, marked (server_io.h).
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <string>

#include "server_io.h"

namespace {

// Whether nothing but the run time has written since its last line.
bool at_own_line = false;

void write_whole(const std::string &s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t w = write(STDOUT_FILENO, s.data() + done, s.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    done += (size_t)w;
  }
}

}  // namespace

void rt_program_ran() { at_own_line = false; }

void rt_printf(FILE *out, const char *format, ...) {
  va_list ap, again;
  va_start(ap, format);
  va_copy(again, ap);
  char small[512];
  int n = vsnprintf(small, sizeof small, format, ap);
  va_end(ap);
  std::string text;
  if (n >= (int)sizeof small) {
    text.resize((size_t)n + 1);
    vsnprintf(&text[0], text.size(), format, again);
    text.resize((size_t)n);
  } else if (n > 0) {
    text.assign(small, (size_t)n);
  }
  va_end(again);
  if (out != stdout) {
    fputs(text.c_str(), out);
    return;
  }
  // What the program or the run time left in stdio goes first.
  fflush(stdout);
  size_t at = 0;
  do {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line;
    if (!at_own_line) {
      line += RT_BREAK_MARK;
      line += '\n';
      at_own_line = true;
    }
    line += RT_LINE_MARK;
    line.append(text, at, end - at);
    line += '\n';
    write_whole(line);
    at = end + 1;
  } while (at < text.size());
}
