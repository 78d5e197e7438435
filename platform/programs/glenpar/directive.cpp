// HPF directives: PROCESSORS, TEMPLATE, DISTRIBUTE, ALIGN, INDEPENDENT and
// their combined forms; the HPF 2.0 directives that change no value here
// kept as text.
#include "builder.h"

namespace glenpar {

// Directives that have no record: their text goes with the next statement,
// printed back as the directive it was. The names a mapping of them
// names are marked with bits.
void Builder::directiveText(int bits) {
  if (bits) {
    // The names after "::", else the first name after the keyword.
    size_t k = 0;
    while (k < tk.size() && !(tk[k].kind == T_OP && tk[k].text == "::")) k++;
    if (k < tk.size()) {
      for (k++; k < tk.size(); k++) {
        if (tk[k].kind == T_OP && tk[k].text == "(") k = closingAt(k) - 1;
        else if (tk[k].kind == T_NAME) mark(use(tk[k].text), bits);
      }
    } else if (tk.size() > 1 && tk[1].kind == T_NAME) {
      mark(use(tk[1].text), bits);
    }
  }
  pendingDirectives += "!HPF$ " + rawText + "\n";
}

void Builder::directive() {
  std::string w = expectName();
  // ON, RESIDENT, TASK_REGION and their ENDs, SHADOW, SEQUENCE and NO
  // SEQUENCE change no value a process holds here: kept as text.
  static const char *const asText[] = {"on", "endon", "resident", "endresident", "task_region", "endtask_region",
                                       "shadow", "sequence", "nosequence", "local", "endlocal"};
  for (const char *t : asText)
    if (w == t) {
      directiveText(0);
      return;
    }
  if ((w == "end" && (isName("on") || isName("resident") || isName("task_region") || isName("local"))) ||
      (w == "no" && isName("sequence"))) {
    directiveText(0);
    return;
  }
  if (w == "independent") {
    // NEW variables and the ON HOME reference are kept; a REDUCTION clause
    // and the loop's index list ("INDEPENDENT (i, j)") are read and not
    // kept. The comma before a clause may be left out.
    std::vector<SgExpression *> nw;
    SgExpression *home = nullptr;
    if (acceptOp("(")) {
      do expectName();
      while (acceptOp(","));
      expectOp(")");
    }
    for (;;) {
      bool comma = acceptOp(",");
      if (!comma && atEnd()) break;
      if (acceptName("onhome") || (isName("on") && isName("home", 1) && (pos += 2))) {
        if (home) fail("ON HOME given twice");
        expectOp("(");
        home = designator();
        expectOp(")");
        continue;
      }
      bool isNew = acceptName("new");
      if (!isNew && !acceptName("reduction")) fail("expected NEW, REDUCTION or ON HOME after INDEPENDENT, " + found());
      expectOp("(");
      // "REDUCTION(+ : x)", "REDUCTION(max : x)": the operator goes.
      if (!isNew && (peek().kind == T_OP || peek().kind == T_DOTOP || isOp(":", 1))) {
        while (!atEnd() && !isOp(":")) pos++;
        expectOp(":");
      }
      do {
        SgExpression *v = new SgVarRefExp(use(expectName()));
        if (isNew) nw.push_back(v);
      } while (acceptOp(","));
      expectOp(")");
    }
    add(make(HPF_INDEPENDENT_STMT, nullptr, nw.empty() ? nullptr : list(nw), home));
    return;
  }
  if (w == "processors" || w == "template") {
    bool proc = w == "processors";
    // "PROCESSORS, DIMENSION(4) :: p" is the combined form.
    if (isOp(",")) {
      combined(new SgExpression(proc ? PROCESSORS_ATTR_EXPR : TEMPLATE_ATTR_EXPR), 0);
      return;
    }
    acceptOp("::");
    std::vector<SgExpression *> v;
    do {
      SgSymbol *s = declare(expectName());
      // An arrangement, not a variable: no type, so that no pass registers it.
      s->thesymb->type = nullptr;
      needScope()->arrangements.insert(s->identifier());
      std::vector<SgExpression *> d;
      if (acceptOp("(")) {
        d = boundItems();
        expectOp(")");
        v.push_back(new SgExpression(ARRAY_REF_EXPR, list(d), nullptr, s));
      } else {
        v.push_back(new SgVarRefExp(s));
      }
    } while (acceptOp(","));
    expectEnd();
    add(make(proc ? HPF_PROCESSORS_STMT : HPF_TEMPLATE_STMT, nullptr, list(v)));
    return;
  }
  if (w == "distribute" || w == "redistribute") {
    bool re = w == "redistribute";
    // GEN_BLOCK and INDIRECT formats and the whole-array "*" of a dummy
    // ("DISTRIBUTE a *", "DISTRIBUTE * ONTO p :: a") have no record: the
    // arrays are marked distributed, the text kept.
    bool recordless = false;
    for (size_t k = 1; k < tk.size(); k++)
      recordless = recordless || (tk[k].kind == T_NAME && (tk[k].text == "gen_block" || tk[k].text == "indirect"));
    if (isOp("*") || (peek().kind == T_NAME && isOp("*", 1))) recordless = true;
    if (recordless) {
      directiveText(0x20000);
      return;
    }
    if (isOp("(") || isName("onto")) {
      // DISTRIBUTE (formats) [ONTO p] :: names
      SgExpression *a = distAttr(re ? nullptr : "");
      if (!re && isOp(",")) {
        combined(a, 0x20000);
        return;
      }
      expectOp("::");
      std::vector<SgExpression *> names = mappedNames(0x20000);
      expectEnd();
      if (re) {
        add(make(HPF_REDISTRIBUTE_DECL_STMT, nullptr, list(names), a));
      } else {
        SgStatement *s = make(HPF_ATTR_DECL_STMT, nullptr, list(names), nullptr, list({a}));
        add(s);
      }
      return;
    }
    SgSymbol *x = use(expectName());
    mark(x, 0x20000);
    SgExpression *fmt = distFormats();
    expectEnd();
    SgExpression *name = new SgVarRefExp(x);
    if (re)
      add(make(HPF_REDISTRIBUTE_STMT, nullptr, list({name}), fmt));
    else
      add(make(HPF_DISTRIBUTE_STMT, nullptr, list({name}), nullptr, fmt));
    return;
  }
  if (w == "align" || w == "realign") {
    bool re = w == "realign";
    if (isOp("(") || isName("with")) {
      // ALIGN (source) WITH target :: names
      SgExpression *src = nullptr;
      if (acceptOp("(")) {
        src = new SgExpression(PAREN_PAIR_816_EXPR, list(alignSubscripts()), nullptr, nullptr);
        expectOp(")");
      }
      SgExpression *with = alignWith();
      if (!re && isOp(",")) {
        combined(new SgExpression(ALIGN_ATTR_EXPR, src, with, nullptr), 0x40000);
        return;
      }
      expectOp("::");
      std::vector<SgExpression *> names = mappedNames(0x40000);
      expectEnd();
      SgExpression *a = new SgExpression(ALIGN_ATTR_EXPR, src, with, nullptr);
      // REALIGN prints its own keyword: "(i) with t(i)", or "with t".
      if (re)
        add(make(HPF_REALIGN_DECL_STMT, nullptr, list(names),
                 src ? new SgExpression(PAREN_PAIR_816_EXPR, src->lhs(), with, nullptr) : with));
      else
        add(make(HPF_ATTR_DECL_STMT, nullptr, list(names), nullptr, list({a})));
      return;
    }
    // "ALIGN a(i), b(i) WITH t(i)": one directive for each alignee, each
    // with the target read again.
    std::vector<SgExpression *> alignees;
    do {
      SgSymbol *x = use(expectName());
      mark(x, 0x40000);
      if (acceptOp("(")) {
        alignees.push_back(new SgExpression(ARRAY_REF_EXPR, list(alignSubscripts()), nullptr, x));
        expectOp(")");
      } else {
        alignees.push_back(new SgVarRefExp(x));
      }
    } while (acceptOp(","));
    if (!isName("with")) fail("expected WITH or ',' after the alignee, " + found());
    size_t target = pos;
    for (SgExpression *alignee : alignees) {
      pos = target;
      SgExpression *with = alignWith();
      expectEnd();
      if (re)
        add(make(HPF_REALIGN_STMT, nullptr, list({alignee}), with));
      else
        add(make(HPF_ALIGN_STMT, nullptr, list({alignee}), nullptr, with));
    }
    return;
  }
  if (w == "dynamic" || w == "inherit") {
    if (isOp(",")) {
      combined(new SgExpression(w == "dynamic" ? DYNAMIC_ATTR_EXPR : INHERIT_ATTR_EXPR), 0);
      return;
    }
    acceptOp("::");
    std::vector<SgExpression *> names = mappedNames(0);
    expectEnd();
    SgExpression *a = new SgExpression(w == "dynamic" ? DYNAMIC_ATTR_EXPR : INHERIT_ATTR_EXPR);
    add(make(HPF_ATTR_DECL_STMT, nullptr, list(names), nullptr, list({a})));
    return;
  }
  fail("directive " + w + " is not supported");
}

// The combined attribute form: "attr, attr ... :: names" after its first
// attribute.
void Builder::combined(SgExpression *first, int bits) {
  std::vector<SgExpression *> attrs{first};
  SgExpression *dims = nullptr;
  while (acceptOp(",")) {
    std::string a = expectName();
    if (a == "distribute") {
      attrs.push_back(distAttr(""));
      bits |= 0x20000;
    } else if (a == "align") {
      SgExpression *src = nullptr;
      if (acceptOp("(")) {
        src = new SgExpression(PAREN_PAIR_816_EXPR, list(alignSubscripts()), nullptr, nullptr);
        expectOp(")");
      }
      attrs.push_back(new SgExpression(ALIGN_ATTR_EXPR, src, alignWith(), nullptr));
      bits |= 0x40000;
    } else if (a == "dynamic" || a == "inherit" || a == "template" || a == "processors") {
      int code = a == "dynamic" ? DYNAMIC_ATTR_EXPR
                 : a == "inherit" ? INHERIT_ATTR_EXPR
                 : a == "template" ? TEMPLATE_ATTR_EXPR
                                   : PROCESSORS_ATTR_EXPR;
      attrs.push_back(new SgExpression(code));
    } else if (a == "dimension") {
      expectOp("(");
      dims = list(boundItems());
      expectOp(")");
      attrs.push_back(new SgExpression(DIMENSION_ATTR_EXPR, dims, nullptr, nullptr));
    } else {
      fail("attribute " + a + " is not an HPF attribute (ALIGN, DISTRIBUTE, DYNAMIC, INHERIT, TEMPLATE, PROCESSORS, "
           "DIMENSION are)");
    }
  }
  expectOp("::");
  std::vector<SgExpression *> names = mappedNames(bits);
  expectEnd();
  if (first->variant() == TEMPLATE_ATTR_EXPR || first->variant() == PROCESSORS_ATTR_EXPR) {
    for (SgExpression *n : names) {
      n->symbol()->thesymb->type = nullptr;
      scope()->arrangements.insert(n->symbol()->identifier());
    }
  }
  add(make(HPF_ATTR_DECL_STMT, nullptr, list(names), nullptr, list(attrs)));
}

// Names of a mapping directive, each marked with bits.
std::vector<SgExpression *> Builder::mappedNames(int bits) {
  std::vector<SgExpression *> names;
  do {
    std::string n = expectName();
    SgSymbol *s = use(n);
    mark(s, bits);
    if (acceptOp("(")) {
      // A template or processor arrangement declared with its shape.
      SgExpression *d = list(boundItems());
      expectOp(")");
      names.push_back(new SgExpression(ARRAY_REF_EXPR, d, nullptr, s));
    } else {
      names.push_back(new SgVarRefExp(s));
    }
  } while (acceptOp(","));
  return names;
}

// "(BLOCK[(n)], CYCLIC[(n)], *) [ONTO p]" or "ONTO p"; for the combined
// form (prefix non-null) wrapped as a DISTRIBUTE attribute.
SgExpression *Builder::distAttr(const char *prefix) {
  SgExpression *fmt = distFormats();
  if (!prefix) return fmt;
  SgExpression *onto = fmt->rhs();
  SgExpression *formats = fmt->lhs() ? new SgExpression(PAREN_PAIR_816_EXPR, fmt->lhs(), nullptr, nullptr) : nullptr;
  return new SgExpression(DISTRIBUTE_ATTR_EXPR, formats, onto, nullptr);
}

SgExpression *Builder::distFormats() {
  std::vector<SgExpression *> f;
  if (acceptOp("(")) {
    do {
      if (acceptOp("*")) {
        f.push_back(new SgExpression(STAR_DIST_EXPR));
      } else {
        std::string k = expectName();
        int code = k == "block" ? BLOCK_DIST_EXPR : k == "cyclic" ? CYCLIC_DIST_EXPR : 0;
        if (!code) fail("distribution format " + k + " is not supported (BLOCK, CYCLIC, GEN_BLOCK, INDIRECT, * are)");
        SgExpression *n = nullptr;
        if (acceptOp("(")) {
          n = expr();
          expectOp(")");
        }
        f.push_back(new SgExpression(code, n, nullptr, nullptr));
      }
    } while (acceptOp(","));
    expectOp(")");
  }
  SgExpression *onto = nullptr;
  if (acceptName("onto")) {
    // "ONTO *p" (descriptive) and "ONTO *" (transcriptive): the "*" first.
    if (acceptOp("*")) {
      SgExpression *p = peek().kind == T_NAME ? new SgVarRefExp(use(expectName())) : nullptr;
      onto = new SgExpression(ONTO_EXPR, new SgExpression(STAR_EXPR), p, nullptr);
    } else {
      SgSymbol *p = use(expectName());
      onto = new SgExpression(ONTO_EXPR, new SgVarRefExp(p), nullptr, nullptr);
    }
  }
  if (f.empty() && !onto) fail("expected a distribution format, " + found());
  return new SgExpression(PAREN_PAIR_816_EXPR, f.empty() ? nullptr : list(f), onto, nullptr);
}

// Subscripts of an alignee or align target: expressions, ":" and "*".
std::vector<SgExpression *> Builder::alignSubscripts() {
  std::vector<SgExpression *> v;
  do {
    if (isOp("*") && (isOp(",", 1) || isOp(")", 1))) {
      pos++;
      v.push_back(new SgExpression(STAR_EXPR));
    } else {
      v.push_back(sectionItem());
    }
  } while (acceptOp(","));
  return v;
}

// "WITH [*] target[(subscripts)]": the descriptive form's "*" (the
// alignment the dummy already has) printed between WITH and the target.
SgExpression *Builder::alignWith() {
  if (!acceptName("with")) fail("expected WITH, " + found());
  SgExpression *star = acceptOp("*") ? new SgExpression(STAR_EXPR) : nullptr;
  if (peek().kind != T_NAME) fail("expected the name of the align target after WITH, " + found());
  SgSymbol *t = use(expectName());
  if (!acceptOp("(")) return new SgExpression(ALIGN_WITH_EXPR, star, new SgVarRefExp(t), nullptr);
  SgExpression *target = new SgExpression(ARRAY_REF_EXPR, list(alignSubscripts()), nullptr, t);
  expectOp(")");
  return new SgExpression(ALIGN_WITH_EXPR, star, target, nullptr);
}

}  // namespace glenpar
