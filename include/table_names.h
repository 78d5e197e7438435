// Names kept in the program tables' fixed fields.
#ifndef HPF_TABLE_NAMES_H
#define HPF_TABLE_NAMES_H

#include <cstdio>
#include <cstring>

// Copies name into a field of size bytes, cut to fit and NUL-ended.
inline void tableCopyName(char *field, std::size_t size, const char *name) {
  std::snprintf(field, size, "%s", name ? name : "");
}

// The parse-tree name of a project file: up to its last "." (the whole name
// when it has none), then ".dep"; cut to fit.
inline void tableDepName(char *field, std::size_t size, const char *name) {
  if (!name) name = "";
  const char *dot = std::strrchr(name, '.');
  int stem = static_cast<int>(dot ? dot - name : std::strlen(name));
  std::snprintf(field, size, "%.*s.dep", stem, name);
}

#endif
