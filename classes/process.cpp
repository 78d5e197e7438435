// Process units, process calls, PROCESSES blocks and process loops.
#include "sg.h"
#include "stmt_body.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"
#include "tb_records.h"
#include "tb_transform.h"
#include "tb_tree.h"
#include "tb_types.h"

namespace {
// Reported by the process loop methods when the current language is not Fortran, and by start()
// and end() also when the loop has no range.
const char kNotImplemented[] = "Sorry, not implemented yet";

using sgbody::getSlot;
using sgbody::setSlot;

SgExprListExp *listHandle(llnd *l) { return static_cast<SgExprListExp *>(LlndMapping(l)); }

// The loop range of a process loop, or null when ll_ptr1 holds none.
llnd *loopRange(bfnd *b) {
  // start() and end() read both halves of this node, so a slot holding something other than a
  // DDOT_EXPR must not reach them.
  llnd *r = getSlot(b, 1);
  return r && r->variant == DDOT_EXPR ? r : nullptr;
}

// Fills a process loop in the Fortran layout; the C layout keeps the bare
// record.
void fillLoop(bfnd *b, SgSymbol &doName, SgExpression &start, SgExpression &end, SgExpression *step, SgLabel *label,
              SgStatement &body) {
  if (!LibFortranlanguage()) {
    Message(kNotImplemented, 0);
    return;
  }
  b->entry.Template.symbol = doName.thesymb;
  // Both bounds share one DDOT_EXPR node, start in ll_ptr1 and end in ll_ptr2, where start() and
  // end() look for them. The range takes the type of its start, or none if start has no node.
  setSlot(b, 1, newExpr(DDOT_EXPR, start.thellnd ? start.thellnd->type : nullptr, start.thellnd, end.thellnd));
  // A null step or label means the constructor was called without one, and the field is then left
  // as the new record has it.
  if (step) setSlot(b, 2, step->thellnd);
  if (label) b->entry.Template.lbl_ptr = label->thelabel;
  // The body is put in place first and the control end is added after it; keep this order.
  sgbody::insert(b, body);
  addControlEndToStmt(b);
}
}  // namespace

// ------------------------------------------------------------ process units

SgProsHedrStmt::SgProsHedrStmt() : SgProgHedrStmt(PROS_HEDR_STMT) {}

// The statement points to the caller's symbol record. No new symbol is made and the symbol's scope
// is not changed.
SgProsHedrStmt::SgProsHedrStmt(SgSymbol &name) : SgProgHedrStmt(PROS_HEDR_STMT) {
  thebif->entry.Template.symbol = name.thesymb;
}

SgProsHedrStmt::SgProsHedrStmt(SgSymbol &name, SgStatement &body) : SgProgHedrStmt(PROS_HEDR_STMT) {
  thebif->entry.Template.symbol = name.thesymb;
  sgbody::insert(thebif, body);
}

// Makes the process symbol itself, unlike the constructors that are handed one.
SgProsHedrStmt::SgProsHedrStmt(const char *name) : SgProgHedrStmt(PROS_HEDR_STMT) {
  auto *s = new SgSymbol(PROCESS_SYMB, name);
  // The scope is the head statement of the current file, so the right file must be selected
  // beforehand. With no current file the scope is null.
  s->thesymb->scope = pointer_on_file_proj ? pointer_on_file_proj->head_bfnd : nullptr;
  s->thesymb->type = GetAtomicType(TYPE_DEFAULT);
  thebif->entry.Template.symbol = s->thesymb;
}

// Takes a declaration expression and records the argument in several places: the statement's own
// list, the process symbol's argument list, and a declaration inside the unit.
void SgProsHedrStmt::AddArg(SgExpression &e) {
  setSlot(thebif, 1, addToExprList(getSlot(thebif, 1), e.thellnd));
  llnd *ref = giveLlSymbInDeclList(e.thellnd);
  symb *s = ref ? static_cast<symb *>(ref->entry.Template.symbol) : nullptr;
  // The expression has already joined the list in slot 1. Without a symbol, the steps below cannot
  // be done and are skipped after the message.
  if (!s) {
    Message("Pb in SgProsHedrStmt::AddArg", 0);
    return;
  }
  // Works on the name symbol of the process, so the statement needs its name before arguments are
  // added.
  appendSymbToArgList(thebif->entry.Template.symbol, s);
  // The argument is local to this unit, and its scope is set before it is declared there.
  s->scope = thebif;
  declareAVar(s, thebif);
}

