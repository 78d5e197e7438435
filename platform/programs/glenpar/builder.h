// The translator's statement builder: tokens, scopes, tree helpers and the
// parse methods that decl.cpp, exec.cpp, expr.cpp, directive.cpp and
// build.cpp define.
#ifndef GLENPAR_BUILDER_H
#define GLENPAR_BUILDER_H

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sg.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_records.h"
#include "tb_tree.h"
#include "scan.h"

namespace glenpar {

// The largest file an INCLUDE reads, and how deeply INCLUDEs nest.
constexpr size_t kMaxInclude = 16u << 20;
constexpr int kMaxIncludeDepth = 16;

struct Fail {
  std::string msg;
  bool named = false;  // msg names its construct already
};

// An open construct: statements go to child list `list` of node.
struct Open {
  SgStatement *node;
  int list;
  int code;
  bool chained;  // an ELSE IF that the END IF of its IF also closes
  Label *endLabel = nullptr;  // a labelled DO ends at the statement so labelled
  SgSymbol *name = nullptr;   // construct name of a DO
};

// A unit's scope: its header and its names.
struct Scope {
  SgStatement *header;
  std::map<std::string, SgSymbol *> vars;
  std::set<std::string> declared;  // given a type by a declaration
  std::set<std::string> arrangements;  // templates and processor arrangements
  SgType *implicit[26] = {};
  bool implicitNone = false;
  std::map<std::string, SgSymbol *> funcs;
  std::map<long, SgLabel *> labels;
  std::map<std::string, SgSymbol *> types;  // derived types defined here
  std::map<std::string, SgSymbol *> constructs;
  std::map<std::string, SgSymbol *> fields;  // component names
  std::map<std::string, SgSymbol *> groups;  // COMMON blocks, NAMELIST groups
  std::map<std::string, SgSymbol *> operators;  // defined operators used
  bool isType = false;                        // the components of a TYPE
  bool interfaceBody = false;                 // a unit of an interface block: no host rules
  SgType *resultType = nullptr;               // a function's type given before FUNCTION
  std::string resultName;                     // a function's RESULT name
  bool execSeen = false;                      // past the declarations
};

inline char *keep(const std::string &s) {
  char *p = static_cast<char *>(std::malloc(s.size() + 1));
  std::memcpy(p, s.c_str(), s.size() + 1);
  return p;
}

class Builder {
 public:
  bool run(const std::vector<SourceStmt> &stmts, std::string &why);
  std::string folder;  // where INCLUDE looks for a relative name
  std::vector<std::string> includeDirs;  // and then there (-I)
  SourceForm form;                       // the compiler's source-form flags

 private:
  std::vector<Token> tk;
  size_t pos = 0;
  int line = 0;
  bool fixedForm = false;  // the statement being read is in fixed form
  SgStatement *global = nullptr;
  std::vector<Open> open;
  std::vector<std::unique_ptr<Scope>> scopes;
  SgLabel *pendingLabel = nullptr;  // label of the statement being read
  SgStatement *labelOn = nullptr;   // the statement that took it
  bool labelMoved = false;          // it went on a CONTINUE before the statement
  SgSymbol *constructName = nullptr;  // "name:" before the statement being read
  SgExpression *nameRef() { return constructName ? new SgVarRefExp(constructName) : nullptr; }

  // ---- tokens
  const Token &peek(size_t k = 0) const { return tk[std::min(pos + k, tk.size() - 1)]; }
  bool isOp(const char *op, size_t k = 0) const { return peek(k).kind == T_OP && peek(k).text == op; }
  bool isName(const char *w, size_t k = 0) const { return peek(k).kind == T_NAME && peek(k).text == w; }
  bool isDot(const char *w) const { return peek().kind == T_DOTOP && peek().text == w; }
  bool atEnd() const { return peek().kind == T_END; }
  bool atEndAfter(size_t k) const { return peek(k).kind == T_END; }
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
 public:
  // The counts a parse-tree file holds: the statement that passes one is
  // refused where it stands, not when the file is written.
  void checkCounts() {
    const file_obj *f = cur_file;
    const std::pair<int, const char *> counts[] = {{f->num_llnds, "expressions"}, {f->num_bfnds, "statements"},
                                                   {f->num_symbs, "symbols"},     {f->num_types, "types"},
                                                   {f->num_label, "labels"},      {f->num_cmnt, "comments"}};
    for (const auto &c : counts)
      if (c.first > kMaxRecords)
        fail(std::to_string(c.first) + " " + c.second + ", more than the " + std::to_string(kMaxRecords) +
             " a parse-tree file holds");
  }
 private:
  // What stands at the point read, for a refusal: "found ..." .
  std::string found() const {
    const Token &t = peek();
    if (t.kind == T_END) return "found the end of the statement";
    if (t.kind == T_STRING) return "found a character constant";
    return "found '" + t.text + "'";
  }
  void expectOp(const char *op) {
    if (!acceptOp(op)) fail(std::string("expected '") + op + "', " + found());
  }
  std::string expectName() {
    if (peek().kind != T_NAME) fail("expected a name, " + found());
    return tk[pos++].text;
  }
  // The statement's construct as a refusal names it ("USE", "!HPF$ ALIGN",
  // "assignment").
  std::string constructOf(const SourceStmt &s) const;
  // A procedure's name; in fixed form the names and digits that follow it
  // with only blanks between are part of it ("PS COPY 1D INT").
  std::string procName() {
    std::string name = expectName();
    while (fixedForm && (peek().kind == T_NAME || peek().kind == T_INT)) name += tk[pos++].text;
    std::string why;
    if (!nameFits(name, why)) fail(why);
    return name;
  }
  void expectEnd() {
    if (atEnd()) return;
    blanksInName(pos);
    fail("unexpected '" + peek().text + "'");
  }
  // Free form: the name at tk[k] after a name (not the statement's first
  // word) with only blanks between, as a name written with blanks inside
  // ("INTEGER V, TOTAL COUNT") reads: refused as that.
  void blanksInName(size_t k) {
    if (fixedForm || k < 2 || k >= tk.size() || tk[k].kind != T_NAME || tk[k - 1].kind != T_NAME) return;
    blanksInNameAt(k);
  }
  [[noreturn]] void blanksInNameAt(size_t k);

