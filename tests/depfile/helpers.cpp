// Helpers shared by the .dep tests.
#include <dirent.h>

#include <cstdio>

#include "mem_file.h"

// Gives the tests whole files, directory listings, and the results of the library's writer and
// dump function as values they can compare directly.
std::vector<std::string> TempDir::list() const {
  std::vector<std::string> names;
  if (DIR *d = opendir(path.c_str())) {
    while (dirent *e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  return names;
}

std::vector<uint8_t> slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> written(file_obj *fi, const TempDir &dir, int *rc) {
  std::string path = dir.file("out.dep");
  // Removes an earlier out.dep, so the bytes read below can only come from this call.
  unlink(path.c_str());
  int r = writeNodes(fi, path.c_str());
  if (rc) *rc = r;
  return r == 0 ? slurp(path) : std::vector<uint8_t>();
}

std::string dump(file_obj *fi) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *out = open_memstream(&buf, &len);
  dumpDepFile(fi, out);
  // Closing flushes the stream and brings buf and len up to date, so it must come before they are
  // used; buf is then ours to free.
  fclose(out);
  std::string s(buf, len);
  free(buf);
  return s;
}
