// Symbol and type subclasses: views of a symbol or type handle by code.
#ifndef HPF_SG_SYMBOLS_H
#define HPF_SG_SYMBOLS_H

#include "sg_roots.h"

// These handle classes give typed access to toolbox records: symbol classes derive from SgSymbol
// and wrap a symb, type classes derive from SgType and wrap a data_type. None of them declares a
// data member, so whatever an accessor reads or a setter changes belongs to the record or the base
// class, not to the subclass object. SG_RECORD_CTOR names the record each class wraps, while the
// other constructors take the parts of a new entity, such as name, type and scope. Member
// functions build on the function symbol class; the remaining classes derive straight from their
// root.
class SgVariableSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgVariableSymb, SgSymbol, symb)
  explicit SgVariableSymb(const char *name);
  SgVariableSymb(const char *name, SgType &t);
  SgVariableSymb(const char *name, SgStatement &s);
  // With two arguments a pointer means the scope. A caller holding an SgType * must dereference it
  // or use the three-argument pointer form, since no two-argument overload accepts it.
  SgVariableSymb(const char *name, SgStatement *s);
  SgVariableSymb(const char *name, SgType &t, SgStatement &s);
  SgVariableSymb(const char *name, SgType *t, SgStatement *s);
  SgVarRefExp *varRef();
};

class SgConstantSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgConstantSymb, SgSymbol, symb)
  SgConstantSymb(const char *name, SgStatement &scope, SgExpression &value);
  SgExpression *constantValue();
  // Takes a pointer although the constructor demands a reference, so only this call can express an
  // absent value.
  void setConstantValue(SgExpression *e);
};

class SgFunctionSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgFunctionSymb, SgSymbol, symb)
  explicit SgFunctionSymb(int code);
  SgFunctionSymb(int code, const char *name, SgType &t, SgStatement &scope);
  // Only insertParameter names its number as a position; here the int is left unnamed.
  void addParameter(int, SgSymbol &p);
  void insertParameter(int position, SgSymbol &p);
  int numberOfParameters();
  SgSymbol *parameter(int i);
  SgSymbol *result();
  void setResult(SgSymbol &r);
};

// Parameters and result are handled by the inherited SgFunctionSymb members. The constructor wants
// the class as a statement, whereas className and setClassName deal in its symbol.
class SgMemberFuncSymb : public SgFunctionSymb {
 public:
  SG_RECORD_CTOR(SgMemberFuncSymb, SgFunctionSymb, symb)
  SgMemberFuncSymb(const char *name, SgType &t, SgStatement &cls, int status);
  int isMethodOfElement();
  SgSymbol *className();
  void setClassName(SgSymbol &c);
};

// The owner is passed as a symbol here, not as a statement as in SgMemberFuncSymb. The two classes
// share only SgSymbol, so their isMethodOfElement members are separate functions.
class SgFieldSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgFieldSymb, SgSymbol, symb)
  SgFieldSymb(const char *name, SgType &t, SgSymbol &structure);
  SgSymbol *structureName();
  SgSymbol *nextField();
  int isMethodOfElement();
};

class SgClassSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgClassSymb, SgSymbol, symb)
  SgClassSymb(int code, const char *name, SgStatement &scope);
  int numberOfFields();
  SgSymbol *field(int i);
};

// Has no constructor taking a name, unlike SgLabelVarSymb.
class SgLabelSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgLabelSymb, SgSymbol, symb)
};

class SgLabelVarSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgLabelVarSymb, SgSymbol, symb)
  SgLabelVarSymb(const char *name, SgStatement &scope);
};

class SgExternalSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgExternalSymb, SgSymbol, symb)
  SgExternalSymb(const char *name, SgStatement &scope);
};

class SgConstructSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgConstructSymb, SgSymbol, symb)
  SgConstructSymb(const char *name, SgStatement &scope);
};

class SgInterfaceSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgInterfaceSymb, SgSymbol, symb)
  SgInterfaceSymb(const char *name, SgStatement &scope);
};

// The constructor takes no scope, unlike those of the construct and interface symbols.
class SgModuleSymb : public SgSymbol {
 public:
  SG_RECORD_CTOR(SgModuleSymb, SgSymbol, symb)
  explicit SgModuleSymb(const char *name);
};

// Dimensions can be given at construction, as a count with a list, or added afterwards to a type
// built from its base alone.
class SgArrayType : public SgType {
 public:
  SG_RECORD_CTOR(SgArrayType, SgType, data_type)
  explicit SgArrayType(SgType &base);
  SgArrayType(SgType &base, int n, SgExpression &dims);
  int dimension();
  SgExpression *sizeInDim(int i);
  SgExpression *getDimList();
  SgType *baseType();
  void setBaseType(SgType &t);
  void addDimension(SgExpression *e);
  void addRange(SgExpression &e);
};

class SgPointerType : public SgType {
 public:
  SG_RECORD_CTOR(SgPointerType, SgType, data_type)
  explicit SgPointerType(SgType &base);
  explicit SgPointerType(SgType *base);
  SgType *baseType();
  void setBaseType(SgType &t);
  int indirection();
  void setIndirection(int n);
  int modifierFlag();
  void setModifierFlag(int f);
};

class SgFunctionType : public SgType {
 public:
  SG_RECORD_CTOR(SgFunctionType, SgType, data_type)
  explicit SgFunctionType(SgType &ret);
  SgType *returnedValue();
  void changeReturnedValue(SgType &t);
};

class SgReferenceType : public SgType {
 public:
  SG_RECORD_CTOR(SgReferenceType, SgType, data_type)
  explicit SgReferenceType(SgType &base);
  SgType *baseType();
  void setBaseType(SgType &t);
  int modifierFlag();
  void setModifierFlag(int f);
};

class SgDerivedType : public SgType {
 public:
  SG_RECORD_CTOR(SgDerivedType, SgType, data_type)
  explicit SgDerivedType(SgSymbol &name);
  SgSymbol *typeName();
};

// Offers the same members as SgDerivedType but is unrelated to it by inheritance, so one cannot be
// passed where the other is expected.
class SgDerivedClassType : public SgType {
 public:
  SG_RECORD_CTOR(SgDerivedClassType, SgType, data_type)
  explicit SgDerivedClassType(SgSymbol &name);
  SgSymbol *typeName();
};

class SgDescriptType : public SgType {
 public:
  SG_RECORD_CTOR(SgDescriptType, SgType, data_type)
  SgDescriptType(SgType &base, int bits);
  int modifierFlag();
  void setModifierFlag(int f);
};

class SgDerivedCollectionType : public SgType {
 public:
  SG_RECORD_CTOR(SgDerivedCollectionType, SgType, data_type)
  SgDerivedCollectionType(SgSymbol &coll, SgType &elem);
  SgType *elementClass();
  void setElementClass(SgType &t);
  SgSymbol *collectionName();
  // Yields a statement, not a type like elementClass.
  SgStatement *createCollectionWithElemType();
};

class SgDerivedTemplateType : public SgType {
 public:
  SG_RECORD_CTOR(SgDerivedTemplateType, SgType, data_type)
  SgDerivedTemplateType(SgExpression *args, SgSymbol *name);
  SgExpression *argList();
  void addArg(SgExpression *e);
  int numberOfArgs();
  SgExpression *arg(int i);
  void setName(SgSymbol &s);
  SgSymbol *typeName();
};

#endif
