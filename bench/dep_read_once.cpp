// Reads one .dep file and ends: the cold read that depfile_bench times.
#include <cstdio>

#include "nodes.h"
#include "tb_depfile.h"

int main(int argc, char **argv) {
  if (argc != 2) return 2;
  file_obj fi{};
  fi.fid = fopen(argv[1], "rb");
  if (!fi.fid) return 2;
  return readNodes(&fi) == 0 ? 0 : 1;
}
