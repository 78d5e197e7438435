#include "build.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "sg.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_records.h"
#include "tb_tree.h"

namespace glenpar {

namespace {

struct Fail {
  std::string msg;
};

// An open construct: statements go to child list `list` of node.
struct Open {
  SgStatement *node;
  int list;
  int code;
  bool chained;  // an ELSE IF that the END IF of its IF also closes
  Label *endLabel = nullptr;  // a labelled DO ends at the statement so labelled
};

// A unit's scope: its header and its names.
struct Scope {
  SgStatement *header;
  std::map<std::string, SgSymbol *> vars;
  std::map<std::string, SgSymbol *> funcs;
  std::map<long, SgLabel *> labels;
};

char *keep(const std::string &s) {
  char *p = static_cast<char *>(std::malloc(s.size() + 1));
  std::memcpy(p, s.c_str(), s.size() + 1);
  return p;
}

class Builder {
 public:
  bool run(const std::vector<SourceStmt> &stmts, std::string &why);

 private:
  std::vector<Token> tk;
  size_t pos = 0;
  int line = 0;
  SgStatement *global = nullptr;
  std::vector<Open> open;
  std::vector<std::unique_ptr<Scope>> scopes;
  SgLabel *pendingLabel = nullptr;  // label of the statement being read

  // ---- tokens
  const Token &peek(size_t k = 0) const { return tk[std::min(pos + k, tk.size() - 1)]; }
  bool isOp(const char *op, size_t k = 0) const { return peek(k).kind == T_OP && peek(k).text == op; }
  bool isName(const char *w, size_t k = 0) const { return peek(k).kind == T_NAME && peek(k).text == w; }
  bool isDot(const char *w) const { return peek().kind == T_DOTOP && peek().text == w; }
  bool atEnd() const { return peek().kind == T_END; }
  bool acceptOp(const char *op) {
    if (!isOp(op)) return false;
    pos++;
    return true;
  }
  bool acceptName(const char *w) {
    if (!isName(w)) return false;
    pos++;
    return true;
  }
  [[noreturn]] void fail(const std::string &m) { throw Fail{m}; }
  void expectOp(const char *op) {
    if (!acceptOp(op)) fail(std::string("expected '") + op + "'");
  }
  std::string expectName() {
    if (peek().kind != T_NAME) fail("expected a name");
    return tk[pos++].text;
  }
  void expectEnd() {
    if (!atEnd()) fail("unexpected '" + peek().text + "'");
  }

  // ---- scopes and symbols
  Scope *scope() { return scopes.empty() ? nullptr : scopes.back().get(); }
  SgType *implicitType(const std::string &name) {
    char c = name.empty() ? 'a' : name[0];
    return (c >= 'i' && c <= 'n') ? SgTypeInt() : SgTypeFloat();
  }
  // Names resolve in the unit's own scope only.
  SgSymbol *var(const std::string &name) {
    Scope *sc = scope();
    if (!sc) fail("statement outside a program unit");
    auto f = sc->vars.find(name);
    if (f != sc->vars.end()) return f->second;
    SgSymbol *s = new SgSymbol(VARIABLE_SYMB, keep(name), implicitType(name), sc->header);
    sc->vars[name] = s;
    return s;
  }
  SgSymbol *func(const std::string &name) {
    Scope *sc = scope();
    if (!sc) fail("statement outside a program unit");
    auto f = sc->funcs.find(name);
    if (f != sc->funcs.end()) return f->second;
    SgSymbol *s = new SgSymbol(FUNCTION_SYMB, keep(name), implicitType(name), sc->header);
    sc->funcs[name] = s;
    return s;
  }
  bool isArray(const std::string &name) {
    Scope *sc = scope();
    auto f = sc->vars.find(name);
    if (f == sc->vars.end()) return false;
    SgType *t = f->second->type();
    return t && t->variant() == TYPE_ARRAY;
  }

  // ---- tree
  SgStatement *make(int code, SgSymbol *s = nullptr, SgExpression *e1 = nullptr, SgExpression *e2 = nullptr,
                    SgExpression *e3 = nullptr) {
    // The bare form: constructs get their END from the source, not added.
    SgStatement *st = new SgStatement(code);
    auto &t = st->thebif->entry.Template;
    t.symbol = s ? s->thesymb : nullptr;
    t.ll_ptr1 = e1 ? e1->thellnd : nullptr;
    t.ll_ptr2 = e2 ? e2->thellnd : nullptr;
    t.ll_ptr3 = e3 ? e3->thellnd : nullptr;
    st->setlineNumber(line);
    return st;
  }
  SgLabel *label(const std::string &text) {
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (v < 1 || v > 99999) fail("bad label " + text);
    SgLabel *&l = scope()->labels[v];
    if (!l) l = new SgLabel(static_cast<int>(v));
    return l;
  }
  void add(SgStatement *s) {
    int v = s->variant();
    if (pendingLabel && (v == STOP_STMT || v == ALLOCATE_STMT || v == DEALLOCATE_STMT || v == WHERE_STMT ||
                         v == POINTER_ASSIGN_STMT)) {
      // These print without their label: it goes on a CONTINUE before them.
      SgStatement *c = make(CONTINUE_STMT);
      add(c);
    }
    if (pendingLabel) {
      s->thebif->label = pendingLabel->thelabel;
      pendingLabel = nullptr;
    }
    const Open &o = open.back();
    if (o.list == 1)
      appendBfndToList1(s->thebif, o.node->thebif);
    else
      appendBfndToList2(s->thebif, o.node->thebif);
  }
  void push(SgStatement *s, int code, bool chained = false) { open.push_back({s, 1, code, chained}); }
  int topCode() const { return open.back().code; }

