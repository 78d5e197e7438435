// Handle classes: executable, call, input/output and control-flow statements.
#ifndef HPF_SG_STMT_H
#define HPF_SG_STMT_H

#include "sg_roots.h"

// ---------------------------------------------------------- executable

class SgExecutableStatement : public SgStatement {
 public:
  SG_RECORD_CTOR(SgExecutableStatement, SgStatement, bfnd)
  explicit SgExecutableStatement(int variant);
};

class SgAssignStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgAssignStmt, SgExecutableStatement, bfnd)
  explicit SgAssignStmt(int variant);
  SgAssignStmt(SgExpression &lhs, SgExpression &rhs);
  SgExpression *lhs();
  SgExpression *rhs();
  void replaceLhs(SgExpression &e);
  void replaceRhs(SgExpression &e);
};

class SgPointerAssignStmt : public SgAssignStmt {
 public:
  SG_RECORD_CTOR(SgPointerAssignStmt, SgAssignStmt, bfnd)
  // The copies made for the call do not take the registration of the
  // expressions with them when they die.
  SgPointerAssignStmt(const SgExpression &lhs, const SgExpression &rhs);
};

class SgCExpStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgCExpStmt, SgExecutableStatement, bfnd)
  explicit SgCExpStmt(SgExpression &e);
  SgCExpStmt(SgExpression &lhs, SgExpression &rhs);
  using SgStatement::expr;
  SgExpression *expr();
  void replaceExpression(SgExpression &e);
};

class SgHeapStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgHeapStmt, SgExecutableStatement, bfnd)
  SgHeapStmt(int variant, SgExpression &allocationList, SgExpression &statVariable);
  SgExpression *allocationList();
  void setAllocationList(SgExpression &e);
  SgExpression *statVariable();
  void setStatVariable(SgExpression &e);
};

class SgNullifyStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgNullifyStmt, SgExecutableStatement, bfnd)
  explicit SgNullifyStmt(SgExpression &list);
  SgExpression *nullifyList();
  void setNullifyList(SgExpression &e);
};

// ll_ptr1 holds a PROC_CALL_EXPR: the callee in its symbol, the argument
// list (EXPR_LIST cells) in its operand 1.
class SgCallStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgCallStmt, SgExecutableStatement, bfnd)
  explicit SgCallStmt(SgSymbol &name);
  SgCallStmt(SgSymbol &name, SgExpression &args);
  SgSymbol *name();
  int numberOfArgs();
  void addArg(SgExpression &e);
  SgExpression *arg(int i);
};

class SgIOStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgIOStmt, SgExecutableStatement, bfnd)
  explicit SgIOStmt(int variant);
};

// READ and WRITE keep their specifier list in ll_ptr3, where the unparser
// prints a control list; PRINT (and any other code) in ll_ptr1. The item
// list is in ll_ptr2.
class SgInputOutputStmt : public SgIOStmt {
 public:
  SG_RECORD_CTOR(SgInputOutputStmt, SgIOStmt, bfnd)
  SgInputOutputStmt(int variant, SgExpression &specList, SgExpression &itemList);
  SgExpression *specList();
  void setSpecList(SgExpression &e);
  SgExpression *itemList();
  void setItemList(SgExpression &e);
};

// The control specifier list (or a FORMAT's format) is in ll_ptr1.
class SgIOControlStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgIOControlStmt, SgExecutableStatement, bfnd)
  SgIOControlStmt(int variant, SgExpression &controlSpecifierList);
  SgExpression *controlSpecList();
  void setControlSpecList(SgExpression &e);
};

// --------------------------------------------------------- control flow
//
// Bodies: a body given to a constructor or a body-replacing member is a
// statement that stands in no tree (new or extracted) together with the
// statements chained after it; a statement that already has a control
// parent is refused with a message. Replacing a body extracts the old one
// as a detached chain and keeps the construct's closing statements.

class SgForStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgForStmt, SgStatement, bfnd)
  // Fortran layout: loop variable, range start:end in one DDOT_EXPR, step;
  // this form also ends the body with an END_DO_STMT.
  SgForStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgExpression &step, SgStatement &body);
  SgForStmt(SgSymbol *doName, SgExpression *start, SgExpression *end, SgExpression *step, SgStatement *body);
  SgForStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgStatement &body);
  // Fortran: start, end, step; C: initialisation, condition, increment.
  SgForStmt(SgExpression &e1, SgExpression &e2, SgExpression &e3, SgStatement &body);

  // A copy of the loop variable's registered handle (null record when none).
  SgSymbol doName();
  void setDoName(SgSymbol &s);
  SgExpression *start();
  void setStart(SgExpression &e);
  SgExpression *end();
  void setEnd(SgExpression &e);
  SgExpression *step();
  void setStep(SgExpression &e);
  SgLabel *endOfLoop();
  SgStatement *body();
  void set_body(SgStatement &s);
  int isPerfectLoopNest();
  SgStatement *getNextLoop();
  SgStatement *getPreviousLoop();
  SgStatement *getInnermostLoop();
  int isEnddoLoop();
  int convertLoop();
};

class SgForallStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgForallStmt, SgStatement, bfnd)
  SgForallStmt(SgExpression &head, SgStatement &body);
  SgForallStmt(SgExpression &head, SgExpression &mask, SgStatement &body);
};

class SgWhileStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgWhileStmt, SgStatement, bfnd)
  explicit SgWhileStmt(int variant);
  SgWhileStmt(SgExpression &cond, SgStatement &body);
  SgExpression *conditional();
  void replaceBody(SgStatement &s);
};

