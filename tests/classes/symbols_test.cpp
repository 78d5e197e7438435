/*
 * Tests symbol and type handles: array shapes, the stripping of descriptors and pointers,
 * parameter lists, scope chains and the fallbacks for wrong codes. The Symbols fixture makes a
 * Fortran file in memory before each test and keeps the handle of its global statement in g, which
 * serves as a scope and as the place for new units. The helpers bound and arrayOf turn short
 * strings into dimension expressions, so that the array cases fit in a table.
 */
#include <sstream>

#include "fixture.h"
#include "tb_types.h"

namespace {
struct Symbols : ::testing::Test {
  file_obj *f = nullptr;
  SgStatement *g = nullptr;
  void SetUp() override {
    f = memoryFile("s.f");
    g = BfndMapping(f->global_bfnd);
  }
};

// Builds one side of a range: an empty text gives null for an absent bound, "*" a star, a leading
// digit an integer constant, and other text a reference to a newly made variable of that name.
SgExpression *bound(const std::string &b) {
  if (b.empty()) return nullptr;
  if (b == "*") return new SgExpression(STAR_EXPR);
  // The cast is needed because isdigit is undefined for negative char values other than EOF.
  if (isdigit(static_cast<unsigned char>(b[0]))) return intConst(std::stoi(b));
  return varRef(new SgSymbol(VARIABLE_SYMB, b.c_str()));
}

// An array of the given bounds, "lo:hi" or "hi" per dimension, ',' between.
SgSymbol *arrayOf(const std::string &dims, int attr) {
  SgArrayType *t = new SgArrayType(*SgTypeInt());
  std::stringstream in(dims);
  std::string d;
  // An empty string skips the loop and leaves an array without dimensions, while "10,*" makes two
  // turns and two dimensions.
  while (!dims.empty() && std::getline(in, d, ',')) {
    size_t colon = d.find(':');
    // Without a colon the whole text is the upper bound: "10" has no lower bound, whereas "2:" has
    // the lower bound 2 and no upper one.
    std::string lo = colon == std::string::npos ? "" : d.substr(0, colon);
    std::string hi = colon == std::string::npos ? d : d.substr(colon + 1);
    SgExpression *range = new SgExpression(RANGE_EXPR, bound(lo), bound(hi), nullptr);
    t->addDimension(new SgExpression(DDOT_EXPR, range, nullptr, nullptr));
  }
  SgSymbol *s = new SgVariableSymb("a", *t);
  s->thesymb->attr = attr;
  return s;
}
}  // namespace

TEST_F(Symbols, ArrayShapes) {
  // Assumed size needs the star in the last dimension: "10,*" passes, "*,10" does not. For ":,:"
  // the attributes decide: with 0 it is assumed shape, with 0x400 or 0x1 it is not, and it is
  // deferred shape in all three rows. A lower bound as in "2:" keeps it assumed shape even with
  // 0x400 and rules out deferred. No dimensions at all count as assumed shape.
  const struct {
    const char *dims;
    int attr, shape, size, deferred;
  } table[] = {
      {"10,*", 0, 0, 1, 0},   {"*,10", 0, 0, 0, 0},     {":,:", 0, 1, 0, 1}, {":,:", 0x400, 0, 0, 1},
      {":,:", 0x1, 0, 0, 1},  {"2:", 0x400, 1, 0, 0},   {"1:n", 0, 0, 0, 0}, {"", 0, 1, 0, 0},
  };
  for (auto &t : table) {
    SCOPED_TRACE(std::string(t.dims) + " attr " + std::to_string(t.attr));
    SgSymbol *s = arrayOf(t.dims, t.attr);
    EXPECT_EQ(s->isAssumedShapeSymbol(), t.shape);
    EXPECT_EQ(s->isAssumedSizeSymbol(), t.size);
    EXPECT_EQ(s->isDeferedShapeSymbol(), t.deferred);
  }
  SgSymbol *scalar = new SgVariableSymb("x");
  EXPECT_EQ(scalar->isAssumedShapeSymbol() + scalar->isAssumedSizeSymbol() + scalar->isDeferedShapeSymbol(), 0);
}