  // ---- expressions
  SgExpression *bin(int code, SgExpression *a, SgExpression *b) { return new SgExpression(code, a, b, nullptr); }
  SgExpression *list(const std::vector<SgExpression *> &items) {
    llnd *next = nullptr;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      next = newExpr(EXPR_LIST, static_cast<data_type *>(nullptr), (*it)->thellnd, next);
    return next ? LlndMapping(next) : nullptr;
  }
  SgExpression *expr() { return eqvExpr(); }
  SgExpression *eqvExpr() {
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
  SgExpression *orExpr() {
    SgExpression *a = andExpr();
    while (isDot(".or.")) {
      pos++;
      a = bin(OR_OP_EXPR, a, andExpr());
    }
    return a;
  }
  SgExpression *andExpr() {
    SgExpression *a = notExpr();
    while (isDot(".and.")) {
      pos++;
      a = bin(AND_OP_EXPR, a, notExpr());
    }
    return a;
  }
  SgExpression *notExpr() {
    if (isDot(".not.")) {
      pos++;
      return new SgExpression(NOT_OP_EXPR, notExpr(), nullptr, nullptr);
    }
    return relExpr();
  }
  int relCode() const {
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
  SgExpression *relExpr() {
    SgExpression *a = concatExpr();
    if (int code = relCode()) {
      pos++;
      a = bin(code, a, concatExpr());
    }
    return a;
  }
  SgExpression *concatExpr() {
    SgExpression *a = addExpr();
    while (acceptOp("//")) a = bin(CONCAT_OP_EXPR, a, addExpr());
    return a;
  }
  SgExpression *addExpr() {
    SgExpression *a;
    if (acceptOp("-"))
      a = new SgExpression(UMINUS_OP_EXPR, mulExpr(), nullptr, nullptr);
    else if (acceptOp("+"))
      a = mulExpr();
    else
      a = mulExpr();
    for (;;) {
      if (acceptOp("+"))
        a = bin(ADD_OP_EXPR, a, mulExpr());
      else if (acceptOp("-"))
        a = bin(SUBTRACT_OP_EXPR, a, mulExpr());
      else
        return a;
    }
  }
  SgExpression *mulExpr() {
    SgExpression *a = powExpr();
    for (;;) {
      if (acceptOp("*"))
        a = bin(MULT_OP_EXPR, a, powExpr());
      else if (acceptOp("/"))
        a = bin(DIV_OP_EXPR, a, powExpr());
      else
        return a;
    }
  }
  SgExpression *powExpr() {
    SgExpression *a = primary();
    if (acceptOp("**")) {
      SgExpression *b = acceptOp("-") ? new SgExpression(UMINUS_OP_EXPR, powExpr(), nullptr, nullptr) : powExpr();
      a = bin(POWER_OP_EXPR, a, b);
    }
    return a;
  }
  SgExpression *real(const Token &t) {
    bool dbl = t.text.find_first_of("dD") != std::string::npos;
    SgExpression *e = dbl ? static_cast<SgExpression *>(new SgValueExp(0.0)) : new SgValueExp(0.0f);
    e->thellnd->entry.string_val = keep(t.text);
    return e;
  }
  SgExpression *str(const std::string &text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("''") : std::string(1, c);
    q += "'";
    return new SgValueExp(static_cast<const char *>(keep(q)));
  }
  SgExpression *primary() {
    const Token t = peek();
    switch (t.kind) {
      case T_INT: {
        pos++;
        long v = std::strtol(t.text.c_str(), nullptr, 10);
        if (v > 2147483647L) fail("integer constant out of range");
        return new SgValueExp(static_cast<int>(v));
      }
      case T_REAL:
        pos++;
        return real(t);
      case T_STRING:
        pos++;
        return str(t.text);
      case T_DOTOP:
        if (t.text == ".true." || t.text == ".false.") {
          pos++;
          SgExpression *e = new SgExpression(BOOL_VAL_EXPR);
          e->thellnd->entry.bval = t.text == ".true." ? 1 : 0;
          e->setType(SgTypeBool());
          return e;
        }
        fail("unexpected '" + t.text + "'");
      case T_OP:
        if (acceptOp("(")) {
          SgExpression *e = expr();
          if (acceptOp(",")) return impliedDo(e);
          expectOp(")");
          return e;
        }
        if (acceptOp("(/")) {
          std::vector<SgExpression *> items;
          if (!isOp("/)")) items = exprItems();
          expectOp("/)");
          return new SgExpression(CONST_EXPR, list(items), nullptr, nullptr);
        }
        fail("unexpected '" + t.text + "'");
      case T_NAME: {
        pos++;
        if (!isOp("(")) return new SgVarRefExp(var(t.text));
        pos++;
        std::vector<SgExpression *> args;
        if (!isOp(")")) args = sectionItems();
        expectOp(")");
        if (isArray(t.text)) return new SgExpression(ARRAY_REF_EXPR, list(args), nullptr, var(t.text));
        return new SgExpression(FUNC_CALL_EXPR, list(args), nullptr, func(t.text));
      }
      default:
        fail("unexpected end of statement");
    }
  }
  // "(items, v = lo, hi [, step])" after its first item.
  SgExpression *impliedDo(SgExpression *first) {
    std::vector<SgExpression *> items{first};
    while (!(peek().kind == T_NAME && isOp("=", 1))) {
      items.push_back(expr());
      if (!acceptOp(",")) fail("implied DO without control");
    }
    SgSymbol *v = var(tk[pos].text);
    pos += 2;
    SgExpression *lo = expr();
    expectOp(",");
    SgExpression *range = new SgExpression(DDOT_EXPR, lo, expr(), nullptr);
    if (acceptOp(",")) range = new SgExpression(DDOT_EXPR, range, expr(), nullptr);
    expectOp(")");
    return new SgExpression(IMPLIED_DO_EXPR, list(items), range, v);
  }
  std::vector<SgExpression *> exprItems() {
    std::vector<SgExpression *> items{expr()};
    while (acceptOp(",")) items.push_back(expr());
    return items;
  }
  // One subscript, section triplet or keyword argument.
  SgExpression *sectionItem() {
    if (peek().kind == T_NAME && isOp("=", 1)) {
      std::string k = tk[pos].text;
      pos += 2;
      return new SgExpression(KEYWORD_ARG_EXPR, expr(), new SgKeywordValExp(keep(k)), nullptr);
    }
    SgExpression *lo = nullptr;
    if (!isOp(":")) lo = expr();
    if (!acceptOp(":")) return lo;
    SgExpression *hi = nullptr;
    if (!isOp(",") && !isOp(")") && !isOp(":")) hi = expr();
    SgExpression *r = new SgExpression(DDOT_EXPR, lo, hi, nullptr);
    if (acceptOp(":")) r = new SgExpression(DDOT_EXPR, r, expr(), nullptr);
    return r;
  }
  std::vector<SgExpression *> sectionItems() {
    std::vector<SgExpression *> items{sectionItem()};
    while (acceptOp(",")) items.push_back(sectionItem());
    return items;
  }
  // A DATA value: [count *] [sign] constant. A sign is kept in the
  // constant's text, since a DATA list takes no expression.
  SgExpression *dataValue() {
    SgExpression *count = nullptr;
    if (peek().kind == T_INT && isOp("*", 1)) {
      count = primary();
      pos++;
    }
    bool minus = isOp("-");
    if (minus || isOp("+")) pos++;
    SgExpression *v;
    const Token t = peek();
    if (minus && t.kind == T_INT) {
      pos++;
      v = new SgValueExp(-static_cast<int>(std::strtol(t.text.c_str(), nullptr, 10)));
    } else if (minus && t.kind == T_REAL) {
      pos++;
      v = real(Token{T_REAL, "-" + t.text});
    } else if (minus) {
      fail("a sign is allowed only before a number");
    } else {
      v = primary();
    }
    return count ? new SgExpression(DATA_VALUE_EXPR, count, v, nullptr) : v;
  }
  // A variable reference on the left of "=".
  SgExpression *designator() {
    std::string name = expectName();
    if (!acceptOp("(")) return new SgVarRefExp(var(name));
    std::vector<SgExpression *> args;
    if (!isOp(")")) args = sectionItems();
    expectOp(")");
    return new SgExpression(ARRAY_REF_EXPR, list(args), nullptr, var(name));
  }

  // ---- statements
  bool assignmentAhead() const {
    if (peek().kind != T_NAME) return false;
    size_t k = 1;
    while (isOp("(", k)) {
      int depth = 0;
      for (;; k++) {
        const Token &t = peek(k);
        if (t.kind == T_END) return false;
        if (t.kind == T_OP && (t.text == "(" || t.text == "(/")) depth++;
        if (t.kind == T_OP && (t.text == ")" || t.text == "/)")) {
          if (--depth == 0) {
            k++;
            break;
          }
        }
      }
    }
    return isOp("=", k) || isOp("=>", k);
  }
  SgStatement *assignment() {
    SgExpression *l = designator();
    bool pointer = acceptOp("=>");
    if (!pointer) expectOp("=");
    SgExpression *r = expr();
    expectEnd();
    return make(pointer ? POINTER_ASSIGN_STMT : ASSIGN_STMT, nullptr, l, r);
  }
  void unitHeader(int code, int symcode, const std::string &name, SgExpression *attrs);
  void statement(const SourceStmt &s);
  void body();
  void directive();
  void executable(bool inLogicalIf);
  void declaration(SgType *base);
  SgType *typeSpec();
  void endStatement();
  void closeUnit();
};

void Builder::unitHeader(int code, int symcode, const std::string &name, SgExpression *attrs) {
  SgStatement *parentScope = scope() ? scope()->header : global;
  SgSymbol *sym = new SgSymbol(symcode, keep(name), parentScope);
  SgStatement *h = make(code, sym, nullptr, attrs, nullptr);
  add(h);
  push(h, code);
  scopes.push_back(std::make_unique<Scope>());
  scopes.back()->header = h;
  if ((code == PROC_HEDR_STMT || code == FUNC_HEDR_STMT) && acceptOp("(")) {
    // Formal arguments: symbols of the unit chained as its parameters and
    // listed in the header; their declarations come from the source.
    if (!isOp(")")) {
      do {
        std::string p = expectName();
        SgSymbol *fs = new SgSymbol(VARIABLE_SYMB, keep(p), implicitType(p), h);
        appendSymbToArgList(sym->thesymb, fs->thesymb);
        // A function's first expression is its result name.
        if (code == PROC_HEDR_STMT)
          h->thebif->entry.Template.ll_ptr1 =
              addToExprList(h->thebif->entry.Template.ll_ptr1, (new SgVarRefExp(fs))->thellnd);
        scopes.back()->vars[p] = fs;
      } while (acceptOp(","));
    }
    expectOp(")");
  }
  if (code == FUNC_HEDR_STMT && acceptName("result")) {
    expectOp("(");
    std::string r = expectName();
    expectOp(")");
    h->setExpression(0, *new SgVarRefExp(var(r)));
  }
  expectEnd();
}

SgType *Builder::typeSpec() {
  SgType *t = nullptr;
  if (acceptName("integer"))
    t = SgTypeInt();
  else if (acceptName("real"))
    t = SgTypeFloat();
  else if (acceptName("logical"))
    t = SgTypeBool();
  else if (acceptName("character"))
    t = SgTypeChar();
  else if (acceptName("complex"))
    t = new SgType(TYPE_COMPLEX);
  else if (isName("double") && isName("precision", 1)) {
    pos += 2;
    t = SgTypeDouble();
  } else if (acceptName("doubleprecision"))
    t = SgTypeDouble();
  else
    return nullptr;
  // Kind and length selectors: "*8", "(8)", "(kind=8)", "(len=16)", "*(*)".
  std::string kind;
  if (acceptOp("*")) {
    if (acceptOp("(")) {
      while (!atEnd() && !acceptOp(")")) pos++;
    } else if (peek().kind == T_INT) {
      kind = tk[pos++].text;
    }
  } else if (isOp("(") && !(peek(1).kind == T_NAME && isOp("(", 2))) {
    pos++;
    int depth = 1;
    while (!atEnd() && depth) {
      if (isOp("(")) depth++;
      if (isOp(")")) depth--;
      if (depth && peek().kind == T_INT) kind = peek().text;
      pos++;
    }
  }
  if (kind == "8" && t->variant() == TYPE_FLOAT) t = SgTypeDouble();
  return t;
}

void Builder::declaration(SgType *base) {
  std::vector<SgExpression *> attrs;
  SgExpression *dims = nullptr;
  int ndims = 0;
  while (acceptOp(",")) {
    std::string a = expectName();
    if (a == "dimension") {
      expectOp("(");
      std::vector<SgExpression *> d = sectionItems();
      expectOp(")");
      ndims = static_cast<int>(d.size());
      dims = list(d);
      attrs.push_back(new SgExpression(DIMENSION_ATTR_EXPR, dims, nullptr, nullptr));
    } else if (a == "intent") {
      expectOp("(");
      std::string how = expectName();
      if (how == "in" && acceptName("out")) how = "inout";
      expectOp(")");
      int code = how == "in" ? INTENT_IN_ATTR_EXPR : how == "out" ? INTENT_OUT_ATTR_EXPR : INTENT_INOUT_ATTR_EXPR;
      attrs.push_back(new SgExpression(code));
    } else {
      static const std::pair<const char *, int> simple[] = {
          {"parameter", PARAMETER_ATTR_EXPR}, {"allocatable", ALLOCATABLE_ATTR_EXPR},
          {"external", EXTERNAL_ATTR_EXPR},   {"intrinsic", INTRINSIC_ATTR_EXPR},
          {"pointer", POINTER_ATTR_EXPR},     {"optional", OPTIONAL_ATTR_EXPR},
          {"save", SAVE_ATTR_EXPR},           {"target", TARGET_ATTR_EXPR}};
      int code = 0;
      for (const auto &s : simple)
        if (a == s.first) code = s.second;
      if (a == "contiguous") continue;  // a hint the node codes do not carry
      if (!code) fail("unknown attribute " + a);
      attrs.push_back(new SgExpression(code));
    }
  }
  acceptOp("::");
  std::vector<SgExpression *> items;
  do {
    std::string name = expectName();
    SgSymbol *s = var(name);
    SgExpression *item;
    SgExpression *d = dims;
    int n = ndims;
    if (acceptOp("(")) {
      std::vector<SgExpression *> own = sectionItems();
      expectOp(")");
      n = static_cast<int>(own.size());
      d = list(own);
    }
    if (acceptOp("*")) {  // character length of this entity
      if (acceptOp("(")) {
        while (!atEnd() && !acceptOp(")")) pos++;
      } else {
        pos++;
      }
    }
    if (d) {
      s->setType(new SgArrayType(*base, n, *d));
      item = new SgExpression(ARRAY_REF_EXPR, d, nullptr, s);
    } else {
      s->setType(base);
      item = new SgVarRefExp(s);
    }
    if (acceptOp("=")) item = new SgExpression(ASSIGN_OP_EXPR, item, expr(), nullptr);
    // Pointer initialisation prints as "name => target" through this code.
    else if (acceptOp("=>")) item = new SgExpression(USE_RENAME_EXPR, item, expr(), nullptr);
    items.push_back(item);
  } while (acceptOp(","));
  expectEnd();
  SgExpression *al = attrs.empty() ? new SgExpression(EXPR_LIST) : list(attrs);
  SgStatement *d = new SgVarDeclStmt(*list(items), *al, *base);
  if (attrs.empty()) d->thebif->entry.Template.ll_ptr3 = nullptr;
  d->setlineNumber(line);
  add(d);
}

void Builder::closeUnit() {
  SgStatement *end = make(CONTROL_END_STMT);
  add(end);
  open.pop_back();
  scopes.pop_back();
}

void Builder::endStatement() {
  // "end", "end do", "enddo", "end if", ... : the keyword after "end" names
  // the construct; the innermost open one is closed.
  std::string what;
  std::string w = tk[pos].text;
  pos++;
  if (w == "end") {
    if (peek().kind == T_NAME) what = tk[pos++].text;
  } else {
    what = w.substr(3);
  }
  if (peek().kind == T_NAME) pos++;  // a construct or unit name
  expectEnd();
  if (open.size() < 2) fail("END without an open unit");
  int code = topCode();
  if (code == IF_THEN_ELSE_STMT)
    while (open.back().chained) open.pop_back();
  auto want = [&](const char *k) {
    if (!what.empty() && what != k) fail("END " + what + " closes a " + k);
  };
  switch (code) {
    case PROG_HEDR_STMT: want("program"); closeUnit(); return;
    case PROC_HEDR_STMT: want("subroutine"); closeUnit(); return;
    case FUNC_HEDR_STMT: want("function"); closeUnit(); return;
    case MODULE_STMT: want("module"); closeUnit(); return;
    case FOR_STMT:
    case DO_WHILE_STMT:
      if (what != "do") fail("END DO expected");
      add(make(END_DO_STMT));
      break;
    case IF_THEN_ELSE_STMT:
      if (what != "if") fail("END IF expected");
      add(make(CONTROL_END_STMT));
      break;
    default: {
      const char *k = code == INTERFACE_STMT ? "interface" : code == WHERE_BLOCK_STMT ? "where" : "forall";
      if (what != k) fail(std::string("END ") + k + " expected");
      add(make(CONTROL_END_STMT));
    }
  }
  open.pop_back();
}

void Builder::directive() {
  std::string w = expectName();
  if (w == "independent") {
    // NEW variables are kept; a REDUCTION clause is read and not kept.
    SgExpression *nw = nullptr;
    while (acceptOp(",")) {
      bool isNew = acceptName("new");
      if (!isNew && !acceptName("reduction")) fail("expected NEW or REDUCTION");
      expectOp("(");
      std::vector<SgExpression *> v;
      do v.push_back(new SgVarRefExp(var(expectName())));
      while (acceptOp(","));
      expectOp(")");
      if (isNew) nw = list(v);
    }
    expectEnd();
    add(make(HPF_INDEPENDENT_STMT, nullptr, nw));
    return;
  }
  if (w == "processors" || w == "template") {
    acceptOp("::");
    std::vector<SgExpression *> v;
    do {
      std::string name = expectName();
      SgSymbol *s = var(name);
      std::vector<SgExpression *> d;
      if (acceptOp("(")) {
        d = sectionItems();
        expectOp(")");
      }
      v.push_back(new SgExpression(ARRAY_REF_EXPR, list(d), nullptr, s));
    } while (acceptOp(","));
    expectEnd();
    add(make(w == "processors" ? HPF_PROCESSORS_STMT : HPF_TEMPLATE_STMT, nullptr, list(v)));
    return;
  }
  if (w == "distribute" || w == "align") {
    // The distributees get their attribute bit; the mapping is kept as text.
    std::string rest;
    size_t start = pos;
    for (size_t k = start; tk[k].kind != T_END; k++) {
      const Token &t = tk[k];
      if (k > start) rest += " ";
      rest += t.kind == T_STRING ? "'" + t.text + "'" : t.text;
    }
    int bit = w == "distribute" ? 0x20000 : 0x40000;
    bool afterColons = false;
    bool anyColons = false;
    for (size_t k = start; tk[k].kind != T_END; k++)
      if (tk[k].kind == T_OP && tk[k].text == "::") anyColons = true;
    for (size_t k = start; tk[k].kind != T_END; k++) {
      const Token &t = tk[k];
      if (t.kind == T_OP && t.text == "::") afterColons = true;
      bool distributee = anyColons ? afterColons : k == start;
      if (t.kind == T_NAME && distributee) {
        auto &vars = scope()->vars;
        auto f = vars.find(t.text);
        if (f != vars.end()) f->second->thesymb->attr = f->second->thesymb->attr | bit;
        if (!anyColons) break;
      }
    }
    pos = tk.size() - 1;
    add(make(w == "distribute" ? HPF_DISTRIBUTE_STMT : HPF_ALIGN_STMT, nullptr,
             new SgKeywordValExp(keep(rest))));
    return;
  }
  fail("unsupported directive " + w);
}

void Builder::executable(bool inLogicalIf) {
  if (assignmentAhead()) {
    add(assignment());
    return;
  }
  std::string w = expectName();
  if (w == "call") {
    std::string name = expectName();
    std::vector<SgExpression *> args;
    if (acceptOp("(")) {
      if (!isOp(")")) args = sectionItems();
      expectOp(")");
    }
    expectEnd();
    Scope *sc = scope();
    SgSymbol *s = new SgSymbol(PROCEDURE_SYMB, keep(name), sc->header);
    SgStatement *c = make(CALL_STMT, nullptr, new SgExpression(PROC_CALL_EXPR, list(args), nullptr, s));
    add(c);
    return;
  }
  if (w == "return") {
    SgExpression *e = atEnd() ? nullptr : expr();
    expectEnd();
    add(make(RETURN_STMT, nullptr, e));
    return;
  }
  if (w == "stop") {
    SgExpression *e = atEnd() ? nullptr : expr();
    expectEnd();
    add(make(STOP_STMT, nullptr, e));
    return;
  }
  if (w == "go" || w == "goto") {
    if (w == "go" && !acceptName("to")) fail("expected TO");
    if (peek().kind != T_INT) fail("expected a label");
    SgLabel *l = label(tk[pos++].text);
    expectEnd();
    add(make(GOTO_STMT, nullptr, nullptr, nullptr, new SgLabelRefExp(*l)));
    return;
  }
  if (w == "continue") {
    expectEnd();
    add(make(CONTINUE_STMT));
    return;
  }
  if (w == "exit" || w == "cycle") {
    expectEnd();
    add(make(w == "exit" ? EXIT_STMT : CYCLE_STMT));
    return;
  }
  if (w == "allocate" || w == "deallocate") {
    expectOp("(");
    std::vector<SgExpression *> items;
    SgExpression *stat = nullptr;
    do {
      if (isName("stat") && isOp("=", 1)) {
        pos += 2;
        stat = designator();
      } else {
        items.push_back(designator());
      }
    } while (acceptOp(","));
    expectOp(")");
    expectEnd();
    add(make(w == "allocate" ? ALLOCATE_STMT : DEALLOCATE_STMT, nullptr, list(items), stat));
    return;
  }
  if (w == "print") {
    SgExpression *fmt;
    if (acceptOp("*"))
      fmt = new SgExpression(STAR_EXPR);
    else
      fmt = expr();
    std::vector<SgExpression *> items;
    if (acceptOp(",")) items = exprItems();
    expectEnd();
    add(make(PRINT_STMT, nullptr, fmt, list(items)));
    return;
  }
  if (w == "write") {
    expectOp("(");
    std::vector<SgExpression *> ctl;
    do ctl.push_back(acceptOp("*") ? new SgExpression(STAR_EXPR) : expr());
    while (acceptOp(","));
    expectOp(")");
    std::vector<SgExpression *> items;
    if (!atEnd()) items = exprItems();
    expectEnd();
    add(make(WRITE_STMT, nullptr, nullptr, list(items), list(ctl)));
    return;
  }
  if (inLogicalIf) fail("statement not allowed in a logical IF: " + w);
  if (w == "if") {
    expectOp("(");
    SgExpression *c = expr();
    expectOp(")");
    if (acceptName("then")) {
      expectEnd();
      SgStatement *s = make(IF_THEN_ELSE_STMT, nullptr, c);
      add(s);
      push(s, IF_THEN_ELSE_STMT);
      return;
    }
    SgStatement *s = make(LOG_IF_STMT, nullptr, c);
    add(s);
    push(s, LOG_IF_STMT);
    executable(true);
    open.pop_back();
    return;
  }
  if (w == "do") {
    if (atEnd()) fail("DO without control is not supported");
    SgLabel *endLabel = nullptr;
    if (peek().kind == T_INT) {
      endLabel = label(tk[pos++].text);
      acceptOp(",");
    }
    if (acceptName("while")) {
      expectOp("(");
      SgExpression *c = expr();
      expectOp(")");
      expectEnd();
      SgStatement *s = make(DO_WHILE_STMT, nullptr, c);
      add(s);
      push(s, DO_WHILE_STMT);
      return;
    }
    std::string v = expectName();
    expectOp("=");
    SgExpression *lo = expr();
    expectOp(",");
    SgExpression *hi = expr();
    SgExpression *step = acceptOp(",") ? expr() : nullptr;
    expectEnd();
    SgStatement *s = make(FOR_STMT, var(v), new SgExpression(DDOT_EXPR, lo, hi, nullptr), step);
    add(s);
    push(s, FOR_STMT);
    if (endLabel) {
      s->thebif->entry.Template.lbl_ptr = endLabel->thelabel;
      open.back().endLabel = endLabel->thelabel;
    }
    return;
  }
  if (w == "forall") {
    expectOp("(");
    std::vector<SgExpression *> ranges;
    SgExpression *mask = nullptr;
    for (;;) {
      std::string v = expectName();
      expectOp("=");
      SgExpression *lo = expr();
      expectOp(":");
      SgExpression *hi = expr();
      SgExpression *r = new SgExpression(DDOT_EXPR, lo, hi, nullptr);
      if (acceptOp(":")) r = new SgExpression(DDOT_EXPR, r, expr(), nullptr);
      r->setSymbol(var(v));  // "v = lo:hi[:step]"
      ranges.push_back(r);
      if (!acceptOp(",")) break;
      if (!(peek().kind == T_NAME && isOp("=", 1))) {
        mask = expr();
        break;
      }
    }
    expectOp(")");
    if (atEnd()) {
      SgStatement *s = make(FORALL_CONSTRUCT_STMT, nullptr, list(ranges), mask);
      add(s);
      push(s, FORALL_CONSTRUCT_STMT);
      return;
    }
    SgStatement *s = make(FORALL_STMT, nullptr, list(ranges), mask);
    add(s);
    push(s, FORALL_STMT);
    add(assignment());
    open.pop_back();
    return;
  }
  if (w == "where") {
    expectOp("(");
    SgExpression *m = expr();
    expectOp(")");
    if (atEnd()) {
      SgStatement *s = make(WHERE_BLOCK_STMT, nullptr, m);
      add(s);
      push(s, WHERE_BLOCK_STMT);
      return;
    }
    SgStatement *s = make(WHERE_STMT, nullptr, m);
    add(s);
    push(s, WHERE_STMT);
    add(assignment());
    open.pop_back();
    return;
  }
  fail("unsupported statement " + w);
}

void Builder::statement(const SourceStmt &s) {
  line = s.line;
  std::string why;
  tk.clear();
  pos = 0;
  if (!tokenize(s.text, tk, why)) fail(why);
  if (s.directive) {
    if (!scope()) fail("directive outside a program unit");
    directive();
    return;
  }
  pendingLabel = nullptr;
  Label *own = nullptr;
  if (peek().kind == T_INT && scope()) {
    pendingLabel = label(tk[pos++].text);
    own = pendingLabel->thelabel;
  }
  body();
  // Labelled DO loops end with the statement that carries their label.
  while (own && open.back().endLabel == own) open.pop_back();
}

void Builder::body() {
  const Token &t0 = peek();
  if (t0.kind != T_NAME) fail("statement must begin with a name");
  const std::string w = t0.text;
  if (!assignmentAhead()) {
    if (w == "program") {
      pos++;
      unitHeader(PROG_HEDR_STMT, PROGRAM_SYMB, expectName(), nullptr);
      return;
    }
    if (w == "module" && !isName("procedure", 1)) {
      pos++;
      unitHeader(MODULE_STMT, MODULE_SYMB, expectName(), nullptr);
      return;
    }
    // Unit prefixes: a type, RECURSIVE, PURE, EXTRINSIC(HPF_LOCAL).
    size_t save = pos;
    std::vector<SgExpression *> prefix;  // printed before the unit keyword
    SgType *rtype = nullptr;
    for (;;) {
      if (acceptName("recursive") || acceptName("pure") || acceptName("elemental")) continue;
      if (isName("extrinsic") && isOp("(", 1)) {
        pos += 2;
        std::string k = expectName();
        expectOp(")");
        if (k != "hpf_local") fail("unsupported extrinsic kind " + k);
        // The code is not an expression code of the node table: the record is
        // made as a plain one and then given it.
        SgExpression *local = new SgExpression(KEYWORD_VAL_EXPR);
        local->thellnd->variant = HPF_LOCAL_ATTR_EXPR;
        prefix.push_back(local);
        continue;
      }
      if (!rtype && (isName("integer") || isName("real") || isName("logical") || isName("double") ||
                     isName("character") || isName("complex")) &&
          !isOp("::", 1) && !isOp(",", 1)) {
        size_t before = pos;
        SgType *t = typeSpec();
        if (isName("function")) {
          rtype = t;
          prefix.insert(prefix.begin(), new SgExpression(TYPE_EXPR, nullptr, nullptr, nullptr, t));
          continue;
        }
        pos = before;
      }
      break;
    }
    SgExpression *attrs = prefix.empty() ? nullptr : list(prefix);
    if (acceptName("subroutine")) {
      if (rtype) fail("a subroutine has no type");
      unitHeader(PROC_HEDR_STMT, PROCEDURE_SYMB, expectName(), attrs);
      return;
    }
    if (acceptName("function")) {
      std::string name = expectName();
      unitHeader(FUNC_HEDR_STMT, FUNCTION_SYMB, name, attrs);
      if (rtype) scope()->header->symbol()->setType(rtype);
      return;
    }
    pos = save;
    if (w == "end" || w == "endif" || w == "enddo" || w == "endwhere" || w == "endforall" ||
        w == "endinterface" || w == "endprogram" || w == "endsubroutine" || w == "endfunction" ||
        w == "endmodule") {
      endStatement();
      return;
    }
    if (!scope()) fail("statement outside a program unit");
    if (w == "use") {
      pos++;
      std::string m = expectName();
      SgExpression *only = nullptr;
      if (acceptOp(",")) {
        if (!acceptName("only")) fail("expected ONLY");
        expectOp(":");
        std::vector<SgExpression *> names;
        do names.push_back(new SgVarRefExp(var(expectName())));
        while (acceptOp(","));
        only = new SgExpression(USE_ONLY_EXPR, list(names), nullptr, nullptr);
      }
      expectEnd();
      add(make(USE_STMT, new SgSymbol(MODULE_SYMB, keep(m), scope()->header), only));
      return;
    }
    if (w == "data") {
      pos++;
      std::vector<SgExpression *> sets;
      do {
        std::vector<SgExpression *> names, values;
        do names.push_back(designator());
        while (acceptOp(","));
        expectOp("/");
        do values.push_back(dataValue());
        while (acceptOp(","));
        expectOp("/");
        sets.push_back(new SgExpression(DATA_SET_EXPR, list(names), list(values), nullptr));
        acceptOp(",");
      } while (!atEnd());
      add(make(DATA_STMT, nullptr, list(sets)));
      return;
    }
    if (w == "external" || w == "intrinsic") {
      pos++;
      acceptOp("::");
      std::vector<SgExpression *> names;
      do names.push_back(new SgVarRefExp(func(expectName())));
      while (acceptOp(","));
      expectEnd();
      add(make(w == "external" ? EXTERNAL_STMT : INTRINSIC_STMT, nullptr, list(names)));
      return;
    }
    if (w == "implicit") {
      pos++;
      if (!acceptName("none")) fail("only IMPLICIT NONE is supported");
      expectEnd();
      add(make(IMPLICIT_STMT));
      return;
    }
    if (w == "contains") {
      pos++;
      expectEnd();
      add(make(CONTAINS_STMT));
      return;
    }
    if (w == "interface") {
      pos++;
      expectEnd();
      SgStatement *s = make(INTERFACE_STMT);
      add(s);
      push(s, INTERFACE_STMT);
      return;
    }
    if (w == "else" || w == "elseif") {
      pos++;
      bool elseIf = w == "elseif" || acceptName("if");
      if (topCode() != IF_THEN_ELSE_STMT) fail("ELSE outside an IF block");
      Open &top = open.back();
      if (top.list == 2) fail("ELSE after ELSE");
      top.list = 2;
      if (elseIf) {
        expectOp("(");
        SgExpression *c = expr();
        expectOp(")");
        if (!acceptName("then")) fail("expected THEN");
        expectEnd();
        SgStatement *s = make(ELSE_IF_STMT, nullptr, c);
        add(s);
        // Its body is its first list, a further ELSE its second; the END IF
        // of the chain closes it.
        open.push_back({s, 1, IF_THEN_ELSE_STMT, true});
        return;
      }
      expectEnd();
      return;
    }
    if (w == "elsewhere") {
      pos++;
      expectEnd();
      if (topCode() != WHERE_BLOCK_STMT || open.back().list == 2) fail("ELSEWHERE outside a WHERE block");
      open.back().list = 2;
      return;
    }
    if (SgType *t = typeSpec()) {
      if (isName("function")) fail("unexpected FUNCTION");
      declaration(t);
      return;
    }
  }
  if (!scope()) fail("statement outside a program unit");
  executable(false);
}

bool Builder::run(const std::vector<SourceStmt> &stmts, std::string &why) {
  global = BfndMapping(cur_file->global_bfnd);
  open.push_back({global, 1, GLOBAL_STMT, false});
  try {
    for (const SourceStmt &s : stmts) statement(s);
    if (open.size() > 1) {
      line = stmts.empty() ? 0 : stmts.back().line;
      fail("end of file inside an open construct");
    }
  } catch (const Fail &f) {
    why = "line " + std::to_string(line) + ": " + f.msg;
    return false;
  }
  Redo_Bif_Next_Chain(global->thebif);
  return true;
}

}  // namespace

bool buildTree(const std::vector<SourceStmt> &stmts, std::string &why) {
  Builder b;
  return b.run(stmts, why);
}

}  // namespace glenpar
