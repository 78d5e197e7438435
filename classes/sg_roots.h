// Root handle classes, the node-to-handle registry and the expression
// builders. A handle holds one record pointer; subclasses add no data.
#ifndef HPF_SG_ROOTS_H
#define HPF_SG_ROOTS_H

#include <cstdio>
#include <vector>

#include "nodes.h"
#include "nodecodes.h"

// Wraps the records of a program tree in C++ handles: bfnd for statements, llnd for expressions,
// symb, data_type, Label and file_obj for the rest. Global tables map a record's id to its handle
// and to its attribute list, so code can go from a record back to its object. The current file's
// tables are in plain globals and those of other files are kept in arrays by file number, so a
// record's file must be selected before its handle is looked up. Handle methods and the expression
// operators pass handles around, and sgRec goes back to the raw record.
class SgProject;
class SgFile;
class SgStatement;
class SgExpression;
class SgSymbol;
class SgType;
class SgLabel;
class SgAttribute;
// Turns each SG_CLASS entry of sg_classes.def into a forward declaration; the base and root
// arguments are ignored in this expansion. That is why a subclass such as SgVarDeclStmt can be
// named by pointer in SgSymbol before its definition has been read.
#define SG_CLASS(cls, base, root) class cls;
#include "sg_classes.def"

// A subclass's constructor from an existing record: the root's record
// constructor, which registers the object.
#define SG_RECORD_CTOR(cls, base, rec) \
  explicit cls(rec *r) : base(r) {}

// ------------------------------------------------------------------ registry

extern int CurrentFileNumber;
extern SgProject *CurrentProject;

// Current handle and attribute tables, indexed by record id.
extern void **bfndTableClass, **llndTableClass, **symbolTableClass, **typeTableClass, **labelTableClass;
// Capacities of the handle tables above. An id has to be checked against the capacity of the very
// table it indexes, because handle and attribute tables are allocated and counted separately.
extern int allocatedForbfndTableClass, allocatedForllndTableClass, allocatedForsymbolTableClass,
    allocatedFortypeTableClass, allocatedForlabelTableClass;
// Each slot holds the head of one record's attribute list, under the same record id that indexes
// the handle table.
extern SgAttribute **bfndTableAttribute, **llndTableAttribute, **symbolTableAttribute, **typeTableAttribute,
    **labelTableAttribute;
extern int allocatedForbfndTableAttribute, allocatedForllndTableAttribute, allocatedForsymbolTableAttribute,
    allocatedFortypeTableAttribute, allocatedForlabelTableAttribute;
// Program-wide file tables, indexed by 1-based project position.
extern void **fileTableClass;
// There is one file table for the whole program, so it has no per-file saved copy like the others.
// With 1-based positions, the first project file uses slot 1.
extern int allocatedForfileTableClass;
extern SgAttribute **fileTableAttribute;
extern int allocatedForfileTableAttribute;

// Saved tables per file number.
constexpr int SG_MAX_FILES = 1000;
// One saved table pointer per file number and record kind. The valid file numbers are 0 to 999; a
// larger one would index past every array in this group.
extern void **tablebfnd[SG_MAX_FILES], **tablellnd[SG_MAX_FILES], **tabletype[SG_MAX_FILES],
    **tablesymbol[SG_MAX_FILES], **tablelabel[SG_MAX_FILES];
// Sizes belonging to the saved tables above. A table pointer and its count must be saved and
// restored together, or lookups would use a wrong bound.
extern int numtablebfnd[SG_MAX_FILES], numtablellnd[SG_MAX_FILES], numtabletype[SG_MAX_FILES],
    numtablesymbol[SG_MAX_FILES], numtablelabel[SG_MAX_FILES];
// The attribute tables are saved apart from the handle tables and have their own counts below,
// since the two kinds may have grown to different sizes.
extern SgAttribute **tablebfndAttribute[SG_MAX_FILES], **tablellndAttribute[SG_MAX_FILES],
    **tabletypeAttribute[SG_MAX_FILES], **tablesymbolAttribute[SG_MAX_FILES], **tablelabelAttribute[SG_MAX_FILES];
