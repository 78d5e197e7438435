// Port declarations, channel statements, port types and specifiers.
#include <initializer_list>

#include "sg.h"
#include "stmt_body.h"
#include "tb_exprlist.h"
#include "tb_records.h"

using sgbody::getSlot;
using sgbody::setSlot;

namespace {
// The cast is unchecked, so the slot passed in must hold an expression list. A null slot stays
// null, since LlndMapping returns null for a null node.
SgExprListExp *listHandle(llnd *l) { return static_cast<SgExprListExp *>(LlndMapping(l)); }

// The control part: a list with one specifier per cell.
void addControl(bfnd *b, SgExpression &e) { setSlot(b, 1, addToExprList(getSlot(b, 1), e.thellnd)); }

// Appends in the order given, and that order is part of the contract: the readers below find ports
// and specifiers by their position in the control list. The list holds pointers because an
// initializer_list cannot hold references.
void addControls(bfnd *b, std::initializer_list<SgExpression *> cs) {
  for (SgExpression *c : cs) addControl(b, *c);
}

// Positions count from 0. A negative k is answered here with null and never reaches the list walk.
llnd *controlAt(bfnd *b, int k) { return k < 0 ? nullptr : getPositionInExprList(getSlot(b, 1), k); }

// The specifier at k when it has the code, else null.
SgExpression *specAt(bfnd *b, int k, int code) {
  // The cell may yield null, so the node is tested before its variant is read. A specifier of
  // another code also gives null, which lets callers probe a position without knowing what stands
  // there.
  llnd *s = controlAt(b, k);
  return s && s->variant == code ? LlndMapping(s) : nullptr;
}

// The first of the specifiers at k .. k+span-1 that has the code.
SgExpression *specNear(bfnd *b, int k, int span, int code) {
  // With k = 2 and span = 2 this tries cells 2 and 3, so an error label is found whether or not an
  // IOSTAT specifier stands before it. A match further along the list is not seen.
  for (int i = 0; i < span; i++)
    if (SgExpression *e = specAt(b, k + i, code)) return e;
  return nullptr;
}

// The ports: the list's length less the specifiers of the given codes,
// counted from the start until all of them are found.
int portCount(bfnd *b, std::initializer_list<int> codes) {
  // For the cells port, port, IOSTAT, error label and the codes of the last two, n ends at 4 and
  // others at 2, so the result is 2. Callers also use the result as the index of the first cell
  // after the ports, which is right only while the ports come first.
  int n = 0, others = 0;
  // One specifier is expected per code. Once that many have matched, later cells are counted as
  // ports without looking at their codes.
  int most = static_cast<int>(codes.size());
  for (llnd *c = getSlot(b, 1); c; c = c->entry.Template.ll_ptr2) {
    n++;
    llnd *s = c->entry.Template.ll_ptr1;
    // A cell with no content is still counted in n and so ends up among the ports.
    if (others < most && s)
      for (int code : codes)
        if (s->variant == code) {
          others++;
          // One cell can match at most once, so it is subtracted a single time.
          break;
        }
  }
  return n - others;
}

// Reads the data list in the second slot, where the control list sits in the first. Positions
// count from 0 and a negative one gives null.
SgExpression *dataAt(bfnd *b, int i) { return i < 0 ? nullptr : LlndMapping(getPositionInExprList(getSlot(b, 2), i)); }

// The label a specifier value carries, if any.
Label *labelOfValues(llnd *values) {
  // The value may come wrapped in an expression list or as a bare node. Of a list, only the first
  // element is looked at.
  llnd *v = values && values->variant == EXPR_LIST ? static_cast<llnd *>(values->entry.Template.ll_ptr1) : values;
  // The node is read through label_ref only when its variant is one that stores a label there;
  // other variants use the entry differently. Accepting the two specifier codes lets a new label
  // specifier take its label from an existing one.
  if (v && (v->variant == LABEL_REF_EXPR || v->variant == ERR_LABEL_EXPR || v->variant == END_LABEL_EXPR))
    return v->entry.label_ref.lab_ptr;
  // The label specifiers store this null as it is, and their label() then returns null through
  // LabelMapping.
  return nullptr;
}
}  // namespace

// ------------------------------------------------------- port declarations

