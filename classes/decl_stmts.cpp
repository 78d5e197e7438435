// Declaration statements.
#include "sg.h"
#include "expr_util.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"
#include "tb_records.h"
#include "tb_tree.h"

namespace {
using sgx::op1;
using sgx::op2;

// The helpers below work on the list whose head is operand 1. This returns a reference and not a
// value, so that they can store a new head: appending to an empty list or unlinking cell 0 changes
// it, and a copy of the head would leave the statement with the old one.
tbw::Ptr<llnd> &list1(bfnd *b) { return b->entry.Template.ll_ptr1; }
llnd *itemAt(bfnd *b, int i) { return getPositionInExprList(list1(b), i); }
void appendItem(bfnd *b, SgExpression &e) { list1(b) = addToExprList(list1(b), e.thellnd); }
void unlinkCell(bfnd *b, int i) { list1(b) = deleteNodeInExprList(list1(b), i); }
// An entity with an initial value is stored in its list cell as an assignment node, with the
// entity in operand 1 and the value in operand 2. Null is accepted, so the result of a failed
// lookup can be tested directly.
bool isAssign(llnd *e) { return e && e->variant == ASSIGN_OP_EXPR; }
bool fortranLayout() { return SgProject::Fortranlanguage(); }
}  // namespace

// -------------------------------------------------------------- base class

SgDeclarationStatement::SgDeclarationStatement(int code) : SgStatement(code) {}
SgExpression *SgDeclarationStatement::varList() { return LlndMapping(list1(thebif)); }
int SgDeclarationStatement::numberOfVars() { return exprListLength(list1(thebif)); }

// Strips the initial value. For an item x = 5 this gives x, while SgVarDeclStmt::initialValue
// gives 5 and completeInitialValue the whole assignment.
SgExpression *SgDeclarationStatement::var(int i) {
  llnd *item = itemAt(thebif, i);
  return LlndMapping(isAssign(item) ? op1(item) : item);
}

void SgDeclarationStatement::addVar(SgExpression &e) { appendItem(thebif, e); }
// Only the cell goes. The statement stays even when its list becomes empty, unlike with
// SgVarDeclStmt::deleteSymbol.
void SgDeclarationStatement::deleteVar(int i) { unlinkCell(thebif, i); }
void SgDeclarationStatement::deleteTheVar(SgExpression &e) {
  list1(thebif) = deleteNodeWithItemInExprList(list1(thebif), e.thellnd);
}

// ------------------------------------------------------ type declarations

SgVarDeclStmt::SgVarDeclStmt(SgExpression &list, SgExpression &attrs, SgType &t) : SgDeclarationStatement(VAR_DECL_STMT) {
  // The record of list is linked in as it is, so later changes to list show in the statement.
  list1(thebif) = list.thellnd;
  if (fortranLayout()) {
    // In the Fortran layout the type gets a TYPE_EXPR node of its own in operand 2, and the
    // attributes go to operand 3.
    llnd *te = newNode(TYPE_EXPR);
    te->type = t.thetype;
    thebif->entry.Template.ll_ptr2 = te;
    thebif->entry.Template.ll_ptr3 = attrs.thellnd;
  } else if (list.thellnd) {
    // In the other layout the first list cell carries the type and attrs is not used. An empty
    // list has no cell to carry it, so the type is then not recorded.
    list.thellnd->type = t.thetype;
  }
}

SgVarDeclStmt::SgVarDeclStmt(SgExpression &e, SgType &t) : SgDeclarationStatement(VAR_DECL_STMT) {
  if (fortranLayout()) {
    // Here e is a single entity and addVar puts it in a cell. In the other branch e itself becomes
    // the list head and takes the type, which is where type() looks for it.
    addVar(e);
    thebif->entry.Template.ll_ptr2 = (new SgExpression(TYPE_EXPR, nullptr, nullptr, nullptr, &t))->thellnd;
  } else {
    list1(thebif) = e.thellnd;
    if (e.thellnd) e.thellnd->type = t.thetype;
  }
}

SgVarDeclStmt::SgVarDeclStmt(SgExpression &list) : SgDeclarationStatement(VAR_DECL_STMT) {
  list1(thebif) = list.thellnd;
  // Clears a type the head cell may have brought along, so that type() answers null for a
  // declaration made without one.
  if (!fortranLayout() && list.thellnd) list.thellnd->type = nullptr;
}

// Must look where the constructors put the type: on the operand 2 node in the Fortran layout,
// otherwise on the head cell. Deleting or replacing cell 0 in the second case therefore also
// affects the type.
SgType *SgVarDeclStmt::type() {
  llnd *holder = fortranLayout() ? thebif->entry.Template.ll_ptr2.get() : list1(thebif).get();
  return holder ? TypeMapping(holder->type) : nullptr;
}

int SgVarDeclStmt::numberOfSymbols() { return exprListLength(list1(thebif)); }