// Counts by statement code. Calls with a location or a submachine carry codes of their own and are
// not included.
int SgProsHedrStmt::numberOfCalls() { return countInStmtNode1(thebif, PROS_CALL_STMT); }
// Uses the same code as numberOfCalls(), so the two must be changed together. Null when no record
// is found.
SgStatement *SgProsHedrStmt::call(int i) { return BfndMapping(GetcountInStmtNode1(thebif, PROS_CALL_STMT, i)); }

// ---------------------------------------------------------- process calls

SgProsCallStmt::SgProsCallStmt(SgSymbol &name, SgExprListExp &args) : SgExecutableStatement(newNode(PROS_CALL_STMT)) {
  // The three kinds of call share this layout: the process name in the symbol field and the
  // arguments in slot 1.
  thebif->entry.Template.symbol = name.thesymb;
  setSlot(thebif, 1, args.thellnd);
}
// Slot 1 is left alone, and addArg() can start the argument list later.
SgProsCallStmt::SgProsCallStmt(SgSymbol &name) : SgExecutableStatement(newNode(PROS_CALL_STMT)) {
  thebif->entry.Template.symbol = name.thesymb;
}
SgProsCallLctn::SgProsCallLctn(SgSymbol &name, SgExprListExp &args, SgExprListExp &location)
    : SgExecutableStatement(newNode(PROS_CALL_LCTN_STMT)) {
  thebif->entry.Template.symbol = name.thesymb;
  setSlot(thebif, 1, args.thellnd);
  // The second slot is what sets this call apart from a plain one; location() reads it back.
  setSlot(thebif, 2, location.thellnd);
}
SgProsCallLctn::SgProsCallLctn(SgSymbol &name, SgExprListExp &location)
    : SgExecutableStatement(newNode(PROS_CALL_LCTN_STMT)) {
  thebif->entry.Template.symbol = name.thesymb;
  setSlot(thebif, 2, location.thellnd);
}
SgProsCallSubm::SgProsCallSubm(SgSymbol &name, SgExprListExp &args, SgExprListExp &submachine)
    : SgExecutableStatement(newNode(PROS_CALL_SUBM_STMT)) {
  thebif->entry.Template.symbol = name.thesymb;
  setSlot(thebif, 1, args.thellnd);
  // Same slot as the location of SgProsCallLctn. The statement code tells the two apart.
  setSlot(thebif, 2, submachine.thellnd);
}
SgProsCallSubm::SgProsCallSubm(SgSymbol &name, SgExprListExp &submachine)
    : SgExecutableStatement(newNode(PROS_CALL_SUBM_STMT)) {
  thebif->entry.Template.symbol = name.thesymb;
  setSlot(thebif, 2, submachine.thellnd);
}

// One body can serve the three classes because each keeps its name and arguments in the same
// fields. arg(i) returns null for a negative i, and addArg() appends to the list linked in by the
// constructor.
#define SG_PROCESS_CALL_MEMBERS(cls)                                                                      \
  SgSymbol *cls::name() { return SymbMapping(thebif->entry.Template.symbol); }                            \
  int cls::numberOfArgs() { return exprListLength(getSlot(thebif, 1)); }                                  \
  void cls::addArg(SgExpression &e) { setSlot(thebif, 1, addToExprList(getSlot(thebif, 1), e.thellnd)); } \
  SgExprListExp *cls::args() { return listHandle(getSlot(thebif, 1)); }                                   \
  SgExpression *cls::arg(int i) { return i < 0 ? nullptr : LlndMapping(getPositionInExprList(getSlot(thebif, 1), i)); }

SG_PROCESS_CALL_MEMBERS(SgProsCallStmt)
SG_PROCESS_CALL_MEMBERS(SgProsCallLctn)
SG_PROCESS_CALL_MEMBERS(SgProsCallSubm)

SgExpression *SgProsCallLctn::location() { return LlndMapping(getSlot(thebif, 2)); }
// Returns the head of the list given to the constructor, as a plain expression handle.
SgExpression *SgProsCallSubm::submachine() { return LlndMapping(getSlot(thebif, 2)); }

