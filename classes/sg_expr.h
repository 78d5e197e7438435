// Handle classes: constant, reference, list, call, constructor, subscript, C-operator,
// declaration-part and DATA-statement expressions.
#ifndef HPF_SG_EXPR_H
#define HPF_SG_EXPR_H

#include "sg_roots.h"

// Gives typed views of expression records, from constants and references up to calls, subscripts
// and the parts of DATA statements. Trees are built bottom up: operands are made first and handed
// to the constructor of the enclosing node, and accessors lead back down, often as plain
// SgExpression pointers that need an isSg... test before subclass methods can be used. Handles are
// passed by reference or pointer, never by value, because a copy warns and its destruction drops
// the registration of the original. As the tests return the same object seen as another class, no
// class here adds a data member.
class SgValueExp : public SgExpression {
 public:
  explicit SgValueExp(int value);
  explicit SgValueExp(char char_val);
  explicit SgValueExp(float float_val);
  explicit SgValueExp(double double_val);
  // The text is kept by pointer, not copied: the caller keeps it alive.
  explicit SgValueExp(const char *string_val);
  SgValueExp(double real, double imaginary);
  SgValueExp(SgValueExp &real, SgValueExp &imaginary);
  // Each setter applies only to a constant of its own kind; on another kind
  // it warns and changes nothing.
  void setValue(int int_val);
  // The argument's C++ type picks the overload, and with it the kind of constant expected: 2 is
  // int, 2.0f float, 2.0 double, 'a' char. A long or unsigned argument is ambiguous and does not
  // compile, so cast it. As the setters return void, a caller learns of a mismatch through the
  // warning alone.
  void setValue(char char_val);
  void setValue(float float_val);
  void setValue(double double_val);
  void setValue(const char *string_val);
  void setValue(double real, double im);
  void setValue(SgValueExp &real, SgValueExp &im);
  int intValue();
  char charValue();
  // Returns characters, not a number, although the constructor takes a float; convert before doing
  // arithmetic. doubleValue does the same.
  char *floatValue();
  char *doubleValue();
  char *stringValue();
  SgExpression *realValue();
  SgExpression *imaginaryValue();
};

class SgKeywordValExp : public SgExpression {
 public:
  explicit SgKeywordValExp(const char *name);
  char *value();
};

// The caller supplies the code. Choose one that isSgRefExp accepts, or that test returns null for
// the new node.
class SgRefExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgRefExp, SgExpression, llnd)
  SgRefExp(int variant, SgSymbol &s);
};

class SgTypeRefExp : public SgExpression {
 public:
  explicit SgTypeRefExp(SgType &t);
  SgType *getType();
};

class SgVarRefExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgVarRefExp, SgExpression, llnd)
  explicit SgVarRefExp(SgSymbol &s);
  // The pointer form lets a caller pass the result of an accessor such as
  // SgFunctionCallExp::funName() without dereferencing it first.
  explicit SgVarRefExp(SgSymbol *s);
};

class SgThisExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgThisExp, SgExpression, llnd)
  explicit SgThisExp(SgType &t);
};

class SgArrayRefExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgArrayRefExp, SgExpression, llnd)
  explicit SgArrayRefExp(SgSymbol &s);
  // There is no separate constructor for a single subscript: the two-argument call always lands
  // here, whether given one subscript or a ready list. The longer forms stop at four subscripts,
  // so for more pass a list here.
  SgArrayRefExp(SgSymbol &s, SgExpression &subscripts);
  SgArrayRefExp(SgSymbol &s, SgExpression &sub1, SgExpression &sub2);
  SgArrayRefExp(SgSymbol &s, SgExpression &sub1, SgExpression &sub2, SgExpression &sub3);
  SgArrayRefExp(SgSymbol &s, SgExpression &sub1, SgExpression &sub2, SgExpression &sub3, SgExpression &sub4);
  int numberOfSubscripts();
  SgExpression *subscripts();
  SgExpression *subscript(int i);
  void addSubscript(SgExpression &e);
  int isScalarOnDim(int i);
};

// Mirrors the constructors of SgArrayRefExp but takes no symbol, so the arguments are subscripts
// from the first one on.
class SgProcessorsRefExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgProcessorsRefExp, SgExpression, llnd)
  SgProcessorsRefExp();
  explicit SgProcessorsRefExp(SgExpression &subscripts);
  SgProcessorsRefExp(SgExpression &sub1, SgExpression &sub2);
  SgProcessorsRefExp(SgExpression &sub1, SgExpression &sub2, SgExpression &sub3);
  SgProcessorsRefExp(SgExpression &sub1, SgExpression &sub2, SgExpression &sub3, SgExpression &sub4);
  int numberOfSubscripts();
  SgExpression *subscripts();
  SgExpression *subscript(int i);
  void addSubscript(SgExpression &e);
};

class SgPntrArrRefExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgPntrArrRefExp, SgExpression, llnd)
  explicit SgPntrArrRefExp(SgExpression &p);
  SgPntrArrRefExp(SgExpression &p, SgExpression &subscripts);
  // The unnamed int must still be passed, although the declaration gives it no role: a
  // two-subscript reference is written SgPntrArrRefExp(p, 0, i, j). Leaving it out matches no
  // constructor.
  SgPntrArrRefExp(SgExpression &p, int, SgExpression &sub1, SgExpression &sub2);
  SgPntrArrRefExp(SgExpression &p, int, SgExpression &sub1, SgExpression &sub2, SgExpression &sub3);
  SgPntrArrRefExp(SgExpression &p, int, SgExpression &sub1, SgExpression &sub2, SgExpression &sub3,
                  SgExpression &sub4);
  int dimension();
  SgExpression *subscript(int i);
  void addSubscript(SgExpression &e);
  void setPointer(SgExpression &p);
};

// Passing an operand whose static type is already SgPointerDerefExp selects the copy constructor,
// not the one that adds a level. For **p, pass the inner node as an SgExpression &.
class SgPointerDerefExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgPointerDerefExp, SgExpression, llnd)
  explicit SgPointerDerefExp(SgExpression &pointerExp);
  SgExpression *pointerExp();
};

class SgRecordRefExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgRecordRefExp, SgExpression, llnd)
  SgRecordRefExp(SgSymbol &recordName, const char *fieldName);
  // Needed when the record is itself an expression. For a.b.c the outer node has the expression
  // a.b as its record and "c" as its field, so no single symbol could stand for the left side. The
  // field goes in as text, but fieldName() hands back a symbol.
  SgRecordRefExp(SgExpression &recordExp, const char *fieldName);
  SgSymbol *fieldName();
  SgSymbol *recordName();
  SgExpression *record();
};

class SgLabelRefExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgLabelRefExp, SgExpression, llnd)
  explicit SgLabelRefExp(SgLabel &label);
  SgLabel *label();
};

// A handle stands for one cell of a list: value() is the item of this cell and next() is the
// following cell, again an SgExprListExp. Keep the handle of the first cell, since length() and
// elem(i) are asked of the cell they are called on.
class SgExprListExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgExprListExp, SgExpression, llnd)
  SgExprListExp();
  explicit SgExprListExp(SgExpression &ptr);
  int length();
  SgExpression *elem(int i);
  SgExprListExp *next();
  SgExpression *value();
  // Replaces the item of this cell. To nest a list as an item, use this or pass the list as an
  // SgExpression &: constructing from an argument of static type SgExprListExp picks the copy
  // constructor.
  void setValue(SgExpression &ptr);
  void append(SgExpression &arg);
  void linkToEnd(SgExpression &arg);
  void insertExpAfter(SgExpression &exp);
};

class SgFunctionCallExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgFunctionCallExp, SgExpression, llnd)
  explicit SgFunctionCallExp(SgSymbol &fun);
  SgFunctionCallExp(SgSymbol &fun, SgExpression &paramList);
  SgSymbol *funName();
  SgExpression *args();
  int numberOfArgs();
  SgExpression *arg(int i);
  void addArg(SgExpression &arg);
};

class SgFunctionRefExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgFunctionRefExp, SgExpression, llnd)
  explicit SgFunctionRefExp(SgSymbol &fun);
  SgSymbol *funName();
  SgExpression *args();
  int numberOfArgs();
  SgExpression *arg(int i);
  // Differs from AddArg below by case alone. This one takes an expression and returns nothing;
  // AddArg declares a formal argument from a name and a type, and its result can be null.
  void addArg(SgExpression &arg);
  // A formal argument of a C prototype; none in Fortran or without a
  // function symbol.
  SgExpression *AddArg(const char *name, SgType &t);
};

class SgFuncPntrExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgFuncPntrExp, SgExpression, llnd)
  explicit SgFuncPntrExp(SgExpression &ptr);
  SgExpression *funExp();
  void setFunExp(SgExpression &s);
  int numberOfArgs();
  SgExpression *arg(int i);
  void addArg(SgExpression &arg);
  // The function symbol is a pointer here, so unlike the name's type it can be left null by the
  // caller.
  SgExpression *AddArg(SgSymbol *f, const char *name, SgType &t);
};

class SgConstExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgConstExp, SgExpression, llnd)
  explicit SgConstExp(SgExpression &values);
  int numberOfArgs();
  SgExpression *arg(int i);
};

class SgVecConstExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgVecConstExp, SgExpression, llnd)
};

class SgInitListExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgInitListExp, SgExpression, llnd)
  explicit SgInitListExp(SgExpression &expr_list);
};

class SgStructConstExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgStructConstExp, SgExpression, llnd)
  SgStructConstExp(SgSymbol &structName, SgExpression &values);
  // For a structure named through a type-reference expression instead of a symbol. In both forms
  // the values come second.
  SgStructConstExp(SgExpression &typeRef, SgExpression &values);
  int numberOfArgs();
  SgExpression *arg(int i);
};

class SgObjectListExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgObjectListExp, SgExpression, llnd)
  SgObjectListExp(int variant, SgSymbol &object, SgExpression &list);
  SgObjectListExp(int variant, SgExpression &objectRef, SgExpression &list);
  SgSymbol *object();
  SgExpression *objectRef();
  int listLength();
  using SgExpression::symbol;
  SgSymbol *symbol(int i);
  // Overloads objectRef(): without an index it concerns the node's own object, with one it
  // concerns an entry of the list. Dropping the index by mistake still compiles.
  SgExpression *objectRef(int i);
};

class SgKeywordArgExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgKeywordArgExp, SgExpression, llnd)
  SgKeywordArgExp(const char *argName, SgExpression &exp);
  // The name was given to the constructor as text but comes back as a symbol. SgSpecPairExp::arg()
  // below returns an expression instead, so the two classes are not interchangeable.
  SgSymbol *arg();
  SgExpression *value();
};

class SgSpecPairExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgSpecPairExp, SgExpression, llnd)
  SgSpecPairExp(SgExpression &arg, SgExpression &value);
  explicit SgSpecPairExp(SgExpression &arg);
  // Both halves are plain text here, so the compiler does not notice when they are swapped; the
  // specifier comes first.
  SgSpecPairExp(const char *arg, const char *value);
  SgExpression *arg();
  SgExpression *value();
};

// Holds exactly two operands, so a longer sequence has to be nested: a, b, c takes two of these
// nodes.
class SgSeqExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgSeqExp, SgExpression, llnd)
  SgSeqExp(SgExpression &exp1, SgExpression &exp2);
  SgExpression *front();
  SgExpression *rear();
};

class SgSubscriptExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgSubscriptExp, SgExpression, llnd)
  // Wraps exp's record, which then has this handle as its registered one.
  explicit SgSubscriptExp(SgExpression &exp);
  // The order is lower bound, upper bound, step: 1:10:2 is (1, 10, 2). The form below leaves out
  // the step. A single argument does not mean "lower bound only"; it selects the wrapping
  // constructor above.
  SgSubscriptExp(SgExpression &lbound, SgExpression &ubound, SgExpression &step);
  SgSubscriptExp(SgExpression &lbound, SgExpression &ubound);
  SgExpression *lbound();
  SgExpression *ubound();
  SgExpression *step();
};

class SgTripletExp : public SgExpression {
 public:
  // The items are pointers, unlike the bounds of SgSubscriptExp, so a call can pass null for an
  // item that is absent.
  SgTripletExp(SgExpression *item0, SgExpression *item1, SgExpression *item2);
  int numberOfItems();
  SgExpression *item(int i);
};

class SgIndexOpExp : public SgExpression {
 public:
  // The parameter types require a variable reference and a subscript range; a plain SgExpression
  // has to go through isSgVarRefExp or isSgSubscriptExp first, with the null result checked.
  SgIndexOpExp(SgVarRefExp &var, SgSubscriptExp &bound);
};

class SgImpliedDoExp : public SgExpression {
 public:
  SgImpliedDoExp();
  SgSymbol *index();
  SgExpression *list();
  int numberOfTriplet();
  SgExpression *triplet(int i);
};

class SgIOAccessExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgIOAccessExp, SgExpression, llnd)
  // The bounds are taken by reference: a copy of a handle would warn and, on
  // its destruction, drop the registration of the caller's handle.
  SgIOAccessExp(SgSymbol &s, const SgExpression &lbound, const SgExpression &ubound, const SgExpression &step);
  SgIOAccessExp(SgSymbol &s, const SgExpression &lbound, const SgExpression &ubound);
};

// The target type comes before the operand. The one-argument form makes a cast with no operand
// given.
class SgCastExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgCastExp, SgExpression, llnd)
  SgCastExp(SgType &t, SgExpression &e);
  explicit SgCastExp(SgType &t);
};

