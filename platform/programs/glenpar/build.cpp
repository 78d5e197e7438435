// Program units, construct ends and the statement dispatch; the entry point.
#include "build.h"

#include <cctype>
#include <cstring>

#include "builder.h"

namespace glenpar {

void Builder::unitHeader(int code, int symcode, const std::string &name, SgExpression *attrs) {
  SgStatement *parentScope = scope() ? scope()->header : global;
  SgSymbol *sym = new SgSymbol(symcode, keep(name), parentScope);
  SgStatement *h = make(code, sym, nullptr, attrs, nullptr);
  add(h);
  push(h, code);
  scopes.push_back(std::make_unique<Scope>());
  scopes.back()->header = h;
  scopes.back()->interfaceBody = open.size() >= 2 && open[open.size() - 2].code == INTERFACE_STMT;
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
        scopes.back()->vars[p] = fs;
      } while (acceptOp(","));
    }
    expectOp(")");
  }
  if (code == FUNC_HEDR_STMT && acceptName("result")) {
    expectOp("(");
    std::string r = expectName();
    expectOp(")");
    scopes.back()->resultName = r;
    h->setExpression(0, *new SgVarRefExp(use(r)));
  }
  expectEnd();
}

// Names the unit gives no type take its implicit rules as they stand at its
// end (those of its host where it has none): dummies and a RESULT name are
// made before the IMPLICIT that types them. A function's result without a
// declaration takes the type written before FUNCTION; the function, that of
// its result.
void Builder::settleImplicit() {
  Scope *sc = scope();
  for (auto &named : sc->vars) {
    SgSymbol *s = named.second;
    SgType *t = s->type();
    int v = s->variant();
    if (sc->declared.count(named.first) || sc->arrangements.count(named.first) || !t ||
        (v != VARIABLE_SYMB && v != CONSTANT_SYMB))
      continue;
    SgType *it = implicitType(named.first);
    if (t->variant() == TYPE_ARRAY)
      t->thetype->entry.ar_decl.base_type = it->thetype;
    else
      s->setType(it);
  }
  SgStatement *h = sc->header;
  if (h->variant() != FUNC_HEDR_STMT || !h->symbol()) return;
  std::string r = sc->resultName.empty() ? h->symbol()->identifier() : sc->resultName;
  auto rv = sc->vars.find(r);
  SgSymbol *result = rv == sc->vars.end() ? nullptr : rv->second;
  if (sc->resultType) {
    if (result && !sc->declared.count(r) && result->type() && result->type()->variant() != TYPE_ARRAY)
      result->setType(sc->resultType);
    return;
  }
  h->symbol()->setType(result && result->type() ? result->type() : implicitType(r));
}

void Builder::closeUnit() {
  settleImplicit();
  SgStatement *end = make(CONTROL_END_STMT);
  Open &o = open.back();
  // The END of a main program or module with contained units stays in its
  // first list; the units are its second.
  if (o.list == 2) {
    if (pendingLabel) fail("a label on the END of a unit with contained units");
    stamp(end);
    appendBfndToList1(end->thebif, o.node->thebif);
  } else {
    add(end);
  }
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
  if (what == "block" && acceptName("data")) what = "blockdata";
  if (what == "select" && isName("case")) pos++;
  // A construct or unit name; an interface's generic name or operator.
  if (what == "interface") pos = tk.size() - 1;
  if (peek().kind == T_NAME) pos++;
  expectEnd();
  // A bare END (or END PROGRAM) ends a main program without statements.
  if (open.size() < 2 && (what.empty() || what == "program")) implicitMain();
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
    case BLOCK_DATA_STMT: want("blockdata"); closeUnit(); return;
    case STRUCT_STMT:
      if (what != "type") fail("END TYPE expected");
      add(make(CONTROL_END_STMT));
      open.pop_back();
      scopes.pop_back();
      return;
    case SWITCH_STMT:
    case CASE_OPTION_STMT:
      if (what != "select") fail("END SELECT expected");
      if (code == CASE_OPTION_STMT) open.pop_back();
      add(make(CONTROL_END_STMT));
      break;
    case FOR_STMT:
    case DO_WHILE_STMT:
    case DO_CONCURRENT_STMT: {
      if (what != "do") fail("END DO expected");
      // A DO loop closes with its control end alone (printed "enddo"); a
      // DO WHILE or DO CONCURRENT loop and a named loop also hold an END DO
      // statement.
      SgSymbol *name = open.back().name;
      if (code != FOR_STMT || name) {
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
      const char *k = code == INTERFACE_STMT ? "interface" : code == WHERE_BLOCK_STMT ? "where" : "forall";
      if (what != k) fail(std::string("END ") + k + " expected");
      add(make(CONTROL_END_STMT));
    }
  }
  open.pop_back();
}

