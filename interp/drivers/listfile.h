// Shared pieces of the two build drivers: reading a list of names and
// running one child at a time.
#ifndef HPF_DRIVERS_LISTFILE_H
#define HPF_DRIVERS_LISTFILE_H

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace drivers {

constexpr int LINE_SIZE = 256;  // a list line is read with this limit

// Reads the list as the drivers do: the first line, then, until a read
// reaches the end of the file, each line is cut to its first token and handed
// to each_name before the next read. A last line without a newline is thus
// left out. Empty names are skipped.
void readNames(FILE *fp, const std::function<void(const std::string &)> &each_name);

// The first token of line: up to its first carriage return, newline or blank.
std::string firstToken(const char *line);

// The name up to its first ".".
std::string baseName(const std::string &name);

// Runs argv[0] with argv and waits for it: searched on PATH when search is
// set, else the file of that name in the working directory. Standard output
// goes to out_path when it is not null. A failed wait prints
// "waitpid error \n". The child's status is not examined.
void runAndWait(const std::vector<std::string> &argv, bool search, const char *out_path);

}  // namespace drivers

#endif
