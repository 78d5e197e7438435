// Handle classes: process units, process calls and loops, ports and channels.
//
// A communication statement keeps its control part in ll_ptr1 as a list of
// specifiers (EXPR_LIST cells, one specifier each), so that every
// specifier, the label specifiers included, survives a save: the error and
// end label specifiers hold only their label, the way the parse-tree file
// stores them.
#ifndef HPF_SG_PROCESS_H
#define HPF_SG_PROCESS_H

#include "sg_decl.h"
#include "sg_roots.h"
#include "sg_stmt.h"

// Gives typed views of process-oriented statements: process units and calls, process blocks and
// loops, port declarations, channel setup and message traffic. Statement classes sit under
// SgStatement and specifier classes under SgExpression. A caller builds specifiers such as
// SgInportExp or SgErrLabelExp, passes them, with a data list where there is one, to a statement's
// constructor or add methods, and reads them back through accessors such as inport and errLabel.
// The classes here declare no data members, so a change made through a handle has to live in the
// bfnd or llnd record behind it.
class SgProsHedrStmt : public SgProgHedrStmt {
 public:
  // The macro expands to the constructor that wraps an existing bfnd. The default constructor
  // after it on the same line is a separate declaration, and the same pairing recurs in the
  // classes below.
  SG_RECORD_CTOR(SgProsHedrStmt, SgProgHedrStmt, bfnd) SgProsHedrStmt();
  explicit SgProsHedrStmt(SgSymbol &name);
  SgProsHedrStmt(SgSymbol &name, SgStatement &body);
  explicit SgProsHedrStmt(const char *name);
  // A formal parameter: appended to the list and declared in the unit.
  void AddArg(SgExpression &e);
  int numberOfCalls();
  SgStatement *call(int i);
};

class SgProsCallStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgProsCallStmt, SgExecutableStatement, bfnd) SgProsCallStmt(SgSymbol &name, SgExprListExp &args);
  explicit SgProsCallStmt(SgSymbol &name);
  SgSymbol *name();
  int numberOfArgs();
  void addArg(SgExpression &e);
  SgExprListExp *args();
  SgExpression *arg(int i);
};

class SgProsCallLctn : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgProsCallLctn, SgExecutableStatement, bfnd)
  SgProsCallLctn(SgSymbol &name, SgExprListExp &args, SgExprListExp &location);
  // The single list here is the location, not the call's arguments, although SgProsCallStmt(name,
  // args) has the same parameter types. Switching a call from one class to the other without
  // touching the list still compiles, but gives the list another role.
  SgProsCallLctn(SgSymbol &name, SgExprListExp &location);
  SgSymbol *name();
  int numberOfArgs();
  void addArg(SgExpression &e);
  SgExprListExp *args();
  SgExpression *arg(int i);
  // Typed as a plain SgExpression although the constructors take an SgExprListExp, so a caller
  // that wants list methods has to cast.
  SgExpression *location();
};

class SgProsCallSubm : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgProsCallSubm, SgExecutableStatement, bfnd)
  SgProsCallSubm(SgSymbol &name, SgExprListExp &args, SgExprListExp &submachine);
  // As in SgProsCallLctn, a lone list is not the arguments; those are added afterwards with
  // addArg. In the three-argument form both lists have one type, so swapping them compiles without
  // complaint.
  SgProsCallSubm(SgSymbol &name, SgExprListExp &submachine);
  SgSymbol *name();
  int numberOfArgs();
  void addArg(SgExpression &e);
  SgExprListExp *args();
  SgExpression *arg(int i);
  SgExpression *submachine();
};

class SgProcessesStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgProcessesStmt, SgStatement, bfnd) SgProcessesStmt();
};

class SgEndProcessesStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgEndProcessesStmt, SgStatement, bfnd) SgEndProcessesStmt();
};

class SgProcessDoStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgProcessDoStmt, SgStatement, bfnd)
  SgProcessDoStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgExpression &step, SgLabel &label,
                  SgStatement &body);
  // Differs from the other five-argument form in the type of its fourth argument alone: an SgLabel
  // there selects the labelled loop without a step, an SgExpression the stepped loop without a
  // label.
  SgProcessDoStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgLabel &label, SgStatement &body);
  SgProcessDoStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgExpression &step, SgStatement &body);
  SgProcessDoStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgStatement &body);
  // The loop variable as a short-lived handle's copy; its record is left
  // without a registered handle.
  SgSymbol doName();
  void setDoName(SgSymbol &s);
  SgExpression *start();
  SgExpression *end();
  SgExpression *step();
  SgLabel *endOfLoop();
  SgStatement *body();
  void set_body(SgStatement &s);
  int isPerfectLoopNest();
  // The loop searches return the root type, so check variant() before casting the result to a
  // particular loop class.
  SgStatement *getNextLoop();
  SgStatement *getPreviousLoop();
  SgStatement *getInnermostLoop();
  int isEnddoLoop();
  int convertLoop();
};

class SgInportStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgInportStmt, SgStatement, bfnd) explicit SgInportStmt(SgExprListExp &names);
  // SgPortTypeExp is defined further down; references and pointers to it need no more than its
  // forward declaration. One type fits here, and further ones go through addporttype.
  SgInportStmt(SgExprListExp &names, SgPortTypeExp &type);
  void addname(SgExpression &e);
  int numberOfNames();
  SgExprListExp *names();
  SgExpression *name(int i);
  // Accepts any SgExpression, so the compiler does not check the kind, yet porttypes and porttype
  // hand entries out as SgPortTypeExp. Pass an SgPortTypeExp here.
  void addporttype(SgExpression &t);
  int numberOfPortTypes();
  SgPortTypeExp *porttypes();
  SgPortTypeExp *porttype(int i);
};

class SgOutportStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgOutportStmt, SgStatement, bfnd) explicit SgOutportStmt(SgExprListExp &names);
  SgOutportStmt(SgExprListExp &names, SgPortTypeExp &type);
  void addname(SgExpression &e);
  int numberOfNames();
  SgExprListExp *names();
  SgExpression *name(int i);
  // The rule of SgInportStmt::addporttype holds here too: the argument should be an SgPortTypeExp,
  // because the readers below return that type.
  void addporttype(SgExpression &t);
  int numberOfPortTypes();
  SgPortTypeExp *porttypes();
  SgPortTypeExp *porttype(int i);
};

// Unlike the merger and message statements, this class declares no add methods. Further specifiers
// beyond the two ports therefore go in through the three- and four-argument constructors.
class SgChannelStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgChannelStmt, SgStatement, bfnd) SgChannelStmt(SgExpression &out, SgExpression &in);
  SgChannelStmt(SgExpression &out, SgExpression &in, SgExpression &c3);
  SgChannelStmt(SgExpression &out, SgExpression &in, SgExpression &c3, SgExpression &c4);
  SgExpression *outport();
  SgExpression *inport();
  SgExpression *ioStore();
  SgExpression *errLabel();
};

// Outports can be many and are read by index, while inport takes no index. There is an addOutport
// but no addInport, so the inport specifier has to come in through a constructor.
class SgMergerStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgMergerStmt, SgStatement, bfnd) SgMergerStmt(SgExpression &c1, SgExpression &c2);
  SgMergerStmt(SgExpression &c1, SgExpression &c2, SgExpression &c3);
  SgMergerStmt(SgExpression &c1, SgExpression &c2, SgExpression &c3, SgExpression &c4);
  void addOutport(SgExpression &e);
  void addIoStore(SgExpression &e);
  void addErrLabel(SgExpression &e);
  int numberOfOutports();
  SgExpression *outport(int i);
  SgExpression *inport();
  SgExpression *ioStore();
  SgExpression *errLabel();
};

// Both ports are plain SgExpression references, so the compiler cannot notice a swapped pair: the
// source port comes first, the destination second.
class SgMoveportStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgMoveportStmt, SgStatement, bfnd) SgMoveportStmt(SgExpression &from, SgExpression &to);
  SgMoveportStmt(SgExpression &from, SgExpression &to, SgExpression &c3);
  SgMoveportStmt(SgExpression &from, SgExpression &to, SgExpression &c3, SgExpression &c4);
  SgExpression *fromport();
  SgExpression *toport();
  SgExpression *ioStore();
  SgExpression *errLabel();
};

// The data list is always the second constructor argument, between the first control specifier and
// the optional ones. It is kept apart from the specifiers: addArgument and arguments deal with
// data, the other add methods with control.
class SgSendStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgSendStmt, SgStatement, bfnd) SgSendStmt(SgExpression &c1, SgExprListExp &data);
  SgSendStmt(SgExpression &c1, SgExprListExp &data, SgExpression &c2);
  SgSendStmt(SgExpression &c1, SgExprListExp &data, SgExpression &c2, SgExpression &c3);
  void addOutport(SgExpression &e);
  void addIoStore(SgExpression &e);
  void addErrLabel(SgExpression &e);
  int numberOfOutports();
  SgExpression *outport(int i);
  void addArgument(SgExpression &e);
  int numberOfArguments();
  SgExprListExp *arguments();
  SgExpression *argument(int i);
  SgExpression *controls();
  SgExpression *ioStore();
  SgExpression *errLabel();
};

