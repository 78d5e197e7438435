// Attributes: typed, sized user data attached to nodes, and the expression
// collector that keeps its marks in them.
#ifndef HPF_SG_ATTR_H
#define HPF_SG_ATTR_H

#include <cstdio>
#include <utility>
#include <vector>

#include "sg_roots.h"

// Attribute types reserved for the expression collector.
constexpr int SG_ATTR_USE_ROOT = -1005;    // statement: its use expression
constexpr int SG_ATTR_DEF_ROOT = -1006;    // statement: its def expression
constexpr int SG_ATTR_NOGARBAGE = -1007;   // expression: never collected
constexpr int SG_ATTR_GC_MARK = -1008;     // expression: {reached, visited}
constexpr int SG_ATTR_ANNOTATION = -1009;  // statement: an annotation expression

class SgAttribute {
 private:
  int type;
  void *data;
  int dataSize;
  SgAttribute *next;
  typenode typeNode;
  void *ptToViri;
  int fileNumber;
  // The owner's record. It outlives the owner's handle, which its user may
  // delete; the owner is looked up through it.
  void *ownerRec;

 public:
  SgAttribute(int type, void *data, int size, SgStatement &owner, int fileNumber);
  SgAttribute(int type, void *data, int size, SgExpression &owner, int fileNumber);
  SgAttribute(int type, void *data, int size, SgSymbol &owner, int fileNumber);
  SgAttribute(int type, void *data, int size, SgType &owner, int fileNumber);
  ~SgAttribute() {}

  int getAttributeType();
  void setAttributeType(int t);
  void *getAttributeData();
  void *setAttributeData(void *d);
  int getAttributeSize();
  void setAttributeSize(int s);
  typenode getTypeNode();
  int getfileNumber();

  void *getPtToViri();
  void setPtToViri(void *p);
  void resetPtToViri();
  void setPtToViri(SgStatement &s);
  void setPtToViri(SgExpression &e);
  void setPtToViri(SgSymbol &s);
  void setPtToViri(SgType &t);
  SgStatement *getStatement();
  SgExpression *getExpression();
  SgSymbol *getSgSymbol();
  SgType *getType();

  SgAttribute *getNext();
  void setNext(SgAttribute *a);
  int listLenght();
  SgAttribute *getInlist(int i);
  SgAttribute *copy();

  void save(FILE *out);
  void save(FILE *out, void (*writer)(void *, FILE *));

  // The owner's record and its id (null, 0 when there is none).
  void *getOwnerRecord() { return ownerRec; }
  int ownerId();
};

// Keeps each statement's attribute list on its statement while the current
// file's statements are renumbered (saving a file does that): made before
// the renumbering, it puts the lists back under the new ids when destroyed.
class SgStatementAttributeKeeper {
 public:
  SgStatementAttributeKeeper();
  ~SgStatementAttributeKeeper();
  SgStatementAttributeKeeper(const SgStatementAttributeKeeper &) = delete;
  SgStatementAttributeKeeper &operator=(const SgStatementAttributeKeeper &) = delete;

 private:
  std::vector<std::pair<bfnd *, SgAttribute *>> held;
};

// Expression collector helpers.
void markExpression(SgExpression *e);
void saveattXXXGarbage(void *data, FILE *out);

#endif