// The kind of an EXTRINSIC prefix after its "(" up to its ")": true for a
// local model (HPF_LOCAL, F77_LOCAL, F90_LOCAL, MODEL='LOCAL'), false for a
// global or serial one (HPF, HPF_SERIAL, F77_SERIAL, ...). Every process
// runs each here, so only the local model is told apart.
bool Builder::extrinsicKind() {
  static const char *const known[] = {"hpf", "hpf_local", "hpf_serial", "f77_local", "f77_serial",
                                      "f90_local", "f90_serial", "f90", "f77", "global", "local", "serial"};
  bool local = false;
  bool any = false;
  do {
    std::string v;
    if (peek().kind == T_NAME && isOp("=", 1)) {
      std::string key = tk[pos].text;
      if (key != "language" && key != "model") fail("expected LANGUAGE= or MODEL= in EXTRINSIC, " + found());
      pos += 2;
    }
    if (peek().kind == T_NAME || peek().kind == T_STRING) {
      v = tk[pos++].text;
      for (char &c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      fail("expected an extrinsic kind, " + found());
    }
    bool ok = false;
    for (const char *k : known) ok = ok || v == k;
    if (!ok) fail("extrinsic kind " + v + " is not supported (HPF, HPF_LOCAL, HPF_SERIAL, F77_LOCAL, F77_SERIAL, F90_LOCAL, F90_SERIAL are)");
    local = local || v == "local" || (v.size() > 6 && v.compare(v.size() - 6, 6, "_local") == 0);
    any = true;
  } while (acceptOp(","));
  if (!any) fail("expected an extrinsic kind, " + found());
  expectOp(")");
  return local;
}

std::string Builder::constructOf(const SourceStmt &s) const {
  auto upper = [](std::string w) {
    for (char &c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return w;
  };
  size_t k = 0;
  if (s.directive) return k < tk.size() && tk[k].kind == T_NAME ? "!HPF$ " + upper(tk[k].text) : "!HPF$ directive";
  if (k < tk.size() && tk[k].kind == T_INT) k++;
  if (k + 2 < tk.size() && tk[k].kind == T_NAME && tk[k + 1].kind == T_OP && tk[k + 1].text == ":" &&
      tk[k + 2].kind == T_NAME)
    k += 2;
  if (k >= tk.size() || tk[k].kind != T_NAME) return "statement";
  // A name followed by "=", "(...) =" or "%" is assigned to.
  size_t e = k + 1;
  if (e < tk.size() && tk[e].kind == T_OP && tk[e].text == "(") e = closingAt(e);
  if (e < tk.size() && tk[e].kind == T_OP && (tk[e].text == "=" || tk[e].text == "=>" || tk[e].text == "%"))
    return "assignment";
  return upper(tk[k].text);
}

void Builder::statement(const SourceStmt &s) {
  try {
    statementIn(s);
  } catch (Fail &f) {
    if (!f.named) {
      // (not where the message begins with it: "INCLUDE \"x.h\": ...")
      std::string what = constructOf(s);
      std::string head = f.msg.substr(0, what.size());
      for (char &c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (head != what) f.msg = what + ": " + f.msg;
      f.named = true;
    }
    throw;
  }
}

void Builder::statementIn(const SourceStmt &s) {
  line = s.line;
  rawText = s.text;
  fixedForm = s.fixed;
  std::string why;
  tk.clear();
  pos = 0;
  size_t fmtEnd = formatHead(s.text);
  if (fmtEnd) {
    // A FORMAT's list is kept as written (Hollerith text and all): only
    // its label and keyword are read as tokens.
    if (!tokenize(s.text.substr(0, fmtEnd), tk, why, s.fixed)) fail(why);
  } else if (!tokenize(s.text, tk, why, s.fixed)) {
    fail(why);
  }
  if (s.directive) {
    if (!scope()) fail("directive outside a program unit");
    directive();
    return;
  }
  pendingLabel = nullptr;
  labelOn = nullptr;
  labelMoved = false;
  Label *own = nullptr;
  if (peek().kind == T_INT && !scope()) implicitMain();
  if (peek().kind == T_INT) {
    pendingLabel = label(tk[pos++].text);
    own = pendingLabel->thelabel;
  }
  if (fixedForm) keywordAgainstName();
  body();
  // Labelled DO loops end with the statement that carries their label. A
  // logical IF prints as a block IF, and a statement that prints without its
  // label has it on a CONTINUE before it: no labelled DO can end there, so
  // such loops become DO ... END DO, the label staying where it is.
  bool blockEnd = labelMoved || (labelOn && labelOn->variant() == IF_THEN_ELSE_STMT);
  while (own && open.back().endLabel == own) {
    if (!blockEnd) {
      open.pop_back();
      continue;
    }
    Open &o = open.back();
    o.node->thebif->entry.Template.lbl_ptr = nullptr;
    o.endLabel = nullptr;
    if (o.code == DO_WHILE_STMT || o.code == DO_CONCURRENT_STMT) add(make(END_DO_STMT));
    add(make(CONTROL_END_STMT));
    open.pop_back();
  }
}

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
      constructName = new SgSymbol(CONSTRUCT_SYMB, keep(cn), needScope()->header);
      scope()->constructs[cn] = constructName;
    }
  }
  const Token &t0 = peek();
  if (t0.kind != T_NAME) fail("statement must begin with a name");
  const std::string w = t0.text;
  if (!assignmentAhead()) {
    if (w == "blockdata" || (w == "block" && isName("data", 1))) {
      pos += w == "block" ? 2 : 1;
      std::string n = peek().kind == T_NAME ? expectName() : "_BLOCK";
      unitHeader(BLOCK_DATA_STMT, PROGRAM_SYMB, n, nullptr);
      return;
    }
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
    size_t typeAt = 0;                   // where a function's type stands
    bool typed = false;
    for (;;) {
      if (acceptName("recursive")) {
        prefix.push_back(new SgExpression(RECURSIVE_PREFIX_EXPR));
        continue;
      }
      if (acceptName("pure")) {
        prefix.push_back(new SgExpression(PURE_PREFIX_EXPR));
        continue;
      }
      if (acceptName("elemental")) {
        // An elemental procedure is pure: the pure prefix, printed
        // "elemental" by the keyword it holds.
        prefix.push_back(new SgExpression(PURE_PREFIX_EXPR, new SgKeywordValExp(keep("elemental")), nullptr, nullptr));
        continue;
      }
      if (isName("extrinsic") && isOp("(", 1)) {
        pos += 2;
        prefix.push_back(new SgExpression(extrinsicKind() ? EXTRINSIC_HPF_LOCAL_EXPR : EXTRINSIC_HPF_EXPR));
        continue;
      }
      if (!typed && (isName("integer") || isName("real") || isName("logical") || isName("double") ||
                     isName("character") || isName("complex") || isName("doubleprecision") ||
                     (isName("type") && isOp("(", 1))) &&
          !isOp("::", 1) && !isOp(",", 1) && functionAhead()) {
        // Skipped here: its kind or length may name what the function's
        // own scope sees (a USE inside it), so it is read in that scope.
        size_t before = pos;
        pos += isName("double") ? 2 : 1;
        if (acceptOp("*")) {
          if (isOp("(")) pos += closing(0);
          else pos++;
        } else if (isOp("(")) {
          pos += closing(0);
        }
        if (isName("function") || isName("pure") || isName("recursive") || isName("elemental") ||
            isName("extrinsic")) {
          typeAt = before;
          typed = true;
          continue;
        }
        pos = before;
      }
      break;
    }
    if (acceptName("subroutine")) {
      if (typed) fail("a subroutine has no type");
      unitHeader(PROC_HEDR_STMT, PROCEDURE_SYMB, expectName(), prefix.empty() ? nullptr : list(prefix));
      return;
    }
    if (acceptName("function")) {
      std::string name = expectName();
      unitHeader(FUNC_HEDR_STMT, FUNCTION_SYMB, name, prefix.empty() ? nullptr : list(prefix));
      if (typed) {
        // The type prints first: "integer pure function" reads back.
        size_t end = pos;
        pos = typeAt;
        TypeSpec ts;
        typeSpec(ts);
        pos = end;
        // A character kind's "len=, kind=" list: a list that prints its
        // commas among the prefixes too.
        SgExpression *sel = ts.selector;
        if (sel && sel->variant() == EXPR_LIST)
          sel = sel->rhs() ? new SgExpression(LIST_311_EXPR, sel->lhs(), sel->rhs()->lhs(), nullptr) : sel->lhs();
        prefix.insert(prefix.begin(), new SgExpression(TYPE_EXPR, sel, nullptr, nullptr, ts.type));
        SgStatement *h = scope()->header;
        h->thebif->entry.Template.ll_ptr2 = list(prefix)->thellnd;
        h->symbol()->setType(ts.type);
        scope()->resultType = ts.type;
      }
      return;
    }
    pos = save;
    if (w == "end" || w == "endif" || w == "enddo" || w == "endwhere" || w == "endforall" ||
        w == "endinterface" || w == "endprogram" || w == "endsubroutine" || w == "endfunction" ||
        w == "endmodule" || w == "endselect" || w == "endtype" || w == "endblockdata" || w == "endblock") {
      endStatement();
      return;
    }
    if (w == "include" && !scope() && includeUnits()) return;
    if (!scope()) implicitMain();
    if (w == "use") {
      pos++;
      // "use, intrinsic :: m", "use, non_intrinsic :: m", "use :: m": the
      // compiler takes a module of its own where the program has none of
      // that name, so the printed "use m" means the same.
      if (acceptOp(",")) {
        if (!acceptName("intrinsic") && !acceptName("non_intrinsic"))
          fail("expected INTRINSIC or NON_INTRINSIC after USE, " + found());
        expectOp("::");
      } else {
        acceptOp("::");
      }
      std::string m = expectName();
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
        do names.push_back(isOp("(") ? primary() : designator());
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
      do names.push_back(new SgVarRefExp(func(procName())));
      while (acceptOp(","));
      expectEnd();
      add(make(w == "external" ? EXTERNAL_STMT : INTRINSIC_STMT, nullptr, list(names)));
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
      SgStatement *s = make(INTERFACE_STMT, g);
      add(s);
      push(s, INTERFACE_STMT);
      return;
    }
    if (w == "module" && isName("procedure", 1)) {
      pos += 2;
      acceptOp("::");
      std::vector<SgExpression *> names;
      do names.push_back(new SgVarRefExp(func(procName())));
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
      if (isName("function")) fail("unexpected FUNCTION");
      declaration(ts);
      return;
    }
  }
  if (!scope()) implicitMain();
  executable(false);
}

