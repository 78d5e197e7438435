// The compiler's source-form flags, as the translator, the build drivers
// and the compiler driver read them.
#ifndef GLENPAR_SOURCE_FORM_H
#define GLENPAR_SOURCE_FORM_H

#include <cstddef>
#include <string>

namespace glenpar {

// How the compiler is told to read a source (-ffixed-form, -ffree-form,
// -ffixed-line-length-N, -ffree-line-length-N; "none" or 0 is no limit).
struct SourceForm {
  int forced = 0;            // 1 fixed, 2 free; 0: as the source reads
  size_t fixedLength = 72;   // columns of a fixed-form line read; 0: all
  size_t freeLength = 0;     // columns of a free-form line; 0: all
};

// Reads arg into sf when it is one of the flags (true); false for any other
// argument. A flag with a bad length leaves the reason in why.
bool sourceFormFlag(const std::string &arg, SourceForm &sf, std::string &why);

}  // namespace glenpar

#endif
