// Statement handle root: slots, tree walking, editing, copies, scope lookups.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <strings.h>

#include "sg.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_dup.h"
#include "tb_lookup.h"
#include "tb_records.h"
#include "tb_transform.h"
#include "tb_tree.h"
#include "unparse.h"

namespace {
// Statement handles wrap a toolbox record, thebif, and register themselves in a table through
// which BfndMapping turns records back into handles. Most members read or write a field of the
// record directly, or pass the record to a toolbox function and map the result. Expressions sit in
// three slots and children in two blob lists; file order and control parent are separate links.
// The last part finds or creates variables along a scope's symbol chain. New records get their
// code through checkedCode, which reports a code that is no statement code and substitutes
// BASIC_BLOCK_STMT.
int checkedCode(int code) {
  if (isABifNode(code)) return code;
  Message("Attempt to create a bif node with a variant that is not", 0);
  return BASIC_BLOCK_STMT;
}

// Statements that own a body closed by a control end.
bool getsControlEnd(int code) {
  // Only the constructor that fills the expression slots asks this; the one taking a bare code
  // adds no closing statement.
  switch (code) {
    case 100: case 101: case 102: case 103: case 105: case 106: case 107: case 108: case 109:
    case 124: case 125: case 126: case 127: case 130: case 168: case 169: case 170: case 171:
    case 175: case 190: case 193: case 207: case 264: case 279:
      return true;
    default:
      return false;
  }
}

// Index 0 is ll_ptr1, 1 is ll_ptr2 and 2 is ll_ptr3. Any other index also lands on ll_ptr1, so
// callers check the range first. The result is a reference so that it can be assigned through.
W_llnd &slot(bfnd *b, int i) {
  return i == 1 ? b->entry.Template.ll_ptr2 : i == 2 ? b->entry.Template.ll_ptr3 : b->entry.Template.ll_ptr1;
}
}  // namespace

SgStatement::SgStatement(int code) : thebif(newNode(checkedCode(code))) { SetMappingInTableForBfnd(thebif, this); }

// Wraps an existing record without copying it and registers this object as its handle.
SgStatement::SgStatement(bfnd *b) : thebif(b) { SetMappingInTableForBfnd(thebif, this); }

SgStatement::SgStatement(int code, SgLabel *l, SgSymbol *s, SgExpression *e1, SgExpression *e2, SgExpression *e3)
    : thebif(newNode(checkedCode(code))) {
  auto &t = thebif->entry.Template;
  // Every slot is emptied first, so an argument passed as null leaves its slot empty.
  t.symbol = nullptr;
  t.ll_ptr1 = nullptr;
  t.ll_ptr2 = nullptr;
  t.ll_ptr3 = nullptr;
  thebif->label = nullptr;
  if (l) thebif->label = l->thelabel;
  if (s) t.symbol = s->thesymb;
  if (e1) t.ll_ptr1 = e1->thellnd;
  if (e2) t.ll_ptr2 = e2->thellnd;
  if (e3) t.ll_ptr3 = e3->thellnd;
  SetMappingInTableForBfnd(thebif, this);
  // Judged by the record's variant, not by the argument: a refused code has become
  // BASIC_BLOCK_STMT by now. The closing statement is added once the handle is registered.
  if (getsControlEnd(thebif->variant)) addControlEndToStmt(thebif);
}

// The new handle shares the source's record and is not registered. To get a separate statement use
// copyPtr or one of its relatives.
SgStatement::SgStatement(const SgStatement &s) : thebif(s.thebif) {
  Message("SgStatement: copy constructor not allowed", 0);
}

// Takes the handle out of the table; the destructor itself neither detaches the statement nor
// frees its record.
SgStatement::~SgStatement() { RemoveFromTableBfnd(this); }