extern int numtablebfndAttribute[SG_MAX_FILES], numtablellndAttribute[SG_MAX_FILES],
    numtabletypeAttribute[SG_MAX_FILES], numtablesymbolAttribute[SG_MAX_FILES],
    numtablelabelAttribute[SG_MAX_FILES];

// The mapping functions return typed root handles, whereas the GetMappingInTable functions below
// return a bare void pointer. To use a subclass method, check variant() and then cast.
SgStatement *BfndMapping(bfnd *b);
SgExpression *LlndMapping(llnd *l);
SgSymbol *SymbMapping(symb *s);
SgType *TypeMapping(data_type *t);
SgLabel *LabelMapping(Label *l);
// Takes a label's id, which is a different number from the one labelValue() returns; SgLabel
// offers both.
SgLabel *getLabel(int id);

// The handle is passed as void, so the compiler cannot catch one of the wrong kind. The slot is
// found by the record's id in the current tables; with another file selected, the same id would
// address that file's slot.
void SetMappingInTableForBfnd(bfnd *b, void *h);
void SetMappingInTableForLlnd(llnd *l, void *h);
void SetMappingInTableForSymb(symb *s, void *h);
void SetMappingInTableForType(data_type *t, void *h);
void SetMappingInTableForLabel(Label *l, void *h);
void SetMappingInTableForFile(file_obj *f, void *h);
void *GetMappingInTableForBfnd(bfnd *b);
void *GetMappingInTableForLlnd(llnd *l);
void *GetMappingInTableForSymbol(symb *s);
void *GetMappingInTableForType(data_type *t);
void *GetMappingInTableForLabel(Label *l);
void *GetMappingInTableForFile(file_obj *f);
// The removal functions take the handle, not the record as the set and get functions do.
void RemoveFromTableBfnd(void *h);
void RemoveFromTableLlnd(void *h);
void RemoveFromTableSymb(void *h);
void RemoveFromTableType(void *h);
void RemoveFromTableLabel(void *h);
void RemoveFromTableFile(void *h);
// Growing a table can move it, so reach a slot through the global pointer each time instead of
// keeping its address across a registration.
void ReallocatebfndTableClass();
void ReallocatellndTableClass();
void ReallocatesymbolTableClass();
void ReallocatetypeTableClass();
void ReallocatelabelTableClass();
void ReallocatefileTableClass();
void ResetbfndTableClass();
// Works by file number. SelectFile below is the call that moves the toolbox's current file and the
// tables together; changing the tables alone would leave the two on different files.
void SwitchToFile(int n);
void InitializeTable();
// Forgets every handle and attribute of file number n (its records are gone).
void ClearTablesOfFile(int n);

// Attribute list heads, same shape and growth as the handle tables.
void SetMappingInTableForBfndAttribute(bfnd *b, SgAttribute *a);
void SetMappingInTableForLlndAttribute(llnd *l, SgAttribute *a);
void SetMappingInTableForSymbolAttribute(symb *s, SgAttribute *a);
void SetMappingInTableForTypeAttribute(data_type *t, SgAttribute *a);
void SetMappingInTableForLabelAttribute(Label *l, SgAttribute *a);
void SetMappingInTableForFileAttribute(file_obj *f, SgAttribute *a);
SgAttribute *GetMappingInTableForBfndAttribute(bfnd *b);
SgAttribute *GetMappingInTableForLlndAttribute(llnd *l);
SgAttribute *GetMappingInTableForSymbolAttribute(symb *s);
SgAttribute *GetMappingInTableForTypeAttribute(data_type *t);
SgAttribute *GetMappingInTableForLabelAttribute(Label *l);
SgAttribute *GetMappingInTableForFileAttribute(file_obj *f);
void ReallocatebfndTableAttribute();
void ReallocatellndTableAttribute();
void ReallocatesymbolTableAttribute();
void ReallocatetypeTableAttribute();
void ReallocatelabelTableAttribute();
void ReallocatefileTableAttribute();

// Makes f the toolbox's current file and its tables the current ones.
void SelectFile(file_obj *f);