#define SG_PORT_DECL_MEMBERS(cls, code)                                                                           \
  cls::cls(SgExprListExp &names) : SgStatement(code) { setSlot(thebif, 1, names.thellnd); }                       \
  cls::cls(SgExprListExp &names, SgPortTypeExp &type) : SgStatement(code) {                                       \
    setSlot(thebif, 1, names.thellnd);                                                                            \
    setSlot(thebif, 2, type.thellnd);                                                                             \
  }                                                                                                               \
  void cls::addname(SgExpression &e) { setSlot(thebif, 1, addToExprList(getSlot(thebif, 1), e.thellnd)); }        \
  int cls::numberOfNames() { return exprListLength(getSlot(thebif, 1)); }                                         \
  SgExprListExp *cls::names() { return listHandle(getSlot(thebif, 1)); }                                          \
  SgExpression *cls::name(int i) {                                                                                \
    return i < 0 ? nullptr : LlndMapping(getPositionInExprList(getSlot(thebif, 1), i));                           \
  }                                                                                                               \
  void cls::addporttype(SgExpression &t) { setSlot(thebif, 2, addToList(getSlot(thebif, 2), t.thellnd)); }        \
  int cls::numberOfPortTypes() { return exprListLength(getSlot(thebif, 2)); }                                     \
  SgPortTypeExp *cls::porttypes() { return static_cast<SgPortTypeExp *>(LlndMapping(getSlot(thebif, 2))); }       \
  SgPortTypeExp *cls::porttype(int i) {                                                                           \
    return i < 0 ? nullptr : static_cast<SgPortTypeExp *>(LlndMapping(getPositionInList(getSlot(thebif, 2), i))); \
  }

// The names form an expression list in slot 1. The port types in slot 2 are chained node to node
// instead, which is why addporttype uses addToList and porttype(i) uses getPositionInList, while
// the name methods use the ExprList calls.
SG_PORT_DECL_MEMBERS(SgInportStmt, INPORT_STMT)
SG_PORT_DECL_MEMBERS(SgOutportStmt, OUTPORT_STMT)

// -------------------------------------------------------------- port types

SgPortTypeExp::SgPortTypeExp(SgType &t) : SgExpression(PORT_TYPE_EXPR) { thellnd->type = t.thetype; }
// The element type goes in the node's type field and the reference list in ll_ptr1. ll_ptr2 stays
// free for the link to the next port type.
SgPortTypeExp::SgPortTypeExp(SgType &t, SgExpression &ref) : SgExpression(PORT_TYPE_EXPR) {
  thellnd->type = t.thetype;
  thellnd->entry.Template.ll_ptr1 = ref.thellnd;
}
// For port type nodes of another code, which carry a reference but are given no type here.
SgPortTypeExp::SgPortTypeExp(int variant, SgExpression &ref) : SgExpression(variant) {
  thellnd->entry.Template.ll_ptr1 = ref.thellnd;
}
SgType *SgPortTypeExp::type() { return TypeMapping(thellnd->type); }
// Counts the cells of the list that ref() returns as a whole.
int SgPortTypeExp::numberOfRef() { return exprListLength(thellnd->entry.Template.ll_ptr1); }
SgExpression *SgPortTypeExp::ref() { return LlndMapping(thellnd->entry.Template.ll_ptr1); }
// Follows the link inside the type node itself, not a separate list cell. At the end of the chain
// the null link gives a null handle, so a loop over next() can stop on null.
SgPortTypeExp *SgPortTypeExp::next() {
  return static_cast<SgPortTypeExp *>(LlndMapping(thellnd->entry.Template.ll_ptr2));
}

// -------------------------------------------------------------- specifiers

SgControlExp::SgControlExp(int variant) : SgExpression(variant) {}
// Meaningful for the specifiers that keep a value list in ll_ptr1. The label specifiers store a
// label pointer in the node instead and are read with label().
SgExpression *SgControlExp::exp() { return LlndMapping(thellnd->entry.Template.ll_ptr1); }

// The list node is linked, not copied, so the specifier and the caller's handle share it, and a
// later change to the list shows in both.
#define SG_SPECIFIER(cls, code) \
  cls::cls(SgExprListExp &values) : SgControlExp(code) { thellnd->entry.Template.ll_ptr1 = values.thellnd; }
// The code given here is what specAt and portCount compare with, so it decides whether a control
// cell counts as a port or as a specifier.
SG_SPECIFIER(SgInportExp, INPORT_EXPR)
SG_SPECIFIER(SgOutportExp, OUTPORT_EXPR)
SG_SPECIFIER(SgFromportExp, FROMPORT_EXPR)
SG_SPECIFIER(SgToportExp, TOPORT_EXPR)
SG_SPECIFIER(SgIO_statStoreExp, IO_STAT_STORE_EXPR)
SG_SPECIFIER(SgEmptyStoreExp, EMPTY_STORE_EXPR)