class SgDoWhileStmt : public SgWhileStmt {
 public:
  SG_RECORD_CTOR(SgDoWhileStmt, SgWhileStmt, bfnd)
  SgDoWhileStmt(SgExpression &cond, SgStatement &body);
};

class SgIfStmt;

class SgLogIfStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgLogIfStmt, SgStatement, bfnd)
  explicit SgLogIfStmt(int variant);
  SgLogIfStmt(SgExpression &cond, SgStatement &s);
  SgStatement *body();
  SgExpression *conditional();
  void setBody(SgStatement &s);
  void addFalseClause(SgStatement &s);
  SgIfStmt *convertLogicIf();
};

class SgWhereStmt : public SgLogIfStmt {
 public:
  SG_RECORD_CTOR(SgWhereStmt, SgLogIfStmt, bfnd)
  SgWhereStmt(SgExpression &mask, SgStatement &s);
};

class SgIfStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgIfStmt, SgStatement, bfnd)
  explicit SgIfStmt(int variant);
  SgIfStmt(SgExpression &cond, SgStatement &t, SgStatement &f, SgSymbol &name);
  SgIfStmt(SgExpression &cond, SgStatement &t, SgStatement &f);
  SgIfStmt(SgExpression &cond, SgStatement &t);
  SgStatement *trueBody();
  SgStatement *trueBody(int i);
  SgStatement *falseBody();
  SgStatement *falseBody(int i);
  SgExpression *conditional();
  SgSymbol *construct_name();
  void replaceTrueBody(SgStatement &s);
  void replaceFalseBody(SgStatement &s);
};

class SgWhereBlockStmt : public SgIfStmt {
 public:
  SG_RECORD_CTOR(SgWhereBlockStmt, SgIfStmt, bfnd)
  SgWhereBlockStmt(SgExpression &mask, SgStatement &t, SgStatement &f);
};

class SgArithIfStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgArithIfStmt, SgStatement, bfnd)
  explicit SgArithIfStmt(int variant);
  SgArithIfStmt(SgExpression &e, SgLabel &l1, SgLabel &l2, SgLabel &l3);
  SgExpression *conditional();
  void set_conditional(SgExpression &e);
  SgExpression *label(int i);
};

// SELECT CASE: closed by a control end that carries the construct name, so
// that it prints "end select [name]".
class SgSwitchStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgSwitchStmt, SgStatement, bfnd)
  SgSwitchStmt(SgExpression &selector, SgStatement &caseOptions, SgSymbol &name);
  SgSwitchStmt(SgExpression &selector, SgStatement &caseOptions);
  SgExpression *selector();
  void setSelector(SgExpression &e);
  int numberOfCaseOptions();
  SgStatement *caseOption(int i);
  void addCaseOption(SgStatement &s);
};

class SgCaseOptionStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgCaseOptionStmt, SgStatement, bfnd)
  SgCaseOptionStmt(SgExpression &values, SgStatement &body, SgSymbol &name);
  SgCaseOptionStmt(SgExpression &values, SgStatement &body);
  SgExpression *caseRangeList();
  void setCaseRangeList(SgExpression &e);
  SgExpression *caseRange(int i);
  void setCaseRange(int i, SgExpression &e);
  SgStatement *body();
  void setBody(SgStatement &s);
};

class SgGotoStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgGotoStmt, SgExecutableStatement, bfnd)
  explicit SgGotoStmt(SgLabel &l);
  SgLabel *branchLabel();
};

class SgLabelListStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgLabelListStmt, SgExecutableStatement, bfnd)
  explicit SgLabelListStmt(int variant);
  int numberOfTargets();
  SgExpression *labelList();
  void setLabelList(SgExpression &e);
};

class SgAssignedGotoStmt : public SgLabelListStmt {
 public:
  SG_RECORD_CTOR(SgAssignedGotoStmt, SgLabelListStmt, bfnd)
  SgAssignedGotoStmt(SgSymbol &var, SgExpression &labels);
  SgSymbol *symbol();
  void setSymbol(SgSymbol &s);
};

class SgComputedGotoStmt : public SgLabelListStmt {
 public:
  SG_RECORD_CTOR(SgComputedGotoStmt, SgLabelListStmt, bfnd)
  SgComputedGotoStmt(SgExpression &e, SgLabel &l);
  void addLabel(SgLabel &l);
  SgExpression *exp();
  void setExp(SgExpression &e);
};

class SgControlEndStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgControlEndStmt, SgExecutableStatement, bfnd)
  SgControlEndStmt();
  explicit SgControlEndStmt(int variant);
};

class SgExitStmt : public SgControlEndStmt {
 public:
  SG_RECORD_CTOR(SgExitStmt, SgControlEndStmt, bfnd)
  explicit SgExitStmt(SgSymbol &name);
  SgSymbol *constructName();
  void setConstructName(SgSymbol &s);
};

class SgContinueStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgContinueStmt, SgExecutableStatement, bfnd)
  SgContinueStmt();
};

class SgBreakStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgBreakStmt, SgExecutableStatement, bfnd)
  SgBreakStmt();
};

class SgCycleStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgCycleStmt, SgExecutableStatement, bfnd)
  explicit SgCycleStmt(SgSymbol &name);
  SgSymbol *constructName();
  void setConstructName(SgSymbol &s);
};

class SgReturnStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgReturnStmt, SgExecutableStatement, bfnd)
  SgReturnStmt();
  explicit SgReturnStmt(SgExpression &e);
  SgExpression *returnValue();
  void setReturnValue(SgExpression &e);
};

class SgStopOrPauseStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgStopOrPauseStmt, SgExecutableStatement, bfnd)
  SgStopOrPauseStmt(int variant, SgExpression *code);
  SgExpression *exp();
  void setExp(SgExpression &e);
};

#endif