int SgStatement::variant() { return thebif->variant; }
int SgStatement::id() { return thebif->id; }
int SgStatement::lineNumber() { return thebif->g_line; }
// Stores the code unchecked and leaves children and closing statements as they are, so the caller
// must pass a code that suits the existing structure.
void SgStatement::setVariant(int v) { thebif->variant = v; }
void SgStatement::setlineNumber(int n) { thebif->g_line = n; }
void SgStatement::setId(int) { Message("Id cannot be changed", thebif->g_line); }
int SgStatement::hasSymbol() { return thebif->entry.Template.symbol ? 1 : 0; }
int SgStatement::hasLabel() { return thebif->label ? 1 : 0; }
SgSymbol *SgStatement::symbol() { return SymbMapping(thebif->entry.Template.symbol); }
void SgStatement::setSymbol(SgSymbol &s) { thebif->entry.Template.symbol = s.thesymb; }
SgLabel *SgStatement::label() { return LabelMapping(thebif->label); }
void SgStatement::setLabel(SgLabel &l) { thebif->label = l.thelabel; }
void SgStatement::setLabel(SgLabel *l) { thebif->label = sgRec(l); }
const char *SgStatement::fileName() { return thebif->filename ? thebif->filename->name : nullptr; }

SgExpression *SgStatement::expr(int i) {
  if (i < 0 || i > 2) {
    Message("A bif node can only have 3 expressions (0,1,2)", thebif->g_line);
    // After the message the read falls back to slot 0, so expr(5) returns the same expression as
    // expr(0).
    i = 0;
  }
  return LlndMapping(slot(thebif, i));
}

void SgStatement::setExpression(int i, SgExpression &e) {
  if (i < 0 || i > 2) {
    Message("A bif node can only have 3 expressions (0,1,2)", thebif->g_line);
    // Unlike expr, a bad index does not fall back to slot 0, which would overwrite an unrelated
    // expression.
    return;
  }
  slot(thebif, i) = e.thellnd;
}

SgStatement *SgStatement::lexNext() { return BfndMapping(thebif->thread); }
// Rewrites only this one link of the file order; parent and child lists stay untouched. Use the
// insert members to place a statement in the tree.
void SgStatement::setLexNext(SgStatement &s) { thebif->thread = s.thebif; }
SgStatement *SgStatement::lexPrev() { return BfndMapping(getNodeBefore(thebif)); }
SgStatement *SgStatement::nodeBefore() { return lexPrev(); }

SgStatement *SgStatement::controlParent() {
  // The global statement is the root, so it reports no parent whatever its record holds.
  if (thebif->variant == GLOBAL_STMT) return nullptr;
  return BfndMapping(thebif->control_parent);
}

// Sets the upward link only. The new parent's child lists are not changed, and nextInChildList
// depends on them.
void SgStatement::setControlParent(SgStatement &s) { thebif->control_parent = s.thebif; }
void SgStatement::setControlParent(SgStatement *s) { thebif->control_parent = sgRec(s); }
int SgStatement::numberOfChildrenList1() { return blobListLength(thebif->entry.Template.bl_ptr1); }
int SgStatement::numberOfChildrenList2() { return blobListLength(thebif->entry.Template.bl_ptr2); }
SgStatement *SgStatement::childList1(int i) { return BfndMapping(childfInBlobList(thebif->entry.Template.bl_ptr1, i)); }
SgStatement *SgStatement::childList2(int i) { return BfndMapping(childfInBlobList(thebif->entry.Template.bl_ptr2, i)); }

// Collects handles in list order into a vector that is a snapshot: later edits to the tree do not
// show in it.
static std::vector<SgStatement *> statementsOf(blob *b) {
  std::vector<SgStatement *> v;
  for (; b; b = b->next) v.push_back(BfndMapping(b->ref));
  return v;
}
std::vector<SgStatement *> SgStatement::childrenList1() { return statementsOf(thebif->entry.Template.bl_ptr1); }
std::vector<SgStatement *> SgStatement::childrenList2() { return statementsOf(thebif->entry.Template.bl_ptr2); }