// INCLUDE between program units: the units of the file it names are read
// in its place (in the file's own form, which the printed text of this one
// need not have). False, leaving the statement as it was, when the file is
// not read here or does not begin with a unit; the INCLUDE is then kept as a
// statement of a main program.
bool Builder::includeUnits() {
  if (!isName("include") || peek(1).kind != T_STRING || peek(2).kind != T_END) return false;
  std::string name = peek(1).text;
  bool unitsDone = global->thebif->entry.Template.bl_ptr1 != nullptr;
  IncludeFile inc = readInclude(name);
  // Not found before the first unit: read as an INCLUDE of a main program's.
  if (!inc.found && !unitsDone) return false;
  if (!inc.why.empty()) fail("INCLUDE \"" + name + "\"" + (unitsDone ? " between program units: " : ": ") + inc.why);
  std::vector<SourceStmt> stmts = includedStatements(name, inc.text, 0);
  if (stmts.empty() || !beginsUnit(stmts[0])) {
    if (unitsDone) fail("INCLUDE \"" + name + "\" between program units: the file holds no program unit");
    return false;
  }
  readIncluded(name, inc.path, stmts);
  return true;
}

// Where the list of a FORMAT statement ("10 format (...)") begins, else 0.
size_t Builder::formatHead(const std::string &text) {
  size_t i = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) i++;
  if (i == 0) return 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  std::string w;
  for (size_t k = i; k < text.size() && k < i + 6; k++) w += static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
  if (w != "format") return 0;
  i += 6;
  size_t at = i;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  return i < text.size() && text[i] == '(' ? at : 0;
}

