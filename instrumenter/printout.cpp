/*
 * Unparses the children of the file's first statement one by one into a temporary file, which
 * replaces the target only once the prints, the writes and the close have all succeeded.
 */
#include "printout.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "sg.h"
#include "unparse.h"

namespace place {

bool printTree(SgFile *file, const std::string &name, std::string *why) {
  std::string tmp = name + ".tmpXXXXXX";
  // mkstemp overwrites the X's inside tmp, so tmp then holds the real name that rename and unlink
  // need.
  int fd = mkstemp(&tmp[0]);
  if (fd < 0) {
    *why = "cannot create a file beside " + name + ": " + strerror(errno);
    return false;
  }
  // The mask can be read only by setting it, hence the second call. mkstemp creates the file as
  // 0600; a mask of 022 makes it 0644.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  FILE *out = fdopen(fd, "w");
  if (!out) {
    *why = std::string("cannot write ") + name + ": " + strerror(errno);
    close(fd);
    unlink(tmp.c_str());
    return false;
  }
  // One top-level statement at a time: the printer's buffer holds one
  // unit's text, not always the whole file's.
  int printed = 0;
  SgStatement *global = file->firstStatement();
  int n = global ? global->numberOfChildrenList1() : 0;
  for (int i = 0; i < n && printed == 0; i++) {
    char *text = global->childList1(i)->unparseToBuf();
    if (Unp_Buffer_Overflow || Unp_Error_Count || !text)
      printed = -1;
    else if (fputs(text, out) < 0)
      printed = -2;
  }
  bool ok = printed == 0 && !ferror(out);
  // Closing flushes buffered text, so a write error may first appear here, before the rename.
  if (fclose(out) != 0) ok = false;
  if (ok && rename(tmp.c_str(), name.c_str()) == 0) return true;
  if (printed == -1)
    *why = std::string("cannot print ") + name +
           (*UnparseErrorReason() ? std::string(": ") + UnparseErrorReason() : ": a unit's text is past the printer's buffer");
  else
    *why = std::string("cannot write ") + name + ": " + strerror(errno);
  unlink(tmp.c_str());
  return false;
}

}  // namespace place
