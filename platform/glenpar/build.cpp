/*
 * Builds a Sage++ syntax tree from a list of Fortran and HPF source statements by recursive
 * descent. run() passes the statements one by one to statement(), which tokenizes the text, takes
 * off a label and hands over to directive() or body(); these parse the tokens into expression
 * nodes and give the finished statement to add(). add() appends it to the innermost entry of the
 * stack of open constructs, while a second stack of scopes resolves names to symbols. Headers push
 * on these stacks and END statements pop them, so statements must come in source order. A failure
 * throws Fail, which run() turns into a message with the line.
 */
#include "build.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <memory>

#include "sg.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_records.h"
#include "tb_tree.h"

namespace glenpar {

namespace {

// Takes an error text from deep in the parser straight to run(), which puts the line number in
// front. Nothing in between catches it, so a build ends at its first error.
struct Fail {
  std::string msg;
};

// An open construct: statements go to child list `list` of node.
struct Open {
  // The node must already be in the tree when it is pushed, since add() appends later statements
  // below it.
  SgStatement *node;
  // Starts at 1. ELSE, ELSE IF and ELSEWHERE switch it to 2, and so does CONTAINS in a main
  // program or module; a second ELSE is recognised by the 2 already being there.
  int list;
  // The code that END, ELSE and CASE are checked against. It differs from the node's own variant
  // in two cases: a logical IF is LOG_IF_STMT here though its node is an IF_THEN_ELSE_STMT, and an
  // ELSE IF is IF_THEN_ELSE_STMT here though its node is an ELSE_IF_STMT.
  int code;
  bool chained;  // an ELSE IF that the END IF of its IF also closes
  // Compared by pointer in statement(). That works because label() keeps one label object for a
  // number within a scope, so the DO and the statement that ends it get the same one.
  Label *endLabel = nullptr;  // a labelled DO ends at the statement so labelled
  SgSymbol *name = nullptr;   // construct name of a DO
};

// A unit's scope: its header and its names.
struct Scope {
  // Given to new symbols as the statement they belong to. The short-lived scope of a statement
  // function borrows the header of its unit.
  SgStatement *header;
  std::map<std::string, SgSymbol *> vars;
  std::set<std::string> declared;  // given a type by a declaration
  // isArray() asks this set before it looks at the type, because the symbols named here have their
  // type set to null.
  std::set<std::string> arrangements;  // templates and processor arrangements
  SgType *implicit[26] = {};
  bool implicitNone = false;
  // Kept apart from vars. A name can be in both, as f is after "real, external :: f", and
  // isArray() then leaves f(x) a function call.
  std::map<std::string, SgSymbol *> funcs;
  // Filled by references as well as by labelled statements, whichever comes first in the source.
  std::map<long, SgLabel *> labels;
  std::map<std::string, SgSymbol *> types;  // derived types defined here
  std::map<std::string, SgSymbol *> constructs;
  // Keyed by component name alone: a%x and b%x in one unit share a symbol, whatever the types of a
  // and b.
  std::map<std::string, SgSymbol *> fields;  // component names
  // COMMON, NAMELIST and "SAVE /name/" all look here, so a block named in two statements is one
  // symbol.
  std::map<std::string, SgSymbol *> groups;  // COMMON blocks, NAMELIST groups
  std::map<std::string, SgSymbol *> operators;  // defined operators used
  bool isType = false;                        // the components of a TYPE
  // While this is false, "f(a) = ..." with f not an array may be read as a statement function;
  // after it is set the same text is an assignment.
  bool execSeen = false;                      // past the declarations
};

// Tree and symbol nodes hold plain char pointers, so the text needs storage that outlives the
// std::string it came from. The copy belongs to the tree and is not freed in this code.
char *keep(const std::string &s) {
  char *p = static_cast<char *>(std::malloc(s.size() + 1));
  std::memcpy(p, s.c_str(), s.size() + 1);
  return p;
}

// Parser state for one file. The two stacks live across statements, while the tokens, the position
// and the construct name are renewed for each source statement. run() does not clear the stacks,
// so a Builder serves a single run, as buildTree() uses it.
class Builder {
 public:
  bool run(const std::vector<SourceStmt> &stmts, std::string &why);

 private:
  // The last token is taken to be T_END: peek() falls back on it, and code that skips the rest of
  // a statement sets pos to tk.size() - 1 and counts as being at the end.
  std::vector<Token> tk;
  // Index of the next unread token. Code that tries one reading and then another saves this value
  // and puts it back, since the tokens themselves do not change.
  size_t pos = 0;
  // Stamped on new statements by make() and put in front of error messages by run().
  int line = 0;
  SgStatement *global = nullptr;
  // The bottom entry is the global node pushed by run(), so open.back() is valid throughout a run;
  // endStatement() refuses to close anything when that entry is the last one left.
  std::vector<Open> open;
  // Innermost scope last. Units and TYPE definitions push one, and a statement function does so
  // while its expression is read. Held by pointer, so a Scope address stays good when the vector
  // grows.
  std::vector<std::unique_ptr<Scope>> scopes;
  // Taken and cleared by the first add() of the statement, so when one source line yields several
  // nodes the label lands on the first.
  SgLabel *pendingLabel = nullptr;  // label of the statement being read
  // Set by body() for DO loops and null for other statements, because body() clears it at the
  // start.
  SgSymbol *constructName = nullptr;  // "name:" before the statement being read
  // The loop's name as an expression, which the DO statements hold as their third operand; null
  // for a loop without a name.
  SgExpression *nameRef() { return constructName ? new SgVarRefExp(constructName) : nullptr; }

