// List, call, constructor, subscript, C-operator and DATA expressions.
#include "fixture.h"
#include "tb_exprlist.h"
#include "tb_types.h"

namespace {
// SetUp runs before each test body, so every test builds its expressions in a new memory file.
// intType() looks its handle up again on each call, yet the tests compare the results by pointer,
// so they rely on one handle per atomic type record.
class Lists : public ::testing::Test {
 protected:
  void SetUp() override { memoryFile("l.f"); }
  SgType *intType() { return TypeMapping(GetAtomicType(TYPE_INT)); }
  SgType *realType() { return TypeMapping(GetAtomicType(TYPE_FLOAT)); }
};

TEST_F(Lists, ListWalkingAndSplicing) {
  SgValueExp a(1), b(2), c(3), x(9);
  SgExprListExp l(a);
  SgExprListExp lb(b), lc(c);
  l.append(lb);
  l.append(lc);
  EXPECT_EQ(l.length(), 3);
  // append links the cell it is given instead of copying it. The list is now a, b, c, so next() is
  // lb itself, which heads the remaining 2 cells.
  EXPECT_EQ(l.next(), &lb);
  EXPECT_EQ(l.next()->length(), 2);
  EXPECT_EQ(l.elem(2), &c);
  // A negative position gives the first value, while a position equal to the length gives nullptr.
  EXPECT_EQ(l.elem(-1), &a);
  EXPECT_EQ(l.elem(3), nullptr);
  EXPECT_EQ(lc.next(), nullptr);
  EXPECT_EQ(lb.value(), &b);

  // append of a two-cell list makes no cell; insertExpAfter splices one in
  int before = l.thellnd->id;
  SgExprListExp m(x), m2(x);
  m.append(m2);
  // The cells are counted on the raw record. m and m2 are one cell each, so cells is 2 and the
  // list headed by one must come to 1 + 2 = 3. The value x may stand in several cells at once,
  // because a cell only refers to its value.
  int cells = exprListLength(m.thellnd);
  SgExprListExp one(a);
  one.append(m);
  EXPECT_EQ(one.length(), 1 + cells);
  EXPECT_EQ(l.thellnd->id, before);
  SgExprListExp nw(x);
  // The new cell goes directly behind the head: a, nw, b, c, which makes 4. linkToEnd below then
  // adds a fifth cell behind c.
  l.insertExpAfter(nw);
  EXPECT_EQ(l.next(), &nw);
  EXPECT_EQ(nw.next(), &lb);
  EXPECT_EQ(l.length(), 4);
  SgExprListExp tail(x);
  l.linkToEnd(tail);
  EXPECT_EQ(l.length(), 5);
  l.setValue(x);
  EXPECT_EQ(l.value(), &x);
}

TEST_F(Lists, CallArgumentsByPosition) {
  SgFunctionSymb f(FUNCTION_SYMB, "f", *intType(), *BfndMapping(cur_file->global_bfnd));
  SgFunctionCallExp call(f);
  SgValueExp a1(1), a2(2), a3(3);
  for (SgValueExp *a : {&a1, &a2, &a3}) call.addArg(*a);
  EXPECT_EQ(call.numberOfArgs(), 3);
  // Positions at or below 0 all give the first argument and positions from 3 upward give nullptr,
  // so a caller that needs strict bounds must check numberOfArgs() itself.
  struct {
    int pos;
    SgExpression *want;
  } rows[] = {{0, &a1}, {-1, &a1}, {-100, &a1}, {1, &a2}, {2, &a3}, {3, nullptr}, {99, nullptr}};
  for (auto &r : rows) EXPECT_EQ(call.arg(r.pos), r.want) << r.pos;
  // The call node carries no type of its own, although f was made with the integer type.
  EXPECT_EQ(call.type(), nullptr);
  EXPECT_EQ(call.funName(), &f);
  EXPECT_EQ(isSgFunctionCallExp(&call), &call);

  // a non-list parameter list is stored as it is
  SgFunctionCallExp bare(f, a1);
  // args() is therefore not sure to be a list cell. Code that walks it must look at the variant
  // first.
  EXPECT_EQ(bare.args(), &a1);

  // the reference form gives a cell even to an argument without a record
  SgFunctionRefExp ref(f);
  SgExpression empty(static_cast<llnd *>(nullptr));
  ref.addArg(a1);
  ref.addArg(empty);
  EXPECT_EQ(ref.numberOfArgs(), 2);
  // nullptr from arg() has two meanings: a position past the end, or, as here, a cell without a
  // value. Only numberOfArgs() tells them apart.
  EXPECT_EQ(ref.arg(1), nullptr);
  call.addArg(empty);  // the list form changes nothing
  EXPECT_EQ(call.numberOfArgs(), 3);
}

TEST_F(Lists, ConstructorsPairsAndSequences) {
  SgValueExp v1(1), v2(2), v3(3);
  SgExprListExp vals(v1);
  SgExprListExp c2(v2), c3(v3);
  vals.append(c2);
  vals.append(c3);
  SgConstExp ac(vals);
  EXPECT_EQ(ac.numberOfArgs(), 3);
  EXPECT_EQ(ac.arg(1), &v2);

  SgSpecPairExp sp("unit", "6");
  // The operands are reached through raw records, so that the test itself asks for no handle
  // before it looks both of them up in the table.
  llnd *k1 = sp.thellnd->entry.Template.ll_ptr1, *k2 = sp.thellnd->entry.Template.ll_ptr2;
  ASSERT_TRUE(k1 && k2);
  EXPECT_EQ(k1->variant, KEYWORD_VAL_EXPR);
  EXPECT_STREQ(k2->entry.string_val, "6");
  EXPECT_EQ(GetMappingInTableForLlnd(k1), nullptr);
  EXPECT_EQ(GetMappingInTableForLlnd(k2), nullptr);

  SgKeywordArgExp kw("dim", v1);
  EXPECT_EQ(kw.value(), &v1);
  // The type comes from the value v1, an integer constant. The keyword is a separate
  // KEYWORD_VAL_EXPR node at rhs().
  EXPECT_EQ(kw.type(), intType());
  EXPECT_EQ(kw.arg(), nullptr);
  EXPECT_EQ(kw.rhs()->variant(), KEYWORD_VAL_EXPR);

  SgVariableSymb o("o");
  SgObjectListExp ol(OBJECT_LIST_EXPR, o, vals);
  EXPECT_EQ(ol.object(), &o);
  EXPECT_EQ(ol.listLength(), 3);
  EXPECT_EQ(ol.symbol(7), nullptr);  // past the end
  EXPECT_EQ(ol.symbol(0), nullptr);  // an item without operand 1

  SgSeqExp seq(v1, v2);
  EXPECT_EQ(seq.front(), &v1);
  EXPECT_EQ(seq.rear(), &v2);
}

TEST_F(Lists, PrototypeArgumentsAndDeclarators) {
  SgStatement *g = BfndMapping(cur_file->global_bfnd);
  SgFunctionSymb f(FUNCTION_SYMB, "f", *intType(), *g);
  SgFunctionRefExp proto(f);
  // Fortran: a parameter but no prototype argument
  std::string err = stderrOf([&] { EXPECT_EQ(proto.AddArg("n", *intType()), nullptr); });
  EXPECT_NE(err.find("Fortran function protos do not have arg lists"), std::string::npos);
  EXPECT_EQ(f.numberOfParameters(), 1);
  EXPECT_EQ(proto.numberOfArgs(), 0);

  // without a function symbol nothing is made at all
  SgFunctionRefExp anon(static_cast<llnd *>(newNode(FUNC_CALL_EXPR)));
  // The count is taken after f and both references exist, so a symbol made by either refused
  // AddArg call below would show as a difference.
  int symbols = cur_file->num_symbs;
  err = stderrOf([&] { EXPECT_EQ(anon.AddArg("x", *intType()), nullptr); });
  EXPECT_NE(err.find("no symbol for function_ref"), std::string::npos);
  EXPECT_EQ(cur_file->num_symbs, symbols);
  SgFuncPntrExp fp(*new SgValueExp(0));
  err = stderrOf([&] { EXPECT_EQ(fp.AddArg(nullptr, "x", *intType()), nullptr); });
  EXPECT_NE(err.find("must have non-null funct. symb"), std::string::npos);
  EXPECT_EQ(cur_file->num_symbs, symbols);
}

// This test does not use the fixture because it needs a C file. SgMakeDeclExp builds a declarator
// from the inside out: it starts with a reference to the symbol and wraps one operator around it
// for each layer of the type. For a pointer to int named p that gives DEREF_OP_EXPR over
// VAR_REF_EXPR.
TEST(Declarators, ShapesInTheCLayout) {
  memoryFile("d.c", LANG_C);
  SgType *it = TypeMapping(GetAtomicType(TYPE_INT));
  SgPointerType pt(*it);
  SgVariableSymb p("p");
  SgExpression *d = SgMakeDeclExp(&p, &pt);
  ASSERT_NE(d, nullptr);
  // Making the declarator also changes the symbol: p was created without a type and has the
  // pointer type afterwards.
  EXPECT_EQ(p.type(), &pt);
  EXPECT_EQ(d->variant(), DEREF_OP_EXPR);
  EXPECT_EQ(d->type(), &pt);
  ASSERT_NE(d->lhs(), nullptr);
  EXPECT_EQ(d->lhs()->variant(), VAR_REF_EXPR);
  EXPECT_EQ(d->lhs()->symbol(), &p);
  EXPECT_EQ(d->lhs()->type(), &pt);

  SgValueExp ten(10);
  SgExprListExp dims(ten);
  SgArrayType at(*it, 1, dims);
  SgVariableSymb a("a");
  SgExpression *da = SgMakeDeclExp(&a, &at);
  ASSERT_NE(da, nullptr);
  EXPECT_EQ(da->variant(), ARRAY_REF_EXPR);
  // The dimension list of the array type is used directly as the operand, so the type and the
  // declarator share it and a change to one shows in the other.
  EXPECT_EQ(da->lhs(), &dims);

  // pointer to a function returning int
  SgFunctionType ft(*it);
  SgPointerType pf(ft);
  SgVariableSymb fp("fp");
  // Two layers give two wrappers, as in (*fp)(): FUNC_PNTR_EXPR over DEREF_OP_EXPR over the
  // reference to fp. The outer node has the type the function returns, not the pointer type.
  SgExpression *df = SgMakeDeclExp(&fp, &pf);
  ASSERT_NE(df, nullptr);
  EXPECT_EQ(df->variant(), FUNC_PNTR_EXPR);
  EXPECT_EQ(df->type(), it);
  EXPECT_EQ(df->lhs()->variant(), DEREF_OP_EXPR);
  EXPECT_EQ(df->lhs()->lhs()->variant(), VAR_REF_EXPR);

  SgReferenceType rt(*it);
  SgVariableSymb r("r");
  SgExpression *dr = SgMakeDeclExp(&r, &rt);
  ASSERT_NE(dr, nullptr);
  EXPECT_EQ(dr->variant(), ADDR_OP_EXPR);

  SgVariableSymb g("g");
  // A bare function type is refused with nullptr and a message. It is accepted only behind a
  // pointer, as with pf above.
  std::string err = stderrOf([&] { EXPECT_EQ(SgMakeDeclExp(&g, &ft), nullptr); });
  EXPECT_NE(err.find("error in AddArg"), std::string::npos);

  // abstract declarator of a cast
  SgVariableSymb v("v");
  SgVarRefExp vr(v);
  SgCastExp cast(pt, vr);
  ASSERT_NE(cast.rhs(), nullptr);
  EXPECT_EQ(cast.rhs()->variant(), DEREF_OP_EXPR);
  // A cast names nothing, so the shape is the one built for p above, but the innermost node has no
  // symbol.
  EXPECT_EQ(cast.rhs()->lhs()->symbol(), nullptr);

  // prototype arguments in C
  SgFunctionSymb f(FUNCTION_SYMB, "f", *it, *BfndMapping(cur_file->global_bfnd));
  SgFunctionRefExp proto(f);
  // In a C file AddArg does both halves of the work: it adds the parameter to f and puts the
  // returned declarator into the argument list.
  SgExpression *x = proto.AddArg("x", pt);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(proto.numberOfArgs(), 1);
  EXPECT_EQ(proto.arg(0), x);
  EXPECT_EQ(f.numberOfParameters(), 1);
}

TEST_F(Lists, SubscriptsAndTriplets) {
  SgValueExp one(1), two(2);
  SgVariableSymb n("n", *intType());
  SgVarRefExp nr(n);
  // Three parts have to fit a node with two operands, so the bounds share a RANGE_EXPR on the left
  // and the stride stands outside it: 1:n:2 becomes (1:n):2.
  SgSubscriptExp s(one, nr, two);
  EXPECT_EQ(s.variant(), DDOT_EXPR);
  EXPECT_EQ(s.lhs()->variant(), RANGE_EXPR);
  EXPECT_EQ(s.lbound(), &one);
  EXPECT_EQ(s.ubound(), &nr);
  EXPECT_EQ(s.step(), &two);

  // a single bound: both bounds are it; the stride a new 1 every call
  SgExpression single(DDOT_EXPR, &nr, nullptr, nullptr);
  SgSubscriptExp *v = static_cast<SgSubscriptExp *>(&single);
  EXPECT_EQ(v->lbound(), &nr);
  EXPECT_EQ(v->ubound(), &nr);
  // Since step() builds a new constant when no stride is stored, callers must compare its value
  // and not its address.
  SgExpression *st1 = v->step(), *st2 = v->step();
  EXPECT_NE(st1, st2);
  EXPECT_EQ(st1->valueInteger(), 1);

  SgValueExp r1(1.5f), r2(2.5f);
  EXPECT_NE(stderrOf([&] { SgSubscriptExp bad(r1, r2); }).find("Non integer type for SgSubscriptExp"),
            std::string::npos);
  // One integer bound is enough to keep the constructor silent: 1.5 with 2.5 warns, 1 with 2.5
  // does not.
  EXPECT_EQ(stderrOf([&] { SgSubscriptExp ok(one, r2); }), "");

  // wrapping makes no record and takes over the registration
  int ids = cur_file->num_llnds;
  SgSubscriptExp wrap(static_cast<SgExpression &>(s));
  EXPECT_EQ(cur_file->num_llnds, ids);
  // s still refers to the same record, but looking that record up now yields wrap, so the two
  // handles are no longer interchangeable in pointer comparisons.
  EXPECT_EQ(LlndMapping(s.thellnd), &wrap);

  SgTripletExp t3(&one, &nr, &two), t2(&one, &nr, nullptr), t0(nullptr, nullptr, nullptr);
  EXPECT_EQ(t3.numberOfItems(), 3);
  EXPECT_EQ(t2.numberOfItems(), 2);
  // Only the parts that were given are counted, hence 3, 2 and 0 for the three triplets.
  EXPECT_EQ(t0.numberOfItems(), 0);
  EXPECT_EQ(t3.item(0), &one);
  EXPECT_EQ(t3.item(1), &nr);
  EXPECT_EQ(t3.item(2), &two);
  // An out-of-range item gives the triplet itself, unlike elem() and arg(), which give nullptr. A
  // loop that waits for nullptr would not end here.
  EXPECT_EQ(t3.item(7), &t3);
  EXPECT_EQ(t0.item(0), nullptr);

  SgImpliedDoExp ido;
  ido.setRhs(t3);
  EXPECT_EQ(ido.numberOfTriplet(), 3);
  EXPECT_EQ(ido.triplet(2), &two);
}

TEST_F(Lists, IOAccessAndCOperators) {
  SgVariableSymb i("i", *intType());
  SgValueExp one(1);
  SgVariableSymb n("n", *intType());
  SgVarRefExp nr(n);
  SgIOAccessExp *io = nullptr;
  std::string err = stderrOf([&] { io = new SgIOAccessExp(i, one, nr); });
  EXPECT_EQ(err, "");  // the bounds are not copied
  EXPECT_EQ(LlndMapping(one.thellnd), &one);
  EXPECT_EQ(LlndMapping(nr.thellnd), &nr);
  EXPECT_EQ(sgRec(io->symbol()), i.thesymb);
  EXPECT_EQ(io->symbol(), &i);
  EXPECT_EQ(io->lhs(), nullptr);
  // The bounds are nested two levels down: SEQ_EXPR holds a DDOT_EXPR in its first operand, and
  // that holds one and nr. The second operand of the SEQ_EXPR stays empty because no stride was
  // passed.
  llnd *seq = io->thellnd->entry.Template.ll_ptr2;
  ASSERT_NE(seq, nullptr);
  EXPECT_EQ(seq->variant, SEQ_EXPR);
  EXPECT_EQ(seq->entry.Template.ll_ptr2.get(), nullptr);
  llnd *dd = seq->entry.Template.ll_ptr1;
  EXPECT_EQ(dd->variant, DDOT_EXPR);
  EXPECT_EQ(dd->entry.Template.ll_ptr1.get(), one.thellnd);
  EXPECT_EQ(dd->entry.Template.ll_ptr2.get(), nr.thellnd);

  SgValueExp sz(4);
  // The operands are stored in the reverse order of the arguments: the size 4 goes to the right
  // and the deleted expression to the left.
  SgDeleteExp del(sz, nr);
  EXPECT_EQ(sgRec(del.lhs()), nr.thellnd);
  EXPECT_EQ(del.rhs(), &sz);
  SgNewExp ne(*intType());
  // The type to allocate is carried by a CAST_EXPR operand, and the new expression itself stays
  // untyped.
  EXPECT_EQ(ne.lhs()->variant(), CAST_EXPR);
  EXPECT_EQ(ne.lhs()->type(), intType());
  EXPECT_EQ(ne.type(), nullptr);

  SgExprIfExp cond(nr, one, sz);
  EXPECT_EQ(cond.conditional().thellnd, nr.thellnd);
  EXPECT_EQ(cond.trueExp().thellnd, one.thellnd);
  EXPECT_EQ(&cond.falseExp(), &sz);
  EXPECT_EQ(cond.rhs()->type(), intType());
  SgExprIfExp bare(static_cast<llnd *>(newNode(EXPR_IF)));
  // Without operands trueExp() warns and returns an expression that has no record, so callers must
  // test thellnd. Setting the true part is enough to silence falseExp(), though its record is
  // still null.
  EXPECT_NE(stderrOf([&] { EXPECT_EQ(bare.trueExp().thellnd, nullptr); }).find("pb in SgExprIfExp"),
            std::string::npos);
  bare.setTrueExp(one);
  EXPECT_EQ(stderrOf([&] { EXPECT_EQ(bare.falseExp().thellnd, nullptr); }), "");
  EXPECT_EQ(bare.trueExp().thellnd, one.thellnd);

  // The accepted variants run from 462 to 475 inclusive, and the test takes both ends and the
  // nearest value outside each.
  SgAttributeExp a462(462), a475(475), a461(461), a476(476);
  EXPECT_TRUE(isSgAttributeExp(&a462) && isSgAttributeExp(&a475));
  EXPECT_FALSE(isSgAttributeExp(&a461) || isSgAttributeExp(&a476));
}

TEST_F(Lists, DataStatementParts) {
  SgVariableSymb a("a"), k("k");
  SgValueExp one(1), n(5), two(2);
  SgExprListExp subsList(one);
  SgDataSubsExp subs(subsList);
  SgDataRangeExp range(one, two);
  SgDataEltExp named(a, subs, range);
  EXPECT_EQ(named.name(), &a);
  EXPECT_EQ(named.datasubs(), &subs);
  EXPECT_EQ(named.datarange(), &range);
  EXPECT_EQ(named.dataimplieddo(), nullptr);

  SgExprListExp elts(named), bounds(one);
  SgExprListExp bn(n), b2(two);
  bounds.append(bn);
  SgDataImpliedDoExp ido(elts, k, bounds);
  EXPECT_EQ(ido.iname(), &k);
  // init(), limit() and increment() return the list cells at positions 0, 1 and 2, not the values
  // inside them. That is why the increment is cast to a list below before its value is read.
  EXPECT_EQ(ido.init(), &bounds);
  EXPECT_EQ(ido.limit(), &bn);
  EXPECT_EQ(ido.increment(), nullptr);
  ido.addIconexpr(b2);
  EXPECT_EQ(ido.increment(), &b2);
  EXPECT_EQ(static_cast<SgExprListExp *>(ido.increment())->value(), &two);

  SgExprListExp more(one), more2(two);
  more.append(more2);
  // A two-cell list is added whole, so the count goes from 1 to 1 + 2 = 3. dataelt() also returns
  // the cell and not its value.
  ido.addDataelt(more);
  EXPECT_EQ(ido.numberOfDataelt(), 3);
  EXPECT_EQ(ido.dataelt(0), &elts);

  // An element made from an implied do has no name, subscripts or range, so a caller can tell the
  // two forms apart by which accessors give nullptr.
  SgDataEltExp viaDo(ido);
  EXPECT_EQ(viaDo.name(), nullptr);
  EXPECT_EQ(viaDo.datasubs(), nullptr);
  EXPECT_EQ(viaDo.datarange(), nullptr);
  EXPECT_EQ(viaDo.dataimplieddo(), &ido);
  SgIconExprExp ic(n);
  EXPECT_EQ(ic.expr(), &n);
}
}  // namespace
