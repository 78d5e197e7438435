// Executable statements: assignment, control flow, constructs and input/output.
#include <cctype>

#include "builder.h"

namespace glenpar {

// Turns the tokens of one executable statement into a tree statement and adds it to the current
// scope. It works by looking ahead: assignmentAhead settles whether a line is an assignment before
// the first word is taken as a keyword, since Fortran reserves no words. The methods share the
// token list and the position in it, the raw statement text for what must be shown as written, and
// the stack of open constructs. A block form leaves its entry on that stack, while a one-statement
// form pushes and pops its own within a single call.
bool Builder::assignmentAhead() const {
  if (peek().kind != T_NAME) return false;
  size_t k = 1;
  while (isOp("(", k) || (isOp("%", k) && peek(k + 1).kind == T_NAME)) {
    if (isOp("%", k)) {
      k += 2;
      continue;
    }
    k = closing(k);
    if (peek(k).kind == T_END) return false;
  }
  return isOp("=", k) || isOp("=>", k);
}

// Only builds the statement; the caller adds it. The left side goes through designator, so a(i)
// there is an array element even when a is not declared as an array, while the same text on the
// right may become a function call.
SgStatement *Builder::assignment() {
  SgExpression *l = designator();
  bool pointer = acceptOp("=>");
  if (!pointer) expectOp("=");
  SgExpression *r = expr();
  expectEnd();
  return make(pointer ? POINTER_ASSIGN_STMT : ASSIGN_STMT, nullptr, l, r);
}

// Handles one statement starting at the current token, and calls itself for the statement behind a
// logical IF. The order of tests matters: statement function, then assignment, then keyword, so
// that "if(3) = x" assigns to an array named if.
void Builder::executable(bool inLogicalIf) {
  Scope *sc = needScope();
  if (sc->isType) fail("statement inside a TYPE definition");
  // An undeclared f(x) = ... is a statement function only while no executable statement has been
  // seen. This branch returns before execSeen is set, so several such definitions can follow one
  // another.
  if (!sc->execSeen && !inLogicalIf && peek().kind == T_NAME && isOp("(", 1) && assignmentAhead() &&
      !isArray(peek().text) && !isOp("%", 1)) {
    // f(x) = ... before any executable statement, f no array.
    size_t k = 2;
    bool names = true;
    while (!isOp(")", k) && names) {
      names = peek(k).kind == T_NAME && (isOp(",", k + 1) || isOp(")", k + 1));
      k += isOp(")", k + 1) ? 1 : 2;
    }
    if (names && isOp("=", k + 1)) {
      statementFunction();
      return;
    }
  }
  sc->execSeen = true;
  if (assignmentAhead()) {
    add(assignment());
    return;
  }
  // Fixed form: GO TO written against its label or variable ("goto10").
  if (fixedForm && peek().kind == T_NAME && peek().text.size() > 4 && peek().text.compare(0, 4, "goto") == 0) {
    // "goto10" gives rest "10", so the one token becomes goto and the integer 10, just as if a
    // blank had been written; "gotoi" gives goto and the name i. The size test above keeps rest
    // from being empty. A variable such as goto10 on the left of "=" has already been taken as an
    // assignment.
    std::string rest = tk[pos].text.substr(4);
    bool digits = rest.find_first_not_of("0123456789") == std::string::npos;
    if (digits || std::isalpha(static_cast<unsigned char>(rest[0]))) {
      tk[pos].text = "goto";
      tk.insert(tk.begin() + static_cast<long>(pos) + 1, Token{digits ? T_INT : T_NAME, rest});
    }
  }
  std::string w = expectName();
  if (w == "call") {
    std::string name = procName();
    std::vector<SgExpression *> args;
    if (acceptOp("(")) {
      // CALL with empty parentheses and CALL without them both leave args empty and so build the
      // same tree.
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
  if (w == "stop" || (w == "error" && isName("stop")) || w == "errorstop") {
    // ERROR STOP: a STOP holding the keyword, printed "error stop".
    SgExpression *error = nullptr;
    if (w != "stop") {
      if (w == "error") pos++;
      error = new SgKeywordValExp(keep("error"));
    }
    SgExpression *e = atEnd() ? nullptr : expr();
    expectEnd();
    add(make(STOP_STMT, nullptr, e, error));
    return;
  }
  if (w == "assign") {
    // ASSIGN label TO variable
    if (peek().kind != T_INT) fail("expected a label after ASSIGN");
    SgLabel *l = label(tk[pos++].text);
    if (!acceptName("to")) fail("expected TO in ASSIGN");
    SgExpression *v = new SgVarRefExp(use(expectName()));
    expectEnd();
    add(make(ASSIGN_LABEL_STMT, nullptr, v, new SgLabelRefExp(*l)));
    return;
  }
  if (w == "go" || w == "goto") {
    // Here the keyword was written "go" and its second half is glued to the target: "to10" is
    // split into to and 10, and the check below then consumes the to.
    if (w == "go" && fixedForm && peek().kind == T_NAME && peek().text.size() > 2 && peek().text.compare(0, 2, "to") == 0) {
      // "go to10", "go toi"
      std::string rest = tk[pos].text.substr(2);
      bool digits = rest.find_first_not_of("0123456789") == std::string::npos;
      tk[pos].text = "to";
      tk.insert(tk.begin() + static_cast<long>(pos) + 1, Token{digits ? T_INT : T_NAME, rest});
    }
    if (w == "go" && !acceptName("to")) fail("expected TO");
    if (acceptOp("(")) {
      // GO TO (labels), e
      std::vector<SgExpression *> ls;
      do {
        if (peek().kind != T_INT) fail("expected a label");
        ls.push_back(new SgLabelRefExp(*label(tk[pos++].text)));
      } while (acceptOp(","));
      expectOp(")");
      acceptOp(",");
      SgExpression *e = expr();
      expectEnd();
      add(make(COMPUTED_GOTO_STMT, nullptr, list(ls), e));
      return;
    }
    // The list in parentheses is optional, and without one the statement holds null instead of an
    // empty list. The variable is the statement's symbol, not an expression.
    if (peek().kind == T_NAME) {
      // GO TO variable [[,] (labels)]: the label an ASSIGN put there.
      SgSymbol *v = use(expectName());
      std::vector<SgExpression *> ls;
      acceptOp(",");
      if (acceptOp("(")) {
        do {
          if (peek().kind != T_INT) fail("expected a label");
          ls.push_back(new SgLabelRefExp(*label(tk[pos++].text)));
        } while (acceptOp(","));
        expectOp(")");
      }
      expectEnd();
      add(make(ASSIGNED_GOTO_STMT, v, ls.empty() ? nullptr : list(ls)));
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
    // A name must already be recorded among the scope's constructs. Without a name the symbol
    // stays null.
    if (peek().kind == T_NAME) {
      std::string cn = expectName();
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
      // The "=" is checked as well as the name, so an array called stat can still be allocated, as
      // in allocate(stat(5)). The status variable is kept apart from the objects, as the second
      // expression.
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
    acceptOp(",");  // "write (*, f), x", as gfortran takes it
    std::vector<SgExpression *> items;
    // The output list is null when nothing follows the control list. The format has no place of
    // its own here: it stays inside the control list, which is the third expression.
    if (!atEnd()) items = exprItems();
    expectEnd();
    add(make(WRITE_STMT, nullptr, nullptr, items.empty() ? nullptr : list(items), c));
    return;
  }
  if (inLogicalIf) {
    // Of the rest, a logical IF takes input/output and NULLIFY, an
    // arithmetic IF and the statement forms of WHERE and FORALL.
    bool io = w == "read" || w == "open" || w == "close" || w == "inquire" || w == "rewind" || w == "backspace" ||
              w == "endfile" || (w == "end" && isName("file")) || w == "nullify";
    if (io) {
      // Gives the keyword back: ioStatement starts on the keyword and steps over it itself,
      // whereas expectName above has already consumed it.
      pos--;
      specStatement(w);
      return;
    }
    // These three go on to the branches below, where their block forms are refused. A logical IF
    // therefore never leaves a construct open behind it.
    if (w != "if" && w != "where" && w != "forall") fail("statement not allowed in a logical IF: " + w);
  }
  if (w == "if") {
    expectOp("(");
    SgExpression *c = expr();
    expectOp(")");
    // An integer followed by a comma can only begin the label list of an arithmetic IF, as in "if
    // (x) 10, 20, 30", which jumps for a negative, zero or positive x in that order.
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
    if (inLogicalIf) fail("statement not allowed in a logical IF: if");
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
    // The tree statement is a block IF, but the stack entry carries the logical IF code. The
    // nested call adds exactly one statement, and whatever it pushes it also pops, so the entry
    // removed at the end is the one pushed here. The closing statement is added by hand because
    // the source has no END IF.
    push(s, LOG_IF_STMT);
    if (fixedForm) keywordAgainstName();
    executable(true);
    add(make(CONTROL_END_STMT));
    open.pop_back();
    return;
  }
  if (w == "do") {
    // A bare DO has no variable, range or step, and no label to end it.
    if (atEnd()) {
      openLoop(make(FOR_STMT, nullptr, nullptr, nullptr, nameRef()), nullptr);
      return;
    }
    SgLabel *endLabel = nullptr;
    if (peek().kind == T_INT) endLabel = label(tk[pos++].text);
    acceptOp(",");  // "do 10, i = ...", "do, i = ..."
    if (fixedForm) {
      // "concur rent": fixed form ignores the blanks inside the keyword
      std::string w2;
      size_t k = 0;
      while (peek(k).kind == T_NAME && w2.size() < 10) w2 += peek(k++).text;
      // For "concur rent (" the loop joins two tokens, so k is 2: the first takes the whole word
      // and the k - 1 tokens after it are erased. With k at 1 the keyword was already in one
      // piece.
      if (w2 == "concurrent" && k > 1 && isOp("(", k)) {
        tk[pos].text = w2;
        tk.erase(tk.begin() + static_cast<long>(pos) + 1, tk.begin() + static_cast<long>(pos + k));
      }
    }
    // The parenthesis is required so that "do concurrent = 1, 5" still counts with a variable of
    // that name.
    if (isName("concurrent") && isOp("(", 1)) {
      pos++;
      doConcurrent(endLabel);
      return;
    }
    if (acceptName("while")) {
      expectOp("(");
      SgExpression *c = expr();
      expectOp(")");
      expectEnd();
      openLoop(make(DO_WHILE_STMT, nullptr, c, nullptr, nameRef()), endLabel);
      return;
    }
    std::string v = expectName();
    expectOp("=");
    SgExpression *lo = expr();
    expectOp(",");
    SgExpression *hi = expr();
    SgExpression *step = acceptOp(",") ? expr() : nullptr;
    expectEnd();
    // "do i = 1, 10, 2" gives the symbol i, the range 1:10 as first expression and the step 2 as
    // second, null when omitted. This differs from forallHeader, which nests the step in the
    // range.
    openLoop(make(FOR_STMT, use(v), new SgExpression(DDOT_EXPR, lo, hi, nullptr), step, nameRef()), endLabel);
    return;
  }
  if (w == "forall") {
    expectOp("(");
    std::vector<SgExpression *> ranges;
    SgExpression *mask = forallHeader(ranges);
    expectOp(")");
    if (atEnd()) {
      if (inLogicalIf) fail("statement not allowed in a logical IF: forall");
      SgStatement *s = make(FORALL_CONSTRUCT_STMT, nullptr, list(ranges), mask);
      add(s);
      push(s, FORALL_CONSTRUCT_STMT);
      return;
    }
    SgStatement *s = make(FORALL_STMT, nullptr, list(ranges), mask);
    add(s);
    push(s, FORALL_STMT);
    // Calls assignment directly instead of executable, so nothing but an ordinary or pointer
    // assignment can follow the header. The entry is open only while that one statement is added,
    // and no closing statement is made.
    add(assignment());
    open.pop_back();
    return;
  }
  if (w == "where") {
    expectOp("(");
    SgExpression *m = expr();
    expectOp(")");
    if (atEnd()) {
      if (inLogicalIf) fail("statement not allowed in a logical IF: where");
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
  // Fixed form: a name written with blanks inside, which only a keyword and
  // a called procedure's name may be here.
  if (fixedForm && peek().kind == T_NAME)
    fail("unsupported statement " + w + " " + peek().text +
         ": blanks inside a name (fixed form), read only in keywords and called procedures' names");
  // Free form: a name with blanks inside at the start of an assignment.
  if (!fixedForm && peek().kind == T_NAME && (isOp("=", 1) || isOp("(", 1) || isOp("%", 1))) blanksInNameAt(pos);
  fail("unsupported statement " + w);
}

// Always ends in an error; the search only serves to quote the name as the user typed it. k is the
// index of the second half, so there must be a token before it. If the raw text yields no match,
// the two token texts joined by one blank are quoted.
void Builder::blanksInNameAt(size_t k) {
  std::string a = tk[k - 1].text, b = tk[k].text, low;
  for (char c : rawText) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto word = [&](size_t i) { return i < low.size() && (std::isalnum(static_cast<unsigned char>(low[i])) || low[i] == '_'); };
  std::string spelled = a + " " + b;
  for (size_t at = low.find(a); at != std::string::npos; at = low.find(a, at + 1)) {
    // Skips a hit inside a longer name: looking for "sum", the one in "checksum" does not count.
    if ((at > 0 && word(at - 1)) || word(at + a.size())) continue;
    size_t e = low.find_first_not_of(" \t", at + a.size());
    if (e == std::string::npos || low.compare(e, b.size(), b) != 0 || word(e + b.size())) continue;
    // Lowering the case character by character keeps the length, so offsets found in low are valid
    // in rawText, and "Total  Sum" is quoted with its capitals and both blanks.
    spelled = rawText.substr(at, e + b.size() - at);
    break;
  }
  fail("blanks inside the name " + spelled + " (free form: a name holds no blanks)");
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
  // A new CASE closes the one before it, making the cases siblings under the SELECT. The first
  // CASE finds the SELECT itself on top and pops nothing.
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
      // "case (:3, 5, 8:)" gives a section without a lower bound, the plain value 5 and a section
      // without an upper bound.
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
  // Counts all items, named ones included. In "write (6, 10)" the 6 is read as an expression, and
  // the 10, at k = 1 and standing alone, as a format label. With openLike set an integer there
  // remains a plain value.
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
      items.push_back(new SgExpression(SPEC_PAIR, new SgKeywordValExp(keep(n)), v, nullptr));
    } else if (acceptOp("*")) {
      items.push_back(new SgExpression(STAR_EXPR));
    } else if (k == 1 && !openLike && peek().kind == T_INT && (isOp(",", 1) || isOp(")", 1))) {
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
    std::string low;
    for (char c : rawText) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t at = low.find("format");
    // The position is found in the lowered copy but the list is cut from the raw text, so
    // character strings in the format keep their case. 6 is the length of "format".
    std::string fmt = rawText.substr(at + 6);
    size_t b = fmt.find_first_not_of(" \t");
    size_t e = fmt.find_last_not_of(" \t");
    fmt = b == std::string::npos ? "" : fmt.substr(b, e - b + 1);
    if (fmt.empty() || fmt[0] != '(' || fmt.back() != ')') fail("bad FORMAT list");
    // Jumps to the last token, since the list was taken as text and its tokens are not to be
    // parsed.
    pos = tk.size() - 1;
    add(make(FORMAT_STMT, nullptr, new SgKeywordValExp(keep(fmt))));
    return;
  }
  if (w == "end") pos++;  // END FILE
  if (w == "read") {
    if (acceptOp("(")) {
      SgExpression *ctl = ioControl(false);
      expectOp(")");
      acceptOp(",");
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
    // Without a control list the format is the first expression; the form above puts its control
    // list third instead.
    add(make(READ_STMT, nullptr, fmt, items.empty() ? nullptr : list(items)));
    return;
  }
  int code = w == "open" ? OPEN_STMT : w == "close" ? CLOSE_STMT : w == "inquire" ? INQUIRE_STMT
             : w == "rewind" ? REWIND_STMT : w == "backspace" ? BACKSPACE_STMT : END_FILE_STMT;
  if (code == OPEN_STMT || code == CLOSE_STMT || code == INQUIRE_STMT) {
    expectOp("(");
    SgExpression *ctl = ioControl(true);
    expectOp(")");
    // INQUIRE (IOLENGTH=n) takes an output list.
    std::vector<SgExpression *> items;
    if (code == INQUIRE_STMT && !atEnd()) items = exprItems();
    expectEnd();
    add(make(code, nullptr, ctl, items.empty() ? nullptr : list(items)));
    return;
  }
  // REWIND, BACKSPACE and END FILE come here with a control list; a bare unit, as in "rewind 10",
  // is read below as the first expression.
  if (acceptOp("(")) {
    SgExpression *ctl = ioControl(true);
    expectOp(")");
    expectEnd();
    // BACKSPACE prints only its first expression: the list goes there in
    // parentheses.
    if (code == BACKSPACE_STMT)
      add(make(code, nullptr, new SgExpression(PAREN_PAIR_816_EXPR, ctl, nullptr, nullptr)));
    else
      add(make(code, nullptr, nullptr, ctl));
    return;
  }
  SgExpression *u = expr();
  expectEnd();
  add(make(code, nullptr, u));
}

// The index ranges of a FORALL or DO CONCURRENT header up to its ")",
// "v = lo:hi[:step]" each; the mask after them, or null.
SgExpression *Builder::forallHeader(std::vector<SgExpression *> &ranges) {
  for (;;) {
    std::string v = expectName();
    expectOp("=");
    SgExpression *lo = expr();
    expectOp(":");
    SgExpression *hi = expr();
    SgExpression *r = new SgExpression(DDOT_EXPR, lo, hi, nullptr);
    if (acceptOp(":")) r = new SgExpression(DDOT_EXPR, r, expr(), nullptr);
    // Set after any step is wrapped around the range, so the index variable sits on the outermost
    // node: "i = 1:10:2" becomes (1:10):2 carrying i.
    r->setSymbol(use(v));
    ranges.push_back(r);
    if (!acceptOp(",")) return nullptr;
    // After a comma, a name followed by "=" starts another range and anything else is the mask. In
    // "i = 1:n, j = 1:n, i /= j" the third item is the mask, as its second token is "/=". The
    // closing parenthesis is left to the caller.
    if (!(peek().kind == T_NAME && isOp("=", 1))) return expr();
  }
}

// DO [label [,]] CONCURRENT ([type ::] ranges [, mask]), after the keyword.
// The statement holds the ranges and the mask as one list (first
// expression), the type (second) and the construct name (third); it closes
// as a DO WHILE does, with an END DO statement.
void Builder::doConcurrent(SgLabel *endLabel) {
  expectOp("(");
  SgExpression *type = nullptr;
  // typeSpec may consume tokens before it turns out that no "::" follows, so the position is
  // restored and the header is read from its start.
  size_t at = pos;
  TypeSpec ts;
  if (typeSpec(ts) && acceptOp("::")) {
    type = new SgExpression(TYPE_EXPR, ts.selector, nullptr, nullptr, ts.type);
  } else {
    pos = at;
  }
  std::vector<SgExpression *> header;
  // The mask, when present, is the last element of the list, after all the ranges.
  if (SgExpression *mask = forallHeader(header)) header.push_back(mask);
  expectOp(")");
  if (!atEnd()) {
    if (peek().kind == T_NAME && isOp("(", 1) &&
        (isName("local") || isName("local_init") || isName("shared") || isName("default") || isName("reduce")))
      fail("DO CONCURRENT: the locality clause " + peek().text +
           " (Fortran 2018) is not translated: the compiler does not take it");
    expectEnd();
  }
  openLoop(make(DO_CONCURRENT_STMT, nullptr, list(header), type, nameRef()), endLabel);
}

// Opens DO loop s under the statement's construct name; with endLabel, the
// statement so labelled ends it.
void Builder::openLoop(SgStatement *s, SgLabel *endLabel) {
  // The statement must be added and pushed first, because the name and end label are written to
  // the entry on top of the stack. The label is kept both in the tree statement and in that entry;
  // a loop without one leaves both untouched.
  add(s);
  push(s, s->variant());
  open.back().name = constructName;
  if (endLabel) {
    s->thebif->entry.Template.lbl_ptr = endLabel->thelabel;
    open.back().endLabel = endLabel->thelabel;
  }
}

}  // namespace glenpar