// Mirrors SgSendStmt with inports in place of outports, and its constructors take one more
// specifier because a receive can also carry an end label.
class SgReceiveStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgReceiveStmt, SgStatement, bfnd) SgReceiveStmt(SgExpression &c1, SgExprListExp &data);
  SgReceiveStmt(SgExpression &c1, SgExprListExp &data, SgExpression &c2);
  SgReceiveStmt(SgExpression &c1, SgExprListExp &data, SgExpression &c2, SgExpression &c3);
  SgReceiveStmt(SgExpression &c1, SgExprListExp &data, SgExpression &c2, SgExpression &c3, SgExpression &c4);
  void addInport(SgExpression &e);
  void addIoStore(SgExpression &e);
  void addErrLabel(SgExpression &e);
  void addEndLabel(SgExpression &e);
  int numberOfInports();
  SgExpression *inport(int i);
  // Only this statement class has an accessor for an end label, so an SgEndLabelExp given to
  // another communication statement has no named reader there.
  SgExpression *endLabel();
  void addArgument(SgExpression &e);
  int numberOfArguments();
  SgExprListExp *arguments();
  SgExpression *argument(int i);
  SgExpression *controls();
  SgExpression *ioStore();
  SgExpression *errLabel();
};

class SgEndchannelStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgEndchannelStmt, SgStatement, bfnd)
  explicit SgEndchannelStmt(SgExpression &c1);
  SgEndchannelStmt(SgExpression &c1, SgExpression &c2);
  SgEndchannelStmt(SgExpression &c1, SgExpression &c2, SgExpression &c3);
  void addOutport(SgExpression &e);
  void addIoStore(SgExpression &e);
  void addErrLabel(SgExpression &e);
  int numberOfOutports();
  SgExpression *outport(int i);
  SgExpression *controls();
  SgExpression *ioStore();
  SgExpression *errLabel();
};

// Carries control specifiers but no data list. It is also the one statement here with a reader for
// the SgEmptyStoreExp specifier.
class SgProbeStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgProbeStmt, SgStatement, bfnd) SgProbeStmt(SgExpression &c1);
  SgProbeStmt(SgExpression &c1, SgExpression &c2);
  SgProbeStmt(SgExpression &c1, SgExpression &c2, SgExpression &c3);
  SgProbeStmt(SgExpression &c1, SgExpression &c2, SgExpression &c3, SgExpression &c4);
  void addInport(SgExpression &e);
  void addIoStore(SgExpression &e);
  void addErrLabel(SgExpression &e);
  void addEmptyStore(SgExpression &e);
  int numberOfInports();
  SgExpression *inport(int i);
  SgExpression *emptyStore();
  SgExpression *controls();
  SgExpression *ioStore();
  SgExpression *errLabel();
};

class SgPortTypeExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgPortTypeExp, SgExpression, llnd) explicit SgPortTypeExp(SgType &t);
  SgPortTypeExp(SgType &t, SgExpression &ref);
  // The integer selects the node kind directly and no SgType is given, in contrast to the two
  // forms above that start from a type.
  SgPortTypeExp(int variant, SgExpression &ref);
  // Hides SgExpression::type(). Neither is virtual, so a call through an SgExpression pointer runs
  // the base version instead of this one.
  SgType *type();
  int numberOfRef();
  SgExpression *ref();
  SgPortTypeExp *next();
};

// Common base of the specifiers, which lets code read the content of any of them with exp() once
// variant() has told the kind.
class SgControlExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgControlExp, SgExpression, llnd) explicit SgControlExp(int variant);
  SgExpression *exp();
};

// This specifier and those down to SgEmptyStoreExp declare constructors alone; their values are
// read through the inherited exp().
class SgInportExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgInportExp, SgControlExp, llnd) explicit SgInportExp(SgExprListExp &values);
};

class SgOutportExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgOutportExp, SgControlExp, llnd) explicit SgOutportExp(SgExprListExp &values);
};

class SgFromportExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgFromportExp, SgControlExp, llnd) explicit SgFromportExp(SgExprListExp &values);
};

class SgToportExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgToportExp, SgControlExp, llnd) explicit SgToportExp(SgExprListExp &values);
};

class SgIO_statStoreExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgIO_statStoreExp, SgControlExp, llnd) explicit SgIO_statStoreExp(SgExprListExp &values);
};

class SgEmptyStoreExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgEmptyStoreExp, SgControlExp, llnd) explicit SgEmptyStoreExp(SgExprListExp &values);
};

class SgErrLabelExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgErrLabelExp, SgControlExp,
                 llnd)  // The label is taken from the first value; the specifier keeps only it.
  explicit SgErrLabelExp(SgExprListExp &values);
  // Read the target through this method, since the specifier holds a label and not the value list
  // it was built from. Given a list of 100 and 200, only label 100 is kept.
  SgLabel *label();
};

class SgEndLabelExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgEndLabelExp, SgControlExp,
                 llnd)  // The label is taken from the first value; the specifier keeps only it.
  explicit SgEndLabelExp(SgExprListExp &values);
  // Works on a stored label in the same way as SgErrLabelExp::label(); the two classes differ in
  // which specifier they stand for.
  SgLabel *label();
};

#endif
