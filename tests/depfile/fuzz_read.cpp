// Fuzz target: any bytes through the reader.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "tb_depfile.h"

int debug = 0;
int language = 0;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  FILE *fp = fmemopen(const_cast<uint8_t *>(data), size, "rb");
  if (!fp) return 0;
  file_obj fi{};
  fi.fid = fp;
  readNodes(&fi);
  fclose(fp);
  releaseReadNodes(&fi);
  return 0;
}