SgStatement *SgStatement::nextInChildList() {
  bfnd *p = thebif->control_parent;
  if (!p) return nullptr;
  // List 2 is searched only if list 1 does not hold the statement, and the end of list 1 does not
  // run on into list 2. With lists (a, b) and (c), the successor of b is null, not c.
  blob *cell = lookForBifInBlobList(p->entry.Template.bl_ptr1, thebif);
  if (!cell) cell = lookForBifInBlobList(p->entry.Template.bl_ptr2, thebif);
  return cell && cell->next ? BfndMapping(cell->next->ref) : nullptr;
}

SgStatement *SgStatement::lastNodeOfStmt() { return BfndMapping(getLastNodeOfStmt(thebif)); }
// Takes the statement before the last node without testing its kind. For a loop holding x = 1 and
// its closing statement, that is x = 1.
SgStatement *SgStatement::lastExecutable() { return BfndMapping(getNodeBefore(getLastNodeOfStmt(thebif))); }

namespace {
// First statement of this statement's child list 1, else of its parent's.
bfnd *declarationListStart(bfnd *b) {
  blob *list = b->entry.Template.bl_ptr1;
  // Lets a statement without children of its own answer for the list it stands beside.
  if (!list && b->control_parent) list = b->control_parent->entry.Template.bl_ptr1;
  return list ? list->ref : nullptr;
}
}  // namespace

SgStatement *SgStatement::lastDeclaration() {
  bfnd *start = declarationListStart(thebif);
  return start ? BfndMapping(LibLastDeclaration(start)) : nullptr;
}

SgStatement *SgStatement::firstExecutable() {
  bfnd *start = declarationListStart(thebif);
  return start ? BfndMapping(LibFirstExecutable(start)) : nullptr;
}

SgStatement *SgStatement::firstStmtForDeclaration() {
  int v = thebif->variant;
  if (v != PROG_HEDR_STMT && v != PROC_HEDR_STMT && v != FUNC_HEDR_STMT) {
    // Calling this on anything but a program, procedure or function header ends the process.
    std::printf("Assert Failure at line %d of file '%s' !\n", __LINE__, __FILE__);
    std::exit(1);
  }
  int n = numberOfChildrenList1();
  int i = 0;
  // Skips the leading USE and IMPLICIT statements; the last child is never tested. For the
  // children use, implicit, integer, end, n is 4 and the loop stops at i = 2.
  for (; i < n - 1; i++) {
    int c = childfInBlobList(thebif->entry.Template.bl_ptr1, i)->variant;
    if (c != IMPLICIT_STMT && c != USE_STMT) break;
  }
  // Returns the last statement skipped, childList1(1) in that example, or the header itself when
  // nothing was skipped, which includes an empty list.
  return i == 0 ? this : childList1(i - 1);
}

SgStatement *SgStatement::getScopeForDeclare() { return BfndMapping(LibGetScopeForDeclare(thebif)); }
int SgStatement::isIncludedInStmt(SgStatement &s) { return isInStmt(thebif, s.thebif); }
int SgStatement::IsSymbolInScope(SgSymbol &s) { return LibIsSymbolInScope(thebif, s.thesymb); }
int SgStatement::IsSymbolReferenced(SgSymbol &s) { return LibIsSymbolReferenced(thebif, s.thesymb); }

const char *SgStatement::comments() {
  cmnt *c = thebif->entry.Template.cmnt_ptr;
  return c ? c->string : nullptr;
}

void SgStatement::addComment(const char *text) { LibAddComment(thebif, text); }
void SgStatement::setComments(const char *text) { LibSetAllComments(thebif, text); }
char *SgStatement::unparseToBuf() { return UnparseBifToBuf(thebif); }
void SgStatement::unparsestdout() { UnparseBif(thebif); }
// Adds to the bits already set; only clearDeclSpec removes them.
void SgStatement::addDeclSpec(int bits) { thebif->decl_specs |= bits; }
void SgStatement::clearDeclSpec() { thebif->decl_specs = 0; }
// These tests return the masked bit, not 1: a friend yields 0x4000, which is 16384. Compare with
// zero.
int SgStatement::isFriend() { return thebif->decl_specs & 0x4000; }
int SgStatement::isInline() { return thebif->decl_specs & 0x20; }
int SgStatement::isExtern() { return thebif->decl_specs & 0x2000; }
int SgStatement::isStatic() { return thebif->decl_specs & 0x8000; }

