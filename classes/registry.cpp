// Node-to-handle registry: per-file tables indexed by record id, switched
// with the current file.
#include <cstdlib>
#include <cstring>

#include "sg.h"
#include "tb_curfile.h"
#include "tb_lookup.h"
#include "tb_records.h"

// Finds the handle object that belongs to a tree record, using the record's id as an index into a
// table. There is one table for each kind of record, plus a parallel one for attributes, and the
// global tables always describe the file numbered here. Changing file parks these tables in
// per-file arrays and brings in those of the other file, so a lookup is right only when the
// record's file is current. The mapping functions look up a record and make a handle if none is
// registered, and SelectFile keeps the tree library's current file and the tables in step.
int CurrentFileNumber = 0;
// Set by the SgProject constructors once a project is open; null before that.
SgProject *CurrentProject = nullptr;

// Handle tables of the current file. A null entry means that no handle is registered for that id.
void **bfndTableClass, **llndTableClass, **symbolTableClass, **typeTableClass, **labelTableClass;
// The allocated lengths, not the number of handles in use.
int allocatedForbfndTableClass, allocatedForllndTableClass, allocatedForsymbolTableClass,
    allocatedFortypeTableClass, allocatedForlabelTableClass;
// Attributes are kept apart from handles but indexed by the same ids, so clearing the handle table
// leaves the attributes in place.
SgAttribute **bfndTableAttribute, **llndTableAttribute, **symbolTableAttribute, **typeTableAttribute,
    **labelTableAttribute;
int allocatedForbfndTableAttribute, allocatedForllndTableAttribute, allocatedForsymbolTableAttribute,
    allocatedFortypeTableAttribute, allocatedForlabelTableAttribute;
// Files have one table for the whole project, indexed by file position. It is not exchanged when
// the current file changes.
void **fileTableClass;
int allocatedForfileTableClass;
SgAttribute **fileTableAttribute;
int allocatedForfileTableAttribute;

// Parking places for the tables of files that are not current, indexed by file number. The slot of
// the current file is out of date, because the global table may since have grown and its old array
// been deleted. Use the globals for that file.
void **tablebfnd[SG_MAX_FILES], **tablellnd[SG_MAX_FILES], **tabletype[SG_MAX_FILES],
    **tablesymbol[SG_MAX_FILES], **tablelabel[SG_MAX_FILES];
int numtablebfnd[SG_MAX_FILES], numtablellnd[SG_MAX_FILES], numtabletype[SG_MAX_FILES],
    numtablesymbol[SG_MAX_FILES], numtablelabel[SG_MAX_FILES];
SgAttribute **tablebfndAttribute[SG_MAX_FILES], **tablellndAttribute[SG_MAX_FILES],
    **tabletypeAttribute[SG_MAX_FILES], **tablesymbolAttribute[SG_MAX_FILES], **tablelabelAttribute[SG_MAX_FILES];
int numtablebfndAttribute[SG_MAX_FILES], numtablellndAttribute[SG_MAX_FILES],
    numtabletypeAttribute[SG_MAX_FILES], numtablesymbolAttribute[SG_MAX_FILES],
    numtablelabelAttribute[SG_MAX_FILES];