// The opening and closing statements of the block are separate records, and nothing here links one
// to the other.
SgProcessesStmt::SgProcessesStmt() : SgStatement(PROCESSES_STMT) {}
SgEndProcessesStmt::SgEndProcessesStmt() : SgStatement(END_PROCESSES_STMT) {}

// ----------------------------------------------------------- process loops

SgProcessDoStmt::SgProcessDoStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgExpression &step,
                                 SgLabel &label, SgStatement &body)
    : SgStatement(PROCESS_DO_STMT) {
  // The four constructors differ in which optional parts they have; those they lack go to fillLoop
  // as null.
  fillLoop(thebif, doName, start, end, &step, &label, body);
}
SgProcessDoStmt::SgProcessDoStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgLabel &label,
                                 SgStatement &body)
    : SgStatement(PROCESS_DO_STMT) {
  fillLoop(thebif, doName, start, end, nullptr, &label, body);
}
SgProcessDoStmt::SgProcessDoStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgExpression &step,
                                 SgStatement &body)
    : SgStatement(PROCESS_DO_STMT) {
  fillLoop(thebif, doName, start, end, &step, nullptr, body);
}
SgProcessDoStmt::SgProcessDoStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgStatement &body)
    : SgStatement(PROCESS_DO_STMT) {
  fillLoop(thebif, doName, start, end, nullptr, nullptr, body);
}

SgSymbol SgProcessDoStmt::doName() {
  // Builds a handle directly on the symbol record instead of asking SymbMapping for the registered
  // one, and returns it by value, so the caller holds an object of its own.
  SgSymbol shortLived(static_cast<symb *>(thebif->entry.Template.symbol));
  return SgSymbol(shortLived);
}

// Changes the loop variable in the header record alone. References to the old symbol inside the
// body stay as they are.
void SgProcessDoStmt::setDoName(SgSymbol &s) { thebif->entry.Template.symbol = s.thesymb; }

SgExpression *SgProcessDoStmt::start() {
  // The language is tested first, so a loop left unfilled for C is not searched for a range. Both
  // failures end in the same message and a null result.
  llnd *r = LibFortranlanguage() ? loopRange(thebif) : nullptr;
  if (!r) {
    Message(kNotImplemented, 0);
    return nullptr;
  }
  return LlndMapping(r->entry.Template.ll_ptr1);
}

SgExpression *SgProcessDoStmt::end() {
  llnd *r = LibFortranlanguage() ? loopRange(thebif) : nullptr;
  if (!r) {
    Message(kNotImplemented, 0);
    return nullptr;
  }
  // The upper half of the range that start() reads from ll_ptr1.
  return LlndMapping(r->entry.Template.ll_ptr2);
}

SgExpression *SgProcessDoStmt::step() {
  if (!LibFortranlanguage()) {
    Message(kNotImplemented, 0);
    return nullptr;
  }
  // An empty slot gives null without a message, so a null step is not an error by itself.
  return LlndMapping(getSlot(thebif, 2));
}

// Null when the loop has no label.
SgLabel *SgProcessDoStmt::endOfLoop() { return LabelMapping(thebif->entry.Template.lbl_ptr); }
SgStatement *SgProcessDoStmt::body() { return sgbody::first(thebif, 1); }
void SgProcessDoStmt::set_body(SgStatement &s) { sgbody::replace(thebif, s, 1, false); }
int SgProcessDoStmt::isPerfectLoopNest() { return LibperfectlyNested(thebif); }
// The neighbouring loops come back as general statement handles, null when there is none, so check
// the variant before treating one as a process loop.
SgStatement *SgProcessDoStmt::getNextLoop() { return BfndMapping(LibgetNextNestedLoop(thebif)); }
SgStatement *SgProcessDoStmt::getPreviousLoop() { return BfndMapping(LibgetPreviousNestedLoop(thebif)); }
SgStatement *SgProcessDoStmt::getInnermostLoop() { return BfndMapping(LibgetInnermostLoop(thebif)); }
int SgProcessDoStmt::isEnddoLoop() { return LibisEnddoLoop(thebif); }
int SgProcessDoStmt::convertLoop() { return convertToEnddoLoop(thebif); }
