// Attributes on nodes, their per-kind lists and the attribute text file.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "sg.h"
#include "tb_lookup.h"
#include "tb_records.h"

// ------------------------------------------------------------- SgAttribute

SgAttribute::SgAttribute(int t, void *d, int size, SgStatement &owner, int)
    : type(t),
      data(d),
      dataSize(size),
      next(nullptr),
      typeNode(BIFNODE),
      ptToViri(&owner),
      fileNumber(CurrentFileNumber),
      ownerRec(owner.thebif) {}
// The four constructors differ in the owner's kind alone. typeNode and ownerRec are set as a pair,
// because later code casts the untyped ownerRec by what typeNode says. The unnamed last argument
// is ignored: the file number is taken from CurrentFileNumber.
SgAttribute::SgAttribute(int t, void *d, int size, SgExpression &owner, int)
    : type(t),
      data(d),
      dataSize(size),
      next(nullptr),
      typeNode(LLNODE),
      ptToViri(&owner),
      fileNumber(CurrentFileNumber),
      ownerRec(owner.thellnd) {}
SgAttribute::SgAttribute(int t, void *d, int size, SgSymbol &owner, int)
    : type(t),
      data(d),
      dataSize(size),
      next(nullptr),
      typeNode(SYMBNODE),
      ptToViri(&owner),
      fileNumber(CurrentFileNumber),
      ownerRec(owner.thesymb) {}
SgAttribute::SgAttribute(int t, void *d, int size, SgType &owner, int)
    : type(t),
      data(d),
      dataSize(size),
      next(nullptr),
      typeNode(TYPENODE),
      ptToViri(&owner),
      fileNumber(CurrentFileNumber),
      ownerRec(owner.thetype) {}

int SgAttribute::getAttributeType() { return type; }
void SgAttribute::setAttributeType(int t) { type = t; }
void *SgAttribute::getAttributeData() { return data; }
// Hands the old block back without freeing it and leaves dataSize as it was. When the new block
// has another length, setAttributeSize must be called too, since save reads dataSize bytes from
// data.
void *SgAttribute::setAttributeData(void *d) {
  void *old = data;
  data = d;
  return old;
}
int SgAttribute::getAttributeSize() { return dataSize; }
void SgAttribute::setAttributeSize(int s) { dataSize = s; }
typenode SgAttribute::getTypeNode() { return typeNode; }
int SgAttribute::getfileNumber() { return fileNumber; }

// A handle given as untyped memory is read as the handle class of the
// owner's kind, to find its record.
void SgAttribute::setPtToViri(void *p) {
  ptToViri = p;
  // Cleared first, so that a null handle or an unlisted kind does not leave the previous owner's
  // record behind.
  ownerRec = nullptr;
  if (!p) return;
  switch (typeNode) {
    case BIFNODE:
      ownerRec = static_cast<SgStatement *>(p)->thebif;
      break;
    case LLNODE:
      ownerRec = static_cast<SgExpression *>(p)->thellnd;
      break;
    case SYMBNODE:
      ownerRec = static_cast<SgSymbol *>(p)->thesymb;
      break;
    case TYPENODE:
      ownerRec = static_cast<SgType *>(p)->thetype;
      break;
    default:
      break;
  }
}
// typeNode is kept, so a later setPtToViri(void *) still reads its handle as the same kind. Until
// then ownerId gives 0 and getPtToViri gives null.
void SgAttribute::resetPtToViri() {
  ptToViri = nullptr;
  ownerRec = nullptr;
}
// Unlike the untyped form, the typed overloads also change typeNode, so they can move an attribute
// to an owner of another kind.
void SgAttribute::setPtToViri(SgStatement &s) {
  typeNode = BIFNODE;
  ptToViri = &s;
  ownerRec = s.thebif;
}
void SgAttribute::setPtToViri(SgExpression &e) {
  typeNode = LLNODE;
  ptToViri = &e;
  ownerRec = e.thellnd;
}
void SgAttribute::setPtToViri(SgSymbol &s) {
  typeNode = SYMBNODE;
  ptToViri = &s;
  ownerRec = s.thesymb;
}
void SgAttribute::setPtToViri(SgType &t) {
  typeNode = TYPENODE;
  ptToViri = &t;
  ownerRec = t.thetype;
}

