// Handle classes: program-unit headers, class statements and declaration statements.
#ifndef HPF_SG_DECL_H
#define HPF_SG_DECL_H

#include "sg_roots.h"

// Gives typed views of statement records: program-unit headers, class-like statements, templates
// and declarations. A handle is built from its parts by a constructor, or reached from an existing
// statement through the isSg... tests, which return the same object seen as the subclass. For that
// reason no class here declares a data member: a field would have no storage in a handle
// constructed as another class. SG_RECORD_CTOR is given the class, its direct base and the record
// type, so moving a class in the hierarchy means changing the base in both places.
class SgProgHedrStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgProgHedrStmt, SgStatement, bfnd)
  explicit SgProgHedrStmt(int code);
  SgProgHedrStmt(SgSymbol &name, SgStatement &body);
  explicit SgProgHedrStmt(SgSymbol &name);
  explicit SgProgHedrStmt(const char *name);
  SgSymbol *name();
  void setName(SgSymbol &s);
  int numberOfParameters();
  SgSymbol *parameter(int i);
  // Takes the existing neighbour by reference, so this call cannot express "before the first" or
  // an insertion into an empty parameter list.
  void insertParameterAfter(SgSymbol &after, SgSymbol &p);
  int numberOfStmtFunctions();
  SgStatement *statementFunc(int i);
  int numberOfEntryPoints();
  SgStatement *entryPoint(int i);
  int numberOfInternalFunctionsDefined();
  SgStatement *internalFunction(int i);
  int numberOfInternalSubroutinesDefined();
  SgStatement *internalSubroutine(int i);
  // This count has no indexed accessor of its own. Walk the two kinds separately, each index with
  // its own count: internalFunction(i) and internalSubroutine(i).
  int numberOfInternalSubProgramsDefined();
  SgSymbol *firstSymbolInScope();
  int isSymbolNameInScope(const char *name);
};

class SgProcHedrStmt : public SgProgHedrStmt {
 public:
  SG_RECORD_CTOR(SgProcHedrStmt, SgProgHedrStmt, bfnd)
  explicit SgProcHedrStmt(int code);
  SgProcHedrStmt(SgSymbol &name, SgStatement &body);
  explicit SgProcHedrStmt(SgSymbol &name);
  explicit SgProcHedrStmt(const char *name);
  // Formal arguments; each returns the expression added, or null when the
  // argument cannot be added in this header's layout.
  SgExpression *AddArg(const char *name, SgType &t);
  SgExpression *AddArg(const char *name, SgType &t, SgExpression &init);
  // Takes a finished declaration expression instead of a name and a type. It returns void, so
  // unlike the two forms above it cannot tell the caller that the argument was not added.
  void AddArg(SgExpression &decl);
  int numberOfCalls();
  SgStatement *call(int i);
};

class SgFuncHedrStmt : public SgProcHedrStmt {
 public:
  SG_RECORD_CTOR(SgFuncHedrStmt, SgProcHedrStmt, bfnd)
  SgFuncHedrStmt(SgSymbol &name, SgStatement &body);
  SgFuncHedrStmt(SgSymbol &name, SgType &t, SgStatement &body);
  // For a function whose result has its own symbol, as in Fortran's FUNCTION F(X) RESULT(R): name
  // is F and result is R. Both are SgSymbol &, so the compiler does not notice when they are
  // swapped.
  SgFuncHedrStmt(SgSymbol &name, SgSymbol &result, SgType &t, SgStatement &body);
  explicit SgFuncHedrStmt(SgSymbol &name);
  SgFuncHedrStmt(SgSymbol &name, SgExpression *e);
  explicit SgFuncHedrStmt(const char *name);
  SgType *returnedType();
  void setReturnedType(SgType &t);
  SgSymbol *resultName();
  // Returns an int where setReturnedType returns nothing, so a caller has an outcome to look at
  // here.
  int setResultName(SgSymbol &r);
};

class SgClassStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgClassStmt, SgStatement, bfnd)
  explicit SgClassStmt(int code);
  explicit SgClassStmt(SgSymbol &name);
  SgSymbol *name();
  int numberOfSuperClasses();
  SgSymbol *superClass(int i);
  void setSuperClass(int i, SgSymbol &s);
};

// Can be made with no argument, whereas SgClassStmt itself needs a code or a symbol. The union,
// enum and collection classes below follow the same pattern.
class SgStructStmt : public SgClassStmt {
 public:
  SG_RECORD_CTOR(SgStructStmt, SgClassStmt, bfnd)
  SgStructStmt();
  explicit SgStructStmt(SgSymbol &name);
};

class SgUnionStmt : public SgClassStmt {
 public:
  SG_RECORD_CTOR(SgUnionStmt, SgClassStmt, bfnd)
  SgUnionStmt();
  explicit SgUnionStmt(SgSymbol &name);
};

class SgEnumStmt : public SgClassStmt {
 public:
  SG_RECORD_CTOR(SgEnumStmt, SgClassStmt, bfnd)
  SgEnumStmt();
  explicit SgEnumStmt(SgSymbol &name);
};

class SgCollectionStmt : public SgClassStmt {
 public:
  SG_RECORD_CTOR(SgCollectionStmt, SgClassStmt, bfnd)
  SgCollectionStmt();
  explicit SgCollectionStmt(SgSymbol &name);
  SgStatement *firstElementMethod();
};

class SgBasicBlockStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgBasicBlockStmt, SgStatement, bfnd)
  SgBasicBlockStmt();
};

class SgTemplateStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgTemplateStmt, SgStatement, bfnd)
  explicit SgTemplateStmt(SgExpression *args);
  SgExpression *AddArg(const char *name, SgType &t);
  SgExpression *AddArg(const char *name, SgType &t, SgExpression &value);
  int numberOfArgs();
  SgExpression *arg(int i);
  SgExpression *argList();
  void addFunction(SgFuncHedrStmt &f);
  // Accepts the struct, union, enum and collection handles too, since they derive from
  // SgClassStmt.
  void addClass(SgClassStmt &c);
  // The function header or class statement the template declares, or null.
  SgStatement *isFunction();
  SgStatement *isClass();
};

class SgDeclarationStatement : public SgStatement {
 public:
  SG_RECORD_CTOR(SgDeclarationStatement, SgStatement, bfnd)
  explicit SgDeclarationStatement(int code);
  SgExpression *varList();
  int numberOfVars();
  SgExpression *var(int i);
  void addVar(SgExpression &e);
  void deleteVar(int i);
  // Picks the entry by expression where deleteVar picks it by position. A position refers to the
  // list as it stands, so read numberOfVars again after a deletion.
  void deleteTheVar(SgExpression &e);
};

class SgVarDeclStmt : public SgDeclarationStatement {
 public:
  SG_RECORD_CTOR(SgVarDeclStmt, SgDeclarationStatement, bfnd)
  SgVarDeclStmt(SgExpression &list, SgExpression &attrs, SgType &t);
  SgVarDeclStmt(SgExpression &e, SgType &t);
  explicit SgVarDeclStmt(SgExpression &list);
  SgType *type();
  int numberOfSymbols();
  using SgStatement::symbol;
  // Declaring symbol(int) hides every inherited symbol overload by C++ name lookup; the
  // using-declaration above brings them back, so that d.symbol() still compiles beside
  // d.symbol(i).
  SgSymbol *symbol(int i);
  // Counts the declaration's attribute list (the attachment forms stay
  // reachable through the using-declaration).
  using SgStatement::numberOfAttributes;
  // Where a base form has this same empty parameter list, this one wins despite the
  // using-declaration. Write SgStatement::numberOfAttributes() to ask for the base's count on such
  // a handle.
  int numberOfAttributes();
  SgExpression *initialValue(int i);
  SgExpression *completeInitialValue(int i);
  void setInitialValue(int i, SgExpression &v);
  // Needed as a separate call because setInitialValue takes a reference and so cannot be given "no
  // value".
  void clearInitialValue(int i);
  void deleteSymbol(int i);
  void deleteTheSymbol(SgSymbol &s);
};

class SgIntentStmt : public SgDeclarationStatement {
 public:
  SG_RECORD_CTOR(SgIntentStmt, SgDeclarationStatement, bfnd)
  SgIntentStmt(SgExpression &list, SgExpression &attr);
  int numberOfArgs();
  void addArg(SgExpression &e);
  SgExpression *args();
  SgExpression *arg(int i);
  SgExpression *attribute();
};

// One class serves several statement codes, so the constructors take the code from the caller. It
// should be one that isSgVarListDeclStmt accepts; with another code the test returns null for the
// very statement just built.
class SgVarListDeclStmt : public SgDeclarationStatement {
 public:
  SG_RECORD_CTOR(SgVarListDeclStmt, SgDeclarationStatement, bfnd)
  SgVarListDeclStmt(int code, SgExpression &list);
  SgVarListDeclStmt(int code, SgSymbol &s, SgStatement &where);
  int numberOfSymbols();
  using SgStatement::symbol;
  SgSymbol *symbol(int i);
  void appendSymbol(SgSymbol &s);
  void deleteSymbol(int i);
};

class SgStructureDeclStmt : public SgDeclarationStatement {
 public:
  SG_RECORD_CTOR(SgStructureDeclStmt, SgDeclarationStatement, bfnd)
  SgStructureDeclStmt(SgSymbol &name, SgExpression &attrs, SgStatement &body);
};

class SgNestedVarListDeclStmt : public SgDeclarationStatement {
 public:
  SG_RECORD_CTOR(SgNestedVarListDeclStmt, SgDeclarationStatement, bfnd)
  SgNestedVarListDeclStmt(int code, SgExpression &lists);
  SgExpression *lists();
  int numberOfLists();
  SgExpression *list(int i);
  void addList(SgExpression &e);
  // Takes no list index, so the caller cannot choose which list receives the variable. Use addList
  // to supply a whole list.
  void addVarToList(SgExpression &e);
  void deleteList(int i);
};

class SgParameterStmt : public SgDeclarationStatement {
 public:
  SG_RECORD_CTOR(SgParameterStmt, SgDeclarationStatement, bfnd)
  SgParameterStmt(SgExpression &ref, SgExpression &value);
  explicit SgParameterStmt(SgExpression &list);
  int numberOfConstants();
  SgSymbol *constant(int i);
  SgExpression *value(int i);
  void deleteConstant(int i);
};

class SgImplicitStmt : public SgDeclarationStatement {
 public:
  SG_RECORD_CTOR(SgImplicitStmt, SgDeclarationStatement, bfnd)
  explicit SgImplicitStmt(SgExpression &list);
  int numberOfImplicitTypes();
  SgType *implicitType(int i);
  SgExpression *implicitRangeList(int i);
  // The type and its letter ranges travel together in one expression; SgImplicitTypeExp in
  // sg_expr.h is built from exactly that pair.
  void appendImplicitNode(SgExpression &e);
};

// Derives from SgStatement directly, so varList, addVar and the delete methods of
// SgDeclarationStatement are not available on it.
class SgInheritStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgInheritStmt, SgStatement, bfnd)
  SgInheritStmt();
  int numberOfVars();
  SgExpression *var(int i);
};

#endif