#define SG_LABEL_SPECIFIER(cls, code)                                 \
  cls::cls(SgExprListExp &values) : SgControlExp(code) {              \
    thellnd->entry.label_ref.lab_ptr = labelOfValues(values.thellnd); \
  }                                                                   \
  SgLabel *cls::label() { return LabelMapping(thellnd->entry.label_ref.lab_ptr); }
SG_LABEL_SPECIFIER(SgErrLabelExp, ERR_LABEL_EXPR)
SG_LABEL_SPECIFIER(SgEndLabelExp, END_LABEL_EXPR)

// ------------------------------------------------- communication statements

using E = SgExpression;

// The control list has a fixed layout: outport in cell 0, inport in cell 1, optional specifiers
// from cell 2 on. The variants are not checked, so swapped arguments would be read back swapped.
SgChannelStmt::SgChannelStmt(E &out, E &in) : SgStatement(CHANNEL_STMT) { addControls(thebif, {&out, &in}); }
SgChannelStmt::SgChannelStmt(E &out, E &in, E &c3) : SgStatement(CHANNEL_STMT) {
  addControls(thebif, {&out, &in, &c3});
}
// When both specifiers are given, the IOSTAT store has to be c3 and the error label c4, because
// ioStore() looks at cell 2 and nowhere else.
SgChannelStmt::SgChannelStmt(E &out, E &in, E &c3, E &c4) : SgStatement(CHANNEL_STMT) {
  addControls(thebif, {&out, &in, &c3, &c4});
}
SgExpression *SgChannelStmt::outport() { return LlndMapping(controlAt(thebif, 0)); }
SgExpression *SgChannelStmt::inport() { return LlndMapping(controlAt(thebif, 1)); }
SgExpression *SgChannelStmt::ioStore() { return specAt(thebif, 2, IO_STAT_STORE_EXPR); }
// For out, in, error label the match is in cell 2 and ioStore() gives null. For out, in, IOSTAT,
// error label the match is in cell 3.
SgExpression *SgChannelStmt::errLabel() { return specNear(thebif, 2, 2, ERR_LABEL_EXPR); }

// Laid out like a channel statement, with the source port in cell 0 and the target port in cell 1.
SgMoveportStmt::SgMoveportStmt(E &from, E &to) : SgStatement(MOVEPORT_STMT) { addControls(thebif, {&from, &to}); }
SgMoveportStmt::SgMoveportStmt(E &from, E &to, E &c3) : SgStatement(MOVEPORT_STMT) {
  addControls(thebif, {&from, &to, &c3});
}
SgMoveportStmt::SgMoveportStmt(E &from, E &to, E &c3, E &c4) : SgStatement(MOVEPORT_STMT) {
  addControls(thebif, {&from, &to, &c3, &c4});
}
SgExpression *SgMoveportStmt::fromport() { return LlndMapping(controlAt(thebif, 0)); }
SgExpression *SgMoveportStmt::toport() { return LlndMapping(controlAt(thebif, 1)); }
SgExpression *SgMoveportStmt::ioStore() { return specAt(thebif, 2, IO_STAT_STORE_EXPR); }
// Cell 2 or 3, depending on whether an IOSTAT specifier comes first.
SgExpression *SgMoveportStmt::errLabel() { return specNear(thebif, 2, 2, ERR_LABEL_EXPR); }