// Attribute members shared by statements, expressions, symbols and types.
#define SG_ATTRIBUTE_MEMBERS                                  \
  int numberOfAttributes();                                   \
  int numberOfAttributes(int type);                           \
  SgAttribute *getAttribute(int i);                           \
  SgAttribute *getAttribute(int i, int type);                 \
  void *attributeValue(int i);                                \
  void *attributeValue(int i, int type);                      \
  int attributeType(int i);                                   \
  void *deleteAttribute(int i);                               \
  void addAttribute(int type, void *data, int size);          \
  void addAttribute(int type);                                \
  void addAttribute(void *data, int size);                    \
  void addAttribute(SgAttribute *a);

// ------------------------------------------------------------ project, file

class SgProject {
 public:
  explicit SgProject(const char *projfile);
  SgProject(const char *name, int argc, char **argv);
  SgProject(const SgProject &);
  // The class has no data members, so destroying a project object releases nothing by itself.
  ~SgProject() {}
  int numberOfFiles();
  const char *fileName(int i);
  SgFile *file(int i);
  // Static, as is Clanguage, so the language can be asked for without a project object at hand.
  static int Fortranlanguage();
  static int Clanguage();
  void addFile(const char *name);
};

class SgFile {
 public:
  file_obj *filept;
  explicit SgFile(const char *name);
  SgFile(int lang, const char *name);
  SgFile(const SgFile &);
  // Copies the filept pointer alone, so both objects then refer to the same file record and the
  // file table is left as it was.
  SgFile &operator=(const SgFile &) = default;
  ~SgFile();
  int languageType();
  void saveDepFile(const char *name);
  // 0 when the whole text was written; -1 when it was refused (the text did
  // not fit the unparser's buffer, or writing to out failed).
  int unparse(FILE *out);
  void unparsestdout();
  SgStatement *mainProgram();
  SgStatement *functions(int i);
  int numberOfFunctions();
  SgStatement *getStruct(int i);
  int numberOfStructs();
  SgStatement *firstStatement();
  SgSymbol *firstSymbol();
  SgType *firstType();
  SgExpression *firstExpression();
  SgLabel *firstLabel();
  SgStatement *SgStatementWithId(int n);
  SgExpression *SgExpressionWithId(int n);
  SgSymbol *SgSymbolWithId(int n);
  SgType *SgTypeWithId(int n);
  SgStatement *SgStatementAtLine(int line);
  // attribute files
  void saveAttributes(const char *name);
  // Attribute data is an untyped pointer, so the callback supplies the knowledge of how to write
  // it to the stream.
  void saveAttributes(const char *name, void (*savefn)(void *, FILE *));
  void readAttributes(const char *name);
  // The counterpart of savefn: it must consume exactly what that callback wrote, because the
  // stream goes on with whatever follows. It returns the rebuilt data.
  void readAttributes(const char *name, void *(*readfn)(FILE *));
  int numberOfAttributes();
  SgAttribute *attribute(int i);
  // expression collector
  int expressionGarbageCollection(int deleteExpressionNode, int verbose);
};

// ---------------------------------------------------------------- statement

class SgStatement {
 public:
  // The only data member. Every handle that holds the same pointer sees the same statement, so an
  // edit through one is visible through the others.
  bfnd *thebif;
  explicit SgStatement(int code);
  explicit SgStatement(bfnd *b);
  // Label, symbol and expressions are pointers so that a part the statement lacks can be passed as
  // null.
  SgStatement(int code, SgLabel *l, SgSymbol *s, SgExpression *e1, SgExpression *e2, SgExpression *e3);
  SgStatement(const SgStatement &);
  // Re-points this handle to the other's record: no statement is copied and the registry is not
  // told. The copy constructor, by contrast, has a definition of its own. Use copy() to duplicate
  // a statement.
  SgStatement &operator=(const SgStatement &) = default;
  ~SgStatement();