  // ---- tokens
  const Token &peek(size_t k = 0) const { return tk[std::min(pos + k, tk.size() - 1)]; }
  // A lookahead k beyond the statement sees the last token again, as peek() limits the index, so
  // callers need not check the length first.
  bool isOp(const char *op, size_t k = 0) const { return peek(k).kind == T_OP && peek(k).text == op; }
  bool isName(const char *w, size_t k = 0) const { return peek(k).kind == T_NAME && peek(k).text == w; }
  bool isDot(const char *w) const { return peek().kind == T_DOTOP && peek().text == w; }
  bool atEnd() const { return peek().kind == T_END; }
  // Moves on only when the operator matches. A failed test leaves pos alone, which lets callers
  // try alternatives one after another.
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
  // Marked noreturn so that functions with a result may end in a failure, and so that the cases in
  // primary() do not run into one another.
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
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
      if (c >= 'a' && c <= 'z' && (*it)->implicit[c - 'a']) return (*it)->implicit[c - 'a'];
      if ((*it)->implicitNone) break;
    }
    // Fortran's default rule: names beginning with i to n are integer and others real, so "kount"
    // becomes integer and "x1" real.
    return (c >= 'i' && c <= 'n') ? SgTypeInt() : SgTypeFloat();
  }
  Scope *needScope() {
    Scope *sc = scope();
    if (!sc) fail("statement outside a program unit");
    return sc;
  }
  // A name declared in the unit itself: found there or made there.
  SgSymbol *declare(const std::string &name) {
    Scope *sc = needScope();
    auto f = sc->vars.find(name);
    if (f != sc->vars.end()) return f->second;
    // The implicit type is provisional: a later type declaration finds this same symbol through
    // vars and replaces its type. Nodes already built with the symbol then see the declared type.
    // Inside a TYPE definition the symbol is a component, not a variable.
    SgSymbol *s = new SgSymbol(sc->isType ? FIELD_SYMB : VARIABLE_SYMB, keep(name), implicitType(name), sc->header);
    sc->vars[name] = s;
    return s;
  }
  // A name used: the unit's own, else its host's, else a new one of the unit.
  SgSymbol *use(const std::string &name) {
    needScope();
    // Going outward gives host association: a contained procedure sees the names of its host
    // unless it declared its own. In a TYPE definition it also finds the n of a component a(n) in
    // the surrounding unit.
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
      auto f = (*it)->vars.find(name);
      if (f != (*it)->vars.end()) return f->second;
    }
    return declare(name);
  }
  // Looks outward like use(), but among functions. A name not found is entered in the innermost
  // scope with its implicit type, and vars is left alone, so calling f does not make a variable f.
  SgSymbol *func(const std::string &name) {
    Scope *sc = needScope();
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
      auto f = (*it)->funcs.find(name);
      if (f != (*it)->funcs.end()) return f->second;
    }
    SgSymbol *s = new SgSymbol(FUNCTION_SYMB, keep(name), implicitType(name), sc->header);
    sc->funcs[name] = s;
    return s;
  }
  // Adds bits to those already set. Attributes of one symbol may come from several statements, and
  // a later one must not wipe out an earlier one; bits of 0 change nothing.
  static void mark(SgSymbol *s, int bits) { s->thesymb->attr = s->thesymb->attr | bits; }
  // A name that takes subscripts: an array, or a character variable
  // (substring), as declared so far.
  bool isArray(const std::string &name) {
    // The innermost scope with a variable of this name decides, and outer ones are not asked. A
    // name that is no variable in these scopes gives false, so reference() makes a function call
    // of it.
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
      auto f = (*it)->vars.find(name);
      if (f == (*it)->vars.end()) continue;
      // An EXTERNAL name has a variable symbol too; this test keeps f(x) a call for it.
      if ((*it)->funcs.count(name)) return false;
      // Must come before the type test, since an arrangement has no type and would be answered
      // false there.
      if ((*it)->arrangements.count(name)) return true;
      SgType *t = f->second->type();
      if (!t) return false;
      int v = t->variant();
      if (v == TYPE_ARRAY) return true;
      // A scalar character takes parentheses only if a type declaration named it. After
      // "character*8 s", s(1:3) becomes an ARRAY_REF_EXPR; after "real x", x(1) becomes a function
      // call.
      return (*it)->declared.count(name) && v == TYPE_CHAR;
    }
    return false;
  }

  // ---- tree
  SgStatement *make(int code, SgSymbol *s = nullptr, SgExpression *e1 = nullptr, SgExpression *e2 = nullptr,
                    SgExpression *e3 = nullptr) {
    // The bare form: constructs get their END from the source, not added.
    SgStatement *st = new SgStatement(code);
    // Writes the operands straight into the low-level node. Which slot holds what depends on the
    // statement code, so callers must keep to the order used for that code; absent operands are
    // null.
    auto &t = st->thebif->entry.Template;
    t.symbol = s ? s->thesymb : nullptr;
    t.ll_ptr1 = e1 ? e1->thellnd : nullptr;
    t.ll_ptr2 = e2 ? e2->thellnd : nullptr;
    t.ll_ptr3 = e3 ? e3->thellnd : nullptr;
    st->setlineNumber(line);
    return st;
  }
  // Reads the digits as decimal, so "010" and "10" are the same label. The range is that of
  // Fortran's labels of up to five digits. There must be an open scope, because labels are kept
  // per unit.
  SgLabel *label(const std::string &text) {
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (v < 1 || v > 99999) fail("bad label " + text);
    // A reference into the map, so that a label made here is stored as well. "go to 10" ahead of
    // "10 continue" creates the object, and the labelled statement later finds it.
    SgLabel *&l = scope()->labels[v];
    if (!l) l = new SgLabel(static_cast<int>(v));
    return l;
  }
  // Appends to the innermost open construct. A construct's own statement must therefore be added
  // before it is pushed; in the other order it would be appended below itself.
  void add(SgStatement *s) {
    int v = s->variant();
    if (pendingLabel && (v == STOP_STMT || v == ALLOCATE_STMT || v == DEALLOCATE_STMT || v == WHERE_STMT ||
                         v == POINTER_ASSIGN_STMT || v == NULLIFY_STMT || v == PAUSE_STMT || v == SWITCH_STMT ||
                         v == WHERE_BLOCK_STMT)) {
      // These print without their label: it goes on a CONTINUE before them.
      SgStatement *c = make(CONTINUE_STMT);
      // CONTINUE_STMT is not among the codes tested above, so this inner call goes straight on,
      // gives the label to the CONTINUE and clears pendingLabel. The statement itself then follows
      // without a label.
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
  // Opens a construct at its first list, with neither an end label nor a name; the DO statements
  // fill those in afterwards.
  void push(SgStatement *s, int code, bool chained = false) { open.push_back({s, 1, code, chained}); }
  int topCode() const { return open.back().code; }

  // ---- expressions
  // "lo:hi", ":hi", ":"; "lo:" is a range node, which prints its colon
  // without an upper bound.
  static SgExpression *section(SgExpression *lo, SgExpression *hi) {
    return new SgExpression(lo && !hi ? RANGE_EXPR : DDOT_EXPR, lo, hi, nullptr);
  }
  SgExpression *bin(int code, SgExpression *a, SgExpression *b) { return new SgExpression(code, a, b, nullptr); }
  // Links the items from last to first: {a, b} becomes EXPR_LIST(a, EXPR_LIST(b, null)). An empty
  // vector gives null, which stands for an absent operand in the nodes built here.
  SgExpression *list(const std::vector<SgExpression *> &items) {
    llnd *next = nullptr;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      next = newExpr(EXPR_LIST, static_cast<data_type *>(nullptr), (*it)->thellnd, next);
    return next ? LlndMapping(next) : nullptr;
  }
  // Nesting of expressions (parentheses, arguments, unary operators) is
  // bounded so that no source can exhaust the stack.
  int depth = 0;
  // Counts one level for as long as the object lives, so returns and exceptions both undo the
  // count.
  struct Nest {
    Builder &b;
    explicit Nest(Builder &bb) : b(bb) {
      // Level 600 is still accepted and level 601 fails.
      if (++b.depth > 600) {
        // The destructor of this object will not run, since its constructor throws, while those of
        // the outer levels will. Setting the count to 0 here, with the test for > 0 in the
        // destructor, leaves it at 0 after unwinding and not below.
        b.depth = 0;
        b.fail("expression nested too deeply");
      }
    }
    ~Nest() {
      if (b.depth > 0) b.depth--;
    }
  };
  // Entry to the expression grammar. Each operator level calls the next tighter one for its
  // operands, from here through eqvExpr() down to primary(). For "a + b*c**2", addExpr() takes a,
  // sees "+" and asks mulExpr(), which takes b and gets c**2 from powExpr(), giving ADD(a, MULT(b,
  // POWER(c, 2))).
  SgExpression *expr() {
    Nest n(*this);
    // Defined binary operators bind loosest.
    SgExpression *a = eqvExpr();
    // An intrinsic dotted operator ends the loop. If the tighter levels left one unread, it does
    // not belong to this expression, and the caller's check for what follows reports it.
    while (peek().kind == T_DOTOP && !intrinsicDotOp(peek().text)) {
      std::string op = tk[pos++].text;
      // One symbol per operator and scope: a second .cross. in the same unit reuses the first
      // one's symbol.
      SgSymbol *&s = needScope()->operators[op];
      if (!s) s = new SgSymbol(FUNCTION_SYMB, keep(op), scope()->header);
      a = new SgExpression(DEF_BINARY_OP_EXPR, a, eqvExpr(), s);
    }
    return a;
  }
  // Compares with the dots and in lower case, the form in which token texts are matched
  // throughout.
  static bool intrinsicDotOp(const std::string &t) {
    static const char *const ops[] = {".eq.", ".ne.", ".lt.", ".le.", ".gt.", ".ge.", ".and.", ".or.",
                                      ".not.", ".eqv.", ".neqv.", ".true.", ".false."};
    for (const char *o : ops)
      if (t == o) return true;
    return false;
  }
  // The loop makes a chain lean left: a .eqv. b .neqv. c becomes NEQV(EQV(a, b), c).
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
    // ".not. .not. a" recurses here without going through expr(), so this level has to count
    // itself for the depth limit.
    Nest n(*this);
    if (isDot(".not.")) {
      pos++;
      return new SgExpression(NOT_OP_EXPR, notExpr(), nullptr, nullptr);
    }
    return relExpr();
  }
  // Both spellings of a comparison give one code, so "<=" and ".le." build the same node. The
  // result 0 means that no comparison follows, and relExpr() relies on that.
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
    // An if and not a loop, since comparisons do not chain in Fortran: in "a < b < c" the second
    // "<" stays unread and the caller's check for what follows fails on it.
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
  // A leading sign covers the whole first term: -a*b is UMINUS(MULT(a, b)) and -a**2 is
  // UMINUS(POWER(a, 2)). A leading "+" leaves no node.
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
    // A chain of ** recurses here without passing expr(), as .not. does in notExpr(), and so
    // counts its own levels.
    Nest n(*this);
    SgExpression *a = primary();
    if (acceptOp("**")) {
      // Recursing for the right operand makes ** lean right: 2**3**2 is POWER(2, POWER(3, 2)). A
      // minus after ** covers the rest of the chain, so a**-b**2 is POWER(a, UMINUS(POWER(b, 2))).
      SgExpression *b = acceptOp("-") ? new SgExpression(UMINUS_OP_EXPR, powExpr(), nullptr, nullptr) : powExpr();
      a = bin(POWER_OP_EXPR, a, b);
    }
    return a;
  }
  SgExpression *real(const Token &t) {
    // A d in the exponent makes the constant double precision: "1.5d0" gets a double node and
    // "1.5e0" a single one.
    bool dbl = t.text.find_first_of("dD") != std::string::npos;
    SgExpression *e = dbl ? static_cast<SgExpression *>(new SgValueExp(0.0)) : new SgValueExp(0.0f);
    // The zero given to the constructor serves to choose the kind of node. The source text takes
    // its place, so the digits are kept as written and not rounded.
    e->thellnd->entry.string_val = keep(t.text);
    return e;
  }
  // Puts the text in single quotes and doubles the quotes inside it: the text it's is stored as
  // 'it''s'. The token must therefore hold the string without its own delimiters.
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
        // The node holds an int, so where long is wider a larger constant is refused here and not
        // cut down by the cast.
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
          if (acceptOp(",")) {
            // "(re, im)" is a complex constant, "(items, v = ...)" an implied DO.
            size_t save = pos;
            // A name followed by "=" can only be the control of an implied DO. Otherwise a second
            // expression is read on trial: in "(1.0, 2.0)" a ")" follows and it is the imaginary
            // part. In "(a(i), b(i), i = 1, 3)" a comma follows, so pos goes back and impliedDo()
            // reads b(i) again as an item.
            if (!(peek().kind == T_NAME && isOp("=", 1))) {
              SgExpression *im = expr();
              if (acceptOp(")")) return new SgExpression(COMPLEX_VAL_EXPR, e, im, nullptr);
            }
            pos = save;
            return impliedDo(e);
          }
          expectOp(")");
          // Parentheses leave no node of their own; the grouping lies in the shape of the tree. (a
          // + b)*c is MULT(ADD(a, b), c).
          return e;
        }
        if (acceptOp("(/")) {
          std::vector<SgExpression *> items;
          // An empty constructor has a null list.
          if (!isOp("/)")) items = exprItems();
          expectOp("/)");
          return new SgExpression(CONST_EXPR, list(items), nullptr, nullptr);
        }
        fail("unexpected '" + t.text + "'");
      case T_NAME:
        return reference(false);
      default:
        fail("unexpected end of statement");
    }
  }
  // "(items, v = lo, hi [, step])" after its first item.
  SgExpression *impliedDo(SgExpression *first) {
    std::vector<SgExpression *> items{first};
    // Reads items until the next two tokens are a name and "=". Each item must be followed by a
    // comma, since the control part comes after it.
    while (!(peek().kind == T_NAME && isOp("=", 1))) {
      items.push_back(expr());
      if (!acceptOp(",")) fail("implied DO without control");
    }
    SgSymbol *v = use(tk[pos].text);
    pos += 2;
    SgExpression *lo = expr();
    expectOp(",");
    // Bounds are DDOT(lo, hi). A step wraps them once more: "i = 1, 9, 2" gives DDOT(DDOT(1, 9),
    // 2), the form that section triplets have too.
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
    // The "==" of a comparison is a different token, so a(i == j) is read as an expression and not
    // as a keyword argument.
    if (peek().kind == T_NAME && isOp("=", 1)) {
      std::string k = tk[pos].text;
      pos += 2;
      return new SgExpression(KEYWORD_ARG_EXPR, expr(), new SgKeywordValExp(keep(k)), nullptr);
    }
    SgExpression *lo = nullptr;
    if (!isOp(":") && !isOp("::")) lo = expr();
    // "::" is one token: "lo::step" or "::step"
    if (acceptOp("::")) return new SgExpression(DDOT_EXPR, section(lo, nullptr), expr(), nullptr);
    // No colon follows, so this was a plain subscript or argument and goes back as it is.
    if (!acceptOp(":")) return lo;
    SgExpression *hi = nullptr;
    // The upper bound may be missing before a comma, a parenthesis or a second colon, as in a(2:).
    if (!isOp(",") && !isOp(")") && !isOp(":")) hi = expr();
    SgExpression *r = section(lo, hi);
    // "1:n:2" becomes DDOT(DDOT(1, n), 2).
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
    // A repeat count as in 3*0.0. primary() takes just the 3 and the "*" is then skipped; expr()
    // would have built a product.
    if (peek().kind == T_INT && isOp("*", 1)) {
      count = primary();
      pos++;
    }
    // A plus sign is dropped, and a minus is folded into the number that follows, so "-1.5"
    // becomes a constant with the text "-1.5" and not a UMINUS node.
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
    if (peek().kind != T_NAME) fail("expected a name");
    return reference(true);
  }
  // A name with its subscripts or arguments, substring and components. On
  // the left of "=" (lhs) a name with parentheses is an array element or a
  // substring, elsewhere a function call unless declared as a variable.
  SgExpression *reference(bool lhs) {
    std::string name = expectName();
    SgExpression *e;
    // Without parentheses the name is a variable reference, which use() creates in the unit if it
    // is new.
    if (!acceptOp("(")) {
      e = new SgVarRefExp(use(name));
    } else {
      std::vector<SgExpression *> args;
      // Empty parentheses are allowed, as in f(), and give a null argument list.
      if (!isOp(")")) args = sectionItems();
      expectOp(")");
      // In "x(i) = g(i)" with neither name declared, x is an array element because it is on the
      // left, and g becomes a function call. The two kinds take their symbols from different maps,
      // use() for variables and func() for functions.
      if (lhs || isArray(name))
        e = new SgExpression(ARRAY_REF_EXPR, list(args), nullptr, use(name));
      else
        e = new SgExpression(FUNC_CALL_EXPR, list(args), nullptr, func(name));
    }
    for (;;) {
      // A second pair of parentheses selects a substring of what was read so far: names(i)(1:3)
      // applies the section 1:3 to the element names(i).
      if (isOp("(")) {
        // a substring of an element
        pos++;
        std::vector<SgExpression *> r = sectionItems();
        expectOp(")");
        e = new SgExpression(APPLY_381_EXPR, e, list(r), nullptr);
      } else if (acceptOp("%")) {
        std::string f = expectName();
        // The record's type is not consulted. The component gets the scope's shared symbol for
        // this name, made at first use.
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
        // The record read so far becomes the left operand, so a%b%c nests as
        // RECORD_REF(RECORD_REF(a, b), c).
        e = new SgExpression(RECORD_REF_EXPR, e, fe, nullptr);
      } else {
        return e;
      }
    }
  }

  // ---- statements
  bool assignmentAhead() const {
    // Tells assignments from other statements without building anything. Fortran reserves no
    // words, so "if(i) = 3" assigns to an array named if, while "if (i) k = 3" does not count
    // because a name and not "=" follows the parentheses. "do i = 1, 3" fails at once, as i
    // follows do.
    if (peek().kind != T_NAME) return false;
    size_t k = 1;
    // Steps over subscripts, substrings and components in whatever order they come, as in
    // a(i)%b(2)(1:3).
    while (isOp("(", k) || (isOp("%", k) && peek(k + 1).kind == T_NAME)) {
      if (isOp("%", k)) {
        k += 2;
        continue;
      }
      // Brackets may nest, and "(/" and "/)" are tokens of their own, so they are counted with the
      // parentheses. If the end comes before the closing bracket, the statement is taken not to be
      // an assignment.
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
  // Used for plain statements and for the single assignment of a one-line FORALL or WHERE. Target
  // and value go in the first two operands for both "=" and "=>"; only the statement code differs.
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
  struct TypeSpec {
    SgType *type = nullptr;
    SgExpression *selector = nullptr;
  };
  bool typeSpec(TypeSpec &ts);
  void setKind(TypeSpec &ts, SgExpression *n);
  SgType *derivedType(const std::string &name);
  void declaration(const TypeSpec &ts);
  void makeConstant(SgSymbol *s, SgExpression *v);
  static int simpleAttr(const std::string &a);
  static int attrBits(int code);
  std::vector<SgExpression *> boundItems();
  void combined(SgExpression *first);
  bool specStatement(const std::string &w);
  SgSymbol *genericName();
  std::vector<SgExpression *> useItems();
  SgExpression *objectLists(bool common);
  void ioStatement(const std::string &w);
  SgExpression *ioControl(bool openLike);
  void caseStatement(const std::string &w);
  void statementFunction();
  // FORMAT takes its list from here, because rebuilding it from tokens would not give back the
  // text as written.
  std::string rawText;  // the statement as written
  std::vector<SgExpression *> mappedNames(int bits);
  SgExpression *distAttr(const char *prefix);
  SgExpression *distFormats();
  std::vector<SgExpression *> alignSubscripts();
  SgExpression *alignWith();
  void endStatement();
  void closeUnit();
};

// Opens a program unit: makes its symbol, adds the header to the surrounding construct, and pushes
// one entry on each stack, which closeUnit() later pops together. The caller has read the unit's
// name, and attrs holds prefixes such as RECURSIVE, or null.
void Builder::unitHeader(int code, int symcode, const std::string &name, SgExpression *attrs) {
  // Read before the new scope is pushed, because the unit's name belongs to its host, or to the
  // global node for an outermost unit.
  SgStatement *parentScope = scope() ? scope()->header : global;
  SgSymbol *sym = new SgSymbol(symcode, keep(name), parentScope);
  SgStatement *h = make(code, sym, nullptr, attrs, nullptr);
  add(h);
  push(h, code);
  // Must be in place before the arguments are read, so that dummy names are entered in the new
  // unit and not in its host.
  scopes.push_back(std::make_unique<Scope>());
  scopes.back()->header = h;
  if ((code == PROC_HEDR_STMT || code == FUNC_HEDR_STMT) && acceptOp("(")) {
    // Formal arguments: symbols of the unit chained as its parameters and
    // listed in the header; their declarations come from the source.
    if (!isOp(")")) {
      do {
        std::string p = expectName();
        if (scopes.back()->vars.count(p)) fail("dummy argument " + p + " named twice");
        SgSymbol *fs = new SgSymbol(VARIABLE_SYMB, keep(p), implicitType(p), h);
        mark(fs, 0x100);
        appendSymbToArgList(sym->thesymb, fs->thesymb);
        // A later "real a" for a dummy argument a finds this symbol through declare() and sets its
        // type; otherwise the unit would have a second symbol apart from the argument chain.
        scopes.back()->vars[p] = fs;
      } while (acceptOp(","));
    }
    expectOp(")");
  }
  if (code == FUNC_HEDR_STMT && acceptName("result")) {
    expectOp("(");
    std::string r = expectName();
    expectOp(")");
    h->setExpression(0, *new SgVarRefExp(use(r)));
  }
  expectEnd();
}

// A type specifier: the symbols' type and the selector the declaration
// prints after the type word ("(kind=8)", "(len=10)"); null when none.
bool Builder::typeSpec(TypeSpec &ts) {
  // Returns false without moving pos if no type word is there, so body() can go on to other
  // readings. When it returns true, pos is behind the type and its length or kind.
  ts = TypeSpec{};
  SgType *t = nullptr;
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
    pos += isName("double") ? 2 : 1;
    t = new SgType(TYPE_DOUBLE_COMPLEX);
  } else if (isName("type") && isOp("(", 1)) {
    // "type(t)" names a type. A definition, "type t" or "type, public :: t", has no parenthesis
    // here and is handled by specStatement().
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
      if (peek().kind != T_INT) fail("expected a length after '*'");
      n = primary();
    }
    if (chr) {
      ts.selector = new SgExpression(STRING_LENGTH_EXPR, n, nullptr, nullptr);
    } else {
      setKind(ts, n);
    }
    return true;
  }
  // "(8)", "(kind=8)", "(len=10)", "(10)", "(len=*)"
  if (isOp("(") && !(peek(1).kind == T_NAME && isOp("(", 2) && !isName("kind", 1) && !isName("len", 1))) {
    pos++;
    // A bare value is a length for CHARACTER and a kind for the other types: character(10) has
    // length 10, integer(8) has kind 8. A keyword, len= or kind=, overrides this.
    bool isLen = chr;
    if (peek().kind == T_NAME && isOp("=", 1)) {
      std::string k = expectName();
      pos++;
      if (k == "len") isLen = true;
      else if (k == "kind") isLen = false;
      else fail("unknown type parameter " + k);
    }
    SgExpression *n = acceptOp("*") ? new SgExpression(STAR_EXPR) : expr();
    if (acceptOp(",")) fail("a character kind is not supported");
    expectOp(")");
    if (isLen) {
      if (!chr) fail("LEN is a character parameter");
      ts.selector = new SgExpression(STRING_LENGTH_EXPR, n, nullptr, nullptr);
    } else {
      setKind(ts, n);
    }
  }
  return true;
}