// Fixed form ignores blanks: a statement that is no assignment and whose
// first name begins with a keyword is that keyword and what follows it
// ("integern_max" is "integer n_max", "realfunctionf(x)" "real function
// f(x)", "callsub" "call sub", "print10" "print 10", "assign10toi" "assign
// 10 to i"). The first name is split into tokens.
void Builder::keywordAgainstName() {
  if (peek().kind != T_NAME) return;
  if (fixedDo()) return;
  if (assignmentAhead()) return;
  auto isDigits = [](const std::string &t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
  };
  // Splits the name at k into one of words and a name after it (or digits,
  // where numbers is true); true when it was.
  auto split = [&](size_t k, std::initializer_list<const char *> words, bool numbers = false) {
    const std::string w = tk[k].text;
    for (const char *word : words) {
      size_t n = std::strlen(word);
      if (w.size() <= n || w.compare(0, n, word) != 0) continue;
      std::string rest = w.substr(n);
      bool name = std::isalpha(static_cast<unsigned char>(rest[0]));
      if (!name && !(numbers && isDigits(rest))) continue;
      tk[k].text = word;
      tk.insert(tk.begin() + static_cast<long>(k) + 1, Token{name ? T_NAME : T_INT, rest});
      return true;
    }
    return false;
  };
  joinKeyword();
  const std::string first = tk[pos].text;
  // PRINT and READ with a format's label or name, STOP with its code.
  if ((first.compare(0, 5, "print") == 0 || first.compare(0, 4, "read") == 0) && (isOp(",", 1) || atEndAfter(1)) &&
      split(pos, {"print", "read"}, true))
    return;
  if (first.compare(0, 4, "stop") == 0 && atEndAfter(1) && isDigits(first.substr(4))) {
    split(pos, {"stop"}, true);
    return;
  }
  // ASSIGN label TO name.
  if (first.compare(0, 6, "assign") == 0 && atEndAfter(1)) {
    size_t d = 6;
    while (d < first.size() && std::isdigit(static_cast<unsigned char>(first[d]))) d++;
    std::string rest = first.substr(d);
    if (d > 6 && rest.size() > 2 && rest.compare(0, 2, "to") == 0 && std::isalpha(static_cast<unsigned char>(rest[2]))) {
      tk[pos].text = "assign";
      tk.insert(tk.begin() + static_cast<long>(pos) + 1,
                {Token{T_INT, first.substr(6, d - 6)}, Token{T_NAME, "to"}, Token{T_NAME, rest.substr(2)}});
    }
    return;
  }
  // A unit number or name after REWIND, BACKSPACE, ENDFILE.
  if (atEndAfter(1) && split(pos, {"rewind", "backspace", "endfile"}, true)) return;
  if (!split(pos, {"doubleprecision", "doublecomplex", "integer", "real", "logical", "character", "complex",
                   "dimension", "common", "external", "intrinsic", "data", "implicit", "subroutine", "function",
                   "program", "call", "save", "entry", "blockdata"}))
    return;
  const std::string &w = tk[pos].text;
  if ((w == "integer" || w == "real" || w == "logical" || w == "complex" || w == "doubleprecision" ||
       w == "doublecomplex" || w == "character") &&
      unitMayStart()) {
    // "realfunctionf", "real*8functionf"
    size_t k = pos + 1;
    if (isOp("*", 1) && peek(2).kind == T_INT) k = pos + 3;
    if (k < tk.size() && tk[k].kind == T_NAME) split(k, {"function"});
  }
}

