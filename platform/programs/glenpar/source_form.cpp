/*
 * Applies one argument at a time to a SourceForm, so a later flag overrides an earlier one of its
 * kind.
 */
#include "source_form.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace glenpar {

bool sourceFormFlag(const std::string &arg, SourceForm &sf, std::string &why) {
  if (arg == "-ffixed-form" || arg == "-ffree-form") {
    sf.forced = arg == "-ffixed-form" ? 1 : 2;
    return true;
  }
  for (const char *flag : {"-ffixed-line-length-", "-ffree-line-length-"}) {
    size_t n = std::strlen(flag);
    if (arg.compare(0, n, flag) != 0) continue;
    std::string v = arg.substr(n);
    size_t len = 0;
    if (v != "none") {
      char *end = nullptr;
      unsigned long x = std::strtoul(v.c_str(), &end, 10);
      // strtoul alone would accept "-5" or " 72", hence the digit test; *end refuses "72x", and an
      // overflow returns ULONG_MAX, above the bound.
      if (v.empty() || !std::isdigit(static_cast<unsigned char>(v[0])) || *end || x > 1000000) {
        why = arg + ": a line length (a number, or none) is wanted";
        // True only means the flag was recognised: callers must test why; sf is unchanged.
        return true;
      }
      len = x;
    }
    (std::strcmp(flag, "-ffixed-line-length-") == 0 ? sf.fixedLength : sf.freeLength) = len;
    return true;
  }
  return false;
}


}  // namespace glenpar
