// Writes the fuzz target's seed files: the test fixtures' bytes.
#include <fstream>
#include <string>

#include "fixtures.h"

// Writes three seeds into the directory given as the only argument: the minimal file, and the full
// file in both byte orders.
static void save(const std::string &path, const std::vector<uint8_t> &b) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(b.data()), long(b.size()));
}

int main(int argc, char **argv) {
  if (argc != 2) return 2;
  std::string dir = argv[1];
  save(dir + "/minimal.dep", expected_minimal().bytes());
  save(dir + "/all.dep", expected_all().bytes());
  save(dir + "/all-little.dep", expected_all().bytes(true));
  return 0;
}