// A statement's keyword written with blanks inside ("con tinue", "g o to
// 10"): its leading names joined while they spell the start of one. A first
// name that is a keyword itself ("do", "end") stays as it is.
void Builder::joinKeyword() {
  static const char *const words[] = {
      "assign", "backspace", "blockdata", "call", "character", "close", "common", "complex", "continue", "data",
      "dimension", "doubleprecision", "else", "elseif", "endfile", "entry", "equivalence", "external", "format",
      "function", "goto", "implicit", "inquire", "integer", "intrinsic", "logical", "open", "parameter", "pause",
      "print", "program", "read", "real", "return", "rewind", "save", "stop", "subroutine", "write"};
  auto startsWord = [&](const std::string &t, bool whole) {
    for (const char *w : words) {
      size_t n = std::strlen(w);
      if (whole ? t.compare(0, n, w) == 0 && t.size() >= n : t.size() < n && std::string(w).compare(0, t.size(), t) == 0)
        return true;
    }
    return false;
  };
  static const char *const own[] = {"do", "end", "if", "go", "select", "case", "where", "forall", "module", "use"};
  for (const char *w : own)
    if (tk[pos].text == w) return;
  if (startsWord(tk[pos].text, true)) return;
  std::string joined = tk[pos].text;
  size_t k = pos + 1;
  while (startsWord(joined, false) && k < tk.size() && tk[k].kind == T_NAME) joined += tk[k++].text;
  if (k == pos + 1 || !startsWord(joined, true)) return;
  tk[pos].text = joined;
  tk.erase(tk.begin() + static_cast<long>(pos) + 1, tk.begin() + static_cast<long>(k));
}