  // ---- scopes and symbols
  Scope *scope() { return scopes.empty() ? nullptr : scopes.back().get(); }
  SgType *implicitType(const std::string &name) {
    char c = name.empty() ? 'a' : name[0];
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
      if (c >= 'a' && c <= 'z' && (*it)->implicit[c - 'a']) return (*it)->implicit[c - 'a'];
      if ((*it)->implicitNone || (*it)->interfaceBody) break;
    }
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
    SgSymbol *s = new SgSymbol(sc->isType ? FIELD_SYMB : VARIABLE_SYMB, keep(name), implicitType(name), sc->header);
    sc->vars[name] = s;
    return s;
  }
  // A name used: the unit's own, else its host's, else a new one of the unit.
  SgSymbol *use(const std::string &name) {
    needScope();
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
      auto f = (*it)->vars.find(name);
      if (f != (*it)->vars.end()) return f->second;
    }
    return declare(name);
  }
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
  static void mark(SgSymbol *s, int bits) { s->thesymb->attr = s->thesymb->attr | bits; }
  // A name that takes subscripts: an array, or a character variable
  // (substring), as declared so far.
  bool isArray(const std::string &name) {
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
      auto f = (*it)->vars.find(name);
      if (f == (*it)->vars.end()) continue;
      if ((*it)->funcs.count(name)) return false;
      if ((*it)->arrangements.count(name)) return true;
      SgType *t = f->second->type();
      if (!t) return false;
      int v = t->variant();
      if (v == TYPE_ARRAY) return true;
      return (*it)->declared.count(name) && v == TYPE_CHAR;
    }
    return false;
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
                         v == POINTER_ASSIGN_STMT || v == NULLIFY_STMT || v == PAUSE_STMT || v == SWITCH_STMT ||
                         v == WHERE_BLOCK_STMT)) {
      // These print without their label: it goes on a CONTINUE before them.
      SgStatement *c = make(CONTINUE_STMT);
      add(c);
      labelMoved = true;
    }
    if (pendingLabel) {
      s->thebif->label = pendingLabel->thelabel;
      pendingLabel = nullptr;
      labelOn = s;
    }
    // Directive text without a record, before a statement that prints its
    // comments (HPF directive statements print none).
    if (!pendingDirectives.empty() && (v < 800 || v >= 900)) {
      s->addComment(pendingDirectives.c_str());
      pendingDirectives.clear();
    }
    stamp(s);
    const Open &o = open.back();
    if (o.list == 1)
      appendBfndToList1(s->thebif, o.node->thebif);
    else
      appendBfndToList2(s->thebif, o.node->thebif);
  }
  void push(SgStatement *s, int code, bool chained = false) { open.push_back({s, 1, code, chained}); }
  int topCode() const { return open.back().code; }

  // ---- expressions
  // "lo:hi", ":hi", ":"; "lo:" is a range node, which prints its colon
  // without an upper bound.
  static SgExpression *section(SgExpression *lo, SgExpression *hi) {
    return new SgExpression(lo && !hi ? RANGE_EXPR : DDOT_EXPR, lo, hi, nullptr);
  }
  SgExpression *bin(int code, SgExpression *a, SgExpression *b) { return new SgExpression(code, a, b, nullptr); }
  SgExpression *list(const std::vector<SgExpression *> &items) {
    llnd *next = nullptr;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      next = newExpr(EXPR_LIST, static_cast<data_type *>(nullptr), (*it)->thellnd, next);
    return next ? LlndMapping(next) : nullptr;
  }
  // Nesting of expressions (parentheses, arguments, unary operators) is
  // bounded so that no source can exhaust the stack.
  int depth = 0;
  struct Nest {
    Builder &b;
    explicit Nest(Builder &bb) : b(bb) {
      if (++b.depth > 600) {
        b.depth = 0;
        b.fail("expression nested too deeply");
      }
      b.checkCounts();
    }
    ~Nest() {
      if (b.depth > 0) b.depth--;
    }
  };
  SgExpression *expr();
  SgExpression *eqvExpr();
  SgExpression *orExpr();
  SgExpression *andExpr();
  SgExpression *notExpr();
  static SgExpression *printedParens(SgExpression *e, bool always);
  int relCode() const;
  SgExpression *relExpr();
  SgExpression *concatExpr();
  SgExpression *addExpr();
  SgExpression *mulExpr();
  SgExpression *signedOperand(SgExpression *(Builder::*operand)());
  SgExpression *powExpr();
  SgExpression *real(const Token &t);
  SgExpression *literal(const Token &t);
  SgExpression *str(const std::string &text);
  SgExpression *kindString(const std::string &prefix);
  SgExpression *primary();
  bool sectionAhead() const;
  // "(items, v = lo, hi [, step])" after its first item.
  SgExpression *impliedDo(SgExpression *first);
  std::vector<SgExpression *> exprItems();
  // One subscript, section triplet or keyword argument.
  SgExpression *sectionItem();
  std::vector<SgExpression *> sectionItems();
  // A DATA value: [count *] [sign] constant, the count a literal or a
  // named constant. A sign is kept in the constant's text, since a DATA
  // list takes no expression.
  SgExpression *dataValue();
  // A variable reference on the left of "=".
  SgExpression *designator();
  // A name with its subscripts or arguments, substring and components. On
  // the left of "=" (lhs) a name with parentheses is an array element or a
  // substring, elsewhere a function call unless declared as a variable.
  SgExpression *reference(bool lhs);

  // ---- statements
  bool assignmentAhead() const;
  SgStatement *assignment();
  void unitHeader(int code, int symcode, const std::string &name, SgExpression *attrs);
  void statement(const SourceStmt &s);
  void statementIn(const SourceStmt &s);
  bool extrinsicKind();
  void body();
  void directive();
  void executable(bool inLogicalIf);
  SgExpression *forallHeader(std::vector<SgExpression *> &ranges);
  void doConcurrent(SgLabel *endLabel);
  void openLoop(SgStatement *s, SgLabel *endLabel);
  struct TypeSpec {
    SgType *type = nullptr;
    SgExpression *selector = nullptr;
  };
  bool typeSpec(TypeSpec &ts);
  bool implicitLetters = false;  // typeSpec reads the type of an IMPLICIT
  size_t closing(size_t k) const;
  void setKind(TypeSpec &ts, SgExpression *n);
  SgType *derivedType(const std::string &name);
  void declaration(const TypeSpec &ts);
  void makeConstant(SgSymbol *s, SgExpression *v);
  static int simpleAttr(const std::string &a);
  static int attrBits(int code);
  std::vector<SgExpression *> boundItems();
  SgExpression *arrayRef(SgSymbol *v, const std::string &n);
  void combined(SgExpression *first, int bits);
  void directiveText(int bits);
  size_t closingAt(size_t at) const;
  bool specStatement(const std::string &w);
  SgSymbol *genericName();
  std::vector<SgExpression *> useItems();
  SgExpression *objectLists(bool common);
  SgSymbol *groupSymbol();
  void ioStatement(const std::string &w);
  SgExpression *ioControl(bool openLike);
  void caseStatement(const std::string &w);
  void statementFunction();
  std::string rawText;  // the statement as written
  std::string pendingDirectives;  // directive lines kept as text
  std::vector<SgExpression *> mappedNames(int bits);
  SgExpression *distAttr(const char *prefix);
  SgExpression *distFormats();
  std::vector<SgExpression *> alignSubscripts();
  SgExpression *alignWith();
  void endStatement();
  void closeUnit();
  void settleImplicit();
  void implicitMain();
  bool functionAhead() const;
  bool includeUnits();
  struct IncludeFile {
    bool found = false;  // a file of that name opened
    bool missing = false;  // no folder holds a file of that name
    std::string path;    // where
    std::string text;
    std::string why;     // why it is not read, else empty
  };
  IncludeFile readInclude(const std::string &name);
  std::vector<SourceStmt> includedStatements(const std::string &name, const std::string &text, int prefer);
  file_name *fileRecord(const std::string &path);
  void readIncluded(const std::string &name, const std::string &path, const std::vector<SourceStmt> &stmts);
  void includeHere();
  file_name *curFile = nullptr;  // the included file being read; null: the source
  // Statements of an included file carry its file-name record.
  void stamp(SgStatement *s) {
    if (curFile) s->thebif->filename = curFile;
  }
  static size_t formatHead(const std::string &text);
  void keywordAgainstName();
  bool fixedDo();
  void joinKeyword();
  bool unitMayStart() const;
  static bool beginsUnit(const SourceStmt &st);
  int includeDepth = 0;
  const std::vector<SourceStmt> *source = nullptr;
};

}  // namespace glenpar

#endif