// A kind: a type of kind code with the kind expression whose first operand's
// first operand is the value; real*8 reads as double precision.
void Builder::setKind(TypeSpec &ts, SgExpression *n) {
  int base = ts.type->variant();
  // real*8 and real(8) both end here and leave no selector, so the declaration carries double
  // precision alone. This needs a literal 8; a named constant as the kind goes on to the general
  // form below.
  if (base == TYPE_FLOAT && n->variant() == INT_VAL_EXPR && n->thellnd->entry.ival == 8) {
    ts.type = SgTypeDouble();
    ts.selector = nullptr;
    return;
  }
  // The same node serves as the type's kind expression and as the selector of the declaration. For
  // integer*8 it is KIND_OP(KIND_VAL(8)), and the base type stays integer.
  SgExpression *k = new SgExpression(KIND_OP_EXPR, new SgExpression(KIND_VAL_EXPR, n, nullptr, nullptr), nullptr,
                                     nullptr);
  SgType *kt = new SgType(TYPE_KIND);
  kt->thetype->entry.kind_decl.base_type = ts.type->thetype;
  kt->thetype->entry.kind_decl.kindexp = k->thellnd;
  ts.type = kt;
  ts.selector = k;
}

// Makes a new type node at every call, but the nodes for one visible name share its STRUCT symbol.
// To see whether two variables have the same derived type, compare the symbols and not the type
// pointers.
SgType *Builder::derivedType(const std::string &name) {
  SgSymbol *s = nullptr;
  for (auto it = scopes.rbegin(); it != scopes.rend() && !s; ++it) {
    auto f = (*it)->types.find(name);
    if (f != (*it)->types.end()) s = f->second;
  }
  if (!s) {
    // A type of a module used here: named, not defined in this file.
    s = new SgSymbol(STRUCT_SYMB, keep(name), needScope()->header);
    // Remembered, so that later mentions in this unit get the same symbol.
    scope()->types[name] = s;
  }
  SgType *t = new SgType(TYPE_DERIVED);
  t->thetype->name = s->thesymb;
  t->thetype->entry.derived_type.symbol = s->thesymb;
  return t;
}