// The typed getters answer null when the owner is of another kind. Otherwise the handle is looked
// up from the record, and the stored pointer is used just when no record is known.
SgStatement *SgAttribute::getStatement() {
  if (typeNode != BIFNODE) return nullptr;
  return ownerRec ? BfndMapping(static_cast<bfnd *>(ownerRec)) : static_cast<SgStatement *>(ptToViri);
}
SgExpression *SgAttribute::getExpression() {
  if (typeNode != LLNODE) return nullptr;
  return ownerRec ? LlndMapping(static_cast<llnd *>(ownerRec)) : static_cast<SgExpression *>(ptToViri);
}
SgSymbol *SgAttribute::getSgSymbol() {
  if (typeNode != SYMBNODE) return nullptr;
  return ownerRec ? SymbMapping(static_cast<symb *>(ownerRec)) : static_cast<SgSymbol *>(ptToViri);
}
SgType *SgAttribute::getType() {
  if (typeNode != TYPENODE) return nullptr;
  return ownerRec ? TypeMapping(static_cast<data_type *>(ownerRec)) : static_cast<SgType *>(ptToViri);
}

// The owner's current handle while its record is known, else what was set.
void *SgAttribute::getPtToViri() {
  if (!ownerRec) return ptToViri;
  switch (typeNode) {
    case BIFNODE:
      return getStatement();
    case LLNODE:
      return getExpression();
    case SYMBNODE:
      return getSgSymbol();
    case TYPENODE:
      return getType();
    default:
      return ptToViri;
  }
}

SgAttribute *SgAttribute::getNext() { return next; }
void SgAttribute::setNext(SgAttribute *a) { next = a; }

// Counts from this attribute to the end of the chain, so it gives the length of the whole list
// only when called on the head.
int SgAttribute::listLenght() {
  int n = 0;
  for (SgAttribute *a = this; a; a = a->next) n++;
  return n;
}

// The index is relative to this attribute: 0 is the attribute itself and 1 the next one. A
// negative index or one past the end gives null.
SgAttribute *SgAttribute::getInlist(int i) {
  if (i < 0) return nullptr;
  SgAttribute *a = this;
  for (; a && i > 0; i--) a = a->next;
  return a;
}

// The base class makes no copy, so callers must be ready for null.
SgAttribute *SgAttribute::copy() { return nullptr; }

// The id is read from the record, cast by typeNode, and from the handle if there is no record. An
// attribute with no owner at all reports 0.
int SgAttribute::ownerId() {
  if (ownerRec) {
    switch (typeNode) {
      case BIFNODE:
        return static_cast<bfnd *>(ownerRec)->id;
      case LLNODE:
        return static_cast<llnd *>(ownerRec)->id;
      case SYMBNODE:
        return static_cast<symb *>(ownerRec)->id;
      case TYPENODE:
        return static_cast<data_type *>(ownerRec)->id;
      default:
        return 0;
    }
  }
  if (!ptToViri) return 0;
  switch (typeNode) {
    case BIFNODE:
      return static_cast<SgStatement *>(ptToViri)->id();
    case LLNODE:
      return static_cast<SgExpression *>(ptToViri)->id();
    case SYMBNODE:
      return static_cast<SgSymbol *>(ptToViri)->id();
    case TYPENODE:
      return static_cast<SgType *>(ptToViri)->id();
    default:
      return 0;
  }
}

// The header carries the size of the data line that follows it: an
// attribute without data is saved with size 0, so the file reads back in
// step.
void SgAttribute::save(FILE *out) {
  if (!out) return;
  int size = data && dataSize > 0 ? dataSize : 0;
  fprintf(out, "ID %d typeNode %d FileNum %d TYPE %d DATASIZE %d\n", ownerId(), static_cast<int>(typeNode), fileNumber,
          type, size);
  if (size == 0) return;
  const unsigned char *bytes = static_cast<const unsigned char *>(data);
  // Each byte becomes two letters, low half first. The byte 75 is 4 * 16 + 11, so it is written as
  // 'a' + 11 and 'a' + 4, that is "le"; readData relies on this order.
  for (int i = 0; i < size; i++) fprintf(out, "%c%c", 'a' + (bytes[i] & 15), 'a' + ((bytes[i] >> 4) & 15));
  fprintf(out, "\n");
}

