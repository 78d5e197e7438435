// The file records of a project's tables, in the layout of either table
// builder (the interpreter-module form and the run time's older form).
#ifndef HPF_TABLE_FILE_H
#define HPF_TABLE_FILE_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "sg.h"
#include "table_names.h"

// Line records a file needs: one past its last statement's line. A unit's
// last node ends before its contained units, so the statements are walked.
inline int sourceLineCount(SgFile *f) {
  SgStatement *global = f->firstStatement();
  int last = 0;
  for (SgStatement *s = global ? global->lexNext() : nullptr; s; s = s->lexNext())
    if (s->lineNumber() > last) last = s->lineNumber();
  return last + 1;
}

// Which file record each statement of a project belongs to. A project
// file's own statements go to its record (the file's index); statements
// that an INCLUDE brought in carry the included file's name and its lines,
// and go to a record of that file, after the project's files: one record
// per name, whichever project files include it, unless forUnit is given.
// Then the statements that an INCLUDE inside a unit read (those that
// forUnit(unit, f) passes to f and whose file is not the unit's header's)
// go to a record of their file for that unit alone, so that each unit
// including a file has its own line records of it; the records of one
// name are one file to whoever names it.
struct NoUnitRecords {
  template <class F>
  void operator()(SgStatement *, F &&) const {}
};

class TableSplit {
 public:
  template <class ForUnit = NoUnitRecords>
  explicit TableSplit(SgProject *project, ForUnit forUnit = ForUnit()) {
    int n = project->numberOfFiles();
    for (int i = 0; i < n; i++) {
      const char *name = project->fileName(i);
      SgFile *file = project->file(i);
      SgStatement *global = file ? file->firstStatement() : nullptr;
      own_.push_back(global && global->fileName() ? global->fileName() : "");
      records_.push_back({name ? name : "", 1});
      byName_.emplace(records_.back().name, i);
    }
    // A host's walk passes its contained units' statements too: each
    // statement belongs to the last unit whose walk passes it.
    struct Owner {
      SgStatement *unit;
      std::string name;
      int line;
    };
    std::vector<const void *> order;
    std::map<const void *, Owner> owner;
    for (int i = 0; i < n; i++) {
      SgFile *file = project->file(i);
      int u = file ? file->numberOfFunctions() : 0;
      for (int j = 0; j < u; j++) {
        SgStatement *unit = file->functions(j);
        SgStatement *cp = unit ? unit->controlParent() : nullptr;
        if (!unit || (cp && cp->variant() == INTERFACE_STMT)) continue;
        forUnit(unit, [&](SgStatement *s) {
          const char *name = s->fileName();
          if (owner.find(s->thebif) == owner.end()) order.push_back(s->thebif);
          owner[s->thebif] = {unit, name ? name : "", s->lineNumber()};
        });
      }
    }
    std::map<std::pair<const void *, std::string>, int> perUnit;
    for (const void *b : order) {
      const Owner &o = owner[b];
      const char *home = o.unit->fileName();
      if (o.name.empty() || !home || o.name == home) continue;
      auto at = perUnit.find({o.unit->thebif, o.name});
      if (at == perUnit.end()) {
        records_.push_back({o.name, 1});
        at = perUnit.emplace(std::make_pair(o.unit->thebif, o.name), count() - 1).first;
      }
      byStatement_[b] = at->second;
      records_[at->second].lines = std::max(records_[at->second].lines, o.line + 1);
    }
    for (int i = 0; i < n; i++) {
      SgFile *file = project->file(i);
      SgStatement *global = file ? file->firstStatement() : nullptr;
      for (SgStatement *s = global ? global->lexNext() : nullptr; s; s = s->lexNext()) {
        int r = recordOf(i, s, true);
        records_[r].lines = std::max(records_[r].lines, s->lineNumber() + 1);
      }
    }
  }
  int count() const { return static_cast<int>(records_.size()); }
  int projectFiles() const { return static_cast<int>(own_.size()); }
  const char *name(int r) const { return records_[r].name.c_str(); }
  int lines(int r) const { return records_[r].lines; }
  // The record of statement s of project file i.
  int recordOf(int i, SgStatement *s) const { return const_cast<TableSplit *>(this)->recordOf(i, s, false); }

 private:
  struct Record {
    std::string name;
    int lines;
  };
  int recordOf(int i, SgStatement *s, bool add) {
    const char *n = s ? s->fileName() : nullptr;
    if (i < 0 || i >= projectFiles() || !n || own_[i] == n) return i;
    auto unit = byStatement_.find(s->thebif);
    if (unit != byStatement_.end()) return unit->second;
    auto it = byName_.find(n);
    if (it != byName_.end()) return it->second;
    if (!add) return i;
    records_.push_back({n, 1});
    return byName_[n] = count() - 1;
  }
  std::vector<std::string> own_;  // the name a project file's own statements carry
  std::vector<Record> records_;
  std::map<std::string, int> byName_;
  std::map<const void *, int> byStatement_;  // a statement's record of its unit
};

// Fills record rec (the names, zeroed lines and no units) of record r.
template <class FileRecord>
void startFileRecord(const TableSplit &split, int r, FileRecord &rec) {
  int lines = split.lines(r);
  rec.lineInfo = static_cast<decltype(rec.lineInfo)>(std::calloc(lines, sizeof *rec.lineInfo));
  rec.isIncludeMain = 0;
  tableCopyName(rec.fileName, sizeof rec.fileName, split.name(r));
  rec.fileSize = lines;
  tableDepName(rec.depFileName, sizeof rec.depFileName, split.name(r));
}

// Moves the routine records of each file record into its array.
template <class FileRecord, class Unit>
void finishUnits(FileRecord *files, std::vector<std::vector<Unit>> &units) {
  for (std::size_t r = 0; r < units.size(); r++) {
    std::size_t u = units[r].size();
    files[r].functab = static_cast<decltype(files[r].functab)>(std::calloc(u > 0 ? u : 1, sizeof(Unit)));
    if (u) std::memcpy(static_cast<void *>(files[r].functab), units[r].data(), u * sizeof(Unit));
    files[r].nfuncs = static_cast<int>(u);
  }
}

#endif