namespace {
constexpr int GROWTH = 1000;  // the first size

// A table grows to at least need entries, doubling: filling it entry by entry
// copies each entry a bounded number of times.
template <class T> void growTo(T **&tab, int &len, long need) {
  // Starts from the present length, or 1000 for a smaller table, and doubles until need fits. With
  // len 1000 and need 2501 it goes to 2000 and then 4000.
  long n = len < GROWTH ? GROWTH : len;
  while (n < need) n *= 2;
  // The empty parentheses set the new entries to null, which the lookups read as not registered.
  T **bigger = new T *[size_t(n)]();
  // A table of length 0 has no array yet, so there is nothing to copy or delete.
  if (len != 0) {
    std::memcpy(bigger, tab, sizeof(T *) * size_t(len));
    delete[] tab;
  }
  tab = bigger;
  len = int(n);
}

// Asks for one entry more than there are, which in effect doubles the table: 0 becomes 1000, and
// 1000 becomes 2000.
template <class T> void grow(T **&tab, int &len) { growTo(tab, len, long(len) + 1); }

// Storing grows the table as needed, so ids may arrive in any order. A negative index is dropped
// without a message. The entry is overwritten and whatever it pointed to is not freed.
template <class T> void setAt(T **&tab, int &len, int index, T *h) {
  if (index < 0) return;
  if (index >= len) growTo(tab, len, long(index) + 1);
  tab[index] = h;
}

// An index past the end is simply an id for which nothing was stored yet, so it gives null and the
// table does not grow.
template <class T> T *getAt(T **tab, int len, int index) {
  return index >= 0 && index < len ? tab[index] : nullptr;
}

// Searches by handle, so the record behind it is not touched. The cost grows with the table
// length, and at most one entry is cleared.
template <class T> void removeFirst(T **tab, int len, T *h) {
  for (int i = 0; i < len; i++)
    if (tab[i] == h) {
      tab[i] = nullptr;
      return;
    }
}

// Position of a file in the open project, found by its name.
int filePosition(file_obj *f) { return f && f->filename ? GetFileNum(f->filename) : 0; }

// Array and length must move together. A file that was never current brings in a null array of
// length 0, and the first store then allocates it.
template <class T> void swapIn(T **&cur, int &len, T **saved[], int savedLen[], int from, int to) {
  saved[from] = cur;
  savedLen[from] = len;
  cur = saved[to];
  len = savedLen[to];
}

// Lookup-or-create: the registered handle, else a new root handle, which
// registers itself.
template <class H, class R> H *mapping(R *r, void *found) {
  // Null in, null out: this lets methods wrap a link or a lookup result without testing it first.
  if (!r) return nullptr;
  if (found) return static_cast<H *>(found);
  return new H(r);
}
}  // namespace

// These grow a table by one step, whatever its use, for callers that do not go through the
// setters.
void ReallocatebfndTableClass() { grow(bfndTableClass, allocatedForbfndTableClass); }
void ReallocatellndTableClass() { grow(llndTableClass, allocatedForllndTableClass); }
void ReallocatesymbolTableClass() { grow(symbolTableClass, allocatedForsymbolTableClass); }
void ReallocatetypeTableClass() { grow(typeTableClass, allocatedFortypeTableClass); }
void ReallocatelabelTableClass() { grow(labelTableClass, allocatedForlabelTableClass); }
void ReallocatefileTableClass() { grow(fileTableClass, allocatedForfileTableClass); }
void ReallocatebfndTableAttribute() { grow(bfndTableAttribute, allocatedForbfndTableAttribute); }
void ReallocatellndTableAttribute() { grow(llndTableAttribute, allocatedForllndTableAttribute); }
void ReallocatesymbolTableAttribute() { grow(symbolTableAttribute, allocatedForsymbolTableAttribute); }
void ReallocatetypeTableAttribute() { grow(typeTableAttribute, allocatedFortypeTableAttribute); }
void ReallocatelabelTableAttribute() { grow(labelTableAttribute, allocatedForlabelTableAttribute); }
void ReallocatefileTableAttribute() { grow(fileTableAttribute, allocatedForfileTableAttribute); }

// The setters ignore a null record and act on the tables of the current file. Ids are reused
// between files, so a record of another file would land in the wrong table.
void SetMappingInTableForBfnd(bfnd *b, void *h) {
  if (b) setAt(bfndTableClass, allocatedForbfndTableClass, b->id, h);
}
void SetMappingInTableForLlnd(llnd *l, void *h) {
  if (l) setAt(llndTableClass, allocatedForllndTableClass, l->id, h);
}
void SetMappingInTableForSymb(symb *s, void *h) {
  if (s) setAt(symbolTableClass, allocatedForsymbolTableClass, s->id, h);
}
void SetMappingInTableForType(data_type *t, void *h) {
  if (t) setAt(typeTableClass, allocatedFortypeTableClass, t->id, h);
}
void SetMappingInTableForLabel(Label *l, void *h) {
  if (l) setAt(labelTableClass, allocatedForlabelTableClass, l->id, h);
}
void SetMappingInTableForFile(file_obj *f, void *h) {
  // The index comes from the file's name. A file without a name gets position 0.
  if (f) setAt(fileTableClass, allocatedForfileTableClass, filePosition(f), h);
}