// The header states dataSize as it is, while the writer alone decides what follows it, and no line
// end is added. Such a file has to be read back with a reader that consumes exactly what this
// writer produced.
void SgAttribute::save(FILE *out, void (*writer)(void *, FILE *)) {
  if (!out || !writer) return;
  fprintf(out, "ID %d typeNode %d FileNum %d TYPE %d DATASIZE %d\n", ownerId(), static_cast<int>(typeNode), fileNumber,
          type, dataSize);
  writer(data, out);
}

// ------------------------------------------------------ per-node attributes

namespace {
// Table access by handle kind.
SgAttribute *headOf(SgStatement *h) { return GetMappingInTableForBfndAttribute(h->thebif); }
SgAttribute *headOf(SgExpression *h) { return GetMappingInTableForLlndAttribute(h->thellnd); }
SgAttribute *headOf(SgSymbol *h) { return GetMappingInTableForSymbolAttribute(h->thesymb); }
SgAttribute *headOf(SgType *h) { return GetMappingInTableForTypeAttribute(h->thetype); }
void setHead(SgStatement *h, SgAttribute *a) { SetMappingInTableForBfndAttribute(h->thebif, a); }
void setHead(SgExpression *h, SgAttribute *a) { SetMappingInTableForLlndAttribute(h->thellnd, a); }
void setHead(SgSymbol *h, SgAttribute *a) { SetMappingInTableForSymbolAttribute(h->thesymb, a); }
void setHead(SgType *h, SgAttribute *a) { SetMappingInTableForTypeAttribute(h->thetype, a); }

// These templates serve all four handle classes: overload resolution on the pointer type picks the
// headOf and setHead that reach the right table.
template <class H>
int countOf(H *h, int type) {
  int n = 0;
  for (SgAttribute *a = headOf(h); a; a = a->getNext())
    if (a->getAttributeType() == type) n++;
  return n;
}

template <class H>
SgAttribute *nth(H *h, int i) {
  SgAttribute *a = headOf(h);
  return a ? a->getInlist(i) : nullptr;
}

template <class H>
SgAttribute *nthOfType(H *h, int i, int type) {
  if (i < 0) return nullptr;
  // The type test comes first, so i goes down only on a match. With types 5, 7, 5 and a request
  // for i = 1 of type 5, the first match lowers i to 0, the 7 is skipped and the third attribute
  // is returned.
  for (SgAttribute *a = headOf(h); a; a = a->getNext())
    if (a->getAttributeType() == type && i-- == 0) return a;
  return nullptr;
}

template <class H>
void append(H *h, SgAttribute *a) {
  if (!a) return;
  // New attributes go to the tail, so the indexes of those already present do not change. The
  // attribute must not be in this list already: linking it again would close the chain into a loop
  // and the walks would not end.
  SgAttribute *last = headOf(h);
  if (!last) {
    setHead(h, a);
    return;
  }
  while (last->getNext()) last = last->getNext();
  last->setNext(a);
}

// Unlinks the attribute at position p, which is a; returns its data.
template <class H>
void *unlinkAt(H *h, int p, SgAttribute *a) {
  // The head has no predecessor, so removing it means storing a new head in the table, which may
  // be null. For other positions p must really be the position of a, since the predecessor is
  // fetched by index.
  if (p <= 0)
    setHead(h, a->getNext());
  else
    nth(h, p - 1)->setNext(a->getNext());
  // Fetched before the delete, as the attribute is gone afterwards. The caller receives the
  // pointer.
  void *d = a->getAttributeData();
  delete a;
  return d;
}

template <class H>
void *deleteNth(H *h, int i) {
  SgAttribute *a = nth(h, i);
  return a ? unlinkAt(h, i, a) : nullptr;
}

template <class H>
void *deleteNthOfType(H *h, int i, int type) {
  SgAttribute *a = nthOfType(h, i, type);
  if (!a) return nullptr;
  // Turns an index among attributes of one type into a position in the whole list, which unlinkAt
  // needs. With types 5, 7, 5, the second attribute of type 5 (i = 1) is at p = 2.
  int p = 0;
  SgAttribute *s = headOf(h);
  for (; s && s != a; s = s->getNext()) p++;
  if (!s) {
    printf("No such attribute .\n");
    return nullptr;
  }
  return unlinkAt(h, p, a);
}
}  // namespace

