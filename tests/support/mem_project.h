// A project held in memory only, as the toolbox's tests set it up: no
// project file, files chained in by hand, a unit table of its own.
#ifndef TESTS_MEM_PROJECT_H
#define TESTS_MEM_PROJECT_H

#include <cstdlib>

#include "nodes.h"
#include "tb_alloc.h"
#include "tb_project.h"
#include "tb_records.h"

// Appends f to p's file chain.
inline void chainFile(proj_obj *p, file_obj *f) {
  blob *cell = alloc_blob();
  cell->ref = reinterpret_cast<bfnd *>(f);
  blob **tail = &p->file_chain;
  while (*tail) tail = &(*tail)->next;
  *tail = cell;
}

// A new project named name (none when null) holding first (when given),
// made the open project.
inline proj_obj *memProject(const char *name = nullptr, file_obj *first = nullptr) {
  proj_obj *p = static_cast<proj_obj *>(calloc(1, sizeof(proj_obj)));
  p->hash_tbl = static_cast<blob **>(calloc(HASH_TABLE_SIZE, sizeof(blob *)));
  if (name) p->proj_name = copys(name);
  if (first) chainFile(p, first);
  cur_proj = p;
  return p;
}

#endif