SgSymbol *SgVarDeclStmt::symbol(int i) {
  // An item can be an assignment or another declarator around the reference, so the node that
  // bears the symbol has to be searched for and not read from the item itself.
  llnd *n = giveLlSymbInDeclList(itemAt(thebif, i));
  return n ? SymbMapping(n->entry.Template.symbol) : nullptr;
}

int SgVarDeclStmt::numberOfAttributes() { return exprListLength(thebif->entry.Template.ll_ptr3); }

SgExpression *SgVarDeclStmt::initialValue(int i) {
  llnd *item = itemAt(thebif, i);
  return isAssign(item) ? LlndMapping(op2(item)) : nullptr;
}

SgExpression *SgVarDeclStmt::completeInitialValue(int i) {
  llnd *item = itemAt(thebif, i);
  return isAssign(item) ? LlndMapping(item) : nullptr;
}

// Works on the cell as well as the item, because a first value changes what the cell holds: x
// becomes x = v, and the new assignment must replace x in operand 1 of the cell. If the item is x
// = 5 already, only its right operand is exchanged.
void SgVarDeclStmt::setInitialValue(int i, SgExpression &v) {
  llnd *cell = getPositionInList(list1(thebif), i);
  llnd *item = op1(cell);
  if (!item) return;
  if (isAssign(item))
    item->entry.Template.ll_ptr2 = v.thellnd;
  else
    cell->entry.Template.ll_ptr1 = SgAssignOp(*LlndMapping(item), v).thellnd;
}

void SgVarDeclStmt::clearInitialValue(int i) {
  llnd *cell = getPositionInList(list1(thebif), i);
  llnd *item = op1(cell);
  // Undoes the wrapping of setInitialValue: the cell holds the bare entity again. An item without
  // a value is left alone.
  if (isAssign(item)) cell->entry.Template.ll_ptr1 = op1(item);
}

// The statement goes when its last entity does.
void SgVarDeclStmt::deleteSymbol(int i) {
  // A bad index must stop here. Otherwise the empty-list test below could delete a statement from
  // which nothing was removed.
  if (i < 0 || !getPositionInList(list1(thebif), i)) return;
  unlinkCell(thebif, i);
  if (!list1(thebif)) deleteStmt();
}

// Compares the symbol held on the item record itself. k counts cells, empty ones included, so that
// it is the index deleteSymbol expects.
void SgVarDeclStmt::deleteTheSymbol(SgSymbol &s) {
  int k = 0;
  for (llnd *c = list1(thebif); c; c = op2(c), k++) {
    llnd *item = op1(c);
    if (item && item->entry.Template.symbol == s.thesymb) {
      deleteSymbol(k);
      // The walk must end at the first match: cell c has been unlinked and the statement itself
      // may be gone.
      return;
    }
  }
}

// ----------------------------------------------------- attribute statements

SgIntentStmt::SgIntentStmt(SgExpression &list, SgExpression &attr) : SgDeclarationStatement(INTENT_STMT) {
  list1(thebif) = list.thellnd;
  thebif->entry.Template.ll_ptr2 = attr.thellnd;
}

int SgIntentStmt::numberOfArgs() { return exprListLength(list1(thebif)); }
void SgIntentStmt::addArg(SgExpression &e) { appendItem(thebif, e); }
SgExpression *SgIntentStmt::args() { return LlndMapping(list1(thebif)); }
SgExpression *SgIntentStmt::arg(int i) { return LlndMapping(itemAt(thebif, i)); }
SgExpression *SgIntentStmt::attribute() { return LlndMapping(thebif->entry.Template.ll_ptr2); }

namespace {
// The list constructors are not implemented: they only say which code they
// were given.
void varListMessages(int code) {
  switch (code) {
    case SAVE_STMT:
    case 164:  // DIMENSION
    case 166:  // EXTERNAL
    case 167:  // INTRINSIC
    case 250:
    case 251:
    case 252:
    case 253:
    case 254:
    case 255:
    case 256:
    case 268:  // MODULE PROCEDURE
      break;
    default:
      // Only a report: control goes on to the second message and the caller still gets a statement
      // with the given code.
      Message("Illegal variant for SgVarListDeclStmt", 0);
  }
  Message("Sorry, not implemented yet", 0);
}
}  // namespace

SgVarListDeclStmt::SgVarListDeclStmt(int code, SgExpression &) : SgDeclarationStatement(code) { varListMessages(code); }

SgVarListDeclStmt::SgVarListDeclStmt(int code, SgSymbol &, SgStatement &) : SgDeclarationStatement(code) {
  varListMessages(code);
}

int SgVarListDeclStmt::numberOfSymbols() { return exprListLength(list1(thebif)); }

SgSymbol *SgVarListDeclStmt::symbol(int i) {
  llnd *item = itemAt(thebif, i);
  return item ? SymbMapping(item->entry.Template.symbol) : nullptr;
}

