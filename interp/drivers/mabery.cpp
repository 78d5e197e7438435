// Instrumentation driver: runs the instrumenter on each listed parse-tree
// file.
#include <cstdio>
#include <string>

#include "listfile.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    std::printf("Give the project file including .dep files \n");
    return 0;
  }
  FILE *summary = std::fopen("summary_dep_files", "w");
  if (!summary) {
    std::perror("summary_dep_files");
    return 1;
  }
  std::fclose(summary);
  const char *list = argv[1];
  FILE *fp = std::fopen(list, "r");
  if (!fp) {
    std::printf("I could not open the file : %s\n", list);
    return 0;
  }
  drivers::readNames(fp, [](const std::string &name) {
    std::printf("filename = %s strlen = %d \n", name.c_str(), static_cast<int>(name.size()));
    drivers::runAndWait({"indent", name}, false, nullptr);
  });
  std::fclose(fp);
  return 0;
}