// Whether a unit may begin here: outside units, in an interface block, or
// after CONTAINS (elsewhere "real functionx" declares a variable).
bool Builder::unitMayStart() const {
  if (scopes.empty()) return true;
  const Open &o = open.back();
  if (o.code == INTERFACE_STMT || o.list == 2) return o.code != IF_THEN_ELSE_STMT && o.code != WHERE_BLOCK_STMT;
  if (o.code != PROC_HEDR_STMT && o.code != FUNC_HEDR_STMT) return false;
  blob *b = o.node->thebif->entry.Template.bl_ptr1;
  while (b && b->next) b = b->next;
  int last = b && b->ref ? b->ref->variant : 0;
  return last == CONTAINS_STMT || last == PROC_HEDR_STMT || last == FUNC_HEDR_STMT;
}

// A fixed-form DO written against its label or variable ("do10i=1,n",
// "doi=1,n", "do10 i=1,n"): "do" and the variable, and "=" with a comma
// outside parentheses after it (an assignment has none), or "do" and digits
// before a name. The first name is split into "do", the label and the
// variable; true when it was.
bool Builder::fixedDo() {
  const std::string w = peek().text;
  if (w.size() < 3 || w.compare(0, 2, "do") != 0) return false;
  size_t d = 2;
  while (d < w.size() && std::isdigit(static_cast<unsigned char>(w[d]))) d++;
  std::string label = w.substr(2, d - 2), var = w.substr(d);
  if (var == "while" && isOp("(", 1) && atEndAfter(closing(1))) {
    // "dowhile(c)", "do10while(c)"
  } else if (var == "concurrent" && isOp("(", 1) &&
             (atEndAfter(closing(1)) || (peek(closing(1)).kind == T_NAME && isOp("(", closing(1) + 1)))) {
    // "doconcurrent(i=1:n)", "do10concurrent(...)", and a locality clause after
  } else if (var.empty()) {
    if (label.empty() || peek(1).kind != T_NAME) return false;
  } else {
    if (!isOp("=", 1)) return false;
    int depth = 0;
    bool comma = false;
    for (size_t k = 2; peek(k).kind != T_END && !comma; k++) {
      const Token &t = peek(k);
      if (t.kind != T_OP) continue;
      if (t.text == "(" || t.text == "(/") depth++;
      if (t.text == ")" || t.text == "/)") depth--;
      comma = depth == 0 && t.text == ",";
    }
    if (!comma) return false;
  }
  tk[pos].text = "do";
  size_t at = pos + 1;
  if (!label.empty()) tk.insert(tk.begin() + static_cast<long>(at++), Token{T_INT, label});
  if (!var.empty()) tk.insert(tk.begin() + static_cast<long>(at), Token{T_NAME, var});
  return true;
}