  // The handle classes have no virtual methods, so dynamic_cast cannot tell subclasses apart. The
  // variant is what decides which subclass a statement may be treated as.
  int variant();
  int id();
  int lineNumber();
  void setVariant(int v);
  void setlineNumber(int n);
  void setId(int n);
  int hasSymbol();
  int hasLabel();
  SgSymbol *symbol();
  void setSymbol(SgSymbol &s);
  SgLabel *label();
  void setLabel(SgLabel &l);
  // The pointer overload can express having no label, which a reference cannot; setControlParent
  // is paired in the same way.
  void setLabel(SgLabel *l);
  const char *fileName();
  SgExpression *expr(int i);
  void setExpression(int i, SgExpression &e);
  SgStatement *lexNext();
  void setLexNext(SgStatement &s);
  SgStatement *lexPrev();
  SgStatement *nodeBefore();
  SgStatement *controlParent();
  void setControlParent(SgStatement &s);
  void setControlParent(SgStatement *s);
  int numberOfChildrenList1();
  int numberOfChildrenList2();
  // Calling this for every index restarts the walk each time: for 1000 children, counting from 0,
  // that is 0 + 1 + ... + 999 = 499500 steps. Use childrenList1 to visit them all.
  SgStatement *childList1(int i);
  SgStatement *childList2(int i);
  // The whole lists, in one walk each (childListN(i) walks i cells).
  std::vector<SgStatement *> childrenList1();
  // The vector is returned by value, so it is a snapshot: inserting or extracting children while
  // looping over it does not change which pointers the loop visits.
  std::vector<SgStatement *> childrenList2();
  SgStatement *nextInChildList();
  SgStatement *lastNodeOfStmt();
  SgStatement *lastExecutable();
  SgStatement *lastDeclaration();
  SgStatement *firstExecutable();
  SgStatement *firstStmtForDeclaration();
  SgStatement *getScopeForDeclare();
  int isIncludedInStmt(SgStatement &s);
  int IsSymbolInScope(SgSymbol &s);
  int IsSymbolReferenced(SgSymbol &s);
  const char *comments();
  void addComment(const char *text);
  void setComments(const char *text);
  char *unparseToBuf();
  void unparsestdout();
  void addDeclSpec(int bits);
  void clearDeclSpec();
  int isFriend();
  int isInline();
  int isExtern();
  int isStatic();

  void insertStmtAfter(SgStatement &s);
  void insertStmtAfter(SgStatement &s, SgStatement &cp);
  void insertStmtBefore(SgStatement &s);
  void insertStmtBefore(SgStatement &s, SgStatement &cp);
  // Returns a statement, unlike the delete methods, so the result can be handed to one of the
  // insert methods to move it.
  SgStatement *extractStmt();
  SgStatement *extractStmtBody();
  void replaceWithStmt(SgStatement &s);
  void simpledeleteStmt();
  void deleteStmt();

  // Bind the result to a reference. Writing SgStatement c = s.copy() would run the copy
  // constructor and create one more handle; copyPtr gives the pointer directly.
  SgStatement &copy();
  SgStatement *copyPtr();
  SgStatement &copyOne();
  SgStatement *copyOnePtr();
  SgStatement &copyBlock();
  SgStatement *copyBlockPtr();

  void replaceSymbByExp(SgSymbol &a, SgExpression &e);
  void replaceSymbBySymb(SgSymbol &a, SgSymbol &b);
  void replaceSymbBySymbSameName(SgSymbol &a, SgSymbol &b);
  void replaceTypeInStmt(SgType &t1, SgType &t2);

  SgSymbol *GetSymbolInScope(SgStatement *scope, const char *name);
  SgSymbol *GetSymbolInScope(SgStatement *scope, const char *name, const char *part2, const char *part3);
  SgSymbol *GetSymbolInScope(SgStatement *scope, const char *name, const char *part2, const char *part3, int d1);
  SgSymbol *GetSymbolInScope(SgStatement *scope, const char *name, const char *part2, const char *part3, int d1,
                             int d2);
  SgSymbol *getSymbolInCurrentScope(const char *name);
  SgSymbol *getSymbolInCurrentScope(const char *name, const char *part2, const char *part3);
  SgSymbol *getSymbolInCurrentScope(const char *name, const char *part2, const char *part3, int d1);
  SgSymbol *getSymbolInCurrentScope(const char *name, const char *part2, const char *part3, int d1, int d2);