// The expected order is the outports, then the one inport, then IOSTAT, then the error label. The
// arguments are untyped, so three of them may be two outports and an inport, or an outport, an
// inport and a specifier.
SgMergerStmt::SgMergerStmt(E &c1, E &c2) : SgStatement(MERGER_STMT) { addControls(thebif, {&c1, &c2}); }
SgMergerStmt::SgMergerStmt(E &c1, E &c2, E &c3) : SgStatement(MERGER_STMT) { addControls(thebif, {&c1, &c2, &c3}); }
SgMergerStmt::SgMergerStmt(E &c1, E &c2, E &c3, E &c4) : SgStatement(MERGER_STMT) {
  addControls(thebif, {&c1, &c2, &c3, &c4});
}
// Appends at the end of the list. outport(i) and inport() go by position, so the outports must be
// added before the inport and the specifiers.
void SgMergerStmt::addOutport(E &e) { addControl(thebif, e); }
void SgMergerStmt::addIoStore(E &e) { addControl(thebif, e); }
void SgMergerStmt::addErrLabel(E &e) { addControl(thebif, e); }
// INPORT_EXPR is among the codes because the inport shares the list with the outports. For out,
// out, in, IOSTAT the count is 4 - 2 = 2, which puts the inport in cell 2 and IOSTAT in cell 3.
int SgMergerStmt::numberOfOutports() { return portCount(thebif, {IO_STAT_STORE_EXPR, ERR_LABEL_EXPR, INPORT_EXPR}); }
// The index is not held against numberOfOutports(): an i equal to that count yields the inport.
SgExpression *SgMergerStmt::outport(int i) { return LlndMapping(controlAt(thebif, i)); }
SgExpression *SgMergerStmt::inport() { return LlndMapping(controlAt(thebif, numberOfOutports())); }
// The added 1 steps over the inport that follows the outports.
SgExpression *SgMergerStmt::ioStore() { return specAt(thebif, numberOfOutports() + 1, IO_STAT_STORE_EXPR); }
SgExpression *SgMergerStmt::errLabel() { return specNear(thebif, numberOfOutports() + 1, 2, ERR_LABEL_EXPR); }

// Send, receive, end-channel and probe share the data list and the reading
// of IOSTAT= and the error label after their n ports.
#define SG_COMM_COMMON(cls, count)                                                       \
  SgExpression *cls::controls() { return LlndMapping(getSlot(thebif, 1)); }              \
  SgExpression *cls::ioStore() { return specAt(thebif, count(), IO_STAT_STORE_EXPR); }   \
  SgExpression *cls::errLabel() { return specNear(thebif, count(), 2, ERR_LABEL_EXPR); } \
  void cls::addIoStore(E &e) { addControl(thebif, e); }                                  \
  void cls::addErrLabel(E &e) { addControl(thebif, e); }
// The data items live in slot 2, apart from the controls, so adding arguments never shifts a port
// or specifier position.
#define SG_COMM_DATA(cls)                                                                           \
  void cls::addArgument(E &e) { setSlot(thebif, 2, addToExprList(getSlot(thebif, 2), e.thellnd)); } \
  int cls::numberOfArguments() { return exprListLength(getSlot(thebif, 2)); }                       \
  SgExprListExp *cls::arguments() { return listHandle(getSlot(thebif, 2)); }                        \
  SgExpression *cls::argument(int i) { return dataAt(thebif, i); }

// The data list is installed as it is, so a later addArgument extends the caller's own list when
// that has cells.
SgSendStmt::SgSendStmt(E &c1, SgExprListExp &data) : SgStatement(SEND_STMT) {
  addControl(thebif, c1);
  setSlot(thebif, 2, data.thellnd);
}
// Although data stands between c1 and c2 in the signature, the controls are stored next to each
// other, with c2 in cell 1.
SgSendStmt::SgSendStmt(E &c1, SgExprListExp &data, E &c2) : SgStatement(SEND_STMT) {
  addControls(thebif, {&c1, &c2});
  setSlot(thebif, 2, data.thellnd);
}
SgSendStmt::SgSendStmt(E &c1, SgExprListExp &data, E &c2, E &c3) : SgStatement(SEND_STMT) {
  addControls(thebif, {&c1, &c2, &c3});
  setSlot(thebif, 2, data.thellnd);
}
// To be called before any specifier is added, since the ports are read from the front of the list.
void SgSendStmt::addOutport(E &e) { addControl(thebif, e); }
int SgSendStmt::numberOfOutports() { return portCount(thebif, {IO_STAT_STORE_EXPR, ERR_LABEL_EXPR}); }
SgExpression *SgSendStmt::outport(int i) { return LlndMapping(controlAt(thebif, i)); }
// IOSTAT is looked for in the first cell after the ports, the error label in that cell and the
// next. For port, IOSTAT, error label the count is 1, so IOSTAT is read from cell 1 and the label
// from cell 2.
SG_COMM_COMMON(SgSendStmt, numberOfOutports)
SG_COMM_DATA(SgSendStmt)

