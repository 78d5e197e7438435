// Expressions: operators by precedence, constants, references, DATA values.
#include <cctype>
#include <cstdlib>

#include "builder.h"

namespace glenpar {

SgExpression *Builder::expr() {
  Nest n(*this);
  // Defined binary operators bind loosest.
  SgExpression *a = eqvExpr();
  while (peek().kind == T_DOTOP && !intrinsicOperator(peek().text)) {
    std::string op = tk[pos++].text;
    SgSymbol *&s = needScope()->operators[op];
    if (!s) s = new SgSymbol(FUNCTION_SYMB, keep(op), scope()->header);
    a = new SgExpression(DEF_BINARY_OP_EXPR, a, eqvExpr(), s);
  }
  return a;
}

SgExpression *Builder::eqvExpr() {
  SgExpression *a = orExpr();
  for (;;) {
    if (isDot(".eqv.")) {
      pos++;
      a = bin(EQV_OP_EXPR, a, orExpr());
    } else if (isDot(".neqv.")) {
      pos++;
      a = bin(NEQV_OP_EXPR, a, orExpr());
    } else {
      return a;
    }
  }
}

SgExpression *Builder::orExpr() {
  SgExpression *a = andExpr();
  while (isDot(".or.")) {
    pos++;
    a = bin(OR_OP_EXPR, a, andExpr());
  }
  return a;
}

SgExpression *Builder::andExpr() {
  SgExpression *a = notExpr();
  while (isDot(".and.")) {
    pos++;
    a = bin(AND_OP_EXPR, a, notExpr());
  }
  return a;
}

// The operand of .NOT. and of a unary minus without the parentheses written
// around it where the printer puts them anyway (always for .NOT., around an
// operator for a minus), so that the printed text reads back to one tree.
SgExpression *Builder::printedParens(SgExpression *e, bool always) {
  if (e->variant() != PAREN_PAIR_816_EXPR) return e;
  int c = e->lhs()->variant();
  if (always || (c >= EQ_OP_EXPR && c <= NEQV_OP_EXPR) || c == UMINUS_OP_EXPR) return e->lhs();
  return e;
}

SgExpression *Builder::notExpr() {
  Nest n(*this);
  if (isDot(".not.")) {
    pos++;
    return new SgExpression(NOT_OP_EXPR, printedParens(notExpr(), true), nullptr, nullptr);
  }
  return relExpr();
}

int Builder::relCode() const {
  static const std::pair<const char *, int> ops[] = {
      {"==", EQ_OP_EXPR},   {"/=", NE_OP_EXPR},   {"<", LT_OP_EXPR},    {">", GT_OP_EXPR},
      {"<=", LE_OP_EXPR},   {">=", GE_OP_EXPR},   {".eq.", EQ_OP_EXPR}, {".ne.", NE_OP_EXPR},
      {".lt.", LT_OP_EXPR}, {".gt.", GT_OP_EXPR}, {".le.", LE_OP_EXPR}, {".ge.", GE_OP_EXPR}};
  const Token &t = peek();
  if (t.kind != T_OP && t.kind != T_DOTOP) return 0;
  for (const auto &o : ops)
    if (t.text == o.first) return o.second;
  return 0;
}

SgExpression *Builder::relExpr() {
  SgExpression *a = concatExpr();
  if (int code = relCode()) {
    pos++;
    a = bin(code, a, concatExpr());
  }
  return a;
}

SgExpression *Builder::concatExpr() {
  SgExpression *a = addExpr();
  while (acceptOp("//")) a = bin(CONCAT_OP_EXPR, a, addExpr());
  return a;
}

SgExpression *Builder::addExpr() {
  SgExpression *a;
  if (acceptOp("-"))
    a = new SgExpression(UMINUS_OP_EXPR, printedParens(mulExpr(), false), nullptr, nullptr);
  else if (acceptOp("+"))
    a = mulExpr();
  else
    a = mulExpr();
  for (;;) {
    if (acceptOp("+"))
      a = bin(ADD_OP_EXPR, a, signedOperand(&Builder::mulExpr));
    else if (acceptOp("-"))
      a = bin(SUBTRACT_OP_EXPR, a, signedOperand(&Builder::mulExpr));
    else
      return a;
  }
}

// An operand after a binary operator, with the sign gfortran takes there
// ("a * -b", "a - -b", "a * +(b)"): the sign binds to the operand alone,
// and a minus prints in parentheses of its own.
SgExpression *Builder::signedOperand(SgExpression *(Builder::*operand)()) {
  Nest n(*this);
  if (acceptOp("-")) return new SgExpression(UMINUS_OP_EXPR, printedParens(signedOperand(operand), false), nullptr, nullptr);
  if (acceptOp("+")) return signedOperand(operand);
  return (this->*operand)();
}

SgExpression *Builder::mulExpr() {
  SgExpression *a = powExpr();
  for (;;) {
    if (acceptOp("*"))
      a = bin(MULT_OP_EXPR, a, signedOperand(&Builder::powExpr));
    else if (acceptOp("/"))
      a = bin(DIV_OP_EXPR, a, signedOperand(&Builder::powExpr));
    else
      return a;
  }
}

SgExpression *Builder::powExpr() {
  Nest n(*this);
  SgExpression *a = primary();
  if (acceptOp("**")) {
    a = bin(POWER_OP_EXPR, a, signedOperand(&Builder::powExpr));
  }
  return a;
}

SgExpression *Builder::real(const Token &t) {
  bool dbl = t.text.find_first_of("dD") != std::string::npos;
  SgExpression *e = dbl ? static_cast<SgExpression *>(new SgValueExp(0.0)) : new SgValueExp(0.0f);
  e->thellnd->entry.string_val = keep(t.text);
  return e;
}

// A literal constant with its kind parameter ("1_8", "1.0_dp", ".true._1"):
// the value and the kind under a kind value node, printed "value_kind".
SgExpression *Builder::literal(const Token &t) {
  size_t u = t.text.find(t.kind == T_DOTOP ? "._" : "_");
  if (t.kind == T_DOTOP && u != std::string::npos) u++;
  std::string v = u == std::string::npos ? t.text : t.text.substr(0, u);
  SgExpression *e;
  if (t.kind == T_INT) {
    long long n = std::strtoll(v.c_str(), nullptr, 10);
    if (n <= 2147483647LL)
      e = new SgValueExp(static_cast<int>(n));
    else if (u != std::string::npos)
      e = new SgKeywordValExp(keep(v));  // wider than the node's value: kept as text
    else
      fail("integer constant out of range");
  } else if (t.kind == T_REAL) {
    // In lower case, as the printer writes an exponent letter.
    for (char &c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    e = real(Token{T_REAL, v});
  } else {
    e = new SgExpression(BOOL_VAL_EXPR);
    e->thellnd->entry.bval = v == ".true." ? 1 : 0;
    e->setType(SgTypeBool());
  }
  if (u == std::string::npos) return e;
  std::string k = t.text.substr(u + 1);
  SgExpression *kind;
  if (std::isdigit(static_cast<unsigned char>(k[0])))
    kind = new SgValueExp(static_cast<int>(std::strtol(k.c_str(), nullptr, 10)));
  else
    kind = new SgVarRefExp(use(k));
  SgExpression *kv = new SgExpression(KIND_VAL_EXPR, e, kind, nullptr);
  if (e->type()) kv->setType(e->type());
  return kv;
}

// A character constant with its kind before it ("4_'abc'", "ucs4_'abc'"),
// at the string: the kind and the string under a kind value node, printed
// "kind_string".
SgExpression *Builder::kindString(const std::string &prefix) {
  std::string k = prefix.substr(0, prefix.size() - 1);
  SgExpression *s = str(tk[pos++].text);
  if (k.empty()) fail("expected a kind before '_'");
  SgExpression *kv;
  if (std::isdigit(static_cast<unsigned char>(k[0])))
    kv = new SgExpression(KIND_VAL_EXPR, new SgValueExp(static_cast<int>(std::strtol(k.c_str(), nullptr, 10))), s,
                          nullptr);
  else
    kv = new SgExpression(KIND_VAL_EXPR, nullptr, s, use(k));
  kv->setType(SgTypeChar());
  return kv;
}

SgExpression *Builder::str(const std::string &text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("''") : std::string(1, c);
  q += "'";
  return new SgValueExp(static_cast<const char *>(keep(q)));
}

SgExpression *Builder::primary() {
  const Token t = peek();
  switch (t.kind) {
    case T_INT:
    case T_REAL:
      pos++;
      if (t.kind == T_INT && t.text.back() == '_' && peek().kind == T_STRING) return kindString(t.text);
      return literal(t);
    case T_BOZ:
      // Printed in its prefix form, which gfortran takes where it takes any.
    case T_HOLL:
      // Printed as written.
      pos++;
      return new SgKeywordValExp(keep(t.text));
    case T_STRING: {
      pos++;
      SgExpression *e = str(t.text);
      if (!isOp("(") || !sectionAhead()) return e;
      // A substring of a constant: 'abc'(i:i)
      pos++;
      std::vector<SgExpression *> r = sectionItems();
      expectOp(")");
      return new SgExpression(APPLY_381_EXPR, e, list(r), nullptr);
    }
    case T_DOTOP:
      if (t.text.compare(0, 6, ".true.") == 0 || t.text.compare(0, 7, ".false.") == 0) {
        pos++;
        return literal(t);
      }
      fail("unexpected '" + t.text + "'");
    case T_OP:
      if (acceptOp("(")) {
        SgExpression *e = expr();
        if (acceptOp(",")) {
          // "(re, im)" is a complex constant, "(items, v = ...)" an implied DO.
          size_t save = pos;
          if (!(peek().kind == T_NAME && isOp("=", 1))) {
            SgExpression *im = expr();
            if (acceptOp(")")) return new SgExpression(COMPLEX_VAL_EXPR, e, im, nullptr);
          }
          pos = save;
          return impliedDo(e);
        }
        expectOp(")");
        // Parentheses as written: a compiler must respect them, and a value
        // in parentheses is no variable. A unary minus prints its own.
        if (e->variant() == UMINUS_OP_EXPR && !e->rhs()) return e;
        return new SgExpression(PAREN_PAIR_816_EXPR, e, nullptr, nullptr);
      }
      if (acceptOp("(/")) {
        std::vector<SgExpression *> items;
        if (!isOp("/)")) items = exprItems();
        expectOp("/)");
        return new SgExpression(CONST_EXPR, list(items), nullptr, nullptr);
      }
      fail("unexpected '" + t.text + "'");
    case T_NAME:
      if (t.text.back() == '_' && peek(1).kind == T_STRING) {
        pos++;
        return kindString(t.text);
      }
      return reference(false);
    default:
      fail("unexpected end of statement");
  }
}

// At "(": the parenthesised list holds a colon of its own, so it is a
// section or substring range.
bool Builder::sectionAhead() const {
  int depth = 0;
  for (size_t k = 0;; k++) {
    const Token &t = peek(k);
    if (t.kind == T_END) return false;
    if (t.kind != T_OP) continue;
    if (t.text == "(" || t.text == "(/") depth++;
    if (t.text == ")" || t.text == "/)") {
      if (--depth == 0) return false;
    }
    if (depth == 1 && (t.text == ":" || t.text == "::")) return true;
  }
}

// "(items, v = lo, hi [, step])" after its first item.
SgExpression *Builder::impliedDo(SgExpression *first) {
  std::vector<SgExpression *> items{first};
  while (!(peek().kind == T_NAME && isOp("=", 1))) {
    items.push_back(expr());
    if (!acceptOp(",")) fail("implied DO without control");
  }
  SgSymbol *v = use(tk[pos].text);
  pos += 2;
  SgExpression *lo = expr();
  expectOp(",");
  SgExpression *range = new SgExpression(DDOT_EXPR, lo, expr(), nullptr);
  if (acceptOp(",")) range = new SgExpression(DDOT_EXPR, range, expr(), nullptr);
  expectOp(")");
  return new SgExpression(IMPLIED_DO_EXPR, list(items), range, v);
}

std::vector<SgExpression *> Builder::exprItems() {
  std::vector<SgExpression *> items{expr()};
  while (acceptOp(",")) items.push_back(expr());
  return items;
}

// One subscript, section triplet or keyword argument.
SgExpression *Builder::sectionItem() {
  if (peek().kind == T_NAME && isOp("=", 1)) {
    std::string k = tk[pos].text;
    pos += 2;
    return new SgExpression(KEYWORD_ARG_EXPR, expr(), new SgKeywordValExp(keep(k)), nullptr);
  }
  SgExpression *lo = nullptr;
  if (!isOp(":") && !isOp("::")) lo = expr();
  // "::" is one token: "lo::step" or "::step"
  if (acceptOp("::")) return new SgExpression(DDOT_EXPR, section(lo, nullptr), expr(), nullptr);
  if (!acceptOp(":")) return lo;
  SgExpression *hi = nullptr;
  if (!isOp(",") && !isOp(")") && !isOp(":")) hi = expr();
  SgExpression *r = section(lo, hi);
  if (acceptOp(":")) r = new SgExpression(DDOT_EXPR, r, expr(), nullptr);
  return r;
}

std::vector<SgExpression *> Builder::sectionItems() {
  std::vector<SgExpression *> items{sectionItem()};
  while (acceptOp(",")) items.push_back(sectionItem());
  return items;
}

// A DATA value: [count *] [sign] constant, the count a literal or a
// named constant. A DATA list takes no expression: a real keeps its sign
// in its text, an integer's minus is a subtraction without first operand,
// which prints no parentheses.
SgExpression *Builder::dataValue() {
  SgExpression *count = nullptr;
  if ((peek().kind == T_INT || peek().kind == T_NAME) && isOp("*", 1)) {
    count = primary();
    pos++;
  }
  bool minus = isOp("-");
  if (minus || isOp("+")) pos++;
  SgExpression *v;
  const Token t = peek();
  if (minus && t.kind == T_INT) {
    pos++;
    v = new SgExpression(SUBTRACT_OP_EXPR, nullptr, literal(t), nullptr);
  } else if (minus && t.kind == T_REAL) {
    pos++;
    v = literal(Token{T_REAL, "-" + t.text});
  } else if (minus) {
    fail("a sign is allowed only before a number");
  } else {
    v = primary();
  }
  return count ? new SgExpression(DATA_VALUE_EXPR, count, v, nullptr) : v;
}

// A variable reference on the left of "=".
SgExpression *Builder::designator() {
  if (peek().kind != T_NAME) fail("expected a name");
  return reference(true);
}

// A name with its subscripts or arguments, substring and components. On
// the left of "=" (lhs) a name with parentheses is an array element or a
// substring, elsewhere a function call unless declared as a variable.
SgExpression *Builder::reference(bool lhs) {
  std::string name = expectName();
  SgExpression *e;
  if (!acceptOp("(")) {
    e = new SgVarRefExp(use(name));
  } else {
    std::vector<SgExpression *> args;
    if (!isOp(")")) args = sectionItems();
    expectOp(")");
    if (lhs || isArray(name))
      e = new SgExpression(ARRAY_REF_EXPR, list(args), nullptr, use(name));
    else
      e = new SgExpression(FUNC_CALL_EXPR, list(args), nullptr, func(name));
  }
  for (;;) {
    if (isOp("(")) {
      // a substring of an element
      pos++;
      std::vector<SgExpression *> r = sectionItems();
      expectOp(")");
      e = new SgExpression(APPLY_381_EXPR, e, list(r), nullptr);
    } else if (acceptOp("%")) {
      std::string f = expectName();
      SgSymbol *&fs = needScope()->fields[f];
      if (!fs) fs = new SgSymbol(FIELD_SYMB, keep(f), scope()->header);
      SgExpression *fe;
      if (acceptOp("(")) {
        std::vector<SgExpression *> args;
        if (!isOp(")")) args = sectionItems();
        expectOp(")");
        fe = new SgExpression(ARRAY_REF_EXPR, list(args), nullptr, fs);
      } else {
        fe = new SgVarRefExp(fs);
      }
      e = new SgExpression(RECORD_REF_EXPR, e, fe, nullptr);
    } else {
      return e;
    }
  }
}

}  // namespace glenpar