// In the two-argument form the size comes first and the deleted expression second. Both are
// SgExpression &, so swapped arguments compile.
class SgDeleteExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgDeleteExp, SgExpression, llnd)
  SgDeleteExp(SgExpression &size, SgExpression &expr);
  explicit SgDeleteExp(SgExpression &expr);
};

class SgNewExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgNewExp, SgExpression, llnd)
  explicit SgNewExp(SgType &t);
  SgNewExp(SgType &t, SgExpression &e);
};

class SgExprIfExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgExprIfExp, SgExpression, llnd)
  SgExprIfExp(SgExpression &exp1, SgExpression &exp2, SgExpression &exp3);
  // The three accessors return references, so they have no way to report a missing operand. Call
  // them on nodes whose three operands are set.
  SgExpression &conditional();
  SgExpression &trueExp();
  SgExpression &falseExp();
  void setConditional(SgExpression &c);
  void setTrueExp(SgExpression &t);
  void setFalseExp(SgExpression &f);
};

class SgAttributeExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgAttributeExp, SgExpression, llnd)
  explicit SgAttributeExp(int variant);
};

class SgUseOnlyExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgUseOnlyExp, SgExpression, llnd)
  explicit SgUseOnlyExp(SgExpression &onlyList);
  SgExpression *onlyList();
};

class SgUseRenameExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgUseRenameExp, SgExpression, llnd)
};

class SgImplicitTypeExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgImplicitTypeExp, SgExpression, llnd)
  SgImplicitTypeExp(SgType &type, SgExpression &rangeList);
  SgExpression *rangeList();
};

class SgTypeExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgTypeExp, SgExpression, llnd)
  explicit SgTypeExp(SgType &type);
};

class SgStringLengthExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgStringLengthExp, SgExpression, llnd)
  explicit SgStringLengthExp(SgExpression &length);
  SgExpression *length();
};

class SgDefaultExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgDefaultExp, SgExpression, llnd)
  SgDefaultExp();
};

// The record constructor is private and no friend is declared, so outside code cannot wrap a
// record by calling it. The next two classes are closed in the same way.
class SgAlignAttrExp : public SgExpression {
 private:
  explicit SgAlignAttrExp(llnd *r);
};

class SgDistributeAttrExp : public SgExpression {
 private:
  explicit SgDistributeAttrExp(llnd *r);
};

class SgDataDistExp : public SgExpression {
 private:
  explicit SgDataDistExp(llnd *r);
};

class SgDataImpliedDoExp : public SgExpression {
 public:
  // For the Fortran form (A(I), I = 1, 10, 2): dlist holds A(I), iname is I, and ilist holds the
  // control values 1, 10, 2, which init(), limit() and increment() name one by one. Both lists
  // must be typed SgExprListExp.
  SgDataImpliedDoExp(SgExprListExp &dlist, SgSymbol &iname, SgExprListExp &ilist);
  void addDataelt(SgExpression &data);
  void addIconexpr(SgExpression &icon);
  SgSymbol *iname();
  int numberOfDataelt();
  SgExprListExp *dataelts();
  SgExpression *dataelt(int i);
  SgExprListExp *iconexprs();
  SgExpression *init();
  SgExpression *limit();
  SgExpression *increment();
};

// Has two shapes: a nested implied DO, or a named item with subscripts and a range. name(),
// datasubs() and datarange() belong to the second and dataimplieddo() to the first, so find out
// which shape a node has before relying on a result.
class SgDataEltExp : public SgExpression {
 public:
  explicit SgDataEltExp(SgExpression &dataimplieddo);
  SgDataEltExp(SgSymbol &name, SgExpression &datasubs, SgExpression &datarange);
  SgSymbol *name();
  SgExpression *dataimplieddo();
  SgExpression *datasubs();
  SgExpression *datarange();
};

class SgDataSubsExp : public SgExpression {
 public:
  explicit SgDataSubsExp(SgExprListExp &iconexprlist);
  SgExprListExp *iconexprlist();
};

class SgDataRangeExp : public SgExpression {
 public:
  SgDataRangeExp(SgExpression &iconexpr1, SgExpression &iconexpr2);
  SgExpression *iconexpr1();
  SgExpression *iconexpr2();
};

// Wraps one expression. Given an argument of static type SgIconExprExp, the constructor call
// resolves to a copy instead of a second wrapping.
class SgIconExprExp : public SgExpression {
 public:
  explicit SgIconExprExp(SgExpression &exp);
  SgExpression *expr();
};

// The C declarator of sym with type t (abstract when sym is null); sets
// sym's type to t when both are given.
SgExpression *SgMakeDeclExp(SgSymbol *sym, SgType *t);

#endif