  // Pastes in the shared attribute declarations. Deleting by index and type, and deleting all
  // attributes, are declared separately because the macro does not include them.
  SG_ATTRIBUTE_MEMBERS
  void *deleteAttribute(int i, int type);
  void deleteAllAttribute();
  void deleteAllAttribute(int type);
};

// --------------------------------------------------------------- expression

class SgExpression {
 public:
  llnd *thellnd;
  explicit SgExpression(int variant);
  explicit SgExpression(llnd *ll);
  SgExpression(int variant, const char *str);
  SgExpression(int variant, SgExpression &lhs, SgExpression &rhs, SgSymbol &s, SgType &type);
  // The pointer form is for nodes with missing parts: a null operand, symbol or type can be passed
  // here but not to the reference form above.
  SgExpression(int variant, SgExpression *lhs, SgExpression *rhs, SgSymbol *s, SgType *type);
  SgExpression(int variant, SgExpression *lhs, SgExpression *rhs, SgSymbol *s);
  SgExpression(const SgExpression &);
  // As with statements, this copies thellnd alone, so the assigned handle shares the other's node.
  // Neither expression tree is changed.
  SgExpression &operator=(const SgExpression &) = default;
  ~SgExpression();

  int variant();
  int id();
  SgExpression *lhs();
  SgExpression *rhs();
  SgExpression *operand(int i);
  SgType *type();
  SgSymbol *symbol();
  SgExpression *nextInExprTable();
  void setLhs(SgExpression &e);
  // The pointer overloads of the setters accept null. setLhs(nullptr) resolves to this one, since
  // the constructors from a record or variant are explicit and offer no conversion to a reference.
  void setLhs(SgExpression *e);
  void setRhs(SgExpression &e);
  void setRhs(SgExpression *e);
  void setSymbol(SgSymbol &s);
  void setSymbol(SgSymbol *s);
  void setType(SgType &t);
  void setType(SgType *t);
  void setVariant(int v);
  SgExpression *copyPtr();
  SgExpression &copy();
  SgExpression *IsSymbolInExpression(SgSymbol &s);
  void replaceSymbolByExpression(SgSymbol &s, SgExpression &e);
  SgExpression *arrayRefs();
  SgExpression *symbRefs();
  void unparsestdout();
  SgSymbol *getVariableRefName();
  // Bare pointers carry no length, so the caller must supply arrays that match size; cst points to
  // a single separate integer.
  int linearRepresentation(int *coeff, SgSymbol **symb, int *cst, int size);
  int isInteger();
  // The return value is the only channel here, and any int could be a real result, so ask
  // isInteger() first.
  int valueInteger();
  int valueInteger(int &result);
  void replace(SgExpression &e);

  SG_ATTRIBUTE_MEMBERS
};

class SgUnaryExp : public SgExpression {
 public:
  explicit SgUnaryExp(llnd *ll) : SgExpression(ll) {}
  SgUnaryExp(int variant, SgExpression &e);
  // The extra integer post comes before the operand. It lets one variant serve both the prefix and
  // the postfix form, and post() reads it back.
  SgUnaryExp(int variant, int post, SgExpression &e);
  int post();
  // Hides SgExpression::operand(int), so operand(0) on an SgUnaryExp does not compile unless the
  // base class is named in the call.
  SgExpression &operand();
};

// Takes a raw record, not a handle; sgRec converts from one to the other.
SgUnaryExp &makeAnUnaryExpression(int code, llnd *ll1);
SgExpression &makeAnBinaryExpression(int code, llnd *ll1, llnd *ll2);
// The overloads differ only in pointer type. One typed operand is enough to choose between them,
// but two literal nullptr operands would be ambiguous.
SgExpression &makeAnBinaryExpression(int code, SgExpression *ll1, SgExpression *ll2);