// The getters neither create handles nor grow tables. Null means that the record is null or has no
// handle yet.
void *GetMappingInTableForBfnd(bfnd *b) {
  return b ? getAt(bfndTableClass, allocatedForbfndTableClass, b->id) : nullptr;
}
void *GetMappingInTableForLlnd(llnd *l) {
  return l ? getAt(llndTableClass, allocatedForllndTableClass, l->id) : nullptr;
}
void *GetMappingInTableForSymbol(symb *s) {
  return s ? getAt(symbolTableClass, allocatedForsymbolTableClass, s->id) : nullptr;
}
void *GetMappingInTableForType(data_type *t) {
  return t ? getAt(typeTableClass, allocatedFortypeTableClass, t->id) : nullptr;
}
void *GetMappingInTableForLabel(Label *l) {
  return l ? getAt(labelTableClass, allocatedForlabelTableClass, l->id) : nullptr;
}
void *GetMappingInTableForFile(file_obj *f) {
  return f ? getAt(fileTableClass, allocatedForfileTableClass, filePosition(f)) : nullptr;
}

// Replaces the entry and frees nothing, so a caller that wants to keep an earlier attribute has to
// fetch it first.
void SetMappingInTableForBfndAttribute(bfnd *b, SgAttribute *a) {
  if (b) setAt(bfndTableAttribute, allocatedForbfndTableAttribute, b->id, a);
}
void SetMappingInTableForLlndAttribute(llnd *l, SgAttribute *a) {
  if (l) setAt(llndTableAttribute, allocatedForllndTableAttribute, l->id, a);
}
void SetMappingInTableForSymbolAttribute(symb *s, SgAttribute *a) {
  if (s) setAt(symbolTableAttribute, allocatedForsymbolTableAttribute, s->id, a);
}
void SetMappingInTableForTypeAttribute(data_type *t, SgAttribute *a) {
  if (t) setAt(typeTableAttribute, allocatedFortypeTableAttribute, t->id, a);
}
void SetMappingInTableForLabelAttribute(Label *l, SgAttribute *a) {
  if (l) setAt(labelTableAttribute, allocatedForlabelTableAttribute, l->id, a);
}
void SetMappingInTableForFileAttribute(file_obj *f, SgAttribute *a) {
  if (f) setAt(fileTableAttribute, allocatedForfileTableAttribute, filePosition(f), a);
}
SgAttribute *GetMappingInTableForBfndAttribute(bfnd *b) {
  return b ? getAt(bfndTableAttribute, allocatedForbfndTableAttribute, b->id) : nullptr;
}
SgAttribute *GetMappingInTableForLlndAttribute(llnd *l) {
  return l ? getAt(llndTableAttribute, allocatedForllndTableAttribute, l->id) : nullptr;
}
SgAttribute *GetMappingInTableForSymbolAttribute(symb *s) {
  return s ? getAt(symbolTableAttribute, allocatedForsymbolTableAttribute, s->id) : nullptr;
}
SgAttribute *GetMappingInTableForTypeAttribute(data_type *t) {
  return t ? getAt(typeTableAttribute, allocatedFortypeTableAttribute, t->id) : nullptr;
}
SgAttribute *GetMappingInTableForLabelAttribute(Label *l) {
  return l ? getAt(labelTableAttribute, allocatedForlabelTableAttribute, l->id) : nullptr;
}
SgAttribute *GetMappingInTableForFileAttribute(file_obj *f) {
  return f ? getAt(fileTableAttribute, allocatedForfileTableAttribute, filePosition(f)) : nullptr;
}