// One set of member bodies for the four handle classes. addAttribute stores the data pointer
// itself, so the block must outlive its use through the attribute. attributeType gives 0 both for
// a missing attribute and for one added without a type; getAttribute tells the two apart by
// returning null.
#define SG_DEFINE_ATTRIBUTE_MEMBERS(cls)                                               \
  int cls::numberOfAttributes() {                                                      \
    SgAttribute *a = headOf(this);                                                     \
    return a ? a->listLenght() : 0;                                                    \
  }                                                                                    \
  int cls::numberOfAttributes(int type) { return countOf(this, type); }                \
  SgAttribute *cls::getAttribute(int i) { return nth(this, i); }                       \
  SgAttribute *cls::getAttribute(int i, int type) { return nthOfType(this, i, type); } \
  void *cls::attributeValue(int i) {                                                   \
    SgAttribute *a = nth(this, i);                                                     \
    return a ? a->getAttributeData() : nullptr;                                        \
  }                                                                                    \
  void *cls::attributeValue(int i, int type) {                                         \
    SgAttribute *a = nthOfType(this, i, type);                                         \
    return a ? a->getAttributeData() : nullptr;                                        \
  }                                                                                    \
  int cls::attributeType(int i) {                                                      \
    SgAttribute *a = nth(this, i);                                                     \
    return a ? a->getAttributeType() : 0;                                              \
  }                                                                                    \
  void *cls::deleteAttribute(int i) { return deleteNth(this, i); }                     \
  void cls::addAttribute(int type, void *data, int size) {                             \
    append(this, new SgAttribute(type, data, size, *this, CurrentFileNumber));         \
  }                                                                                    \
  void cls::addAttribute(int type) { addAttribute(type, nullptr, 0); }                 \
  void cls::addAttribute(void *data, int size) { addAttribute(0, data, size); }        \
  void cls::addAttribute(SgAttribute *a) { append(this, a); }

SG_DEFINE_ATTRIBUTE_MEMBERS(SgStatement)
SG_DEFINE_ATTRIBUTE_MEMBERS(SgExpression)
SG_DEFINE_ATTRIBUTE_MEMBERS(SgSymbol)
SG_DEFINE_ATTRIBUTE_MEMBERS(SgType)

void *SgStatement::deleteAttribute(int i, int type) { return deleteNthOfType(this, i, type); }
void *SgSymbol::deleteAttribute(int i, int type) { return deleteNthOfType(this, i, type); }

// The head is removed until the table entry is empty. The data pointers that deleteNth returns are
// dropped, so a caller that still needs the data must fetch it beforehand.
void SgStatement::deleteAllAttribute() {
  while (headOf(this)) deleteNth(this, 0);
}

void SgStatement::deleteAllAttribute(int type) {
  while (nthOfType(this, 0, type)) deleteNthOfType(this, 0, type);
}

// ------------------------------------------------- statement renumbering

SgStatementAttributeKeeper::SgStatementAttributeKeeper() {
  // The lists are lifted off the table for as long as this object lives, and lookups by statement
  // find none of them in that time. Renumbering therefore has to happen between its construction
  // and its destruction.
  file_obj *f = pointer_on_file_proj;
  for (bfnd *b = f ? f->head_bfnd : nullptr; b; b = b->thread) {
    SgAttribute *a = GetMappingInTableForBfndAttribute(b);
    if (!a) continue;
    held.emplace_back(b, a);
    // Without this the list would also stay under the old id, and a statement that is later given
    // that id would appear to own it.
    SetMappingInTableForBfndAttribute(b, nullptr);
  }
}