TEST_F(Symbols, TrueTypesAndDescriptors) {
  SgType *i = SgTypeInt();
  SgDescriptType *cnst = new SgDescriptType(*i, 0x800);
  SgDescriptType *cv = new SgDescriptType(*i, 0xc00);
  SgPointerType *p2 = new SgPointerType(*i);
  p2->setIndirection(2);
  SgPointerType *p0 = new SgPointerType(*i);
  p0->setIndirection(0);
  SgArrayType *arr = new SgArrayType(*i);
  arr->addDimension(intConst(3));
  arr->addDimension(intConst(4));
  SgPointerType *intoArray = new SgPointerType(*arr);
  // A count below zero sends getTrueType on to the base type, here arr. Counts of 0 and 2 stop at
  // the pointer, and so does a negative count when there is no base to go to.
  intoArray->setIndirection(-1);
  SgPointerType *intoInt = new SgPointerType(*i);
  intoInt->setIndirection(-1);
  SgPointerType *intoNothing = new SgPointerType(static_cast<SgType *>(nullptr));
  intoNothing->setIndirection(-2);
  // An array without dimensions is looked through to its element type; with the const masked as
  // well, the result is the plain integer.
  SgArrayType *noDims = new SgArrayType(*cnst);
  // The name carries the const type, so following the derived type leads from named to cnst and
  // then, with all descriptors masked, to i.
  SgSymbol *name = new SgSymbol(VARIABLE_SYMB, "t", cnst, g);
  SgDerivedType *named = new SgDerivedType(*name);

  const struct {
    const char *what;
    SgType *type;
    int mask, follow;
    SgType *expect;
  } table[] = {
      {"const int, all masked", cnst, MASK_ALL_DESCRIPTORS, 0, i},
      {"const int, none masked", cnst, MASK_NO_DESCRIPTORS, 0, cnst},
      {"pointer of count 2", p2, 0, 0, p2},
      {"pointer of count 0", p0, 0, 0, p0},
      {"count -1 into a 2-d array", intoArray, 0, 0, arr},
      {"count -1 into a scalar", intoInt, 0, 0, i},
      {"count -2 into nothing", intoNothing, 0, 0, intoNothing},
      {"array without dimensions", noDims, MASK_ALL_DESCRIPTORS, 0, i},
      {"array with dimensions", arr, 0, 0, arr},
      {"derived, not followed", named, MASK_ALL_DESCRIPTORS, 0, named},
      {"derived, followed", named, MASK_ALL_DESCRIPTORS, 1, i},
      {"atomic", i, 0, 1, i},
  };
  for (auto &t : table) EXPECT_EQ(t.type->getTrueType(t.mask, t.follow), t.expect) << t.what;

  // The flags 0xc00 are 0x800 and 0x400 together. Keeping only 0x800 must build a new descriptor,
  // because changing cv in place would alter the types that refer to it. When the mask removes
  // nothing, the same handle comes back.
  SgType *kept = cv->maskDescriptors(0x800);
  ASSERT_NE(kept, cv);
  EXPECT_EQ(isSgDescriptType(kept)->modifierFlag(), 0x800);
  EXPECT_EQ(cv->modifierFlag(), 0xc00);
  EXPECT_EQ(cv->maskDescriptors(0xc00), cv);
  EXPECT_EQ(i->maskDescriptors(0), i);
}

TEST_F(Symbols, ParameterChains) {
  SgFunctionSymb *fn = new SgFunctionSymb(FUNCTION_SYMB, "f", *SgTypeInt(), *g);
  SgVariableSymb *p = new SgVariableSymb("p");
  // A symbol has a single link to the next parameter, so it cannot stand in a list twice.
  // addParameter links a copy each time and leaves p itself unlinked.
  fn->addParameter(0, *p);
  fn->addParameter(0, *p);
  ASSERT_EQ(fn->numberOfParameters(), 2);
  EXPECT_NE(fn->parameter(0), fn->parameter(1));
  EXPECT_NE(fn->parameter(0), p);
  EXPECT_STREQ(fn->parameter(1)->identifier(), "p");
  EXPECT_EQ(p->thesymb->entry.var_decl.next_in.get(), nullptr);

  SgVariableSymb *q = new SgVariableSymb("q");
  // insertParameter links the given symbol itself, not a copy. The list is now q, p, p, and
  // position 3, equal to the count, appends r.
  fn->insertParameter(0, *q);
  EXPECT_EQ(fn->parameter(0), q);
  SgVariableSymb *r = new SgVariableSymb("r");
  fn->insertParameter(3, *r);
  EXPECT_EQ(fn->parameter(3), r);
  EXPECT_EQ(fn->numberOfParameters(), 4);
  SgVariableSymb *s = new SgVariableSymb("s");
  // With four parameters the valid positions are 0 to 4; position 5 is refused and the list stays
  // as it was.
  stderrOf([&] { fn->insertParameter(5, *s); });
  EXPECT_EQ(fn->numberOfParameters(), 4);

  // Linking a parameter a second time would cut or close a chain.
  SgFunctionSymb *other = new SgFunctionSymb(PROCEDURE_SYMB, "g", *SgTypeInt(), *g);
  std::string err = stderrOf([&] {
    fn->insertParameter(1, *q);
    // r is last in the list of fn, so its next link is null like that of a free symbol. The
    // refusal must therefore look for it in the lists and not just at its link.
    other->insertParameter(0, *r);
  });
  EXPECT_NE(err.find("insertParameter"), std::string::npos);
  EXPECT_EQ(fn->numberOfParameters(), 4);
  EXPECT_EQ(fn->parameter(3), r);
  EXPECT_EQ(other->numberOfParameters(), 0);
  // The refused insertion above left s unlinked, so another function can still take it.
  other->insertParameter(0, *s);
  EXPECT_EQ(other->parameter(0), s);
}

