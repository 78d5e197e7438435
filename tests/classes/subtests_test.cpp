// Every subclass test against the codes it accepts and every other code.
#include <functional>
#include <set>

#include "fixture.h"

namespace {
// Sets the code on one record and asks the test about the handle that points to it. The test must
// return null or that same handle; another address fails here, whatever the caller expected. Each
// lambda has its own type F, so each test has its own static record and handle, and the loop over
// the codes reuses them instead of building a handle per code. Static storage also means that the
// record starts out zeroed.
template <class Root, class Rec, class F> bool accepts(int code, F test) {
  static Rec rec;
  static Root handle(&rec);
  rec.variant = code;
  Root *r = test(&handle);  // the subclass pointer, seen as the root
  EXPECT_TRUE(r == nullptr || r == &handle);
  return r != nullptr;
}

// The tests return pointers to different subclasses. The generic lambda deduces the root pointer
// type from its argument and casts the result back to it, so that accepts can compare it with the
// handle's address.
#define asRoot(fn) [](auto *p) { return static_cast<decltype(p)>(fn(p)); }

// One row of the table: the name is used in failure messages, test answers for one code, and codes
// is the full set to be accepted. A code missing from the set is expected to be refused, so a test
// that learns a new code needs its row changed too.
struct Case {
  const char *name;
  std::function<bool(int)> test;
  std::set<int> codes;
};

// The four macros differ only in the pair of root class and record type, which must belong
// together because the handle is built on that record. The lambda captures nothing, and the
// remaining arguments become the set of codes.
#define S(fn, ...) {#fn, [](int c) { return accepts<SgStatement, bfnd>(c, asRoot(fn)); }, {__VA_ARGS__}}
#define E(fn, ...) {#fn, [](int c) { return accepts<SgExpression, llnd>(c, asRoot(fn)); }, {__VA_ARGS__}}
#define Y(fn, ...) {#fn, [](int c) { return accepts<SgSymbol, symb>(c, asRoot(fn)); }, {__VA_ARGS__}}
#define T(fn, ...) {#fn, [](int c) { return accepts<SgType, data_type>(c, asRoot(fn)); }, {__VA_ARGS__}}

// Rows may share codes where one test is wider than another. Code 130 stands under
// isSgProgHedrStmt, isSgProcHedrStmt and isSgFuncHedrStmt, 102 under the first two and 101 under
// the first only. Code 170 is taken by isSgClassStmt and isSgUnionStmt but not by
// isSgDeclarationStatement, so the rows do not follow from one another and each must be kept in
// full.
const Case cases[] = {
    E(isSgUnaryExp, 350, 351, 353, 356, 357, 393, 399, 400, 408),
    E(isSgValueExp, 300, 301, 302, 304, 305, 317, 319),
    E(isSgKeywordValExp, 319),
    E(isSgRefExp, 306, 450, 458),
    E(isSgVarRefExp, 307),
    E(isSgThisExp, 419),
    E(isSgArrayRefExp, 308),
    E(isSgProcessorsRefExp, 484),
    E(isSgPntrArrRefExp, 415),
    E(isSgPointerDerefExp, 353),
    E(isSgRecordRefExp, 309),
    E(isSgLabelRefExp, 318),
    E(isSgExprListExp, 312),
    E(isSgFunctionCallExp, 371),
    E(isSgFuncPntrExp, 355),
    E(isSgConstExp, 380),
    E(isSgVecConstExp, 412),
    E(isSgInitListExp, 411),
    E(isSgStructConstExp, 451),
    E(isSgObjectListExp, 388, 390, 418),
    E(isSgKeywordArgExp, 456),
    E(isSgSpecPairExp, 387),
    E(isSgSeqExp, 386),
    E(isSgSubscriptExp, 324),
    E(isSgIOAccessExp, 384),
    E(isSgCastExp, 407),
    E(isSgDeleteExp, 417),
    E(isSgNewExp, 416),
    E(isSgExprIfExp, 394),
    E(isSgAttributeExp, 462, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472, 473, 474, 475),
    E(isSgUseOnlyExp, 476),
    E(isSgUseRenameExp, 459),
    E(isSgImplicitTypeExp, 391),
    E(isSgTypeExp, 479),
    E(isSgStringLengthExp, 477),
    E(isSgDefaultExp, 550),
    E(isSgDataImpliedDoExp, 700),
    E(isSgDataEltExp, 701),
    E(isSgDataSubsExp, 702),
    E(isSgDataRangeExp, 703),
    E(isSgIconExprExp, 704),
    E(isSgPortTypeExp, 485, 486, 487),
    E(isSgInportExp, 488),
    E(isSgOutportExp, 489),
    E(isSgFromportExp, 490),
    E(isSgToportExp, 491),
    E(isSgIO_statStoreExp, 492),
    E(isSgEmptyStoreExp, 493),
    E(isSgErrLabelExp, 494),
    E(isSgEndLabelExp, 495),
    Y(isSgVariableSymb, 503),
    Y(isSgConstantSymb, 500),
    Y(isSgFunctionSymb, 505, 506, 509, 510),
    Y(isSgMemberFuncSymb, 510),
    Y(isSgFieldSymb, 501, 502),
    Y(isSgClassSymb, 511, 512, 513, 515, 522),
    Y(isSgLabelSymb, 514),
    Y(isSgLabelVarSymb, 514),
    Y(isSgExternalSymb, 516),
    Y(isSgConstructSymb, 517),
    Y(isSgInterfaceSymb, 518),
    Y(isSgModuleSymb, 519),
    T(isSgArrayType, 560),
    T(isSgPointerType, 568),
    T(isSgFunctionType, 567),
    T(isSgReferenceType, 576),
    T(isSgDerivedType, 573),
    T(isSgDerivedClassType, 572),
    T(isSgDescriptType, 566),
    T(isSgDerivedCollectionType, 575),
    S(isSgProgHedrStmt, 101, 102, 130),
    S(isSgProcHedrStmt, 102, 130),
    S(isSgFuncHedrStmt, 130),
    S(isSgClassStmt, 168, 169, 170, 171, 190, 193),
    S(isSgStructStmt, 171),
    S(isSgUnionStmt, 170),
    S(isSgEnumStmt, 168),
    S(isSgCollectionStmt, 190),
    S(isSgBasicBlockStmt, 103),
    S(isSgDeclarationStatement, 154, 168, 169, 171, 190, 193),
    S(isSgVarDeclStmt, 154),
    S(isSgIntentStmt, 250),
    S(isSgVarListDeclStmt, 160, 164, 166, 167, 250, 251, 252, 253, 254, 255, 256, 268, 286),
    S(isSgStructureDeclStmtSgStructureDeclStmt, 171),
    S(isSgNestedVarListDeclStmt, 156, 157, 186, 188),
    S(isSgParameterStmt, 155),
    S(isSgImplicitStmt, 158),
    S(isSgAssignStmt, 111),
    S(isSgPointerAssignStmt, 270),
    S(isSgCExpStmt, 173),
    S(isSgHeapStmt, 257, 259),
    S(isSgNullifyStmt, 258),
    S(isSgCallStmt, 113),
    S(isSgInputOutputStmt, 121, 122, 200),
    S(isSgIOControlStmt, 134, 201, 202, 203, 204, 205, 206),
    S(isSgForStmt, 107),
    S(isSgWhileStmt, 109),
    S(isSgDoWhileStmt, 174),
    S(isSgLogIfStmt, 145),
    S(isSgWhereStmt, 131),
    S(isSgIfStmt, 105),
    S(isSgWhereBlockStmt, 264),
    S(isSgArithIfStmt, 138),
    S(isSgSwitchStmt, 175),
    S(isSgCaseOptionStmt, 176),
    S(isSgGotoStmt, 139),
    S(isSgLabelListStmt, 140, 141),
    S(isSgAssignedGotoStmt, 140),
    S(isSgComputedGotoStmt, 141),
    S(isSgControlEndStmt, 104),
    S(isSgExitStmt, 262),
    S(isSgContinueStmt, 153),
    S(isSgBreakStmt, 178),
    S(isSgCycleStmt, 261),
    S(isSgReturnStmt, 136, 180),
    S(isSgStopOrPauseStmt, 135),
    S(isSgProsHedrStmt, 279),
    S(isSgProsCallStmt, 280),
    S(isSgProsCallLctn, 281),
    S(isSgProsCallSubm, 282),
    S(isSgProcessDoStmt, 285),
    S(isSgInportStmt, 294),
    S(isSgOutportStmt, 295),
    S(isSgChannelStmt, 287),
    S(isSgMergerStmt, 288),
    S(isSgMoveportStmt, 289),
    S(isSgSendStmt, 290),
    S(isSgReceiveStmt, 291),
    S(isSgEndchannelStmt, 292),
    S(isSgProbeStmt, 293),
};
}  // namespace