// Whether a statement opens a program unit.
bool Builder::beginsUnit(const SourceStmt &st) {
  std::vector<Token> t;
  std::string why;
  if (st.directive || !tokenize(st.text, t, why, st.fixed) || t[0].kind != T_NAME) return false;
  static const char *const words[] = {"program", "subroutine", "function", "module", "blockdata", "block",
                                      "recursive", "pure", "elemental", "extrinsic"};
  for (const char *w : words)
    if (t[0].text == w) return true;
  for (const Token &k : t)
    if (k.kind == T_NAME && k.text == "function") return true;
  return false;
}

// The word FUNCTION further on in the statement, outside parentheses.
bool Builder::functionAhead() const {
  int depth = 0;
  for (size_t k = 0; peek(k).kind != T_END; k++) {
    const Token &t = peek(k);
    if (t.kind == T_OP && (t.text == "(" || t.text == "(/")) depth++;
    if (t.kind == T_OP && (t.text == ")" || t.text == "/)")) depth--;
    if (depth == 0 && t.kind == T_NAME && t.text == "function") return true;
  }
  return false;
}

// A main program without PROGRAM statement: opened by its first statement,
// named "main" or, when the file uses that name, "main1", "main2" ...
void Builder::implicitMain() {
  auto used = [&](const std::string &w) {
    for (const SourceStmt &st : *source) {
      std::string low = st.text;
      for (char &c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (size_t at = low.find(w); at != std::string::npos; at = low.find(w, at + 1)) {
        auto word = [&](size_t k) { return k < low.size() && (std::isalnum(static_cast<unsigned char>(low[k])) || low[k] == '_'); };
        if ((at == 0 || !word(at - 1)) && !word(at + w.size())) return true;
      }
    }
    return false;
  };
  std::string name = "main";
  for (int k = 1; used(name); k++) name = "main" + std::to_string(k);
  SgSymbol *sym = new SgSymbol(PROGRAM_SYMB, keep(name), global);
  SgStatement *h = make(PROG_HEDR_STMT, sym);
  SgLabel *held = pendingLabel;
  pendingLabel = nullptr;
  add(h);
  pendingLabel = held;
  push(h, PROG_HEDR_STMT);
  scopes.push_back(std::make_unique<Scope>());
  scopes.back()->header = h;
}

bool Builder::run(const std::vector<SourceStmt> &stmts, std::string &why) {
  source = &stmts;
  global = BfndMapping(cur_file->global_bfnd);
  open.push_back({global, 1, GLOBAL_STMT, false});
  try {
    for (const SourceStmt &s : stmts) {
      statement(s);
      checkCounts();
    }
    if (open.size() > 1) {
      line = stmts.empty() ? 0 : stmts.back().line;
      int c = topCode();
      const char *what = c == FOR_STMT || c == DO_WHILE_STMT || c == DO_CONCURRENT_STMT ? "DO"
                         : c == IF_THEN_ELSE_STMT ? "IF"
                         : c == SWITCH_STMT || c == CASE_OPTION_STMT ? "SELECT CASE"
                         : c == WHERE_BLOCK_STMT ? "WHERE"
                         : c == INTERFACE_STMT ? "INTERFACE"
                         : c == STRUCT_STMT ? "TYPE"
                         : c == MODULE_STMT ? "MODULE"
                         : c == PROC_HEDR_STMT ? "SUBROUTINE"
                         : c == FUNC_HEDR_STMT ? "FUNCTION"
                         : c == PROG_HEDR_STMT ? "PROGRAM"
                         : "construct";
      fail(std::string("end of file inside an open ") + what + ", expected its END");
    }
  } catch (const Fail &f) {
    why = std::to_string(line) + ": " + f.msg;
    return false;
  }
  Redo_Bif_Next_Chain(global->thebif);
  return true;
}

bool buildTree(const std::vector<SourceStmt> &stmts, std::string &why, const std::string &folder,
               const std::vector<std::string> &includeDirs, const SourceForm &form) {
  Builder b;
  b.folder = folder;
  b.includeDirs = includeDirs;
  b.form = form;
  return b.run(stmts, why);
}

}  // namespace glenpar
