// Declarations: type specifiers, entity lists and the statements of a declaration part.
#include <cstdlib>

#include "builder.h"

namespace glenpar {

// A type specifier: the symbols' type and the selector the declaration
// prints after the type word ("(kind=8)", "(len=10)"); null when none.
bool Builder::typeSpec(TypeSpec &ts) {
  // A false return leaves the tokens where they were and this empty result in ts, so a caller can
  // go on to try the statement as something else.
  ts = TypeSpec{};
  SgType *t = nullptr;
  // Remembers a character type, because for it "*n" and the first unnamed value in parentheses
  // mean a length, where the other types read them as a kind.
  bool chr = false;
  if (acceptName("integer"))
    t = SgTypeInt();
  else if (acceptName("real"))
    t = SgTypeFloat();
  else if (acceptName("logical"))
    t = SgTypeBool();
  else if (acceptName("character"))
    t = SgTypeChar(), chr = true;
  else if (acceptName("complex"))
    t = new SgType(TYPE_COMPLEX);
  else if (isName("double") && isName("precision", 1)) {
    pos += 2;
    t = SgTypeDouble();
  } else if (acceptName("doubleprecision"))
    t = SgTypeDouble();
  else if ((isName("double") && isName("complex", 1)) || isName("doublecomplex")) {
    // "double complex" is two tokens and "doublecomplex" one, so pos moves by two or by one.
    pos += isName("double") ? 2 : 1;
    t = new SgType(TYPE_DOUBLE_COMPLEX);
  } else if (isName("type") && isOp("(", 1)) {
    // A derived type takes no length or kind, so this branch returns before the selector code and
    // leaves ts.selector null.
    pos += 2;
    std::string n = expectName();
    expectOp(")");
    ts.type = derivedType(n);
    return true;
  } else {
    return false;
  }
  ts.type = t;
  if (acceptOp("*")) {
    // "*8", "*(*)", "*(n)"
    SgExpression *n;
    if (acceptOp("(")) {
      n = acceptOp("*") ? new SgExpression(STAR_EXPR) : expr();
      expectOp(")");
    } else {
      // Without parentheses the length must be an integer literal. It is read with primary and not
      // expr, so that reading stops at the literal and the entity list stays for the caller.
      if (peek().kind != T_INT) fail("expected a length after '*'");
      n = primary();
    }
    if (chr) {
      ts.selector = new SgExpression(STRING_LENGTH_EXPR, n, nullptr, nullptr);
    } else if (ts.type->variant() == TYPE_COMPLEX) {
      // COMPLEX*n: n bytes for both parts, kind n/2 (a flag that changes
      // the default kinds leaves it as it is).
      if (n->variant() != INT_VAL_EXPR || n->thellnd->entry.ival % 2) fail("bad COMPLEX length");
      // "complex*16" gives 16 / 2 = 8 and becomes kind 8; "complex*15" has an odd length and has
      // already failed.
      setKind(ts, new SgValueExp(n->thellnd->entry.ival / 2));
    } else {
      setKind(ts, n);
    }
    return true;
  }
  // "(8)", "(kind=8)", "(len=10)", "(10)", "(len=*)", "(len=n, kind=4)",
  // "(n, 4)". In IMPLICIT a selector is followed by the letters' list.
  if (!isOp("(") || (implicitLetters && !isOp("(", closing(0)))) return true;
  // The parenthesis is known to hold a selector here. In "implicit real (a-h)" nothing opens after
  // the closing one, so the function has returned and left the letters unread; in "implicit
  // real(8) (a-h)" a second "(" follows and "(8)" is read below.
  pos++;
  SgExpression *len = nullptr, *kind = nullptr;
  // Takes at most two values: a comma after the second one (k == 1) fails. For "character(10, 4)"
  // the first pass stores 10 as the length and the second stores 4 as the kind.
  for (int k = 0;; k++) {
    bool isLen = chr && k == 0;
    if (peek().kind == T_NAME && isOp("=", 1)) {
      std::string p = expectName();
      // Steps over the "=" seen by the look-ahead above. A keyword overrides the meaning given by
      // position, so "character(kind=4, len=10)" works in this order too.
      pos++;
      if (p == "len") isLen = true;
      else if (p == "kind") isLen = false;
      else fail("unknown type parameter " + p);
    }
    // "*" and ":" are tried only where a length is expected. The ":" branch yields null, which the
    // next line turns into an error.
    SgExpression *n = isLen && acceptOp("*") ? new SgExpression(STAR_EXPR) : isLen && acceptOp(":") ? nullptr : expr();
    if (!n) fail("a deferred length is not Fortran 95");
    if (isLen) {
      if (!chr) fail("LEN is a character parameter");
      if (len) fail("LEN given twice");
      len = n;
    } else {
      if (kind) fail("KIND given twice");
      kind = n;
    }
    if (!acceptOp(",")) break;
    if (k == 1) fail("expected ')'");
  }
  expectOp(")");
  // The order of these steps matters: setKind overwrites both ts.type and ts.selector, so a length
  // stored here survives only when no kind follows. A character type with a kind gets its full
  // selector rebuilt below from len and kind.
  if (len) ts.selector = new SgExpression(STRING_LENGTH_EXPR, len, nullptr, nullptr);
  if (kind) setKind(ts, kind);
  if (chr && kind) {
    // A character kind: printed "(len=n, kind=k)" wherever the type stands.
    std::vector<SgExpression *> sel;
    if (len) sel.push_back(new SgExpression(KEYWORD_ARG_EXPR, len, new SgKeywordValExp(keep("len")), nullptr));
    sel.push_back(new SgExpression(KEYWORD_ARG_EXPR, kind, new SgKeywordValExp(keep("kind")), nullptr));
    ts.selector = list(sel);
  }
  return true;
}

// Index (from pos) just past the parenthesis that closes the one at pos + k.
size_t Builder::closing(size_t k) const { return closingAt(pos + k) - pos; }

// Index just past the parenthesis that closes the one at tk[at] (the end's,
// when none does).
size_t Builder::closingAt(size_t at) const {
  // Both "(" and "(/" raise the depth and both closers lower it, so an array constructor inside
  // the parentheses does not end the scan early. For the tokens "( a ( 1 ) )" the depth runs 1, 2,
  // 1, 0 and the result is six past the start.
  int depth = 0;
  for (size_t k = at; k < tk.size(); k++) {
    const Token &t = tk[k];
    if (t.kind == T_END) return k;
    if (t.kind == T_OP && (t.text == "(" || t.text == "(/")) depth++;
    if (t.kind == T_OP && (t.text == ")" || t.text == "/)") && --depth == 0) return k + 1;
  }
  // Reached when the tokens run out with no end token; an empty list gives 0, so that size() - 1
  // cannot wrap around.
  return tk.size() ? tk.size() - 1 : 0;
}

// A kind: a type of kind code with the kind expression whose first operand's
// first operand is the value. real*8 stays a real of kind 8: a flag such as
// -fdefault-real-8 makes double precision another kind.
void Builder::setKind(TypeSpec &ts, SgExpression *n) {
  // One node tree serves twice: as the kind expression of the new type and as the selector that
  // the declaration prints.
  SgExpression *k = new SgExpression(KIND_OP_EXPR, new SgExpression(KIND_VAL_EXPR, n, nullptr, nullptr), nullptr,
                                     nullptr);
  SgType *kt = new SgType(TYPE_KIND);
  // The old type becomes the base of the kind type, so it has to be read before ts.type is
  // replaced below.
  kt->thetype->entry.kind_decl.base_type = ts.type->thetype;
  kt->thetype->entry.kind_decl.kindexp = k->thellnd;
  ts.type = kt;
  ts.selector = k;
}

// Looks the name up from the innermost scope outward, so a local type hides one of the same name
// further out. Each call builds a new type node, but all nodes for one found name point to the
// same symbol, and that symbol is what identifies the type.
SgType *Builder::derivedType(const std::string &name) {
  SgSymbol *s = nullptr;
  for (auto it = scopes.rbegin(); it != scopes.rend() && !s; ++it) {
    auto f = (*it)->types.find(name);
    if (f != (*it)->types.end()) s = f->second;
  }
  if (!s) {
    // A type of a module used here: named, not defined in this file (or
    // the type of a function, named before its unit opens).
    s = new SgSymbol(STRUCT_SYMB, keep(name), scope() ? scope()->header : global);
    // Recording the symbol lets later uses of the name in this scope find it instead of making a
    // second one. With no scope open there is nowhere to record it.
    if (scope()) scope()->types[name] = s;
  }
  SgType *t = new SgType(TYPE_DERIVED);
  t->thetype->name = s->thesymb;
  t->thetype->entry.derived_type.symbol = s->thesymb;
  return t;
}

// Reads the rest of a type declaration after typeSpec: first the attributes, then the entities,
// and last it adds one statement for each distinct character length. Attributes collect in attrs
// for printing and in bits for marking the symbols, so a new attribute may need handling in both.
void Builder::declaration(const TypeSpec &ts) {
  std::vector<SgExpression *> attrs;
  SgExpression *dims = nullptr;
  int ndims = 0;
  int bits = 0;
  bool isConst = false, isExternal = false;
  while (acceptOp(",")) {
    std::string a = expectName();
    if (a == "dimension") {
      expectOp("(");
      std::vector<SgExpression *> d = boundItems();
      expectOp(")");
      ndims = static_cast<int>(d.size());
      // This bounds list is shared by all entities of the statement that give no bounds of their
      // own.
      dims = list(d);
      attrs.push_back(new SgExpression(DIMENSION_ATTR_EXPR, dims, nullptr, nullptr));
    } else if (a == "intent") {
      expectOp("(");
      std::string how = expectName();
      // INTENT(IN OUT) may be written as two words; both spellings are reduced to "inout".
      if (how == "in" && acceptName("out")) how = "inout";
      expectOp(")");
      if (how != "in" && how != "out" && how != "inout") fail("bad INTENT " + how);
      int code = how == "in" ? INTENT_IN_ATTR_EXPR : how == "out" ? INTENT_OUT_ATTR_EXPR : INTENT_INOUT_ATTR_EXPR;
      attrs.push_back(new SgExpression(code));
    } else {
      if (a == "contiguous") continue;  // a hint the node codes do not carry
      int code = simpleAttr(a);
      if (!code) fail("unknown attribute " + a);
      if (code == PARAMETER_ATTR_EXPR) isConst = true;
      if (code == EXTERNAL_ATTR_EXPR) isExternal = true;
      bits |= attrBits(code);
      attrs.push_back(new SgExpression(code));
    }
  }
  acceptOp("::");
  // Items by character length: an entity's own "*len" gets a declaration of
  // its own.
  std::vector<std::pair<std::string, std::vector<SgExpression *>>> groups;
  std::vector<SgExpression *> groupSel;
  do {
    std::string name = expectName();
    SgSymbol *s = declare(name);
    needScope()->declared.insert(name);
    // An EXTERNAL name is a procedure, so it is also entered among the scope's functions.
    if (isExternal) needScope()->funcs[name] = s;
    SgExpression *item;
    SgExpression *d = dims;
    int n = ndims;
    // An entity's own bounds replace those of DIMENSION for that entity alone: in "integer,
    // dimension(5) :: a, b(3)" a keeps 5 and b gets 3.
    if (acceptOp("(")) {
      std::vector<SgExpression *> own = boundItems();
      expectOp(")");
      n = static_cast<int>(own.size());
      d = list(own);
    }
    std::string lenKey;
    SgExpression *sel = ts.selector;
    if (acceptOp("*")) {
      if (ts.type->variant() != TYPE_CHAR) fail("a length is allowed only for a character entity");
      size_t from = pos;
      SgExpression *l;
      if (acceptOp("(")) {
        l = acceptOp("*") ? new SgExpression(STAR_EXPR) : expr();
        expectOp(")");
      } else {
        l = primary();
      }
      // The key is the length's spelling, token by token, not its value: "*5" and "*(5)" give
      // different keys and so separate statements. An entity without its own length keeps the
      // empty key and the selector of the type.
      for (size_t k = from; k < pos; k++) lenKey += tk[k].text + " ";
      sel = new SgExpression(STRING_LENGTH_EXPR, l, nullptr, nullptr);
    }
    if (d) {
      s->setType(new SgArrayType(*ts.type, n, *d));
      mark(s, 0x2);
      item = new SgExpression(ARRAY_REF_EXPR, d, nullptr, s);
    } else if (s->type() && s->type()->variant() == TYPE_ARRAY) {
      // Bounds given before, by DIMENSION or COMMON: an array of this type.
      s->type()->thetype->entry.ar_decl.base_type = ts.type->thetype;
      // The item is a bare name, since the bounds belong to the statement that gave them; only the
      // element type of the existing array has been changed.
      item = new SgVarRefExp(s);
    } else {
      s->setType(ts.type);
      item = new SgVarRefExp(s);
    }
    mark(s, bits);
    if (acceptOp("=")) {
      SgExpression *v = expr();
      item = new SgExpression(ASSIGN_OP_EXPR, item, v, nullptr);
      // The constant gets its value before the next entity is read, so a later one in the same
      // statement can refer to it.
      if (isConst) makeConstant(s, v);
    } else if (acceptOp("=>")) {
      // Pointer initialisation prints as "name => target" through this code.
      item = new SgExpression(USE_RENAME_EXPR, item, expr(), nullptr);
    } else if (isConst) {
      fail("PARAMETER " + name + " without a value");
    }
    // Groups keep the order in which their lengths first appear. "character(10) a, b*5, c" yields
    // the keys "", "5 " and "", hence one statement for a and c and a second one for b.
    size_t g = 0;
    while (g < groups.size() && groups[g].first != lenKey) g++;
    if (g == groups.size()) {
      groups.push_back({lenKey, {}});
      groupSel.push_back(sel);
    }
    groups[g].second.push_back(item);
  } while (acceptOp(","));
  expectEnd();
  for (size_t g = 0; g < groups.size(); g++) {
    // The constructor takes the attribute list by reference, so an empty list stands in when there
    // are no attributes; it is taken out of the finished statement two lines below.
    SgExpression *al = attrs.empty() ? new SgExpression(EXPR_LIST) : list(attrs);
    SgStatement *d = new SgVarDeclStmt(*list(groups[g].second), *al, *ts.type);
    if (attrs.empty()) d->thebif->entry.Template.ll_ptr3 = nullptr;
    // The constructor is given only the type, so the group's own selector is hung under the
    // statement's type expression here. A null selector leaves that expression as it was built.
    if (groupSel[g]) d->thebif->entry.Template.ll_ptr2->entry.Template.ll_ptr1 = groupSel[g]->thellnd;
    d->setlineNumber(line);
    add(d);
  }
}

// A named constant: symbol code, attribute bit and value.
void Builder::makeConstant(SgSymbol *s, SgExpression *v) {
  // The symbol is changed in place, so references already made to it see the constant as well.
  // Both the PARAMETER attribute and the PARAMETER statement come through here.
  s->thesymb->variant = CONSTANT_SYMB;
  s->thesymb->entry.Template.const_value = v->thellnd;
  mark(s, 0x200);
}

// Maps attributes that take no arguments to their node codes. Zero means the word is not one of
// them, and declaration relies on that to reject unknown attributes; INTENT and DIMENSION are
// absent because they are parsed separately.
int Builder::simpleAttr(const std::string &a) {
  static const std::pair<const char *, int> simple[] = {
      {"parameter", PARAMETER_ATTR_EXPR}, {"allocatable", ALLOCATABLE_ATTR_EXPR}, {"external", EXTERNAL_ATTR_EXPR},
      {"intrinsic", INTRINSIC_ATTR_EXPR}, {"pointer", POINTER_ATTR_EXPR},         {"optional", OPTIONAL_ATTR_EXPR},
      {"save", SAVE_ATTR_EXPR},           {"target", TARGET_ATTR_EXPR},           {"public", PUBLIC_ATTR_EXPR},
      {"private", PRIVATE_ATTR_EXPR}};
  for (const auto &s : simple)
    if (a == s.first) return s.second;
  return 0;
}

// Attribute bits an attribute gives its symbols.
int Builder::attrBits(int code) {
  // Attributes such as TARGET or OPTIONAL yield zero: they appear in the printed statement but add
  // no bit to the symbol.
  switch (code) {
    case PARAMETER_ATTR_EXPR: return 0x200;
    case ALLOCATABLE_ATTR_EXPR: return 0x400;
    case POINTER_ATTR_EXPR: return 0x1;
    case SAVE_ATTR_EXPR: return 0x2000;
    default: return 0;
  }
}

// Array bounds: "n", "1:n", ":", "*", "1:*".
// After the "(" of a name's bounds: reads them and the ")", makes the name
// an array of its type (implicit where it has none) and returns the
// reference a declaration statement lists.
SgExpression *Builder::arrayRef(SgSymbol *v, const std::string &n) {
  std::vector<SgExpression *> d = boundItems();
  expectOp(")");
  SgExpression *dl = list(d);
  // An implicit type depends on the spelling of the name, which is why the name is passed along
  // with the symbol.
  SgType *base = v->type() ? v->type() : implicitType(n);
  v->setType(new SgArrayType(*base, static_cast<int>(d.size()), *dl));
  mark(v, 0x2);
  return new SgExpression(ARRAY_REF_EXPR, dl, nullptr, v);
}

// Reads the bounds up to, but not including, the closing parenthesis, which the caller must take.
// In "0:n, *" the first item becomes a section from 0 to n and the second a star, so the size of
// the result is the number of dimensions.
std::vector<SgExpression *> Builder::boundItems() {
  std::vector<SgExpression *> v;
  do {
    if (isOp("*") && (isOp(",", 1) || isOp(")", 1))) {
      pos++;
      v.push_back(new SgExpression(STAR_EXPR));
      // In a do-while loop, continue goes to the condition, so the comma after this item is still
      // consumed.
      continue;
    }
    SgExpression *lo = nullptr;
    if (!isOp(":")) lo = expr();
    if (!acceptOp(":")) {
      v.push_back(lo);
      continue;
    }
    // A missing upper bound stays null, as in ":" or "1:"; the lower bound is null likewise when
    // the item starts with ":".
    SgExpression *hi = nullptr;
    if (acceptOp("*"))
      hi = new SgExpression(STAR_EXPR);
    else if (!isOp(",") && !isOp(")"))
      hi = expr();
    v.push_back(section(lo, hi));
  } while (acceptOp(","));
  return v;
}

// "name", "operator(op)", "assignment(=)": a generic name.
SgSymbol *Builder::genericName() {
  std::string n = expectName();
  int bit = 0;
  if ((n == "operator" || n == "assignment") && acceptOp("(")) {
    // The bit records which form was read, since the symbol's name keeps only the operator itself,
    // such as "+" or "=".
    bit = n == "operator" ? 0x8000000 : 0x10000000;
    const Token &t = peek();
    if (t.kind != T_OP && t.kind != T_DOTOP) fail("expected an operator");
    n = t.text;
    pos++;
    expectOp(")");
  }
  SgSymbol *g = new SgSymbol(INTERFACE_SYMB, keep(n), needScope()->header);
  mark(g, bit);
  return g;
}

// USE items: "a", "a => b", "operator(+)".
std::vector<SgExpression *> Builder::useItems() {
  std::vector<SgExpression *> v;
  do {
    if ((isName("operator") || isName("assignment")) && isOp("(", 1)) {
      v.push_back(new SgVarRefExp(genericName()));
      continue;
    }
    // The local name is declared in this scope. In "a => b" the name b gets a symbol that is not
    // entered there, because the unit knows the entity as a.
    SgExpression *local = new SgVarRefExp(declare(expectName()));
    if (acceptOp("=>")) {
      SgExpression *remote = new SgVarRefExp(new SgSymbol(VARIABLE_SYMB, keep(expectName()), scope()->header));
      v.push_back(new SgExpression(USE_RENAME_EXPR, local, remote, nullptr));
    } else {
      v.push_back(local);
    }
  } while (acceptOp(","));
  return v;
}

// "name/" after a "/": the unit's COMMON block or NAMELIST group of that name.
SgSymbol *Builder::groupSymbol() {
  std::string n = expectName();
  expectOp("/");
  // A reference to the map entry, so the assignment below also stores the new symbol, and a later
  // mention of the group finds the same one.
  SgSymbol *&gs = needScope()->groups[n];
  if (!gs) {
    gs = new SgSymbol(VARIABLE_SYMB, keep(n), scope()->header);
    // A group is not a variable, so the type is cleared.
    gs->thesymb->type = nullptr;
  }
  return gs;
}

// "[/name/] a, b(10) [[,] /name/ c ...]": COMMON blocks, NAMELIST groups.
SgExpression *Builder::objectLists(bool common) {
  std::vector<SgExpression *> groups;
  for (;;) {
    SgSymbol *g = nullptr;
    // "//" arrives as a single token and means blank COMMON, for which g stays null. COMMON may
    // also start with no slash at all, but any later group needs one.
    if (acceptOp("//")) {
      if (!common) fail("expected a group name");
    } else if (acceptOp("/")) {
      g = groupSymbol();
    } else if (!common || !groups.empty()) {
      fail("expected '/'");
    }
    std::vector<SgExpression *> items;
    // The comma before a following group is consumed by the loop condition, which then stops at
    // the slash: "/x/ a, b(10), /y/ c" gives a and b to x and c to y.
    do {
      std::string n = expectName();
      SgSymbol *v = declare(n);
      if (acceptOp("(")) {
        if (!common) fail("a NAMELIST item has no bounds");
        items.push_back(arrayRef(v, n));
      } else {
        items.push_back(new SgVarRefExp(v));
      }
    } while (acceptOp(",") && !isOp("/") && !isOp("//"));
    groups.push_back(new SgExpression(OBJECT_LIST_EXPR, list(items), nullptr, g));
    if (atEnd()) break;
  }
  return list(groups);
}

// Declarations without a type: COMMON, EQUIVALENCE, NAMELIST, SAVE,
// DIMENSION, PARAMETER, access and attribute statements, IMPLICIT, TYPE
// definitions, ENTRY, BLOCK DATA, statement functions.
bool Builder::specStatement(const std::string &w) {
  // The keyword w is still the current token here, so each branch steps over it itself or hands
  // over to a method with pos unmoved. An unrecognised word returns false with nothing consumed.
  if (w == "common" || w == "namelist") {
    pos++;
    SgExpression *l = objectLists(w == "common");
    expectEnd();
    add(make(w == "common" ? COMMON_STMT : NAMELIST_STMT, nullptr, l));
    return true;
  }
  if (w == "equivalence") {
    pos++;
    std::vector<SgExpression *> sets;
    do {
      expectOp("(");
      std::vector<SgExpression *> items;
      do items.push_back(designator());
      while (acceptOp(","));
      expectOp(")");
      sets.push_back(new SgExpression(PAREN_PAIR_816_EXPR, list(items), nullptr, nullptr));
    } while (acceptOp(","));
    expectEnd();
    add(make(EQUIVALENCE_STMT, nullptr, list(sets)));
    return true;
  }
  if (w == "save") {
    pos++;
    acceptOp("::");
    std::vector<SgExpression *> items;
    while (!atEnd()) {
      if (acceptOp("/")) {
        // A COMMON block is saved as a whole: the group symbol is listed and its members get no
        // SAVE bit here.
        items.push_back(new SgExpression(OBJECT_LIST_EXPR, nullptr, nullptr, groupSymbol()));
      } else {
        SgSymbol *v = declare(expectName());
        mark(v, 0x2000);
        items.push_back(new SgVarRefExp(v));
      }
      if (!acceptOp(",")) break;
    }
    expectEnd();
    // SAVE without names applies to the whole unit and is kept as a statement with a null list.
    add(make(SAVE_STMT, nullptr, items.empty() ? nullptr : list(items)));
    return true;
  }
  if (w == "dimension") {
    pos++;
    acceptOp("::");
    std::vector<SgExpression *> items;
    do {
      std::string n = expectName();
      SgSymbol *v = declare(n);
      expectOp("(");
      items.push_back(arrayRef(v, n));
    } while (acceptOp(","));
    expectEnd();
    add(make(DIMENSION_STMT, nullptr, list(items)));
    return true;
  }
  if (w == "parameter" && isOp("(", 1)) {
    pos += 2;
    std::vector<SgExpression *> items;
    do {
      SgSymbol *c = declare(expectName());
      expectOp("=");
      // The value is attached at once, so in "parameter (n = 4, m = 2*n)" n is already a constant
      // when the expression for m is read.
      makeConstant(c, expr());
      items.push_back(new SgExpression(CONST_REF_EXPR, nullptr, nullptr, c));
    } while (acceptOp(","));
    expectOp(")");
    expectEnd();
    add(make(PARAMETER_STMT, nullptr, list(items)));
    return true;
  }
  int attr = simpleAttr(w);
  if (w == "intent" || w == "optional" || w == "public" || w == "private" || w == "pointer" || w == "target" ||
      w == "allocatable") {
    pos++;
    SgExpression *a;
    if (w == "intent") {
      expectOp("(");
      std::string how = expectName();
      if (how == "in" && acceptName("out")) how = "inout";
      expectOp(")");
      int code = how == "in" ? INTENT_IN_ATTR_EXPR : how == "out" ? INTENT_OUT_ATTR_EXPR : INTENT_INOUT_ATTR_EXPR;
      a = new SgExpression(code);
    } else {
      a = new SgExpression(attr);
    }
    acceptOp("::");
    std::vector<SgExpression *> items;
    while (!atEnd()) {
      if ((isName("operator") || isName("assignment")) && isOp("(", 1)) {
        // Printed without the operator flag: the name holds the whole
        // operator or assignment text.
        SgSymbol *g = genericName();
        // The operator bit has to be read before the attributes are cleared below, as it tells the
        // two forms apart.
        std::string full = std::string(g->thesymb->attr & 0x8000000 ? "operator(" : "assignment(") +
                           g->identifier() + ")";
        g->thesymb->attr = 0;
        g->thesymb->ident = keep(full);
        items.push_back(new SgVarRefExp(g));
      } else {
        std::string n = expectName();
        SgSymbol *v = declare(n);
        // For INTENT attr is zero, so no bit is added; the intent itself is carried by the node a.
        mark(v, attrBits(attr));
        if (acceptOp("(")) {
          items.push_back(arrayRef(v, n));
        } else {
          items.push_back(new SgVarRefExp(v));
        }
      }
      if (!acceptOp(",")) break;
    }
    expectEnd();
    // PUBLIC and PRIVATE may stand alone to set the default access of a module; the other
    // attributes mean nothing without names.
    if (items.empty() && w != "public" && w != "private") fail(w + " without names");
    add(make(ATTRIBUTE_STMT, nullptr, items.empty() ? nullptr : list(items), a));
    return true;
  }
  if (w == "implicit") {
    pos++;
    if (acceptName("none")) {
      expectEnd();
      needScope()->implicitNone = true;
      add(make(IMPLICIT_STMT));
      return true;
    }
    std::vector<SgExpression *> specs;
    do {
      TypeSpec ts;
      // The flag makes typeSpec tell a selector from the letters' list. It is cleared right after
      // the call so that ordinary declarations are not read by that rule.
      implicitLetters = true;
      bool typed = typeSpec(ts);
      implicitLetters = false;
      if (!typed) fail("expected a type in IMPLICIT");
      expectOp("(");
      std::vector<SgExpression *> ranges;
      do {
        std::string a = expectName();
        if (a.size() != 1) fail("expected a letter in IMPLICIT");
        char hi = a[0];
        SgExpression *lo = new SgExpression(CHAR_VAL_EXPR);
        lo->thellnd->entry.cval = a[0];
        SgExpression *r = lo;
        if (acceptOp("-")) {
          std::string b = expectName();
          if (b.size() != 1) fail("expected a letter in IMPLICIT");
          hi = b[0];
          SgExpression *h = new SgExpression(CHAR_VAL_EXPR);
          h->thellnd->entry.cval = b[0];
          r = new SgExpression(DDOT_EXPR, lo, h, nullptr);
        }
        // The table is indexed by letter from 'a' = 0, so "i-n" fills entries 8 to 13. A single
        // letter has hi equal to itself and fills one entry.
        for (char c = a[0]; c <= hi; c++) needScope()->implicit[c - 'a'] = ts.type;
        ranges.push_back(r);
      } while (acceptOp(","));
      expectOp(")");
      SgExpression *te = new SgExpression(TYPE_EXPR, ts.selector, nullptr, nullptr, ts.type);
      specs.push_back(new SgExpression(IMPLICIT_TYPE_EXPR, list(ranges), te, nullptr));
    } while (acceptOp(","));
    expectEnd();
    add(make(IMPLICIT_STMT, nullptr, list(specs)));
    return true;
  }
  // "type(" starts a declaration of variables of a derived type and must not be taken as a
  // definition.
  if (w == "type" && !isOp("(", 1)) {
    // TYPE [, access ::] name
    pos++;
    SgExpression *access = nullptr;
    if (acceptOp(",")) {
      std::string a = expectName();
      if (a != "public" && a != "private") fail("unknown type attribute " + a);
      access = list({new SgExpression(simpleAttr(a))});
      expectOp("::");
    } else {
      acceptOp("::");
    }
    std::string n = expectName();
    expectEnd();
    SgSymbol *ts = new SgSymbol(STRUCT_SYMB, keep(n), needScope()->header);
    // The name is recorded before the components are read, so a pointer component can refer to the
    // type being defined.
    scope()->types[n] = ts;
    SgStatement *st = make(STRUCT_STMT, ts, access);
    add(st);
    push(st, STRUCT_STMT);
    // Components are names of the type, not of the unit.
    scopes.push_back(std::make_unique<Scope>());
    // The new scope lies inside the unit's, so derivedType still finds the unit's types when it
    // searches outward for a component's type.
    scopes.back()->header = st;
    scopes.back()->isType = true;
    return true;
  }
  if (w == "sequence") {
    pos++;
    expectEnd();
    add(make(SEQUENCE_STMT));
    return true;
  }
  if (w == "entry") {
    pos++;
    std::string n = expectName();
    SgSymbol *e = new SgSymbol(FUNCTION_SYMB, keep(n), needScope()->header);
    // Dummy arguments: the unit's names, marked as dummies, listed in the
    // statement (not chained on the entry: a dummy of the unit's header is
    // already in its chain).
    std::vector<SgExpression *> dummies;
    // The second test consumes the ")" of an empty "()", which leaves no dummies and nothing more
    // to close.
    if (acceptOp("(") && !acceptOp(")")) {
      do {
        SgExpression *d;
        if (acceptOp("*")) {
          d = new SgExpression(STAR_EXPR);  // an alternate return
        } else {
          SgSymbol *v = declare(expectName());
          mark(v, 0x100);
          d = new SgVarRefExp(v);
        }
        dummies.push_back(d);
      } while (acceptOp(","));
      expectOp(")");
    }
    SgExpression *r = nullptr;
    if (acceptName("result")) {
      expectOp("(");
      r = new SgVarRefExp(declare(expectName()));
      expectOp(")");
    }
    expectEnd();
    add(make(ENTRY_STMT, e, r, dummies.empty() ? nullptr : list(dummies)));
    return true;
  }
  if (w == "include") {
    includeHere();
    return true;
  }
  if (w == "nullify") {
    pos++;
    expectOp("(");
    std::vector<SgExpression *> items;
    do items.push_back(designator());
    while (acceptOp(","));
    expectOp(")");
    expectEnd();
    add(make(NULLIFY_STMT, nullptr, list(items)));
    return true;
  }
  if (w == "select" || w == "selectcase" || w == "case") {
    caseStatement(w);
    return true;
  }
  // "end file" needs its second word checked, so that a plain "end" falls through and returns
  // false.
  if (w == "read" || w == "open" || w == "close" || w == "inquire" || w == "rewind" || w == "backspace" ||
      w == "endfile" || (w == "end" && isName("file", 1)) || w == "format") {
    ioStatement(w);
    return true;
  }
  return false;
}

// f(a, b) = expression, among the declarations.
void Builder::statementFunction() {
  std::string n = expectName();
  SgSymbol *f = new SgSymbol(FUNCTION_SYMB, keep(n), implicitType(n), needScope()->header);
  // Recorded in the unit's scope before the dummies' scope is pushed, so the function remains
  // known after its expression has been read.
  scope()->funcs[n] = f;
  expectOp("(");
  // The dummies get a scope of their own, so that a dummy named like a variable of the unit
  // neither changes nor replaces that variable.
  auto dummies = std::make_unique<Scope>();
  dummies->header = scope()->header;
  std::vector<SgSymbol *> args;
  if (!isOp(")")) {
    do {
      std::string a = expectName();
      SgSymbol *as = new SgSymbol(VARIABLE_SYMB, keep(a), implicitType(a), scope()->header);
      appendSymbToArgList(f->thesymb, as->thesymb);
      dummies->vars[a] = as;
    } while (acceptOp(","));
  }
  expectOp(")");
  expectOp("=");
  // The dummies' scope is open just while the right-hand side is read. In "f(x) = x + y" x is then
  // found there first; popping it before the statement is added makes the unit the current scope
  // again.
  scopes.push_back(std::move(dummies));
  SgExpression *e = expr();
  scopes.pop_back();
  expectEnd();
  add(make(STMT_FUNCTION_STMT, nullptr, new SgExpression(STMT_FUNCTION_EXPR, e, nullptr, f)));
}

}  // namespace glenpar