// The codes run from -1 up to and including the table size, so one value outside each end of the
// table is tried as well. For isSgForStmt, 107 must be accepted while 106, 108, -1 and the rest
// are refused.
TEST(SubclassTests, EachAcceptsExactlyItsCodes) {
  for (const Case &c : cases)
    for (int code = -1; code <= NODE_CODE_TABLE_SIZE; code++)
      EXPECT_EQ(c.test(code), c.codes.count(code) == 1) << c.name << " on code " << code;
}

// Null must be caught before the code is read from the record. One test of each root class is
// tried, and isSgExecutableStatement besides, since it decides by the kind of code and not by a
// fixed list.
TEST(SubclassTests, NullGivesNull) {
  EXPECT_EQ(isSgForStmt(nullptr), nullptr);
  EXPECT_EQ(isSgVarRefExp(nullptr), nullptr);
  EXPECT_EQ(isSgArrayType(nullptr), nullptr);
  EXPECT_EQ(isSgFunctionSymb(nullptr), nullptr);
  EXPECT_EQ(isSgExecutableStatement(nullptr), nullptr);
}

TEST(SubclassTests, ExecutableIsEveryNonDeclarationStatement) {
  // No file is opened in this test, so it fills the node code table itself before it asks about
  // the kinds of codes.
  InitNodeCodeTable();
  // USE and INCLUDE count as executable: the answer is whatever is not a declaration, not a list
  // of statements that do work at run time.
  const struct {
    int code;
    bool executable;
  } table[] = {{VAR_DECL_STMT, false}, {PROC_HEDR_STMT, false}, {HPF_DISTRIBUTE_STMT, false},
               {ASSIGN_STMT, true},    {CONTROL_END_STMT, true}, {USE_STMT, true},
               {INCLUDE_STMT, true}};
  auto executable = [](int code) { return accepts<SgStatement, bfnd>(code, asRoot(isSgExecutableStatement)); };
  for (auto t : table) EXPECT_EQ(executable(t.code), t.executable) << t.code;
  // An expression code is reported but still accepted, because it is no declaration either. A
  // result that is not null therefore does not prove that the code was a statement's.
  std::string err = stderrOf([&] { EXPECT_TRUE(executable(INT_VAL_EXPR)); });
  EXPECT_NE(err.find("isADeclBif not applied to a bif"), std::string::npos);
}

TEST(SubclassTests, IOStmtOnlyForCodeZero) {
  auto io = [](int code) { return accepts<SgStatement, bfnd>(code, asRoot(isSgIOStmt)); };
  EXPECT_TRUE(io(0));
  // A read statement gives a message and null, so a caller must be ready for null even on a
  // statement that reads or writes.
  std::string err = stderrOf([&] { EXPECT_FALSE(io(READ_STMT)); });
  EXPECT_NE(err.find("Sorry, not implemented yet"), std::string::npos);
}

// A root handle seen as a subclass is that very object.
TEST(SubclassTests, ViewIsTheSameObject) {
  memoryFile("v.f");
  SgStatement *s = new SgStatement(FOR_STMT);
  EXPECT_EQ(static_cast<SgStatement *>(isSgForStmt(s)), s);
  // The handle found through the record and the one held directly must give equal views, so code
  // may compare views by address.
  EXPECT_EQ(isSgForStmt(BfndMapping(s->thebif)), isSgForStmt(s));
}