void SgVarListDeclStmt::appendSymbol(SgSymbol &s) { list1(thebif) = addSymbRefToExprList(list1(thebif), s.thesymb); }
// An emptied statement stays in place; the caller has to delete it if it is no longer wanted.
void SgVarListDeclStmt::deleteSymbol(int i) { unlinkCell(thebif, i); }

SgStructureDeclStmt::SgStructureDeclStmt(SgSymbol &name, SgExpression &attrs, SgStatement &body)
    : SgDeclarationStatement(STRUCT_STMT) {
  thebif->entry.Template.symbol = name.thesymb;
  // Operand 1 holds attributes in this statement, so the inherited varList and numberOfVars work
  // on the attributes and not on the members in the body.
  list1(thebif) = attrs.thellnd;
  insertBfndListIn(body.thebif, thebif, thebif);
}

SgNestedVarListDeclStmt::SgNestedVarListDeclStmt(int code, SgExpression &lists) : SgDeclarationStatement(VAR_DECL_STMT) {
  thebif->variant = code;
  if (code != 156 && code != 157 && code != 186 && code != 188)
    Message("Illegal variant in SgNestedVarListDeclStmt", 0);
  Message("Sorry, not implemented yet", 0);
  list1(thebif) = lists.thellnd;
}

SgExpression *SgNestedVarListDeclStmt::lists() { return LlndMapping(list1(thebif)); }
int SgNestedVarListDeclStmt::numberOfLists() { return exprListLength(list1(thebif)); }
SgExpression *SgNestedVarListDeclStmt::list(int i) { return LlndMapping(itemAt(thebif, i)); }
void SgNestedVarListDeclStmt::addList(SgExpression &e) { appendItem(thebif, e); }
void SgNestedVarListDeclStmt::addVarToList(SgExpression &e) { appendItem(thebif, e); }
void SgNestedVarListDeclStmt::deleteList(int i) { unlinkCell(thebif, i); }

// ----------------------------------------------------- PARAMETER, IMPLICIT

// ref's symbol becomes a named constant holding value, and ref a reference
// to a constant.
SgParameterStmt::SgParameterStmt(SgExpression &ref, SgExpression &value) : SgDeclarationStatement(PARAMETER_STMT) {
  if (symb *s = ref.thellnd ? ref.thellnd->entry.Template.symbol.get() : nullptr) {
    // The value is kept on the symbol and not in the list. For n = 10 the list gets just a
    // reference to n, and value(i) finds 10 through the symbol of that reference.
    s->entry.Template.const_value = value.thellnd;
    s->variant = CONSTANT_SYMB;
  }
  if (ref.thellnd) ref.thellnd->variant = CONST_REF_EXPR;
  appendItem(thebif, ref);
}

// Takes the list as it is and does not touch the symbols. value(i) finds something only if their
// const_value has been set already.
SgParameterStmt::SgParameterStmt(SgExpression &list) : SgDeclarationStatement(PARAMETER_STMT) {
  list1(thebif) = list.thellnd;
}

int SgParameterStmt::numberOfConstants() { return exprListLength(list1(thebif)); }

SgSymbol *SgParameterStmt::constant(int i) {
  llnd *item = itemAt(thebif, i);
  return item ? SymbMapping(item->entry.Template.symbol) : nullptr;
}

SgExpression *SgParameterStmt::value(int i) {
  llnd *item = itemAt(thebif, i);
  symb *s = item ? item->entry.Template.symbol.get() : nullptr;
  return s ? LlndMapping(s->entry.Template.const_value) : nullptr;
}

// Removes the reference only. The symbol remains a constant and keeps its value.
void SgParameterStmt::deleteConstant(int i) { unlinkCell(thebif, i); }

SgImplicitStmt::SgImplicitStmt(SgExpression &list) : SgDeclarationStatement(IMPLICIT_STMT) { list1(thebif) = list.thellnd; }
int SgImplicitStmt::numberOfImplicitTypes() { return exprListLength(list1(thebif)); }

// The type is read from the item's own type field and the letter ranges from its operand 1, which
// is how SgImplicitTypeExp fills an entry.
SgType *SgImplicitStmt::implicitType(int i) {
  llnd *item = itemAt(thebif, i);
  return item ? TypeMapping(item->type) : nullptr;
}

SgExpression *SgImplicitStmt::implicitRangeList(int i) { return LlndMapping(op1(itemAt(thebif, i))); }
void SgImplicitStmt::appendImplicitNode(SgExpression &e) { appendItem(thebif, e); }

// Derives from SgStatement directly, so it needs its own list readers. Unlike
// SgDeclarationStatement::var, var(i) returns the item without looking for an assignment.
SgInheritStmt::SgInheritStmt() : SgStatement(HPF_INHERIT_STMT) {}
int SgInheritStmt::numberOfVars() { return exprListLength(list1(thebif)); }
SgExpression *SgInheritStmt::var(int i) { return LlndMapping(itemAt(thebif, i)); }
