// Reads a file's bytes with fread and ends: the baseline of dep_read_once.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc != 2) return 2;
  FILE *f = fopen(argv[1], "rb");
  struct stat st;
  if (!f || fstat(fileno(f), &st) != 0) return 2;
  char *buf = static_cast<char *>(malloc(size_t(st.st_size) + 1));
  size_t n = buf ? fread(buf, 1, size_t(st.st_size), f) : 0;
  return n == size_t(st.st_size) ? 0 : 1;
}