// The tables searched are those of the current file. A handle that belongs to another file is not
// found there, and its entry stays.
void RemoveFromTableBfnd(void *h) { removeFirst(bfndTableClass, allocatedForbfndTableClass, h); }
void RemoveFromTableSymb(void *h) { removeFirst(symbolTableClass, allocatedForsymbolTableClass, h); }
void RemoveFromTableType(void *h) { removeFirst(typeTableClass, allocatedFortypeTableClass, h); }
void RemoveFromTableLabel(void *h) { removeFirst(labelTableClass, allocatedForlabelTableClass, h); }
// The file table is common to the project, so this one works whichever file is current.
void RemoveFromTableFile(void *h) { removeFirst(fileTableClass, allocatedForfileTableClass, h); }

void RemoveFromTableLlnd(void *h) {
  auto *e = static_cast<SgExpression *>(h);
  if (e && e->thellnd) {
    // Goes straight to the entry by the node's id instead of scanning the table. For that, h must
    // be an expression handle whose node can still be read.
    int id = e->thellnd->id;
    if (id >= 0 && id < allocatedForllndTableClass) llndTableClass[id] = nullptr;
  }
}

// Clears the statement handles of the current file. The table keeps its size, the attributes stay,
// and the handle objects are not deleted.
void ResetbfndTableClass() {
  for (int i = 0; i < allocatedForbfndTableClass; i++) bfndTableClass[i] = nullptr;
}

void SwitchToFile(int n) {
  // The parking arrays have SG_MAX_FILES slots, so the highest usable number is one less. Going
  // further would write outside them, hence the exit.
  if (n > SG_MAX_FILES - 1) {
    Message("Too many files", 0);
    std::exit(1);
  }
  // A negative number, or the file that is already current, leaves the tables as they are.
  if (n < 0 || n == CurrentFileNumber) return;
  int c = CurrentFileNumber;
  // The ten tables have to change together. One left behind would answer for the new file's ids
  // with the old file's entries, so a new kind of table needs its own line here.
  swapIn(bfndTableClass, allocatedForbfndTableClass, tablebfnd, numtablebfnd, c, n);
  swapIn(llndTableClass, allocatedForllndTableClass, tablellnd, numtablellnd, c, n);
  swapIn(symbolTableClass, allocatedForsymbolTableClass, tablesymbol, numtablesymbol, c, n);
  swapIn(typeTableClass, allocatedFortypeTableClass, tabletype, numtabletype, c, n);
  swapIn(labelTableClass, allocatedForlabelTableClass, tablelabel, numtablelabel, c, n);
  swapIn(bfndTableAttribute, allocatedForbfndTableAttribute, tablebfndAttribute, numtablebfndAttribute, c, n);
  swapIn(llndTableAttribute, allocatedForllndTableAttribute, tablellndAttribute, numtablellndAttribute, c, n);
  swapIn(symbolTableAttribute, allocatedForsymbolTableAttribute, tablesymbolAttribute, numtablesymbolAttribute, c,
         n);
  swapIn(typeTableAttribute, allocatedFortypeTableAttribute, tabletypeAttribute, numtabletypeAttribute, c, n);
  swapIn(labelTableAttribute, allocatedForlabelTableAttribute, tablelabelAttribute, numtablelabelAttribute, c, n);
  // Changed last, after the old tables have been parked under the old number.
  CurrentFileNumber = n;
}

// Sets pointers and lengths to empty without deleting any array, so it belongs before the tables
// are filled.
void InitializeTable() {
  for (int i = 0; i < SG_MAX_FILES; i++) {
    tablebfnd[i] = tablellnd[i] = tabletype[i] = tablesymbol[i] = tablelabel[i] = nullptr;
    numtablebfnd[i] = numtablellnd[i] = numtabletype[i] = numtablesymbol[i] = numtablelabel[i] = 0;
    tablebfndAttribute[i] = tablellndAttribute[i] = tabletypeAttribute[i] = tablesymbolAttribute[i] =
        tablelabelAttribute[i] = nullptr;
    numtablebfndAttribute[i] = numtablellndAttribute[i] = numtabletypeAttribute[i] = numtablesymbolAttribute[i] =
        numtablelabelAttribute[i] = 0;
  }
  bfndTableClass = llndTableClass = symbolTableClass = typeTableClass = labelTableClass = fileTableClass = nullptr;
  allocatedForbfndTableClass = allocatedForllndTableClass = allocatedForsymbolTableClass =
      allocatedFortypeTableClass = allocatedForlabelTableClass = allocatedForfileTableClass = 0;
  bfndTableAttribute = llndTableAttribute = symbolTableAttribute = typeTableAttribute = labelTableAttribute =
      fileTableAttribute = nullptr;
  allocatedForbfndTableAttribute = allocatedForllndTableAttribute = allocatedForsymbolTableAttribute =
      allocatedFortypeTableAttribute = allocatedForlabelTableAttribute = allocatedForfileTableAttribute = 0;
}

