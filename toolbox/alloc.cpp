// Node allocation, memory zones and the string copiers.
#include <cstdlib>
#include <cstring>

extern "C" char *copyn(int n, const char *s) {
  if (n < 0) n = 0;
  char *p = static_cast<char *>(calloc(static_cast<size_t>(n) + 1, 1));
  if (!p) abort();
  if (s && n > 0) memcpy(p, s, static_cast<size_t>(n));
  return p;
}

extern "C" char *copys(const char *s) {
  if (!s) return nullptr;
  return copyn(static_cast<int>(strlen(s)) + 1, s);
}