TEST_F(Symbols, ScopeChainsHaveNoLoops) {
  SgStatement *h = new SgStatement(PROC_HEDR_STMT, nullptr, new SgSymbol(PROCEDURE_SYMB, "u", g), nullptr,
                                   nullptr, nullptr);
  g->insertStmtAfter(*h);
  SgSymbol *v1 = new SgSymbol(VARIABLE_SYMB, "v1", h);
  SgSymbol *v2 = new SgSymbol(VARIABLE_SYMB, "v2", h);
  // Each call leaves the symbol at the end of the scope's chain. First v1 ends it, then v2 follows
  // v1, and repeating the call for v2, which is already last, must not link it to itself.
  v1->setNextInScope(h);
  EXPECT_EQ(v1->nextInScope(), nullptr);
  v2->setNextInScope(h);
  EXPECT_EQ(v1->nextInScope(), v2);
  v2->setNextInScope(h);
  EXPECT_EQ(v2->nextInScope(), nullptr);
  SgStatement *lone = new SgStatement(PROC_HEDR_STMT, nullptr, new SgSymbol(PROCEDURE_SYMB, "w", g), nullptr,
                                      nullptr, nullptr);
  v2->setNextInScope(lone);  // no symbol of that scope: nothing changes
  EXPECT_EQ(v2->nextInScope(), nullptr);
}

TEST_F(Symbols, CodeChecksAndSubclassSlots) {
  SgSymbol *s = nullptr;
  // A type code cannot make a symbol: the constructor reports it and falls back to VARIABLE_SYMB,
  // with integer type and global scope. SgType does the same with TYPE_INT.
  std::string err = stderrOf([&] { s = new SgSymbol(TYPE_ARRAY, "x"); });
  EXPECT_NE(err.find("Attempt to create a symbol node with a variant that is not"), std::string::npos);
  EXPECT_EQ(s->variant(), VARIABLE_SYMB);
  EXPECT_EQ(s->type(), SgTypeInt());
  EXPECT_EQ(s->scope(), g);
  SgType *t = nullptr;
  err = stderrOf([&] { t = new SgType(VARIABLE_SYMB); });
  EXPECT_NE(err.find("Attempt to create a type node with a variant that is not"), std::string::npos);
  EXPECT_EQ(t->variant(), TYPE_INT);
  err = stderrOf([&] { s = new SgFunctionSymb(VARIABLE_SYMB); });
  EXPECT_NE(err.find("SgFunctionSymb variant invalid"), std::string::npos);
  EXPECT_EQ(s->identifier(), nullptr);

  SgPointerType *p = new SgPointerType(*SgTypeInt());
  EXPECT_EQ(p->indirection(), 1);
  p->setModifierFlag(0x1);
  // Setting a flag adds to those already there: 0x1 and then 0x2 give 0x3.
  p->setModifierFlag(0x2);
  EXPECT_EQ(p->modifierFlag(), 0x3);
  EXPECT_STREQ((new SgModuleSymb("m"))->scope()->thebif == f->global_bfnd ? "global" : "other", "global");

  SgArrayType *a = new SgArrayType(*SgTypeInt());
  a->addDimension(intConst(2));
  a->addDimension(intConst(3));
  EXPECT_EQ(a->dimension(), 2);
  EXPECT_EQ(a->sizeInDim(1)->valueInteger(), 3);
  // A null size does not append a third dimension. It drops the two sizes and leaves one dimension
  // whose size is null.
  a->addDimension(nullptr);
  EXPECT_EQ(a->dimension(), 1);
  EXPECT_EQ(a->sizeInDim(0), nullptr);

  err = stderrOf([&] { EXPECT_EQ(s->body(), nullptr); });
  EXPECT_NE(err.find("Body not found, may not be implemented yet"), std::string::npos);
  SgStatement *h = new SgStatement(FUNC_HEDR_STMT, nullptr, new SgSymbol(FUNCTION_SYMB, "fn", g), nullptr,
                                   nullptr, nullptr);
  g->insertStmtAfter(*h);
  EXPECT_EQ(h->symbol()->body(), h);
}

// In the C layout each range adds a pointer level above the element type.
TEST_F(Symbols, RangesInTheCLayout) {
  memoryFile("s.c", LANG_C);
  SgType *i = SgTypeInt();
  SgArrayType *a = new SgArrayType(*i);
  a->addRange(*intConst(2));
  a->addRange(*intConst(3));
  EXPECT_EQ(a->baseType(), i);
  // The array's own baseType skips the pointer levels, so the root class's method is named to see
  // the first one. Two ranges give pointer, pointer, int.
  SgType *first = a->SgType::baseType();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->variant(), TYPE_POINTER);
  EXPECT_EQ(first->baseType()->variant(), TYPE_POINTER);
  EXPECT_EQ(first->baseType()->baseType(), i);
}
