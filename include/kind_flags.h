// Compiler flags that change the kinds declarations give (-fdefault-real-8,
// -freal-4-real-8 ...), and how a program keeps those it was built with:
// pghpf links into it a COMMON block of this name holding them, blank
// separated and blank padded, so that routines compiled for it at run time
// are compiled with them too.
#ifndef HPF_KIND_FLAGS_H
#define HPF_KIND_FLAGS_H

#include <cstring>
#include <string>
#include <vector>

// The common block, and its symbol.
constexpr const char *kKindFlagsBlock = "hpf_kind_flags";
constexpr const char *kKindFlagsSymbol = "hpf_kind_flags_";
constexpr size_t kKindFlagsLength = 256;

// True for a flag that changes kinds; *integer set when it makes the
// default integer 8 bytes.
inline bool is_kind_flag(const std::string &flag, bool *integer = nullptr) {
  static const char *const prefixes[] = {"-fdefault-real-", "-fdefault-double-", "-freal-4-real-", "-freal-8-real-",
                                         "-fdefault-integer-", "-finteger-4-integer-"};
  for (size_t k = 0; k < sizeof prefixes / sizeof *prefixes; k++)
    if (flag.compare(0, strlen(prefixes[k]), prefixes[k]) == 0) {
      if (integer) *integer = k >= 4;
      return flag.find_first_of(" '\"") == std::string::npos;
    }
  return false;
}

// The kind flags among words (the text of the common block, or a command
// line).
inline std::vector<std::string> kind_flags_in(const std::vector<std::string> &words) {
  std::vector<std::string> out;
  for (const std::string &w : words)
    if (is_kind_flag(w)) out.push_back(w);
  return out;
}

#endif