// Statements outside the file's chain keep their ids, and their lists stay
// where they are unless a renumbered statement takes the same id.
SgStatementAttributeKeeper::~SgStatementAttributeKeeper() {
  // Each list is stored again through its statement record, so it lands under the id the record
  // has now. The records must still exist at this point.
  for (auto &[b, a] : held) SetMappingInTableForBfndAttribute(b, a);
}

// ------------------------------------------------------ whole-file access

namespace {
// The tables that whole-file operations walk, in their order.
struct TableRef {
  // Points to the table variable and the length variable, not to their values, so a table that is
  // moved or enlarged is still walked correctly.
  SgAttribute **const *tab;
  const int *len;
};
// The order fixes both the index used by SgFile::attribute and the sequence of records in a saved
// file. No type table is listed, so attributes on types are not part of whole-file operations.
const TableRef fileOrder[] = {
    {&fileTableAttribute, &allocatedForfileTableAttribute},
    {&bfndTableAttribute, &allocatedForbfndTableAttribute},
    {&llndTableAttribute, &allocatedForllndTableAttribute},
    {&symbolTableAttribute, &allocatedForsymbolTableAttribute},
    {&labelTableAttribute, &allocatedForlabelTableAttribute},
};
}  // namespace

int SgFile::numberOfAttributes() {
  int n = 0;
  for (const TableRef &t : fileOrder)
    for (int i = 0; i < *t.len; i++)
      if ((*t.tab)[i]) n += (*t.tab)[i]->listLenght();
  return n;
}

// One index runs through all lists of all tables. If the first list has two attributes and the
// next has three, i = 3 passes the first two, arrives at the second list as 1 and returns its
// second attribute.
SgAttribute *SgFile::attribute(int i) {
  if (i < 0) return nullptr;
  for (const TableRef &t : fileOrder)
    for (int k = 0; k < *t.len; k++)
      for (SgAttribute *a = (*t.tab)[k]; a; a = a->getNext())
        if (i-- == 0) return a;
  return nullptr;
}