SgReceiveStmt::SgReceiveStmt(E &c1, SgExprListExp &data) : SgStatement(RECEIVE_STMT) {
  addControl(thebif, c1);
  setSlot(thebif, 2, data.thellnd);
}
SgReceiveStmt::SgReceiveStmt(E &c1, SgExprListExp &data, E &c2) : SgStatement(RECEIVE_STMT) {
  addControls(thebif, {&c1, &c2});
  setSlot(thebif, 2, data.thellnd);
}
SgReceiveStmt::SgReceiveStmt(E &c1, SgExprListExp &data, E &c2, E &c3) : SgStatement(RECEIVE_STMT) {
  addControls(thebif, {&c1, &c2, &c3});
  setSlot(thebif, 2, data.thellnd);
}
// Room for one port and the three specifiers a receive accepts, in the order IOSTAT, error label,
// end label.
SgReceiveStmt::SgReceiveStmt(E &c1, SgExprListExp &data, E &c2, E &c3, E &c4) : SgStatement(RECEIVE_STMT) {
  addControls(thebif, {&c1, &c2, &c3, &c4});
  setSlot(thebif, 2, data.thellnd);
}
void SgReceiveStmt::addInport(E &e) { addControl(thebif, e); }
void SgReceiveStmt::addEndLabel(E &e) { addControl(thebif, e); }
// A receive has a third specifier, the end label. Its code must be in this list, or the label
// would be counted as a port and shift the specifier lookups.
int SgReceiveStmt::numberOfInports() { return portCount(thebif, {IO_STAT_STORE_EXPR, ERR_LABEL_EXPR, END_LABEL_EXPR}); }
SgExpression *SgReceiveStmt::inport(int i) { return LlndMapping(controlAt(thebif, i)); }
// The span is 3 because IOSTAT and the error label may both come before it. errLabel() searches
// two cells, so the end label belongs last.
SgExpression *SgReceiveStmt::endLabel() { return specNear(thebif, numberOfInports(), 3, END_LABEL_EXPR); }
SG_COMM_COMMON(SgReceiveStmt, numberOfInports)
SG_COMM_DATA(SgReceiveStmt)

SgEndchannelStmt::SgEndchannelStmt(E &c1) : SgStatement(ENDCHANNEL_STMT) { addControl(thebif, c1); }
SgEndchannelStmt::SgEndchannelStmt(E &c1, E &c2) : SgStatement(ENDCHANNEL_STMT) { addControls(thebif, {&c1, &c2}); }
SgEndchannelStmt::SgEndchannelStmt(E &c1, E &c2, E &c3) : SgStatement(ENDCHANNEL_STMT) {
  addControls(thebif, {&c1, &c2, &c3});
}
void SgEndchannelStmt::addOutport(E &e) { addControl(thebif, e); }
int SgEndchannelStmt::numberOfOutports() { return portCount(thebif, {IO_STAT_STORE_EXPR, ERR_LABEL_EXPR}); }
SgExpression *SgEndchannelStmt::outport(int i) { return LlndMapping(controlAt(thebif, i)); }
SG_COMM_COMMON(SgEndchannelStmt, numberOfOutports)

SgProbeStmt::SgProbeStmt(E &c1) : SgStatement(PROBE_STMT) { addControl(thebif, c1); }
SgProbeStmt::SgProbeStmt(E &c1, E &c2) : SgStatement(PROBE_STMT) { addControls(thebif, {&c1, &c2}); }
SgProbeStmt::SgProbeStmt(E &c1, E &c2, E &c3) : SgStatement(PROBE_STMT) { addControls(thebif, {&c1, &c2, &c3}); }
SgProbeStmt::SgProbeStmt(E &c1, E &c2, E &c3, E &c4) : SgStatement(PROBE_STMT) {
  addControls(thebif, {&c1, &c2, &c3, &c4});
}
void SgProbeStmt::addInport(E &e) { addControl(thebif, e); }
void SgProbeStmt::addEmptyStore(E &e) { addControl(thebif, e); }
// Here the third specifier is the empty store, handled as the end label is in a receive: for port,
// IOSTAT, error label, empty store the count is 4 - 3 = 1.
int SgProbeStmt::numberOfInports() { return portCount(thebif, {IO_STAT_STORE_EXPR, ERR_LABEL_EXPR, EMPTY_STORE_EXPR}); }
SgExpression *SgProbeStmt::inport(int i) { return LlndMapping(controlAt(thebif, i)); }
// Searches cells n to n + 2 after n ports, so it is found with or without the two other specifiers
// before it.
SgExpression *SgProbeStmt::emptyStore() { return specNear(thebif, numberOfInports(), 3, EMPTY_STORE_EXPR); }
SG_COMM_COMMON(SgProbeStmt, numberOfInports)
