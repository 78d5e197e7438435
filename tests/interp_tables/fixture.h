// A project of parse-tree files made by glenpar from sources in this
// directory, in a private working directory.
#ifndef INTERP_TABLES_FIXTURE_H
#define INTERP_TABLES_FIXTURE_H

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Removes the project directories when the test program ends.
struct ProjectDirs {
  std::vector<std::string> dirs;
  ~ProjectDirs() {
    std::error_code ec;
    for (const std::string &d : dirs) std::filesystem::remove_all(d, ec);
  }
};
inline ProjectDirs projectDirs;

// Copies each source (and the files they include) into a new directory,
// runs glenpar on each source there and writes "units.prj" listing the
// parse-tree files; the directory becomes the working directory.
inline std::string makeProject(const std::vector<std::string> &sources,
                               const std::vector<std::string> &included = {}) {
  char tmpl[] = "/tmp/tablesXXXXXX";
  std::string dir = mkdtemp(tmpl);
  projectDirs.dirs.push_back(dir);
  EXPECT_EQ(chdir(dir.c_str()), 0);
  for (const std::string &f : included) {
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + f);
    std::ofstream out(f);
    out << in.rdbuf();
  }
  std::ofstream prj("units.prj");
  for (const std::string &src : sources) {
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + src);
    std::ofstream out(src);
    out << in.rdbuf();
    out.close();
    pid_t pid = fork();
    if (pid == 0) {
      execl(GLENPAR_PATH, "glenpar", src.c_str(), static_cast<char *>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "glenpar " << src;
    prj << src.substr(0, src.find('.')) << ".dep\n";
  }
  return "units.prj";
}

// Line numbers of units.f.
enum UnitsLines {
  SUB1 = 1, EXT = 4, EXT_END = 6, INTERFACE_LINE = 3, END_INTERFACE = 7, SUB1_ASSIGN = 8, RETURN_LINE = 9,
  SUB1_END = 10, MAIN = 12, MAIN_FIRST_EXEC = 15, LOGICAL_IF = 16, INDEPENDENT = 17, DO_LOOP = 18,
  DO_BODY = 19, END_DO = 20, DO_WHILE = 21, WHILE_BODY = 22, CALL_LINE = 24, STOP_LINE = 25, MAIN_END = 26,
  LOC = 28, LOC_ASSIGN = 30, LOC_END = 31
};

#endif