// Reads the attributes and entities that follow a type. It collects the attributes first, since
// they apply to all the names, then gives each entity its symbol, type and bits, and at the end
// adds one declaration statement per character length found.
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
      dims = list(d);
      attrs.push_back(new SgExpression(DIMENSION_ATTR_EXPR, dims, nullptr, nullptr));
    } else if (a == "intent") {
      expectOp("(");
      std::string how = expectName();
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
      // Gathered here and put on the symbols later, as the names come after the attributes.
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
    // The same symbol goes in funcs, so a call f(x) reaches the declared type through func() and
    // isArray() does not take f for an array.
    if (isExternal) needScope()->funcs[name] = s;
    SgExpression *item;
    // The DIMENSION attribute is the default and an entity's own bounds replace it: in "real,
    // dimension(3) :: a, b(5)", a has 3 elements and b has 5.
    SgExpression *d = dims;
    int n = ndims;
    if (acceptOp("(")) {
      std::vector<SgExpression *> own = boundItems();
      expectOp(")");
      n = static_cast<int>(own.size());
      d = list(own);
    }
    // Stays empty for an entity without its own length. Otherwise it is the text of the length's
    // tokens, used to compare lengths without comparing expression trees.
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
      for (size_t k = from; k < pos; k++) lenKey += tk[k].text + " ";
      sel = new SgExpression(STRING_LENGTH_EXPR, l, nullptr, nullptr);
    }
    if (d) {
      s->setType(new SgArrayType(*ts.type, n, *d));
      // This bit goes with the array type wherever this code sets one, here and in the COMMON,
      // DIMENSION and attribute statements, so the two must be kept together.
      mark(s, 0x2);
      item = new SgExpression(ARRAY_REF_EXPR, d, nullptr, s);
    } else {
      s->setType(ts.type);
      item = new SgVarRefExp(s);
    }
    mark(s, bits);
    if (acceptOp("=")) {
      SgExpression *v = expr();
      // The initial value stays in the declaration as ASSIGN_OP(item, value). For a PARAMETER it
      // is stored in the symbol as well.
      item = new SgExpression(ASSIGN_OP_EXPR, item, v, nullptr);
      if (isConst) makeConstant(s, v);
    } else if (acceptOp("=>")) {
      // Pointer initialisation prints as "name => target" through this code.
      item = new SgExpression(USE_RENAME_EXPR, item, expr(), nullptr);
    } else if (isConst) {
      fail("PARAMETER " + name + " without a value");
    }
    // Finds the group with the same length text, or makes a new one at the end. "character a, b*8,
    // c*8, d" gives two groups, a with d and b with c, and so two statements, in the order in
    // which the lengths first appear.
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
    // The statement's constructor takes the attribute list by reference, so without attributes an
    // empty list node stands in for it and is removed again just below.
    SgExpression *al = attrs.empty() ? new SgExpression(EXPR_LIST) : list(attrs);
    SgStatement *d = new SgVarDeclStmt(*list(groups[g].second), *al, *ts.type);
    if (attrs.empty()) d->thebif->entry.Template.ll_ptr3 = nullptr;
    // Hangs the length or kind below the type expression, the statement's second operand. It is
    // set by hand because the constructor gets the type but not the selector.
    if (groupSel[g]) d->thebif->entry.Template.ll_ptr2->entry.Template.ll_ptr1 = groupSel[g]->thellnd;
    // This statement is not built by make(), which would have set the line.
    d->setlineNumber(line);
    add(d);
  }
}

// A named constant: symbol code, attribute bit and value.
void Builder::makeConstant(SgSymbol *s, SgExpression *v) {
  s->thesymb->variant = CONSTANT_SYMB;
  s->thesymb->entry.Template.const_value = v->thellnd;
  mark(s, 0x200);
}

// Returns 0 for a word that is no simple attribute, which declaration() reports as unknown.
// DIMENSION and INTENT carry operands and are handled by the callers.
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
  switch (code) {
    case PARAMETER_ATTR_EXPR: return 0x200;
    case ALLOCATABLE_ATTR_EXPR: return 0x400;
    case POINTER_ATTR_EXPR: return 0x1;
    case SAVE_ATTR_EXPR: return 0x2000;
    // Other attributes, such as TARGET or OPTIONAL, leave the symbol's bits alone and are found
    // only in the statement's attribute list.
    default: return 0;
  }
}

// Array bounds: "n", "1:n", ":", "*", "1:*".
std::vector<SgExpression *> Builder::boundItems() {
  std::vector<SgExpression *> v;
  do {
    // A "*" on its own is an assumed size; the lookahead makes sure that nothing but a comma or
    // the closing parenthesis follows.
    if (isOp("*") && (isOp(",", 1) || isOp(")", 1))) {
      pos++;
      v.push_back(new SgExpression(STAR_EXPR));
      // In a do-while loop, continue jumps to the condition, so the comma is still tested and
      // consumed.
      continue;
    }
    SgExpression *lo = nullptr;
    if (!isOp(":")) lo = expr();
    if (!acceptOp(":")) {
      // A single expression is the upper bound and is stored bare, with no range node: a(10) holds
      // 10, a(0:10) holds DDOT(0, 10).
      v.push_back(lo);
      continue;
    }
    SgExpression *hi = nullptr;
    if (acceptOp("*"))
      hi = new SgExpression(STAR_EXPR);
    else if (!isOp(",") && !isOp(")"))
      hi = expr();
    v.push_back(section(lo, hi));
  } while (acceptOp(","));
  return v;
}

void Builder::closeUnit() {
  SgStatement *end = make(CONTROL_END_STMT);
  // A subroutine or function stays on list 1 even after CONTAINS, so for these the END goes
  // through add() like other statements.
  Open &o = open.back();
  // The END of a main program or module with contained units stays in its
  // first list; the units are its second.
  if (o.list == 2) {
    // Labels are attached in add(), which this branch goes around, so a label here would be lost
    // without notice.
    if (pendingLabel) fail("a label on the END of a unit with contained units");
    appendBfndToList1(end->thebif, o.node->thebif);
  } else {
    add(end);
  }
  // unitHeader() pushed one entry on each stack, so both must be popped here or later names would
  // go to a closed unit.
  open.pop_back();
  scopes.pop_back();
}

void Builder::endStatement() {
  // "end", "end do", "enddo", "end if", ... : the keyword after "end" names
  // the construct; the innermost open one is closed.
  std::string what;
  // Works out what the END claims to close, compares it with the innermost open construct, adds
  // the closing nodes while that construct is still open, and then pops it.
  std::string w = tk[pos].text;
  pos++;
  if (w == "end") {
    if (peek().kind == T_NAME) what = tk[pos++].text;
  } else {
    // Joined spellings: "enddo" gives "do" and "endsubroutine" gives "subroutine".
    what = w.substr(3);
  }
  if (what == "block" && acceptName("data")) what = "blockdata";
  if (what == "select" && isName("case")) pos++;
  // A construct or unit name; an interface's generic name or operator.
  if (what == "interface") pos = tk.size() - 1;
  if (peek().kind == T_NAME) pos++;
  expectEnd();
  // With a single entry left, only the global node is open.
  if (open.size() < 2) fail("END without an open unit");
  int code = topCode();
  // Each ELSE IF is an open entry of its own with the code of an IF. All of them are popped down
  // to the entry of the first IF, so that one END IF closes the chain and its control end goes
  // below that IF.
  if (code == IF_THEN_ELSE_STMT)
    while (open.back().chained) open.pop_back();
  // For program units a bare END is enough, so an empty word passes. The block constructs below
  // insist on their keyword.
  auto want = [&](const char *k) {
    if (!what.empty() && what != k) fail("END " + what + " closes a " + k);
  };
  switch (code) {
    case PROG_HEDR_STMT: want("program"); closeUnit(); return;
    case PROC_HEDR_STMT: want("subroutine"); closeUnit(); return;
    case FUNC_HEDR_STMT: want("function"); closeUnit(); return;
    case MODULE_STMT: want("module"); closeUnit(); return;
    case BLOCK_DATA_STMT: want("blockdata"); closeUnit(); return;
    case STRUCT_STMT:
      if (what != "type") fail("END TYPE expected");
      add(make(CONTROL_END_STMT));
      // A TYPE definition pushed a scope for its components along with its open entry, so both are
      // popped, as for a unit.
      open.pop_back();
      scopes.pop_back();
      return;
    case SWITCH_STMT:
    case CASE_OPTION_STMT:
      if (what != "select") fail("END SELECT expected");
      // The last CASE is still open inside the SELECT. It goes first, so that the control end
      // lands below the SELECT itself.
      if (code == CASE_OPTION_STMT) open.pop_back();
      add(make(CONTROL_END_STMT));
      break;
    case FOR_STMT:
    case DO_WHILE_STMT: {
      if (what != "do") fail("END DO expected");
      // A DO loop closes with its control end alone (printed "enddo"); a
      // DO WHILE loop and a named loop also hold an END DO statement.
      SgSymbol *name = open.back().name;
      if (code == DO_WHILE_STMT || name) {
        SgStatement *e = make(END_DO_STMT, name);
        add(e);
      }
      add(make(CONTROL_END_STMT));
      break;
    }
    case IF_THEN_ELSE_STMT:
      if (what != "if") fail("END IF expected");
      add(make(CONTROL_END_STMT));
      break;
    default: {
      // What remains is INTERFACE, WHERE or FORALL in block form. One-line IF, WHERE and FORALL
      // statements are popped within the call that opened them and are not seen here.
      const char *k = code == INTERFACE_STMT ? "interface" : code == WHERE_BLOCK_STMT ? "where" : "forall";
      if (what != k) fail(std::string("END ") + k + " expected");
      add(make(CONTROL_END_STMT));
    }
  }
  // Reached by the block constructs, with the node still open while its end was added. Units and
  // TYPE returned earlier, having popped their own entries.
  open.pop_back();
}

