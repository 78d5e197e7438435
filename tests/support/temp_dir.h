// A private directory for the files a test writes, removed with them.
#ifndef HPF_TEST_TEMP_DIR_H
#define HPF_TEST_TEMP_DIR_H

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

struct TempDir {
  std::string path;
  std::vector<std::string> made;
  TempDir() {
    char tmpl[] = "/tmp/hpftestXXXXXX";
    const char *d = mkdtemp(tmpl);
    path = d ? d : "";
  }
  ~TempDir() {
    for (const std::string &f : made) unlink(f.c_str());
    rmdir(path.c_str());
  }
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;
  // The path of name inside the directory; removed with it.
  std::string file(const std::string &name) {
    made.push_back(path + "/" + name);
    return made.back();
  }
};

#endif