void SelectFile(file_obj *f) {
  // Both steps are needed: the first moves the tree library to the file, the second brings in the
  // matching handle tables.
  SetCurrentFileTo(f);
  SwitchToFile(GetFileNumWithPt(f));
}

// A handle made here has the general class, not that of a particular statement kind; the same goes
// for the other mappings. A handle that was registered earlier comes back as it was made.
SgStatement *BfndMapping(bfnd *b) { return mapping<SgStatement>(b, GetMappingInTableForBfnd(b)); }
SgExpression *LlndMapping(llnd *l) { return mapping<SgExpression>(l, GetMappingInTableForLlnd(l)); }
SgSymbol *SymbMapping(symb *s) { return mapping<SgSymbol>(s, GetMappingInTableForSymbol(s)); }
SgType *TypeMapping(data_type *t) { return mapping<SgType>(t, GetMappingInTableForType(t)); }
SgLabel *LabelMapping(Label *l) { return mapping<SgLabel>(l, GetMappingInTableForLabel(l)); }

// A label of the current file is looked up by its value, the number it
// carries in the source; a new one is made only when none has it.
SgLabel *getLabel(int n) {
  // With no current file the search is skipped and a new label is made. If several labels carry
  // the number, the first in the file's list is taken.
  file_obj *f = pointer_on_file_proj;
  for (Label *l = f ? f->head_lab : nullptr; l; l = l->next)
    if (l->stateno == n) return LabelMapping(l);
  return new SgLabel(n);
}

// Forgets every handle and attribute of file number n, current or saved.
void ClearTablesOfFile(int n) {
  if (n < 0 || n >= SG_MAX_FILES) return;
  // Generic because handle and attribute tables have different element types. It empties the
  // entries and keeps array and length, so the table can be filled again at once.
  auto clear = [](auto **tab, int len) {
    for (int i = 0; i < len; i++) tab[i] = nullptr;
  };
  // The current file's live tables are the globals. Its parked pointers may refer to an array that
  // growTo has already deleted, so this case must not reach the code below.
  if (n == CurrentFileNumber) {
    clear(bfndTableClass, allocatedForbfndTableClass);
    clear(llndTableClass, allocatedForllndTableClass);
    clear(symbolTableClass, allocatedForsymbolTableClass);
    clear(typeTableClass, allocatedFortypeTableClass);
    clear(labelTableClass, allocatedForlabelTableClass);
    clear(bfndTableAttribute, allocatedForbfndTableAttribute);
    clear(llndTableAttribute, allocatedForllndTableAttribute);
    clear(symbolTableAttribute, allocatedForsymbolTableAttribute);
    clear(typeTableAttribute, allocatedFortypeTableAttribute);
    clear(labelTableAttribute, allocatedForlabelTableAttribute);
    return;
  }
  // Tables of a file that was never current have length 0, and the loops do nothing. The file's
  // own entry in the file table is not touched here.
  clear(tablebfnd[n], numtablebfnd[n]);
  clear(tablellnd[n], numtablellnd[n]);
  clear(tablesymbol[n], numtablesymbol[n]);
  clear(tabletype[n], numtabletype[n]);
  clear(tablelabel[n], numtablelabel[n]);
  clear(tablebfndAttribute[n], numtablebfndAttribute[n]);
  clear(tablellndAttribute[n], numtablellndAttribute[n]);
  clear(tablesymbolAttribute[n], numtablesymbolAttribute[n]);
  clear(tabletypeAttribute[n], numtabletypeAttribute[n]);
  clear(tablelabelAttribute[n], numtablelabelAttribute[n]);
}