// Handles one HPF directive. The mapping directives come in two forms, names before the mapping
// and names after "::", and the token after the keyword decides which is read.
void Builder::directive() {
  std::string w = expectName();
  if (w == "independent") {
    // NEW variables are kept; a REDUCTION clause is read and not kept.
    SgExpression *nw = nullptr;
    while (acceptOp(",")) {
      bool isNew = acceptName("new");
      if (!isNew && !acceptName("reduction")) fail("expected NEW or REDUCTION after INDEPENDENT");
      expectOp("(");
      std::vector<SgExpression *> v;
      do v.push_back(new SgVarRefExp(use(expectName())));
      while (acceptOp(","));
      expectOp(")");
      if (isNew) nw = list(v);
    }
    expectEnd();
    add(make(HPF_INDEPENDENT_STMT, nullptr, nw));
    return;
  }
  if (w == "processors" || w == "template") {
    bool proc = w == "processors";
    // "PROCESSORS, DIMENSION(4) :: p" is the combined form.
    if (isOp(",")) {
      combined(new SgExpression(proc ? PROCESSORS_ATTR_EXPR : TEMPLATE_ATTR_EXPR));
      return;
    }
    acceptOp("::");
    std::vector<SgExpression *> v;
    do {
      // The names live in vars like variables, so ONTO and WITH find them through use().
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
    // Formats or ONTO straight after the keyword mean that the names follow "::". Otherwise a
    // single name comes first, as in "distribute a(block)".
    if (isOp("(") || isOp("*") || isName("onto")) {
      // DISTRIBUTE (formats) [ONTO p] :: names
      SgExpression *a = distAttr(re ? nullptr : "");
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
    // The attribute forms set the same bit through mappedNames(), so a symbol is marked alike
    // whichever form of the directive names it.
    mark(x, 0x20000);
    SgExpression *fmt = distFormats();
    expectEnd();
    SgExpression *name = new SgVarRefExp(x);
    // The operand slots differ: REDISTRIBUTE holds its formats in the second operand and
    // DISTRIBUTE in the third, with the second null. REALIGN and ALIGN differ in the same way.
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
      expectOp("::");
      std::vector<SgExpression *> names = mappedNames(0x40000);
      expectEnd();
      SgExpression *a = new SgExpression(ALIGN_ATTR_EXPR, src, with, nullptr);
      if (re)
        add(make(HPF_REALIGN_DECL_STMT, nullptr, list(names), a));
      else
        add(make(HPF_ATTR_DECL_STMT, nullptr, list(names), nullptr, list({a})));
      return;
    }
    SgSymbol *x = use(expectName());
    mark(x, 0x40000);
    SgExpression *alignee;
    if (acceptOp("(")) {
      alignee = new SgExpression(ARRAY_REF_EXPR, list(alignSubscripts()), nullptr, x);
      expectOp(")");
    } else {
      alignee = new SgVarRefExp(x);
    }
    SgExpression *with = alignWith();
    expectEnd();
    if (re)
      add(make(HPF_REALIGN_STMT, nullptr, list({alignee}), with));
    else
      add(make(HPF_ALIGN_STMT, nullptr, list({alignee}), nullptr, with));
    return;
  }
  if (w == "dynamic" || w == "inherit") {
    acceptOp("::");
    // No bits are set on these symbols; DYNAMIC and INHERIT are held in the statement's attribute
    // list.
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
void Builder::combined(SgExpression *first) {
  // Starts with the attribute the caller has read. The mapping bits are collected while the list
  // is read and handed to mappedNames(), because the names come last.
  std::vector<SgExpression *> attrs{first};
  int bits = 0;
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
      fail("attribute " + a + " is not an HPF attribute");
    }
  }
  expectOp("::");
  std::vector<SgExpression *> names = mappedNames(bits);
  expectEnd();
  // The same treatment as in the plain PROCESSORS and TEMPLATE forms: no type, and an entry among
  // the arrangements so that p(i) still reads as an element.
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
    // Uses the unit's or host's existing symbol, so a directive marks the array that was declared
    // and does not make another.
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

// "(BLOCK[(n)], CYCLIC[(n)], *) [ONTO p]" or "* [ONTO p]"; for the combined
// form (prefix non-null) wrapped as a DISTRIBUTE attribute.
SgExpression *Builder::distAttr(const char *prefix) {
  // distFormats() gives a pair of format list and ONTO. The attribute form needs the parentheses
  // around the formats alone, so the pair is taken apart and built again. Only whether prefix is
  // null matters; its text is not read.
  SgExpression *fmt = distFormats();
  if (!prefix) return fmt;
  SgExpression *onto = fmt->rhs();
  SgExpression *formats = fmt->lhs() ? new SgExpression(PAREN_PAIR_816_EXPR, fmt->lhs(), nullptr, nullptr) : nullptr;
  return new SgExpression(DISTRIBUTE_ATTR_EXPR, formats, onto, nullptr);
}

// For "(block, cyclic(2)) onto p" the left operand is the list BLOCK, CYCLIC(2) and the right one
// is ONTO(p). Either part may be missing, but not both.
SgExpression *Builder::distFormats() {
  std::vector<SgExpression *> f;
  if (acceptOp("(")) {
    do {
      if (acceptOp("*")) {
        f.push_back(new SgExpression(STAR_DIST_EXPR));
      } else {
        std::string k = expectName();
        // Code 0 stands for an unknown word and is refused on the next line.
        int code = k == "block" ? BLOCK_DIST_EXPR : k == "cyclic" ? CYCLIC_DIST_EXPR : 0;
        if (!code) fail("distribution format " + k + " is not supported");
        SgExpression *n = nullptr;
        if (acceptOp("(")) {
          n = expr();
          expectOp(")");
        }
        f.push_back(new SgExpression(code, n, nullptr, nullptr));
      }
    } while (acceptOp(","));
    expectOp(")");
  } else if (acceptOp("*")) {
    fail("DISTRIBUTE * is not supported");
  }
  SgExpression *onto = nullptr;
  if (acceptName("onto")) {
    SgSymbol *p = use(expectName());
    onto = new SgExpression(ONTO_EXPR, new SgVarRefExp(p), nullptr, nullptr);
  }
  if (f.empty() && !onto) fail("expected a distribution format");
  return new SgExpression(PAREN_PAIR_816_EXPR, f.empty() ? nullptr : list(f), onto, nullptr);
}

// Subscripts of an alignee or align target: expressions, ":" and "*".
std::vector<SgExpression *> Builder::alignSubscripts() {
  std::vector<SgExpression *> v;
  do {
    // A lone "*" is taken here because an expression cannot begin with it; sectionItem() would
    // fail on it.
    if (isOp("*") && (isOp(",", 1) || isOp(")", 1))) {
      pos++;
      v.push_back(new SgExpression(STAR_EXPR));
    } else {
      v.push_back(sectionItem());
    }
  } while (acceptOp(","));
  return v;
}

// The target is the second operand and the first is null in both forms. Without subscripts the
// target is a plain reference, with them an array reference.
SgExpression *Builder::alignWith() {
  if (!acceptName("with")) fail("expected WITH");
  SgSymbol *t = use(expectName());
  if (!acceptOp("(")) return new SgExpression(ALIGN_WITH_EXPR, nullptr, new SgVarRefExp(t), nullptr);
  SgExpression *target = new SgExpression(ARRAY_REF_EXPR, list(alignSubscripts()), nullptr, t);
  expectOp(")");
  return new SgExpression(ALIGN_WITH_EXPR, nullptr, target, nullptr);
}

// Parses a statement that has not been recognised by body(). With inLogicalIf set it is the single
// statement after "if (e)", and forms that open a block are refused.
void Builder::executable(bool inLogicalIf) {
  Scope *sc = needScope();
  if (sc->isType) fail("statement inside a TYPE definition");
  if (!sc->execSeen && !inLogicalIf && peek().kind == T_NAME && isOp("(", 1) && assignmentAhead() &&
      !isArray(peek().text) && !isOp("%", 1)) {
    // f(x) = ... before any executable statement, f no array.
    size_t k = 2;
    bool names = true;
    // Checks that the parentheses hold nothing but names. For "f(a, b) = a + b", k goes from 2 (a)
    // to 4 (b) to 5, the ")", and token 6 is the "=". In f(i + 1) the name is followed by "+", so
    // names turns false and the text is read as an assignment.
    while (!isOp(")", k) && names) {
      names = peek(k).kind == T_NAME && (isOp(",", k + 1) || isOp(")", k + 1));
      k += isOp(")", k + 1) ? 1 : 2;
    }
    if (names && isOp("=", k + 1)) {
      statementFunction();
      return;
    }
  }
  // Set after the statement function branch has returned, so that several statement functions may
  // follow one another.
  sc->execSeen = true;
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
    // A new procedure symbol for each CALL, entered in none of the scope's maps, so a subroutine
    // name does not clash with a variable of the unit.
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
    if (acceptOp("(")) {
      // GO TO (labels), e
      std::vector<SgExpression *> ls;
      do {
        if (peek().kind != T_INT) fail("expected a label");
        // A jump to a label further down works, since label() creates the object at its first
        // mention.
        ls.push_back(new SgLabelRefExp(*label(tk[pos++].text)));
      } while (acceptOp(","));
      expectOp(")");
      // The comma after the label list is optional in Fortran.
      acceptOp(",");
      SgExpression *e = expr();
      expectEnd();
      add(make(COMPUTED_GOTO_STMT, nullptr, list(ls), e));
      return;
    }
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
    SgSymbol *n = nullptr;
    if (peek().kind == T_NAME) {
      std::string cn = expectName();
      // The named loop must have been opened in this unit, so EXIT and CYCLE use the very symbol
      // that body() made for the DO.
      auto f = needScope()->constructs.find(cn);
      if (f == scope()->constructs.end()) fail("no construct named " + cn);
      n = f->second;
    }
    expectEnd();
    add(make(w == "exit" ? EXIT_STMT : CYCLE_STMT, n));
    return;
  }
  if (w == "allocate" || w == "deallocate") {
    expectOp("(");
    std::vector<SgExpression *> items;
    SgExpression *stat = nullptr;
    do {
      // Tested first, because designator() would read "stat" as an object to allocate and then
      // stop at the "=".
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
    SgExpression *c = ioControl(false);
    expectOp(")");
    std::vector<SgExpression *> items;
    if (!atEnd()) items = exprItems();
    expectEnd();
    // READ and WRITE with a control list keep it in the third operand and the items in the second;
    // a statement without items has null there.
    add(make(WRITE_STMT, nullptr, nullptr, items.empty() ? nullptr : list(items), c));
    return;
  }
  // The statements above this line may follow "if (e)". Those below open constructs or are
  // themselves conditional, and are refused there.
  if (inLogicalIf) fail("statement not allowed in a logical IF: " + w);
  if (w == "if") {
    expectOp("(");
    SgExpression *c = expr();
    expectOp(")");
    // A label followed by a comma tells the arithmetic IF from "if (e) statement", as no statement
    // begins with a number here.
    if (peek().kind == T_INT && isOp(",", 1)) {
      // IF (e) l1, l2, l3
      std::vector<SgExpression *> ls;
      do {
        if (peek().kind != T_INT) fail("expected a label");
        ls.push_back(new SgLabelRefExp(*label(tk[pos++].text)));
      } while (acceptOp(","));
      if (ls.size() != 3) fail("an arithmetic IF takes three labels");
      expectEnd();
      add(make(ARITH_IF_STMT, nullptr, c, list(ls)));
      return;
    }
    if (acceptName("then")) {
      expectEnd();
      SgStatement *s = make(IF_THEN_ELSE_STMT, nullptr, c);
      add(s);
      push(s, IF_THEN_ELSE_STMT);
      return;
    }
    // A logical IF prints as a block IF; it is translated as one, so that
    // the printed text translates to the same tree.
    SgStatement *s = make(IF_THEN_ELSE_STMT, nullptr, c);
    add(s);
    // "if (a) go to 10" becomes an IF block holding the GOTO and a control end. The entry is
    // pushed so that the inner add() lands in the block, and popped at the end of the same call. A
    // label on the line has gone to the IF, which was added first.
    push(s, LOG_IF_STMT);
    executable(true);
    add(make(CONTROL_END_STMT));
    open.pop_back();
    return;
  }
  if (w == "do") {
    if (atEnd()) {
      // A DO without control: no loop variable and no bounds, only the optional name. It needs an
      // END DO, since no end label was read.
      SgStatement *s = make(FOR_STMT, nullptr, nullptr, nullptr, nameRef());
      add(s);
      push(s, FOR_STMT);
      open.back().name = constructName;
      return;
    }
    SgLabel *endLabel = nullptr;
    if (peek().kind == T_INT) {
      // The label stands on a later statement, so this usually creates it. statement() closes the
      // loop when it has read the statement with that label.
      endLabel = label(tk[pos++].text);
      acceptOp(",");
    }
    if (acceptName("while")) {
      expectOp("(");
      SgExpression *c = expr();
      expectOp(")");
      expectEnd();
      SgStatement *s = make(DO_WHILE_STMT, nullptr, c, nullptr, nameRef());
      add(s);
      push(s, DO_WHILE_STMT);
      open.back().name = constructName;
      if (endLabel) {
        s->thebif->entry.Template.lbl_ptr = endLabel->thelabel;
        // The open entry keeps the low-level label, the kind of pointer that statement() compares
        // with.
        open.back().endLabel = endLabel->thelabel;
      }
      return;
    }
    std::string v = expectName();
    expectOp("=");
    SgExpression *lo = expr();
    expectOp(",");
    SgExpression *hi = expr();
    SgExpression *step = acceptOp(",") ? expr() : nullptr;
    expectEnd();
    // Operands of a counted loop: the variable as symbol, then DDOT(lo, hi), the step or null, and
    // the construct name or null.
    SgStatement *s = make(FOR_STMT, use(v), new SgExpression(DDOT_EXPR, lo, hi, nullptr), step, nameRef());
    add(s);
    push(s, FOR_STMT);
    open.back().name = constructName;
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
      // The index variable is attached to the outermost node of the range, which is the step node
      // if there is a step.
      r->setSymbol(use(v));  // "v = lo:hi[:step]"
      ranges.push_back(r);
      if (!acceptOp(",")) break;
      // After a comma, a name with "=" begins another index; anything else is the mask, which must
      // come last. In "forall (i=1:n, j=1:n, i /= j)" the third item is the mask.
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
    // One-line form: opened just long enough for its assignment to be added below it, and popped
    // without a control end, unlike the logical IF. The one-line WHERE is built the same way.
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

// Processes one source statement. Tokens and position start anew, while the stacks carry on from
// the statement before.
void Builder::statement(const SourceStmt &s) {
  line = s.line;
  rawText = s.text;
  std::string why;
  tk.clear();
  pos = 0;
  if (!tokenize(s.text, tk, why)) fail(why);
  if (s.directive) {
    if (!scope()) fail("directive outside a program unit");
    directive();
    return;
  }
  // Clears a label left over from a statement that added no node, such as a plain ELSE, so that it
  // does not go on this one.
  pendingLabel = nullptr;
  // A copy for the loop test at the end, because add() clears pendingLabel while the statement is
  // built.
  Label *own = nullptr;
  // Labels are kept per unit. Outside one the number stays unread and body() refuses it.
  if (peek().kind == T_INT && scope()) {
    pendingLabel = label(tk[pos++].text);
    own = pendingLabel->thelabel;
  }
  // With "do 10 i" around "do 10 j", the statement "10 continue" is first added inside the inner
  // loop; after that both entries match the label and are popped. An outer loop with another label
  // stops the popping.
  body();
  // Labelled DO loops end with the statement that carries their label.
  while (own && open.back().endLabel == own) open.pop_back();
}

// Decides what kind of statement the tokens hold. Unit headers and their prefixes are tried first,
// then END, the specification statements, ELSE and type declarations; what is left goes to
// executable().
void Builder::body() {
  constructName = nullptr;
  if (peek().kind == T_NAME && isOp(":", 1) && peek(2).kind == T_NAME) {
    std::string cn = tk[pos].text;
    pos += 2;
    if (!isName("do") && !isName("if") && !isName("select") && !isName("selectcase") && !isName("forall") &&
        !isName("where"))
      fail("a construct name before " + peek().text);
    // Names of IF, SELECT, FORALL and WHERE constructs have no place in
    // their printed form: only DO loops keep them.
    if (isName("do")) {
      // Entered in constructs so that EXIT and CYCLE inside the loop find it, and kept in
      // constructName until the DO is built.
      constructName = new SgSymbol(CONSTRUCT_SYMB, keep(cn), needScope()->header);
      scope()->constructs[cn] = constructName;
    }
  }
  const Token &t0 = peek();
  if (t0.kind != T_NAME) fail("statement must begin with a name");
  const std::string w = t0.text;
  // Keywords are looked at only if this is no assignment. Without the test "data = 3" or "end =
  // n", where the words are variables, would be taken for statements.
  if (!assignmentAhead()) {
    if (w == "blockdata" || (w == "block" && isName("data", 1))) {
      pos += w == "block" ? 2 : 1;
      // The header needs a symbol with a name, so an unnamed BLOCK DATA gets a fixed one.
      std::string n = peek().kind == T_NAME ? expectName() : "_BLOCK";
      unitHeader(BLOCK_DATA_STMT, PROGRAM_SYMB, n, nullptr);
      return;
    }
    if (w == "program") {
      pos++;
      unitHeader(PROG_HEDR_STMT, PROGRAM_SYMB, expectName(), nullptr);
      return;
    }
    // "module procedure" belongs to an interface block and is handled further down.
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
      if (acceptName("recursive")) {
        prefix.push_back(new SgExpression(RECURSIVE_PREFIX_EXPR));
        continue;
      }
      if (acceptName("pure")) {
        prefix.push_back(new SgExpression(PURE_PREFIX_EXPR));
        continue;
      }
      if (isName("elemental")) fail("ELEMENTAL has no node code");
      if (isName("extrinsic") && isOp("(", 1)) {
        pos += 2;
        std::string k = expectName();
        expectOp(")");
        if (k == "hpf") {
          prefix.push_back(new SgExpression(EXTRINSIC_HPF_EXPR));
          continue;
        }
        if (k != "hpf_local") fail("unsupported extrinsic kind " + k);
        prefix.push_back(new SgExpression(EXTRINSIC_HPF_LOCAL_EXPR));
        continue;
      }
      if (!rtype && (isName("integer") || isName("real") || isName("logical") || isName("double") ||
                     isName("character") || isName("complex") || isName("doubleprecision") ||
                     (isName("type") && isOp("(", 1))) &&
          !isOp("::", 1) && !isOp(",", 1)) {
        // The type too is a trial: for "real x" the next token is x and not FUNCTION, so pos goes
        // back and declaration() gets the statement later. For "real function f(x)" the type is
        // kept as the result type and put first among the prefixes.
        size_t before = pos;
        TypeSpec ts;
        typeSpec(ts);
        if (isName("function")) {
          rtype = ts.type;
          SgExpression *te = new SgExpression(TYPE_EXPR, ts.selector, nullptr, nullptr, ts.type);
          prefix.insert(prefix.begin(), te);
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
      // unitHeader() has pushed the function's scope by now, so this header is the function's and
      // its symbol gets the stated type in place of an implicit one.
      if (rtype) scope()->header->symbol()->setType(rtype);
      return;
    }
    pos = save;
    if (w == "end" || w == "endif" || w == "enddo" || w == "endwhere" || w == "endforall" ||
        w == "endinterface" || w == "endprogram" || w == "endsubroutine" || w == "endfunction" ||
        w == "endmodule" || w == "endselect" || w == "endtype" || w == "endblockdata" || w == "endblock") {
      endStatement();
      return;
    }
    if (!scope()) fail("statement outside a program unit");
    if (w == "use") {
      pos++;
      std::string m = expectName();
      // An ONLY list goes in the first operand and renames without ONLY in the second; a plain USE
      // has neither.
      SgExpression *only = nullptr, *renames = nullptr;
      if (acceptOp(",")) {
        if (acceptName("only")) {
          expectOp(":");
          std::vector<SgExpression *> names;
          if (!atEnd()) names = useItems();
          only = new SgExpression(USE_ONLY_EXPR, list(names), nullptr, nullptr);
        } else {
          renames = list(useItems());
        }
      }
      expectEnd();
      add(make(USE_STMT, new SgSymbol(MODULE_SYMB, keep(m), scope()->header), only, renames));
      return;
    }
    if (w == "data") {
      pos++;
      std::vector<SgExpression *> sets;
      do {
        std::vector<SgExpression *> names, values;
        // designator() reads no operators, so the "/" that opens the value list is left alone. A
        // "(" begins an implied DO, which primary() reads.
        do names.push_back(isOp("(") ? primary() : designator());
        while (acceptOp(","));
        expectOp("/");
        // The values must not go through expr(): in "/1.0/" it would take the closing slash for a
        // division.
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
      // func() keeps these names out of vars, so a use with parentheses stays a call.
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
      int c = topCode();
      if (c != PROG_HEDR_STMT && c != MODULE_STMT && c != PROC_HEDR_STMT && c != FUNC_HEDR_STMT)
        fail("CONTAINS outside a program unit's body");
      add(make(CONTAINS_STMT));
      // Units contained in a main program or module are its second list.
      if (c == PROG_HEDR_STMT || c == MODULE_STMT) open.back().list = 2;
      return;
    }
    if (w == "interface") {
      pos++;
      SgSymbol *g = atEnd() ? nullptr : genericName();
      expectEnd();
      // An interface opens a construct but no scope. The procedure headers inside it make their
      // own, and their symbols belong to the unit around the interface.
      SgStatement *s = make(INTERFACE_STMT, g);
      add(s);
      push(s, INTERFACE_STMT);
      return;
    }
    if (w == "module" && isName("procedure", 1)) {
      pos += 2;
      acceptOp("::");
      std::vector<SgExpression *> names;
      do names.push_back(new SgVarRefExp(func(expectName())));
      while (acceptOp(","));
      expectEnd();
      add(make(MODULE_PROC_STMT, nullptr, list(names)));
      return;
    }
    if (specStatement(w)) return;
    if ((w == "else" && !isName("where", 1)) || w == "elseif") {
      pos++;
      bool elseIf = w == "elseif" || acceptName("if");
      if (topCode() != IF_THEN_ELSE_STMT) fail("ELSE outside an IF block");
      Open &top = open.back();
      if (top.list == 2) fail("ELSE after ELSE");
      // Switched before the ELSE IF node is added, so that node becomes the second list of the IF
      // it follows. A chain therefore nests one level deeper with each ELSE IF, and a later ELSE
      // belongs to the last of them.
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
    if (w == "elsewhere" || (w == "else" && isName("where", 1))) {
      pos += w == "else" ? 2 : 1;
      if (isOp("(")) fail("ELSEWHERE with a mask has no printed form");
      expectEnd();
      if (topCode() != WHERE_BLOCK_STMT || open.back().list == 2) fail("ELSEWHERE outside a WHERE block");
      open.back().list = 2;
      return;
    }
    TypeSpec ts;
    if (typeSpec(ts)) {
      // A FUNCTION header was handled above, before its type could reach this place.
      if (isName("function")) fail("unexpected FUNCTION");
      declaration(ts);
      return;
    }
  }
  if (!scope()) fail("statement outside a program unit");
  executable(false);
}

// "name", "operator(op)", "assignment(=)": a generic name.
SgSymbol *Builder::genericName() {
  // Makes a new symbol at each call. For "operator(+)" its name is just "+", and the bit tells an
  // operator from an assignment; specStatement() reads the bit back to rebuild the full text.
  std::string n = expectName();
  int bit = 0;
  if ((n == "operator" || n == "assignment") && acceptOp("(")) {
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
    // The local name is declared in the using unit, so later statements find it through use().
    SgExpression *local = new SgVarRefExp(declare(expectName()));
    if (acceptOp("=>")) {
      // The name in the module is not visible here, so its symbol is entered in no map: after "a
      // => b", looking up b does not lead to it.
      SgExpression *remote = new SgVarRefExp(new SgSymbol(VARIABLE_SYMB, keep(expectName()), scope()->header));
      v.push_back(new SgExpression(USE_RENAME_EXPR, local, remote, nullptr));
    } else {
      v.push_back(local);
    }
  } while (acceptOp(","));
  return v;
}

// "[/name/] a, b(10) [[,] /name/ c ...]": COMMON blocks, NAMELIST groups.
SgExpression *Builder::objectLists(bool common) {
  std::vector<SgExpression *> groups;
  for (;;) {
    SgSymbol *g = nullptr;
    // "//" is blank COMMON, as is a first list without slashes; both leave the group symbol null.
    // A NAMELIST must have a name.
    if (acceptOp("//")) {
      if (!common) fail("expected a group name");
    } else if (acceptOp("/")) {
      std::string n = expectName();
      expectOp("/");
      SgSymbol *&gs = needScope()->groups[n];
      if (!gs) {
        gs = new SgSymbol(VARIABLE_SYMB, keep(n), scope()->header);
        // A block name is not a variable, so the type its symbol may have is removed.
        gs->thesymb->type = nullptr;
      }
      g = gs;
    } else if (!common || !groups.empty()) {
      fail("expected '/'");
    }
    std::vector<SgExpression *> items;
    // A comma can separate items or groups. In "/a/ x, /b/ y" the one after x is consumed, the
    // slash that follows ends group a, and the outer loop starts group b.
    do {
      std::string n = expectName();
      SgSymbol *v = declare(n);
      if (acceptOp("(")) {
        if (!common) fail("a NAMELIST item has no bounds");
        std::vector<SgExpression *> d = boundItems();
        expectOp(")");
        SgExpression *dl = list(d);
        // Bounds given here turn the type known so far, declared or implicit, into an array type
        // over it.
        v->setType(new SgArrayType(*v->type(), static_cast<int>(d.size()), *dl));
        mark(v, 0x2);
        items.push_back(new SgExpression(ARRAY_REF_EXPR, dl, nullptr, v));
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
  // Returns false with pos unmoved for words it does not handle, so body() can go on to ELSE, type
  // declarations and executable(). Apart from declarations it takes NULLIFY, SELECT CASE and READ,
  // OPEN and the like, which for that reason do not reach executable().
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
    // A bare SAVE has no names and gets a null list.
    while (!atEnd()) {
      if (acceptOp("/")) {
        std::string n = expectName();
        expectOp("/");
        // The same map as for COMMON, so "save /c/" refers to the block's own symbol, or makes it
        // if the COMMON statement comes later.
        SgSymbol *&gs = needScope()->groups[n];
        if (!gs) {
          gs = new SgSymbol(VARIABLE_SYMB, keep(n), scope()->header);
          gs->thesymb->type = nullptr;
        }
        items.push_back(new SgExpression(OBJECT_LIST_EXPR, nullptr, nullptr, gs));
      } else {
        SgSymbol *v = declare(expectName());
        mark(v, 0x2000);
        items.push_back(new SgVarRefExp(v));
      }
      if (!acceptOp(",")) break;
    }
    expectEnd();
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
      std::vector<SgExpression *> d = boundItems();
      expectOp(")");
      SgExpression *dl = list(d);
      SgType *base = v->type() ? v->type() : implicitType(n);
      v->setType(new SgArrayType(*base, static_cast<int>(d.size()), *dl));
      mark(v, 0x2);
      items.push_back(new SgExpression(ARRAY_REF_EXPR, dl, nullptr, v));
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
      // The item below holds the symbol alone; the value is reached through the symbol, so it has
      // to be stored there.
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
        // Rebuilds what was written, "operator(+)" from the name "+", using the bit genericName()
        // left, which is cleared right after.
        std::string full = std::string(g->thesymb->attr & 0x8000000 ? "operator(" : "assignment(") +
                           g->identifier() + ")";
        g->thesymb->attr = 0;
        g->thesymb->ident = keep(full);
        items.push_back(new SgVarRefExp(g));
      } else {
        std::string n = expectName();
        SgSymbol *v = declare(n);
        mark(v, attrBits(attr));
        if (acceptOp("(")) {
          std::vector<SgExpression *> d = boundItems();
          expectOp(")");
          SgExpression *dl = list(d);
          SgType *base = v->type() ? v->type() : implicitType(n);
          v->setType(new SgArrayType(*base, static_cast<int>(d.size()), *dl));
          mark(v, 0x2);
          items.push_back(new SgExpression(ARRAY_REF_EXPR, dl, nullptr, v));
        } else {
          items.push_back(new SgVarRefExp(v));
        }
      }
      if (!acceptOp(",")) break;
    }
    expectEnd();
    // PUBLIC and PRIVATE without names set the default for the unit; the other statements need at
    // least one name.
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
      if (!typeSpec(ts)) fail("expected a type in IMPLICIT");
      if (ts.selector && ts.selector->variant() == STRING_LENGTH_EXPR) fail("IMPLICIT CHARACTER with a length");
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
    // Entered before the components are read, so that a pointer component of the type itself finds
    // this symbol.
    scope()->types[n] = ts;
    SgStatement *st = make(STRUCT_STMT, ts, access);
    add(st);
    push(st, STRUCT_STMT);
    // Components are names of the type, not of the unit.
    scopes.push_back(std::make_unique<Scope>());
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
    if (acceptOp("(")) {
      if (!acceptOp(")")) fail("ENTRY with arguments has no printed form");
    }
    SgExpression *r = nullptr;
    if (acceptName("result")) {
      expectOp("(");
      r = new SgVarRefExp(declare(expectName()));
      expectOp(")");
    }
    expectEnd();
    add(make(ENTRY_STMT, new SgSymbol(FUNCTION_SYMB, keep(n), needScope()->header), r));
    return true;
  }
  if (w == "include") {
    pos++;
    if (peek().kind != T_STRING) fail("expected a file name");
    // The file is not read here; the statement is kept in the tree with the name as written.
    SgExpression *f = new SgKeywordValExp(keep(tk[pos++].text));
    expectEnd();
    add(make(INCLUDE_STMT, nullptr, f));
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
  if (w == "read" || w == "open" || w == "close" || w == "inquire" || w == "rewind" || w == "backspace" ||
      w == "endfile" || (w == "end" && isName("file", 1)) || w == "format") {
    ioStatement(w);
    return true;
  }
  return false;
}

// SELECT CASE (e), CASE (values), CASE DEFAULT.
void Builder::caseStatement(const std::string &w) {
  pos++;
  if (w != "case") {
    if (w == "select" && !acceptName("case")) fail("expected CASE");
    expectOp("(");
    SgExpression *e = expr();
    expectOp(")");
    expectEnd();
    SgStatement *s = make(SWITCH_STMT, nullptr, e);
    add(s);
    push(s, SWITCH_STMT);
    return;
  }
  // CASE has no END of its own: the next CASE closes the one before, and the new node goes below
  // the SELECT. Just after SELECT CASE there is none to close.
  if (topCode() == CASE_OPTION_STMT) open.pop_back();
  if (topCode() != SWITCH_STMT) fail("CASE outside SELECT CASE");
  SgExpression *v;
  if (acceptName("default")) {
    // Printed "default" by the code of the default type.
    v = new SgExpression(KEYWORD_VAL_EXPR);
    v->thellnd->variant = TYPE_DEFAULT;
  } else {
    expectOp("(");
    std::vector<SgExpression *> items;
    do {
      // Handles "3", "2:5", ":5" and "2:". A missing end is null, and section() picks the node
      // that suits.
      SgExpression *lo = isOp(":") ? nullptr : expr();
      if (acceptOp(":")) {
        SgExpression *hi = (isOp(",") || isOp(")")) ? nullptr : expr();
        items.push_back(section(lo, hi));
      } else {
        items.push_back(lo);
      }
    } while (acceptOp(","));
    expectOp(")");
    v = list(items);
  }
  // The name may be there, but is not kept, as body() keeps no names for SELECT constructs.
  if (peek().kind == T_NAME) pos++;  // a construct name
  expectEnd();
  SgStatement *c = make(CASE_OPTION_STMT, nullptr, v);
  add(c);
  push(c, CASE_OPTION_STMT);
}

// One control list of an I/O statement: positional unit and format, and
// "name = value" pairs; labels where a format, ERR, END or EOR is a label.
SgExpression *Builder::ioControl(bool openLike) {
  std::vector<SgExpression *> items;
  int k = 0;
  do {
    if (peek().kind == T_NAME && isOp("=", 1)) {
      std::string n = tk[pos].text;
      pos += 2;
      SgExpression *v;
      if ((n == "err" || n == "end" || n == "eor" || (n == "fmt" && !openLike)) && peek().kind == T_INT)
        v = new SgLabelRefExp(*label(tk[pos++].text));
      else if (n == "fmt" && acceptOp("*"))
        v = new SgExpression(STAR_EXPR);
      else if (n == "unit" && acceptOp("*"))
        v = new SgExpression(STAR_EXPR);
      else
        v = expr();
      // Keyword items keep their name and value as a pair, so their order in the source is
      // preserved among the positional ones.
      items.push_back(new SgExpression(SPEC_PAIR, new SgKeywordValExp(keep(n)), v, nullptr));
    } else if (acceptOp("*")) {
      items.push_back(new SgExpression(STAR_EXPR));
    } else if (k == 1 && !openLike && peek().kind == T_INT && (isOp(",", 1) || isOp(")", 1))) {
      // The second item of a READ or WRITE list, if it is a lone integer, is a FORMAT label: in
      // "write (6, 100)" the 6 is a unit number and 100 a label. In OPEN-like lists an integer in
      // that place stays a number.
      items.push_back(new SgLabelRefExp(*label(tk[pos++].text)));
    } else {
      items.push_back(expr());
    }
    k++;
  } while (acceptOp(","));
  return list(items);
}

void Builder::ioStatement(const std::string &w) {
  pos++;
  if (w == "format") {
    // The format list as written, printed verbatim.
    if (!pendingLabel) fail("FORMAT without a label");
    // The lowered copy serves to find the keyword in whatever case it was written. It has the same
    // length, so the position also holds in the original text.
    std::string low;
    for (char c : rawText) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t at = low.find("format");
    // Skips the six letters of the keyword in the original: "100 FORMAT (I5, 'Ab')" leaves "(I5,
    // 'Ab')" after trimming, with its capitals intact.
    std::string fmt = rawText.substr(at + 6);
    size_t b = fmt.find_first_not_of(" \t");
    size_t e = fmt.find_last_not_of(" \t");
    fmt = b == std::string::npos ? "" : fmt.substr(b, e - b + 1);
    if (fmt.empty() || fmt[0] != '(' || fmt.back() != ')') fail("bad FORMAT list");
    // The tokens of the list were not parsed, so the position is moved past them.
    pos = tk.size() - 1;
    add(make(FORMAT_STMT, nullptr, new SgKeywordValExp(keep(fmt))));
    return;
  }
  if (w == "end") pos++;  // END FILE
  if (w == "read") {
    if (acceptOp("(")) {
      SgExpression *ctl = ioControl(false);
      expectOp(")");
      std::vector<SgExpression *> items;
      if (!atEnd()) items = exprItems();
      expectEnd();
      add(make(READ_STMT, nullptr, nullptr, items.empty() ? nullptr : list(items), ctl));
      return;
    }
    // READ format [, items]
    SgExpression *fmt = acceptOp("*") ? new SgExpression(STAR_EXPR)
                        : peek().kind == T_INT ? new SgLabelRefExp(*label(tk[pos++].text))
                                               : expr();
    std::vector<SgExpression *> items;
    if (acceptOp(",")) items = exprItems();
    expectEnd();
    add(make(READ_STMT, nullptr, fmt, items.empty() ? nullptr : list(items)));
    return;
  }
  int code = w == "open" ? OPEN_STMT : w == "close" ? CLOSE_STMT : w == "inquire" ? INQUIRE_STMT
             : w == "rewind" ? REWIND_STMT : w == "backspace" ? BACKSPACE_STMT : END_FILE_STMT;
  // These three need a parenthesised list, which goes in the first operand. REWIND and its like
  // may also take a bare unit: "rewind (10)" fills the second operand and "rewind 10" the first.
  if (code == OPEN_STMT || code == CLOSE_STMT || code == INQUIRE_STMT) {
    expectOp("(");
    if (code == INQUIRE_STMT && isName("iolength")) fail("INQUIRE (IOLENGTH=...) has no printed form");
    SgExpression *ctl = ioControl(true);
    expectOp(")");
    expectEnd();
    add(make(code, nullptr, ctl));
    return;
  }
  if (acceptOp("(")) {
    SgExpression *ctl = ioControl(true);
    expectOp(")");
    expectEnd();
    add(make(code, nullptr, nullptr, ctl));
    return;
  }
  SgExpression *u = expr();
  expectEnd();
  add(make(code, nullptr, u));
}

// f(a, b) = expression, among the declarations.
void Builder::statementFunction() {
  std::string n = expectName();
  SgSymbol *f = new SgSymbol(FUNCTION_SYMB, keep(n), implicitType(n), needScope()->header);
  // Entered before the expression is read; later uses of f(x) in the unit get this symbol from
  // func().
  scope()->funcs[n] = f;
  expectOp("(");
  // A scope for the dummies alone: in "f(x) = x + y" the x is the dummy even if the unit has a
  // variable x, and the lookup of y goes on to the unit. It is pushed just for the expression, so
  // the unit's own x is found again afterwards.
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
  scopes.push_back(std::move(dummies));
  SgExpression *e = expr();
  scopes.pop_back();
  expectEnd();
  add(make(STMT_FUNCTION_STMT, nullptr, new SgExpression(STMT_FUNCTION_EXPR, e, nullptr, f)));
}

bool Builder::run(const std::vector<SourceStmt> &stmts, std::string &why) {
  // Needs a current file set up by the caller; its global node becomes the root under which the
  // units are added.
  global = BfndMapping(cur_file->global_bfnd);
  open.push_back({global, 1, GLOBAL_STMT, false});
  try {
    for (const SourceStmt &s : stmts) statement(s);
    // Only the root entry may remain; more means that a unit or block was not closed.
    if (open.size() > 1) {
      line = stmts.empty() ? 0 : stmts.back().line;
      fail("end of file inside an open construct");
    }
  } catch (const Fail &f) {
    // Nodes added before the error stay under the global node, so after a false result the caller
    // has an incomplete tree.
    why = "line " + std::to_string(line) + ": " + f.msg;
    return false;
  }
  // Done once the whole tree stands, as the statements were appended to their parents' lists one
  // at a time.
  Redo_Bif_Next_Chain(global->thebif);
  return true;
}

}  // namespace

// Uses a fresh Builder for each call, so nothing carries over from an earlier one. The text in why
// is set only when the result is false.
bool buildTree(const std::vector<SourceStmt> &stmts, std::string &why) {
  Builder b;
  return b.run(stmts, why);
}

}  // namespace glenpar