// ------------------------------------------------------------------ editing

void SgStatement::insertStmtAfter(SgStatement &s) { insertBfndListIn(s.thebif, thebif, nullptr); }
// Names the control parent explicitly; the form without cp passes null for it.
void SgStatement::insertStmtAfter(SgStatement &s, SgStatement &cp) { insertBfndListIn(s.thebif, thebif, cp.thebif); }
void SgStatement::insertStmtBefore(SgStatement &s) { insertBfndBeforeIn(s.thebif, thebif, nullptr); }
void SgStatement::insertStmtBefore(SgStatement &s, SgStatement &cp) {
  insertBfndBeforeIn(s.thebif, thebif, cp.thebif);
}
SgStatement *SgStatement::extractStmt() { return BfndMapping(LibextractStmt(thebif)); }
SgStatement *SgStatement::extractStmtBody() { return BfndMapping(LibextractStmtBody(thebif)); }
void SgStatement::replaceWithStmt(SgStatement &s) { LibreplaceWithStmt(thebif, s.thebif); }
void SgStatement::simpledeleteStmt() { LibdeleteStmt(thebif); }

void SgStatement::deleteStmt() {
  // Children go first, from both lists, so that only the statement itself is left to take out at
  // the end.
  for (W_blob *list : {&thebif->entry.Template.bl_ptr1, &thebif->entry.Template.bl_ptr2}) {
    // The head is read afresh on each pass because deleting a child is expected to unlink it from
    // this list.
    while (blob *first = *list) {
      bfnd *child = first->ref;
      LibdeleteStmt(child);
      // A child the toolbox could not detach would be met again forever.
      auto stuck = [&] { return list->get() && list->get()->ref == child; };
      // If the child is still at the head, it is removed from this parent's list directly; if even
      // that fails, the loop gives up on this list.
      if (stuck()) deleteBfndFrom(thebif, child);
      if (stuck()) break;
    }
  }
  // Both ends of the section are this statement, so nothing after it is taken along.
  extractBifSectionBetween(thebif, thebif);
}

SgStatement &SgStatement::copy() { return *copyPtr(); }
SgStatement *SgStatement::copyPtr() { return BfndMapping(duplicateStmtsNoExtract(thebif)); }
SgStatement &SgStatement::copyOne() { return *copyOnePtr(); }

SgStatement *SgStatement::copyOnePtr() {
  SgStatement *c = BfndMapping(duplicateOneStmt(thebif));
  // Goes through controlParent, so a copied global statement gets no parent. Only the upward link
  // is set here; placing the copy among the parent's children is a separate step.
  if (c) c->thebif->control_parent = sgRec(controlParent());
  return c;
}

SgStatement &SgStatement::copyBlock() { return *copyBlockPtr(); }
SgStatement *SgStatement::copyBlockPtr() { return BfndMapping(duplicateStmtsBlock(thebif)); }

void SgStatement::replaceSymbByExp(SgSymbol &a, SgExpression &e) {
  // The range runs to the statement's last node, so a loop or block has its body rewritten too.
  LibreplaceSymbByExpInStmts(thebif, getLastNodeOfStmt(thebif), a.thesymb, e.thellnd);
}
void SgStatement::replaceSymbBySymb(SgSymbol &a, SgSymbol &b) {
  replaceSymbInStmts(thebif, getLastNodeOfStmt(thebif), a.thesymb, b.thesymb);
}
void SgStatement::replaceSymbBySymbSameName(SgSymbol &a, SgSymbol &b) {
  replaceSymbInStmtsSameName(thebif, getLastNodeOfStmt(thebif), a.thesymb, b.thesymb);
}
void SgStatement::replaceTypeInStmt(SgType &t1, SgType &t2) {
  replaceTypeUsedInStmt(thebif->entry.Template.symbol, thebif, t1.thetype, t2.thetype);
}

// ------------------------------------------------------- variables in a scope