SgUnaryExp &SgDerefOp(SgExpression &e);
SgUnaryExp &SgAddrOp(SgExpression &e);
SgUnaryExp &SgUMinusOp(SgExpression &e);
SgUnaryExp &SgUPlusOp(SgExpression &e);
SgUnaryExp &SgPrePlusPlusOp(SgExpression &e);
SgUnaryExp &SgPreMinusMinusOp(SgExpression &e);
SgUnaryExp &SgPostPlusPlusOp(SgExpression &e);
SgUnaryExp &SgPostMinusMinusOp(SgExpression &e);
SgUnaryExp &SgBitCompfOp(SgExpression &e);
SgUnaryExp &SgNotOp(SgExpression &e);
SgUnaryExp &SgSizeOfOp(SgExpression &e);

// C++ precedence shapes the result: in a + b * c operator* runs first and its result becomes the
// right operand of operator+. Operands are non-const references, so a temporary handle cannot be
// passed, while the reference returned by another builder can.
SgExpression &operator+(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator-(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator*(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator/(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator%(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator<<(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator>>(SgExpression &lhs, SgExpression &rhs);
// The comparisons give an expression and not a truth value, so they cannot be used directly as the
// condition of an if.
SgExpression &operator<(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator>(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator<=(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator>=(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator&(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator|(SgExpression &lhs, SgExpression &rhs);
// Overloading removes short-circuiting: both operand expressions are always evaluated in C++
// before this runs. The same goes for operator||.
SgExpression &operator&&(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator||(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator+=(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator&=(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator*=(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator/=(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator%=(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator^=(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator<<=(SgExpression &lhs, SgExpression &rhs);
SgExpression &operator>>=(SgExpression &lhs, SgExpression &rhs);
// A named function, because a = b on handles is already the member assignment that re-points a.
// Only this call treats the pair as an assignment expression.
SgExpression &SgAssignOp(SgExpression &lhs, SgExpression &rhs);
// Equality has no operator here either. To ask whether two handles share a node, compare their
// thellnd pointers.
SgExpression &SgEqOp(SgExpression &lhs, SgExpression &rhs);
SgExpression &SgNeqOp(SgExpression &lhs, SgExpression &rhs);
SgExpression &SgExprListOp(SgExpression &lhs, SgExpression &rhs);
SgExpression &SgRecRefOp(SgExpression &lhs, SgExpression &rhs);
SgExpression &SgPointStOp(SgExpression &lhs, SgExpression &rhs);
SgExpression &SgScopeOp(SgExpression &lhs, SgExpression &rhs);
SgExpression &SgDDotOp(SgExpression &lhs, SgExpression &rhs);
SgExpression &SgBitNumbOp(SgExpression &lhs, SgExpression &rhs);
// Accumulating forms: a null lhs gives &rhs and builds nothing.
SgExpression *operator+(SgExpression *lhs, SgExpression &rhs);
// Lets a product be folded up from a null start: three factors give &a, then a * b, then (a * b) *
// c, so no artificial factor 1 enters the tree.
SgExpression *operator*(SgExpression *lhs, SgExpression &rhs);

// ------------------------------------------------------ symbol, type, label

extern const int MASK_NO_DESCRIPTORS;
// The masks are initialised outside this header, so code that includes it cannot use them as case
// labels or other compile-time constants.
extern const int MASK_MOST_DESCRIPTORS;
extern const int MASK_ALL_DESCRIPTORS;

class SgSymbol {
 public:
  symb *thesymb;
  SgSymbol(int variant, const char *name);
  explicit SgSymbol(int variant);
  SgSymbol(int variant, const char *name, SgType &t, SgStatement &scope);
  // Type and scope may be null in this form, which suits a symbol whose type or scope is set
  // later; the reference form requires both.
  SgSymbol(int variant, const char *name, SgType *t, SgStatement *scope);
  SgSymbol(int variant, const char *name, SgStatement &scope);
  SgSymbol(int variant, const char *name, SgStatement *scope);
  SgSymbol(int variant, const char *name, SgType *t, SgStatement *scope, SgSymbol *owner, SgSymbol *nextField);
  explicit SgSymbol(symb *s);
  SgSymbol(const SgSymbol &);
  // Copies thesymb alone, so both handles then name the same symbol. A new symbol comes from one
  // of the copy methods.
  SgSymbol &operator=(const SgSymbol &) = default;
  ~SgSymbol();

  int variant();
  int id();
  char *identifier();
  SgType *type();
  void setType(SgType &t);
  void setType(SgType *t);
  SgStatement *scope();
  SgSymbol *next();
  SgSymbol *nextInScope();
  void setNextInScope(SgStatement *hedr);
  int attributes();
  SgStatement *declaredInStmt();
  SgStatement *declareInStmt(SgStatement *unit);
  SgStatement *body();
  int isAssumedShapeSymbol();
  int isAssumedSizeSymbol();
  int isDeferedShapeSymbol();
  SgSymbol &copy();
  SgSymbol &copyLevel1();
  SgSymbol &copyLevel2();
  // Symbol tables are kept per file and indexed by record id, so a symbol's id has no meaning
  // among another file's records.
  SgSymbol &copyAcrossFiles(SgStatement &where);
  void declareTheSymbol(SgStatement &where);
  void declareTheSymbolWithParamList(SgStatement &where, SgExpression &params);
  SgExpression *makeDeclExpr();
  SgExpression *makeDeclExprWithParamList(SgExpression &params);
  SgVarDeclStmt *makeVarDeclStmt();
  SgVarDeclStmt *makeVarDeclStmtWithParamList(SgExpression &params);

  SG_ATTRIBUTE_MEMBERS
  void *deleteAttribute(int i, int type);
};

SgSymbol *getSymbol(const char *name, SgStatement *scope);

class SgType {
 public:
  data_type *thetype;
  explicit SgType(int variant);
  SgType(int variant, SgExpression *len, SgType *base);
  SgType(int variant, SgSymbol *s);
  // Passing a literal nullptr for both pointers would be ambiguous with the length and base form
  // above; give at least one of them a type.
  SgType(int variant, SgSymbol *firstfield, SgStatement *structstmt);
  explicit SgType(data_type *t);
  SgType(const SgType &);
  // Shares the type record and does not duplicate it; a later change through either handle shows
  // in both.
  SgType &operator=(const SgType &) = default;
  ~SgType();

  int variant();
  int id();
  SgSymbol *symbol();
  SgType *copyPtr();
  SgType &copy();
  SgType *next();
  int isTheElementType();
  int equivalentToType(SgType &t);
  int equivalentToType(SgType *t);
  SgType *internalBaseType();
  int hasBaseType();
  SgType *baseType();
  SgExpression *length();
  SgType *maskDescriptors(int mask);
  SgType *getTrueType(int mask, int follow_typedefs);

  SG_ATTRIBUTE_MEMBERS
};

SgType *SgTypeInt();
SgType *SgTypeChar();
SgType *SgTypeFloat();
SgType *SgTypeDouble();
SgType *SgTypeVoid();
SgType *SgTypeBool();
SgType *SgTypeDefault();
SgType *SgTypeProcessors();
SgType *SgTypeTemplates();

class SgLabel {
 public:
  Label *thelabel;
  explicit SgLabel(Label *l);
  // An integer makes a label from its value, whereas the constructor above wraps an existing
  // record. SgLabel(0) picks this one, as the literal is an int first and a null pointer second.
  explicit SgLabel(int value);
  SgLabel(const SgLabel &);
  SgLabel &operator=(const SgLabel &) = default;
  ~SgLabel();
  int id();
  int labelValue();
  SgLabel *nextInScope(SgStatement *s);
  // Static because it concerns labels as a group and needs no particular label to ask.
  static int getLastLabelVal();
};

// Record of a handle, or null for a null handle.
inline bfnd *sgRec(SgStatement *h) { return h ? h->thebif : nullptr; }
// The overload is chosen by the pointer's static type, and a subclass pointer converts to its
// root, so an SgUnaryExp pointer yields its llnd. A literal nullptr matches all five overloads and
// does not compile; null has to arrive in a typed pointer.
inline llnd *sgRec(SgExpression *h) { return h ? h->thellnd : nullptr; }
inline symb *sgRec(SgSymbol *h) { return h ? h->thesymb : nullptr; }
inline data_type *sgRec(SgType *h) { return h ? h->thetype : nullptr; }
inline Label *sgRec(SgLabel *h) { return h ? h->thelabel : nullptr; }

#endif