namespace {
void saveAll(SgFile *f, const char *name, void (*writer)(void *, FILE *)) {
  if (!name) return;
  FILE *out = fopen(name, "w");
  // Remembered so that only a file opened here is closed at the end, and stdout stays open for the
  // rest of the program.
  bool opened = out != nullptr;
  if (!opened) {
    Message("Cannot open output file; unparsing stdout", 0);
    out = stdout;
  }
  // The count goes first because readAll loops exactly that many times. It agrees with the records
  // below since both walk fileOrder.
  int n = f->numberOfAttributes();
  fprintf(out, "%d\n", n);
  // the order of SgFile::attribute, in one walk
  for (const TableRef &t : fileOrder)
    for (int k = 0; k < *t.len; k++)
      for (SgAttribute *a = (*t.tab)[k]; a; a = a->getNext()) {
        if (writer)
          a->save(out, writer);
        else
          a->save(out);
      }
  if (opened) fclose(out);
}

// Reading: every word is bounded, every number checked, and a record that
// does not follow the format stops the reading with a warning.
constexpr int WORD_MAX = 63;

bool readWord(FILE *in, char (&buf)[WORD_MAX + 2]) {
  // Reads one character more than is allowed: a word of 64 characters or longer fills the buffer
  // to 64 and is refused, instead of being cut and its rest taken for the next word.
  if (fscanf(in, "%64s", buf) != 1) return false;
  return std::strlen(buf) <= static_cast<size_t>(WORD_MAX);
}

bool readInt(FILE *in, int &v) {
  char buf[WORD_MAX + 2];
  if (!readWord(in, buf)) return false;
  char *end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old value would make a
  // good number look bad. The whole word must be used up: "12x" is refused. The range test matters
  // where long is wider than int.
  errno = 0;
  long x = std::strtol(buf, &end, 10);
  if (errno || end == buf || *end || x < INT_MIN || x > INT_MAX) return false;
  v = static_cast<int>(x);
  return true;
}

bool readHeader(FILE *in, int (&num)[5]) {
  static const char *const words[5] = {"ID", "typeNode", "FileNum", "TYPE", "DATASIZE"};
  for (int k = 0; k < 5; k++) {
    char w[WORD_MAX + 2];
    if (!readWord(in, w) || std::strcmp(w, words[k]) != 0) return false;
    if (!readInt(in, num[k])) return false;
  }
  // The numbers come back in the order of the labels, so num[4] is the data size. A negative size
  // is refused here, and readAll can then treat anything but 0 as a length.
  return num[4] >= 0;
}

// The data line of size bytes, two letters a..p per byte; null when the
// line is short or holds another character. Memory grows with what is
// read, not with the size the header claims.
void *readData(FILE *in, int size) {
  std::vector<unsigned char> bytes;
  for (int i = 0; i < size; i++) {
    // The two declarators are evaluated in order, so the low half is read first, as save wrote it.
    // At end of file fgetc gives a negative value, which fails the range test below.
    int lo = fgetc(in), hi = fgetc(in);
    if (lo < 'a' || lo > 'p' || hi < 'a' || hi > 'p') return nullptr;
    bytes.push_back(static_cast<unsigned char>((lo - 'a') + 16 * (hi - 'a')));
  }
  // Allocated with malloc because readAll releases an unclaimed block with free. The size is above
  // 0 here, since readAll skips the call for records without data.
  void *d = std::malloc(bytes.size());
  if (d) std::memcpy(d, bytes.data(), bytes.size());
  return d;
}

// Attributes are added to those the statements already have, and records read before a bad one
// stay attached. The FileNum of a record is read but not applied: addAttribute stamps the current
// file number.
void readAll(const char *name, void *(*reader)(FILE *)) {
  if (!name) return;
  FILE *in = fopen(name, "r");
  if (!in) {
    Message("Cannot open input file", 0);
    return;
  }
  int count = 0;
  if (!readInt(in, count) || count < 0) {
    Message("Bad attribute file: no record count", 0);
    fclose(in);
    return;
  }
  for (int r = 0; r < count; r++) {
    int h[5];
    if (!readHeader(in, h)) {
      Message("Bad attribute file record; reading stopped", 0);
      break;
    }
    int id = h[0], typeNode = h[1], type = h[3], size = h[4];
    void *data = nullptr;
    bool ours = false;
    if (reader) {
      // Consumes the line end after the header, so that the reader starts at the first byte its
      // writer produced. The reader is called for every record, even one whose header says size 0.
      fgetc(in);
      data = reader(in);
    } else if (size != 0) {
      if (fgetc(in) != '\n' || !(data = readData(in, size))) {
        Message("Bad attribute file record; reading stopped", 0);
        break;
      }
      // Marks a block allocated by readData, which is freed below if no statement takes it. A
      // block from the caller's reader is left alone, as its way of allocation is not known here.
      ours = true;
    }
    SgStatement *owner = nullptr;
    // Only statement records find an owner. Records of other kinds are still read in full, which
    // keeps the file in step, and then dropped.
    if (typeNode == BIFNODE) owner = static_cast<SgStatement *>(GetMappingInTableForBfnd(Get_bif_with_id(id)));
    if (owner)
      owner->addAttribute(type, data, size);
    else if (ours)
      std::free(data);
  }
  fclose(in);
}
}  // namespace

void SgFile::saveAttributes(const char *name) { saveAll(this, name, nullptr); }
// In saveAll a null writer selects the built-in letter format, so a null savefn is stopped here
// and writes nothing. readAttributes guards its reader in the same way.
void SgFile::saveAttributes(const char *name, void (*savefn)(void *, FILE *)) {
  if (savefn) saveAll(this, name, savefn);
}
void SgFile::readAttributes(const char *name) { readAll(name, nullptr); }
void SgFile::readAttributes(const char *name, void *(*readfn)(FILE *)) {
  if (readfn) readAll(name, readfn);
}