namespace {
// The first symbol of scope's chain: the first symbol after scope's own
// symbol, along the file chain, declared in scope. Records are compared, not
// handles, which a save may have replaced.
symb *firstOfScope(bfnd *scope) {
  symb *own = scope ? scope->entry.Template.symbol.get() : nullptr;
  // Starting after the scope's own symbol keeps it out of the search. A null scope, or one without
  // a symbol, gives null, which findOrMake treats as an empty chain.
  for (symb *s = own ? own->thread : nullptr; s; s = s->thread)
    if (s->scope == scope) return s;
  return nullptr;
}

SgSymbol *findOrMake(SgStatement *scope, const std::string &name, bool anyCase) {
  bfnd *sc = sgRec(scope);
  symb *first = firstOfScope(sc);
  symb *last = nullptr;
  for (symb *s = first; s; s = s->next_symb) {
    const char *id = s->ident ? s->ident : "";
    // Plain names match regardless of case, composed ones exactly. An existing symbol is returned
    // whatever its variant and keeps its stored spelling.
    if (anyCase ? strcasecmp(id, name.c_str()) == 0 : name == id) return SymbMapping(s);
    last = s;
  }
  SgSymbol *made = new SgSymbol(VARIABLE_SYMB, name.c_str(), scope);
  if (last) {
    // The walk left last at the chain's tail, so the new symbol goes behind it and becomes the
    // terminator. With an empty chain there is no tail to link.
    last->next_symb = made->thesymb;
    made->thesymb->next_symb = nullptr;
  }
  return made;
}

// Joins the parts with underscores: "t", "a", "b" give "t_a_b", and a null part3 gives "t_a". A
// null name or part2 counts as empty but keeps its underscore, so "t" with a null part2 becomes
// "t_".
std::string composed(const char *name, const char *part2, const char *part3) {
  std::string n = name ? name : "";
  n += "_";
  n += part2 ? part2 : "";
  if (part3) {
    n += "_";
    n += part3;
  }
  return n;
}
}  // namespace

SgSymbol *SgStatement::GetSymbolInScope(SgStatement *scope, const char *name) {
  return findOrMake(scope, name ? name : "", true);
}
SgSymbol *SgStatement::GetSymbolInScope(SgStatement *scope, const char *name, const char *part2, const char *part3) {
  return findOrMake(scope, composed(name, part2, part3), false);
}
SgSymbol *SgStatement::GetSymbolInScope(SgStatement *scope, const char *name, const char *part2, const char *part3,
                                        int d1) {
  // The number follows without a separator: "t", "a", "b" and 3 give "t_a_b3".
  return findOrMake(scope, composed(name, part2, part3) + std::to_string(d1), false);
}
SgSymbol *SgStatement::GetSymbolInScope(SgStatement *scope, const char *name, const char *part2, const char *part3,
                                        int d1, int d2) {
  // Both numbers are appended directly, so 1 and 2 after "t_a_b" give "t_a_b12".
  return findOrMake(scope, composed(name, part2, part3) + std::to_string(d1) + std::to_string(d2), false);
}

// The getSymbolInCurrentScope forms look up the scope with getScopeForDeclare and then act like
// GetSymbolInScope, so they too create a variable when none is found.
SgSymbol *SgStatement::getSymbolInCurrentScope(const char *name) {
  return GetSymbolInScope(getScopeForDeclare(), name);
}
SgSymbol *SgStatement::getSymbolInCurrentScope(const char *name, const char *part2, const char *part3) {
  return GetSymbolInScope(getScopeForDeclare(), name, part2, part3);
}
SgSymbol *SgStatement::getSymbolInCurrentScope(const char *name, const char *part2, const char *part3, int d1) {
  return GetSymbolInScope(getScopeForDeclare(), name, part2, part3, d1);
}
SgSymbol *SgStatement::getSymbolInCurrentScope(const char *name, const char *part2, const char *part3, int d1,
                                               int d2) {
  return GetSymbolInScope(getScopeForDeclare(), name, part2, part3, d1, d2);
}
