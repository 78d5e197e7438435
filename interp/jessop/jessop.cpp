// On-demand function generator.
#include "jessop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <cctype>
#include <strings.h>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "element_types.h"
#include "lexer.h"
#include "placement.h"
#include "server_io.h"
#include "server_vars.h"
#include "varrow.h"

extern char **environ;

stable_table<Internalfunctable> curFuncTable;
SgFile *curSgFile = nullptr;
const char *generatorDir = nullptr;
std::string generatorMessage;

extern "C" {
char *input_file = nullptr;
FILE *inf_ptr = nullptr;
}

namespace {

int numOfFuncs = 0;
SgProject *project = nullptr;
// The project's parse-tree files as they were opened.
std::vector<std::string> projectFiles;
// Those of them that hold modules, by absolute name: nettlen reads the
// kinds that typed declarations name from them.
std::vector<std::string> moduleFiles;
char tmpFileName[256];
FILE *tmpStream = nullptr;

char *copyOf(const char *s) {
  size_t n = strlen(s) + 1;
  char *c = static_cast<char *>(malloc(n));
  memcpy(c, s, n);
  return c;
}

std::string inDir(const char *name) {
  if (!generatorDir || !*generatorDir) return name;
  return std::string(generatorDir) + "/" + name;
}

} // namespace

// The parse-tree file of the project's file i: the project keeps its files
// in the reverse order of the names it was given.
std::string depOfFile(int i) {
  return i >= 0 && static_cast<size_t>(i) < projectFiles.size() ? projectFiles[projectFiles.size() - 1 - i] : "";
}

void openProjectFiles(const std::vector<std::string> &depFileNames) {
  // The names live as long as the project.
  std::vector<char *> argv{nullptr};
  for (const std::string &n : depFileNames) argv.push_back(copyOf(n.c_str()));
  argv.push_back(nullptr);
  project = new SgProject("", static_cast<int>(argv.size()) - 1, argv.data());
  projectFiles = depFileNames;
  moduleFiles.clear();
  numOfFuncs = 0;
  for (int i = project->numberOfFiles() - 1; i >= 0; i--) {
    SgFile *file = project->file(i);
    int n = file ? file->numberOfFunctions() : 0;
    bool modules = false;
    for (SgStatement *st = file ? file->firstStatement() : nullptr; st && !modules; st = st->lexNext())
      modules = st->variant() == MODULE_STMT;
    for (int j = 0; j < n; j++) {
      SgStatement *u = file->functions(j);
      SgStatement *cp = u ? u->controlParent() : nullptr;
      if (!u || (cp && cp->variant() == INTERFACE_STMT)) continue;
      curFuncTable[numOfFuncs].startAddr = u;
      curFuncTable[numOfFuncs].fname = u->symbol() ? u->symbol()->identifier() : nullptr;
      curFuncTable[numOfFuncs].fileIndex = i;
      numOfFuncs++;
    }
    char real[PATH_MAX];
    if (modules && realpath(depOfFile(i).c_str(), real)) moduleFiles.push_back(real);
  }
  curSgFile = project->numberOfFiles() > 0 ? project->file(0) : nullptr;
}

void openNewProject(char *depFileName) { openProjectFiles({depFileName}); }

int findex(char *name) {
  for (int i = 0; i < numOfFuncs; i++)
    if (curFuncTable[i].fname && strcmp(curFuncTable[i].fname, name) == 0) return i;
  rt_printf(stdout, "I could not find file : %s\n", name);
  return -1;
}

SgStatement *unitNamed(char *name) {
  int fi = findex(name);
  if (fi < 0) return nullptr;
  // The class layer maps records to handles in tables of the current file:
  // the unit's file must be it before the unit is walked.
  if (project) project->file(curFuncTable[fi].fileIndex);
  return curFuncTable[fi].startAddr;
}

int inUsedList(char **list, int len, SgSymbol *key) {
  for (int i = 0; i < len; i++)
    if (strcmp(list[i], key->identifier()) == 0) return 1;
  return 0;
}

int isParamOrModuleVar(int index) { return (symbAttributes(index) & ATTR_NAMED_CONSTANT) ? 1 : 0; }

void insertList(char **list, int *len, char *key) {
  for (int i = 0; i < *len; i++)
    if (strcmp(list[i], key) == 0) return;
  list[*len] = copyOf(key);
  (*len)++;
}

// Room of the caller's used-variable array.
static constexpr int USED_VARS_MAX = 160;

namespace {

// The names the scanner finds in inputFile, in order (repeats included);
// false when it cannot be read.
bool scannedNames(char *inputFile, std::vector<std::string> &names) {
  input_file = copyOf(inputFile);
  inf_ptr = fopen(inputFile, "r");
  if (!inf_ptr) {
    rt_printf(stdout, "I can not open input file : %s\n", inputFile);
    return false;
  }
  for (int t; (t = yylex()) != 0;)
    if (t == T_NAME) names.push_back(yytext);
  fclose(inf_ptr);
  inf_ptr = nullptr;
  return true;
}

}  // namespace

int findUsedVars(char *inputFile, char *hpfFile, char **usedVars, int *nVars) {
  std::vector<std::string> names;
  if (!scannedNames(inputFile, names)) return -1;
  int count = 0;
  for (std::string &n : names) {
    int i = find_var(hpfFile, n.c_str());
    if (i >= 0 && !isParamOrModuleVar(i) && count < USED_VARS_MAX) insertList(usedVars, &count, &n[0]);
  }
  *nVars = count;
  return 0;
}

namespace {

std::string lower(std::string t) {
  for (char &c : t) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return t;
}

// Whether the character at i closes the string that quote opened; a
// doubled quote stays in the string (i passes it).
bool closesString(const std::string &s, size_t &i, char quote) {
  if (s[i] != quote) return false;
  if (i + 1 < s.size() && s[i + 1] == quote) {
    i++;
    return false;
  }
  return true;
}

// "!hpf$" at i, ignoring case.
bool directiveAt(const std::string &t, size_t i) { return lower(t.substr(i, 5)) == "!hpf$"; }

// Names declared by one declaration statement: typed (with a type),
// untyped (DIMENSION and PARAMETER statements) and named constants.
struct Declared {
  std::set<std::string> typed, untyped, constants, intents, procedures, scalars;
  void add(SgStatement *s) {
    if (SgVarDeclStmt *d = isSgVarDeclStmt(s)) {
      char *t = s->unparseToBuf();
      std::string text = t ? lower(t) : "";
      size_t colons = text.find("::");
      bool constant = colons != std::string::npos && text.substr(0, colons).find("parameter") != std::string::npos;
      bool intent = colons != std::string::npos && text.substr(0, colons).find("intent") != std::string::npos;
      bool procedure = colons != std::string::npos && (text.substr(0, colons).find("external") != std::string::npos ||
                                                       text.substr(0, colons).find("intrinsic") != std::string::npos);
      for (int i = 0; i < d->numberOfSymbols(); i++)
        if (SgSymbol *y = d->symbol(i)) {
          if (procedure || (y->variant() != VARIABLE_SYMB && y->variant() != CONSTANT_SYMB))
            procedures.insert(lower(y->identifier()));
          if (symb_ndims(y) == 0) scalars.insert(lower(y->identifier()));
          typed.insert(lower(y->identifier()));
          if (constant) constants.insert(lower(y->identifier()));
          if (intent) intents.insert(lower(y->identifier()));
        }
    } else if (SgParameterStmt *p = isSgParameterStmt(s)) {
      for (int i = 0; i < p->numberOfConstants(); i++)
        if (SgSymbol *y = p->constant(i)) {
          untyped.insert(lower(y->identifier()));
          constants.insert(lower(y->identifier()));
        }
    } else if (s->variant() == DIMENSION_STMT) {
      for (SgExpression *l = s->expr(0); l; l = l->rhs()) {
        SgExpression *item = l->variant() == EXPR_LIST ? l->lhs() : l;
        if (item && item->symbol()) untyped.insert(lower(item->symbol()->identifier()));
        if (l->variant() != EXPR_LIST) break;
      }
    }
  }
};

// Fortran type of a registered type code; empty when there is none.
std::string typeText(int code) {
  const element_type *t = element_by_code(code);
  return t ? t->decl : "";
}

// The type of character variable name as unit h declares it, with its
// length ("character(len=8)"); empty when h declares no such variable.
std::string characterTypeIn(SgStatement *h, const std::string &name) {
  for (int j = 0; h && j < h->numberOfChildrenList1(); j++) {
    SgStatement *s = h->childList1(j);
    if (!s || s->variant() != VAR_DECL_STMT) continue;
    for (SgSymbol *y : declaredSymbols(s)) {
      if (!y || lower(y->identifier()) != name) continue;
      SgType *t = y->type() ? y->type()->internalBaseType() : nullptr;
      if (!t || (t->variant() != TYPE_CHAR && t->variant() != TYPE_STRING)) return "";
      // The length stands in the statement: after CHARACTER, or after the
      // name (word*8).
      char *u = s->unparseToBuf();
      std::string text = u ? lower(joinFoldedLines(u)) : "";
      std::smatch m;
      static const std::regex &charType = *new std::regex("^\\s*character\\s*(\\([^)]*\\)|\\*\\s*\\d+)?");
      std::string type = std::regex_search(text, m, charType) ? m[0].str() : "character";
      std::regex item("\\b" + name + "\\s*\\*\\s*(\\d+|\\([^)]*\\))");
      if (std::regex_search(text, m, item)) type = "character*" + m[1].str();
      size_t a = type.find_first_not_of(" \t");
      return a == std::string::npos ? "character" : type.substr(a);
    }
  }
  return "";
}

// A declaration line for name from its registration (with its bounds when
// withShape), or by the default implicit rule when it is not registered;
// type, when given, is its type.
std::string declarationOf(const std::string &name, int index, bool withShape, std::string type = "") {
  if (type.empty() && index >= 0) type = typeText(stack[index].type);
  if (type.empty()) {
    char c = static_cast<char>(tolower(static_cast<unsigned char>(name[0])));
    type = c >= 'i' && c <= 'n' ? "integer" : "real";
  }
  std::string line = "      " + type + " :: " + name;
  if (withShape && index >= 0 && stack[index].ndims > 0) {
    line += "(";
    for (int d = 0; d < stack[index].ndims && d < MAX_VAR_DIMS; d++)
      line += (d ? "," : "") + std::to_string(stack[index].lbounds[d]) + ":" + std::to_string(stack[index].ubounds[d]);
    line += ")";
  }
  return line + "\n";
}

// One statement as source lines, without its comment text.
std::string statementText(SgStatement *s) {
  char *t = s->unparseToBuf();
  std::string text = joinFoldedLines(t ? t : ""), out;
  for (size_t p = 0; p < text.size();) {
    size_t eol = text.find('\n', p);
    if (eol == std::string::npos) eol = text.size() - 1;
    size_t nb = text.find_first_not_of(" \t", p);
    if (nb == std::string::npos || nb > eol || text[nb] != '!') out.append(text, p, eol - p + 1);
    p = eol + 1;
  }
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

// Variables of enclosing units passed to the last generated routine: name
// (lower case) to the scope they are registered in.
std::map<std::string, std::string> hostVariables;

} // namespace

int generatorTypedLine = 0;

int hostVariableIndex(const char *name) {
  auto it = hostVariables.find(lower(name));
  return it == hostVariables.end() ? -1 : find_var(it->second.c_str(), name);
}

std::string withoutComments(const std::string &text) {
  std::string out;
  char quote = 0;
  bool lineStart = true;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (quote) {
      out += c;
      if (c == quote) {
        if (i + 1 < text.size() && text[i + 1] == quote) out += text[++i];
        else quote = 0;
      }
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '!') {
      size_t eol = text.find('\n', i);
      if (eol == std::string::npos) eol = text.size();
      if (lineStart && directiveAt(text, i)) out.append(text, i, eol - i);
      i = eol - 1;
      continue;
    }
    out += c;
    if (c == '\n') lineStart = true;
    else if (c != ' ' && c != '\t') lineStart = false;
  }
  return out;
}

std::string scannerText(const std::string &text) {
  std::string s = withoutComments(text), joined;
  // Strings emptied, continuation lines joined.
  char quote = 0;
  for (size_t i = 0; i < s.size(); i++) {
    char c = s[i];
    if (quote) {
      if (closesString(s, i, quote)) {
        quote = 0;
        joined += c;
      } else if (c == '&') {
        size_t j = s.find_first_not_of(" \t\n", i + 1);
        if (j != std::string::npos && s[j] == '&') i = j;
      }
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      joined += c;
    } else if (c == '&') {
      size_t eol = s.find_first_not_of(" \t", i + 1);
      if (eol != std::string::npos && s[eol] != '\n') {
        joined += ' ';
        continue;
      }
      size_t j = eol == std::string::npos ? s.size() : s.find_first_not_of(" \t\n", eol);
      if (j != std::string::npos && s[j] == '&') {
        i = j;
      } else {
        joined += ' ';
        i = (j == std::string::npos ? s.size() : j) - 1;
      }
    } else {
      joined += c;
    }
  }
  // Statements cut where no name, number or string can be split.
  const size_t limit = HPF_JOIN_MAX / 2;
  std::string out;
  size_t lineLen = 0, lastCut = std::string::npos;
  for (char c : joined) {
    out += c;
    if (c == '\n') {
      lineLen = 0;
      lastCut = std::string::npos;
      continue;
    }
    lineLen++;
    if (strchr(" ,()=*/", c)) lastCut = out.size();
    if (lineLen >= limit) {
      size_t at = lastCut == std::string::npos ? out.size() : lastCut;
      out.insert(at, "\n");
      lineLen = out.size() - at - 1;
      lastCut = std::string::npos;
    }
  }
  return out;
}

namespace {

// Statements of free-form text with the line each begins on: lower case,
// strings emptied, comments dropped, continuations joined, split at ';'.
struct TypedStatement {
  int line;
  std::string text;
};

std::vector<TypedStatement> typedStatements(const std::string &text) {
  std::vector<TypedStatement> out;
  std::string cur;
  int line = 1, start = 1;
  char quote = 0;
  bool continued = false;
  // On a continuation line until its first non-blank: a '&' there goes with
  // the blanks before it, and the statement goes on right after it.
  bool leading = false;
  size_t kept = 0;
  auto finish = [&] {
    size_t a = cur.find_first_not_of(" \t");
    if (a != std::string::npos) {
      size_t b = cur.find_last_not_of(" \t");
      out.push_back({start, cur.substr(a, b - a + 1)});
    }
    cur.clear();
  };
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (c == '\n') {
      line++;
      if (!continued && !quote) finish();
      if (cur.empty()) start = line;
      leading = continued;
      kept = cur.size();
      continued = false;
      continue;
    }
    if (leading && c != ' ' && c != '\t') {
      leading = false;
      if (c == '&') {
        cur.resize(kept);
        continue;
      }
    }
    if (quote) {
      if (closesString(text, i, quote)) {
        quote = 0;
        cur += c;
      } else if (c == '&') {
        size_t j = text.find_first_not_of(" \t", i + 1);
        if (j == std::string::npos || text[j] == '\n') continued = true;
      }
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      cur += c;
    } else if (c == '!') {
      size_t eol = text.find('\n', i);
      i = (eol == std::string::npos ? text.size() : eol) - 1;
    } else if (c == '&') {
      size_t j = text.find_first_not_of(" \t", i + 1);
      if (j == std::string::npos || text[j] == '\n' || text[j] == '!') continued = true;
      else cur += ' ';
    } else if (c == ';') {
      finish();
      start = line;
    } else {
      if (cur.empty()) start = line;
      cur += static_cast<char>(tolower(static_cast<unsigned char>(c)));
    }
  }
  finish();
  return out;
}

// Statement forms that end the generated routine or open another unit.
const std::regex &unitBoundary() {
  static const std::regex &r = *new std::regex(
      "^(\\d+\\s+)?("
      "end(\\s*(subroutine|function|program|module|submodule|procedure|block\\s*data)(\\s+\\w+)?)?"
      "|contains|program\\s+\\w+|module\\s+(?!procedure\\b)\\w+|submodule\\s*\\(.*|block\\s*data(\\s+\\w+)?"
      "|entry\\s+\\w+.*"
      "|((recursive|pure|impure|elemental|module|integer|real|logical|complex|character|double\\s*precision"
      "|type\\s*\\(\\s*\\w+\\s*\\))(\\s*\\*\\s*\\d+|\\s*\\([^()]*\\))?\\s+)*(subroutine|function)\\s+\\w+\\s*(\\(.*)?)$");
  return r;
}

} // namespace

std::string typedTextProblem(const std::string &text) {
  // Characters outside strings and comments: printable ASCII only.
  int line = 1;
  char quote = 0;
  bool comment = false;
  for (size_t i = 0; i < text.size(); i++) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      line++;
      comment = false;
      continue;
    }
    if (comment) continue;
    if (quote) {
      if (c == static_cast<unsigned char>(quote)) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') quote = static_cast<char>(c);
    else if (c == '!') comment = true;
    else if ((c < 0x20 && c != '\t' && c != '\r') || c >= 0x7f) {
      size_t n = 1;
      while (c >= 0xc0 && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xc0) == 0x80) n++;
      char hex[8];
      snprintf(hex, sizeof hex, "0x%02x", c);
      std::string shown = c >= 0x80 ? "'" + text.substr(i, n) + "' (" + hex + ")" : std::string(hex);
      return "line " + std::to_string(line) + ": the character " + shown +
             " is not allowed outside strings and comments";
    }
  }
  int interfaces = 0;
  static const std::regex &interfaceStart = *new std::regex("^(abstract\\s+)?interface\\b.*"), &interfaceEnd = *new std::regex("^end\\s*interface\\b.*");
  for (const TypedStatement &t : typedStatements(text)) {
    if (std::regex_match(t.text, interfaceStart)) interfaces++;
    else if (interfaces > 0 && std::regex_match(t.text, interfaceEnd)) interfaces--;
    else if (interfaces == 0 && std::regex_match(t.text, unitBoundary()))
      return "line " + std::to_string(t.line) + ": \"" + t.text +
             "\" would end the routine the statements run in or open another unit";
  }
  return "";
}

namespace {

// The program's modules, read from the project's files once a project.
const place::ModuleTable &programModules() {
  static place::ModuleTable table;
  static SgProject *readFrom = nullptr;
  if (project && readFrom != project) {
    table = place::ModuleTable();
    for (int i = 0; i < project->numberOfFiles(); i++)
      table.addFile(project->file(i)->firstStatement(), [](SgSymbol *) { return -1; });
    readFrom = project;
  }
  return table;
}

}  // namespace

namespace {

// Whether every occurrence of name as a word in text follows a '%' (blanks
// between): a component name, not the variable.
bool onlyAfterPercent(const std::string &text, const std::string &name) {
  auto word = [](char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    size_t end = at + name.size();
    if ((at > 0 && word(text[at - 1])) || (end < text.size() && word(text[end]))) continue;
    size_t b = at;
    while (b > 0 && (text[b - 1] == ' ' || text[b - 1] == '\t')) b--;
    if (b == 0 || text[b - 1] != '%') return false;
  }
  return true;
}

}  // namespace

namespace {

// Pieces of text split at sep where no parenthesis or string is open.
std::vector<std::string> splitTopLevel(const std::string &text, char sep) {
  std::vector<std::string> out(1);
  int depth = 0;
  char quote = 0;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(' || c == '[') {
      depth++;
    } else if (c == ')' || c == ']') {
      depth--;
    } else if (c == sep && depth == 0) {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

std::string trimmed(const std::string &t) {
  size_t a = t.find_first_not_of(" \t\n"), b = t.find_last_not_of(" \t\n");
  return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

// Whether name stands as a word in text.
bool namesWord(const std::string &text, const std::string &name) {
  auto word = [](char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    size_t end = at + name.size();
    if ((at == 0 || !word(text[at - 1])) && (end >= text.size() || !word(text[end]))) return true;
  }
  return false;
}

// A type declaration statement taken apart: its type and attributes, and
// its entities (name, shape, length, initial value).
struct DeclText {
  std::string indent, type;
  // entities as written (raw) and in lower case
  std::vector<std::string> attributes, entities, raw, names;
  bool parse(const std::string &line) {
    std::string written = line;
    while (!written.empty() && written.back() == '\n') written.pop_back();
    if (written.find('\n') != std::string::npos) return false;
    size_t a = written.find_first_not_of(" \t");
    if (a == std::string::npos) return false;
    indent = written.substr(0, a);
    written = written.substr(a);
    std::string text = lower(written);
    size_t listAt = 0;
    std::string head, list;
    size_t colons = std::string::npos;
    {
      int depth = 0;
      char quote = 0;
      for (size_t i = 0; i + 1 < text.size(); i++) {
        char c = text[i];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
          quote = c;
        } else if (c == '(') {
          depth++;
        } else if (c == ')') {
          depth--;
        } else if (depth == 0 && c == ':' && text[i + 1] == ':') {
          colons = i;
          break;
        }
      }
    }
    if (colons != std::string::npos) {
      head = text.substr(0, colons);
      listAt = colons + 2;
      list = text.substr(listAt);
      std::vector<std::string> h = splitTopLevel(head, ',');
      type = trimmed(h[0]);
      for (size_t i = 1; i < h.size(); i++) attributes.push_back(trimmed(h[i]));
    } else {
      // TYPE name, name: the type ends where the first name begins.
      static const std::regex &typeSpec = *new std::regex(
          "^((double\\s*precision|integer|real|logical|complex|character|byte)(\\s*\\*\\s*\\d+|\\s*\\([^()]*\\))?"
          "|type\\s*\\([^()]*\\))\\s*");
      std::smatch m;
      if (!std::regex_search(text, m, typeSpec)) return false;
      type = trimmed(m[1].str());
      listAt = static_cast<size_t>(m.length(0));
      list = m.suffix().str();
    }
    std::vector<std::string> asWritten = splitTopLevel(written.substr(listAt), ',');
    std::vector<std::string> lowered = splitTopLevel(list, ',');
    if (asWritten.size() != lowered.size()) return false;
    for (size_t k = 0; k < lowered.size(); k++) {
      std::string t = trimmed(lowered[k]);
      size_t n = 0;
      while (n < t.size() && (isalnum(static_cast<unsigned char>(t[n])) || t[n] == '_')) n++;
      if (n == 0) return false;
      entities.push_back(t);
      raw.push_back(trimmed(asWritten[k]));
      names.push_back(t.substr(0, n));
    }
    return !type.empty() && !entities.empty();
  }
  std::string head(bool forDummy) const {
    std::string h = type;
    for (const std::string &at : attributes) {
      // A dummy takes no SAVE, VALUE (the call passes addresses) or
      // initial value.
      if (forDummy && (at == "save" || at == "value" || at == "static" || at == "automatic")) continue;
      h += ", " + at;
    }
    return h;
  }
};

// An entity without its initial value.
std::string withoutInitialValue(const std::string &entity) {
  std::vector<std::string> parts = splitTopLevel(entity, '=');
  return trimmed(parts[0]);
}

// Why the declaration of name (lower case) in text keeps it from the table.
std::string unregisteredReason(const DeclText &d, const std::string &entity) {
  auto has = [&](const char *a) {
    for (const std::string &at : d.attributes)
      if (at.compare(0, strlen(a), a) == 0) return true;
    return false;
  };
  if (has("optional")) return "an optional dummy";
  if (d.type.compare(0, 4, "type") == 0 || d.type.compare(0, 5, "class") == 0) return "of a derived type";
  if (has("allocatable")) return "ALLOCATABLE";
  if (has("pointer")) return "a POINTER";
  if (d.type.compare(0, 7, "complex") == 0) return "complex";
  if (entity.find('*') != std::string::npos && entity.find('(') != std::string::npos) return "an assumed-size array";
  for (const std::string &at : d.attributes)
    if (at.find('*') != std::string::npos && at.compare(0, 9, "dimension") == 0) return "an assumed-size array";
  return "of a type or kind the variable table does not hold";
}

}  // namespace

namespace {

// Index just past the parenthesis that closes the one at open (strings
// skipped); npos when it is not closed.
size_t closingParen(const std::string &t, size_t open) {
  int depth = 0;
  char quote = 0;
  for (size_t i = open; i < t.size(); i++) {
    char c = t[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(') {
      depth++;
    } else if (c == ')' && --depth == 0) {
      return i + 1;
    }
  }
  return std::string::npos;
}

size_t skipBlanks(const std::string &t, size_t i) {
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) i++;
  return i;
}

}  // namespace

std::string guardSubstrings(const std::string &text, const std::map<std::string, int> &characterRanks) {
  auto word = [](char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::string out;
  char quote = 0;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
      out += text[i++];
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      out += text[i++];
      continue;
    }
    if (!isalpha(static_cast<unsigned char>(c)) || (i > 0 && word(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    size_t j = i;
    while (j < text.size() && word(text[j])) j++;
    std::string name = text.substr(i, j - i);
    size_t b = out.find_last_not_of(" \t");
    bool component = b != std::string::npos && out[b] == '%';
    out += name;
    i = j;
    auto it = characterRanks.find(lower(name));
    if (component || it == characterRanks.end()) continue;
    size_t open = skipBlanks(text, i);
    if (open >= text.size() || text[open] != '(') continue;
    if (it->second > 0) {
      // An array's element: the substring is the second list.
      size_t past = closingParen(text, open);
      if (past == std::string::npos) continue;
      size_t second = skipBlanks(text, past);
      if (second >= text.size() || text[second] != '(') continue;
      out.append(text, i, second - i);
      i = open = second;
    }
    size_t past = closingParen(text, open);
    if (past == std::string::npos) continue;
    std::vector<std::string> range = splitTopLevel(text.substr(open + 1, past - open - 2), ':');
    if (range.size() != 2) continue;
    std::string lo = guardSubstrings(range[0], characterRanks), hi = guardSubstrings(range[1], characterRanks);
    std::string length = "int(len(" + name + "),8)";
    out += "(" + lo + ":hpf_substring_end(" + (trimmed(lo).empty() ? "1_8" : "int(" + lo + ",8)") + "," +
           (trimmed(hi).empty() ? length : "int(" + hi + ",8)") + "," + length + ",'" + lower(name) + "'))";
    i = past;
  }
  return out;
}

namespace {

bool wordChar(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The names in a statement's text, lower case, strings left out; a kind
// after a number (1.0_wp) counts.
std::vector<std::string> wordsOf(const std::string &text) {
  std::vector<std::string> out;
  char quote = 0;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
      i++;
    } else if (c == '\'' || c == '"') {
      quote = c;
      i++;
    } else if (wordChar(c)) {
      size_t j = i;
      while (j < text.size() && wordChar(text[j])) j++;
      std::string w = lower(text.substr(i, j - i));
      if (isalpha(static_cast<unsigned char>(c))) {
        out.push_back(w);
      } else {
        size_t u = w.find('_');
        if (u != std::string::npos && u + 1 < w.size() && isalpha(static_cast<unsigned char>(w[u + 1])))
          out.push_back(w.substr(u + 1));
      }
      i = j;
    } else {
      i++;
    }
  }
  return out;
}

// The first name of text, lower case.
std::string leadingName(const std::string &text) {
  std::string t = trimmed(text);
  size_t n = 0;
  while (n < t.size() && wordChar(t[n])) n++;
  return lower(t.substr(0, n));
}

// What a statement's keyword leaves: the text after its first word.
std::string afterKeyword(const std::string &text, const char *keyword) {
  std::string t = trimmed(text);
  size_t n = strlen(keyword);
  return lower(t.substr(0, n)) == keyword ? t.substr(n) : std::string();
}

// The type each first letter gives a name that no statement types: the
// default rule, then the IMPLICIT statements of the outermost unit first.
struct ImplicitRules {
  std::string type[26];
  ImplicitRules() {
    for (int c = 0; c < 26; c++) type[c] = c >= 'i' - 'a' && c <= 'n' - 'a' ? "integer" : "real";
  }
  // One IMPLICIT statement; false when it cannot be read.
  bool apply(const std::string &stmt) {
    std::string t = trimmed(afterKeyword(stmt, "implicit"));
    if (lower(t).compare(0, 4, "none") == 0) {
      for (std::string &s : type) s.clear();
      return true;
    }
    for (const std::string &piece : splitTopLevel(t, ',')) {
      std::string rule = trimmed(piece);
      if (rule.empty() || rule.back() != ')') return false;
      // The letters are the last parenthesised list.
      size_t open = std::string::npos;
      int depth = 0;
      for (size_t i = rule.size(); i-- > 0;) {
        if (rule[i] == ')') depth++;
        else if (rule[i] == '(' && --depth == 0) {
          open = i;
          break;
        }
      }
      if (open == std::string::npos || open == 0) return false;
      std::string ty = lower(trimmed(rule.substr(0, open)));
      for (const std::string &r : splitTopLevel(rule.substr(open + 1, rule.size() - open - 2), ',')) {
        std::string range;
        for (char c : r)
          if (c != ' ' && c != '\t') range += static_cast<char>(tolower(static_cast<unsigned char>(c)));
        char a = range.empty() ? 0 : range[0], b = range.size() == 3 && range[1] == '-' ? range[2] : a;
        if (a < 'a' || a > 'z' || b < a || b > 'z' || (range.size() != 1 && range.size() != 3)) return false;
        for (char c = a; c <= b; c++) type[c - 'a'] = ty;
      }
    }
    return true;
  }
  std::string of(const std::string &name) const {
    char c = name.empty() ? 0 : static_cast<char>(tolower(static_cast<unsigned char>(name[0])));
    return c >= 'a' && c <= 'z' ? type[c - 'a'] : "";
  }
};

// A declaration statement of the stopped routine: its text and what it
// declares, and for each declared name the names its declaration needs.
struct Spec {
  SgStatement *stmt = nullptr;
  int variant = 0;
  std::string text;                   // one line, as the unparser gives it
  std::vector<std::string> items;     // DIMENSION, PARAMETER items as written
  std::vector<std::string> declares;  // lower case, one per item or entity
  DeclText decl;
  bool parsed = false;
  std::string include;  // the file an INCLUDE line names
};

// Items of "KEYWORD list" or "KEYWORD (list)".
std::vector<std::string> itemsAfter(const std::string &text, const char *keyword, bool parenthesised) {
  std::string rest = trimmed(afterKeyword(text, keyword));
  if (parenthesised) {
    if (rest.empty() || rest[0] != '(') return {};
    size_t past = closingParen(rest, 0);
    if (past == std::string::npos) return {};
    rest = rest.substr(1, past - 2);
  }
  std::vector<std::string> out;
  for (const std::string &i : splitTopLevel(rest, ',')) out.push_back(trimmed(i));
  return out;
}

// COMMON members, lower case, of "common /a/ x, y(3), /b/ z" or "common w(5)".
std::vector<std::string> commonMembers(const std::string &text) {
  std::vector<std::string> out;
  std::string rest = afterKeyword(text, "common");
  for (const std::string &piece : splitTopLevel(rest, '/')) {
    // Pieces alternate between block names and member lists; a list is
    // what holds a comma or a parenthesis, or comes after a name.
    for (const std::string &m : splitTopLevel(piece, ',')) {
      std::string n = leadingName(m);
      if (!n.empty()) out.push_back(n);
    }
  }
  // Block names are among them: the caller takes only declared names.
  return out;
}

// A file's names (lower case) outside comments and strings: a fixed-form
// file's comment lines begin with C, c, * or !.
std::set<std::string> namesInFile(const std::string &path, bool fixedForm) {
  std::set<std::string> out;
  FILE *f = fopen(path.c_str(), "r");
  if (!f) return out;
  char buf[4096];
  while (fgets(buf, sizeof buf, f)) {
    std::string line = buf;
    if (fixedForm && !line.empty() && strchr("Cc*", line[0])) continue;
    size_t bang = std::string::npos;
    char quote = 0;
    for (size_t i = 0; i < line.size() && bang == std::string::npos; i++) {
      if (quote) {
        if (line[i] == quote) quote = 0;
      } else if (line[i] == '\'' || line[i] == '"') {
        quote = line[i];
      } else if (line[i] == '!') {
        bang = i;
      }
    }
    if (fixedForm && line.size() > 6) line = line.substr(6);
    for (const std::string &w : wordsOf(line.substr(0, bang))) out.insert(w);
  }
  fclose(f);
  return out;
}

// The typed statements as a routine of their own: what it copies from the
// stopped routine and its hosts, and the text it is made of.
class RoutineBuilder {
 public:
  RoutineBuilder(SgStatement *stopped, const char *scope, const std::string &scanned, const std::string &folder)
      : stopped_(stopped), folder_(folder) {
    snprintf(scope_, sizeof scope_, "%s", scope);
    lowerText_ = lower(scanned);
  }
  // Whether the typed text can become a routine; generatorMessage tells why
  // not.
  bool build(const std::vector<std::string> &named, char **usedVars, int *numOfusedVars, SgFunctionSymb *sym);
  // The declarations, definitions and typed text, and how many statements
  // come before the typed text.
  std::string body(const std::string &typed, std::string *guardedTyped, int *count);

 private:
  void readUnit();
  void readHosts();
  void readModuleHost(SgStatement *module);
  std::string withoutShadowed(const std::string &use) const;
  void readImplicitRules();
  void addNeeded(const std::string &n);
  void closeNeeds();
  void chooseParameters(char **usedVars, int *count);
  bool needsDropped(const std::string &text) const;
  bool wanted(const std::string &n) const { return need_.count(n) && !dropped_.count(n); }
  void typeDeclaration(const Spec &sp, const std::function<void(const std::string &)> &add);
  void itemStatement(const Spec &sp, const std::function<void(const std::string &)> &add);
  std::string shapeOf(int index) const;
  void dropUnheld(SgFunctionSymb *stoppedSym);
  bool refuseUnreachable(const std::vector<std::string> &named);
  std::string prologue(int *count);
  std::string declarations(int *count);
  std::string statementFunctions(int *count);
  int indexOf(const std::string &n) const {
    int index = find_var(scope_, n.c_str());
    return index >= 0 ? index : hostVariableIndex(n.c_str());
  }
  bool reachedOtherwise(const std::string &n) const {
    return declared_.constants.count(n) || hostConstantNames_.count(n) || common_.count(n) ||
           fromInclude_.count(n) || stmtFunctions_.count(n) || throughUse_.count(n);
  }

  SgStatement *stopped_;
  std::string folder_;  // of the unit's parse tree, with its '/'
  char scope_[256];
  std::string lowerText_;
  std::vector<Spec> specs_;
  Declared declared_;
  std::map<std::string, std::vector<size_t>> declaring_;  // name to its specs
  std::set<std::string> common_, fromInclude_, stmtFunctions_, stmtDummies_, throughUse_, direct_, privateVariables_;
  bool includeHasImplicit_ = false;
  ImplicitRules rules_;
  // Hosts: USE lines, named constants, scopes (the nearest first).
  std::string uses_;
  int nuses_ = 0;
  std::vector<std::string> hostConstants_, hostScopes_;
  std::vector<SgStatement *> hostUnits_;
  std::set<std::string> hostConstantNames_;
  // What the text needs, in the order it came.
  std::vector<std::string> needOrder_;
  std::set<std::string> need_, passed_, dropped_, isFormal_;
  std::map<std::string, std::string> reasons_;
  std::string intents_;
  int nintents_ = 0;
};

void RoutineBuilder::readUnit() {
  int nkids = stopped_->numberOfChildrenList1();
  bool fixedForm = false;
  // An INCLUDE names a file beside the source, which is beside its parse
  // tree.
  std::string folder = folder_;
  if (const char *f = stopped_->fileName()) {
    std::string file = f;
    size_t slash = file.rfind('/');
    if (slash != std::string::npos) folder = file[0] == '/' ? file.substr(0, slash + 1) : folder + file.substr(0, slash + 1);
    std::string ext = lower(file.substr(file.rfind('.') == std::string::npos ? file.size() : file.rfind('.')));
    fixedForm = ext == ".f" || ext == ".for" || ext == ".ftn";
  }
  for (int j = 0; j < nkids - 1; j++) {
    SgStatement *s = stopped_->childList1(j);
    if (!s) continue;
    int v = s->variant();
    bool kept = isDecl(s) || v == STRUCT_STMT || v == COMMON_STMT || v == STMT_FUNCTION_STMT ||
                v == INCLUDE_STMT || v == IMPLICIT_STMT;
    if (!kept) continue;
    Spec sp;
    sp.stmt = s;
    sp.variant = v;
    sp.text = statementText(s);
    if (isDecl(s)) declared_.add(s);
    if (v == VAR_DECL_STMT) {
      sp.parsed = sp.decl.parse(sp.text);
      if (sp.parsed) sp.declares = sp.decl.names;
      else
        for (SgSymbol *y : declaredSymbols(s)) sp.declares.push_back(lower(y->identifier()));
      for (size_t k = 0; sp.parsed && k < sp.decl.names.size(); k++)
        reasons_[sp.decl.names[k]] = unregisteredReason(sp.decl, sp.decl.entities[k]);
    } else if (v == DIMENSION_STMT || v == PARAMETER_STMT) {
      sp.items = itemsAfter(sp.text, v == PARAMETER_STMT ? "parameter" : "dimension", v == PARAMETER_STMT);
      for (const std::string &i : sp.items) sp.declares.push_back(leadingName(i));
    } else if (v == COMMON_STMT) {
      sp.declares = commonMembers(sp.text);
    } else if (v == STMT_FUNCTION_STMT) {
      std::string n = leadingName(sp.text);
      sp.declares.push_back(n);
      stmtFunctions_.insert(n);
    } else if (v == STRUCT_STMT) {
      if (s->symbol()) sp.declares.push_back(lower(s->symbol()->identifier()));
    } else if (v == INCLUDE_STMT) {
      size_t q = sp.text.find_first_of("'\"");
      size_t e = q == std::string::npos ? q : sp.text.find(sp.text[q], q + 1);
      if (e != std::string::npos) sp.include = sp.text.substr(q + 1, e - q - 1);
      std::string path = !sp.include.empty() && sp.include[0] == '/' ? sp.include : folder + sp.include;
      std::set<std::string> names = namesInFile(path, fixedForm);
      fprintf(stderr, "INCLUDE %s: %zu names read from %s\n", sp.include.c_str(), names.size(), path.c_str());
      fromInclude_.insert(names.begin(), names.end());
      if (names.count("implicit")) includeHasImplicit_ = true;
    } else if (v != IMPLICIT_STMT) {
      // Directives: what they name.
      for (const std::string &w : wordsOf(sp.text)) sp.declares.push_back(w);
    }
    for (const std::string &n : sp.declares) declaring_[n].push_back(specs_.size());
    specs_.push_back(sp);
  }
  // Only names a COMMON statement lists that are not its block names.
  for (const Spec &sp : specs_) {
    if (sp.variant != COMMON_STMT) continue;
    std::set<std::string> blocks;
    std::string rest = afterKeyword(sp.text, "common");
    std::vector<std::string> pieces = splitTopLevel(rest, '/');
    for (size_t i = 1; i < pieces.size(); i += 2) blocks.insert(lower(trimmed(pieces[i])));
    for (const std::string &n : sp.declares)
      if (!blocks.count(n)) common_.insert(n);
  }
  for (auto it = declaring_.begin(); it != declaring_.end();) {
    bool onlyBlock = !common_.count(it->first);
    for (size_t k : it->second) onlyBlock = onlyBlock && specs_[k].variant == COMMON_STMT;
    it = onlyBlock ? declaring_.erase(it) : std::next(it);
  }
}

void RoutineBuilder::readHosts() {
  for (SgStatement *h = stopped_->controlParent(); h && h->variant() != GLOBAL_STMT; h = h->controlParent()) {
    const char *hn = h->symbol() ? h->symbol()->identifier() : nullptr;
    if (h->variant() == MODULE_STMT) {
      if (hn) {
        uses_ += std::string("      use ") + hn + "\n";
        nuses_++;
      }
      readModuleHost(h);
      break;
    }
    if (!isSgProgHedrStmt(h)) continue;
    std::vector<std::string> mine;
    for (int j = 0; j < h->numberOfChildrenList1(); j++) {
      SgStatement *s = h->childList1(j);
      if (s && s->variant() == USE_STMT) {
        uses_ += statementText(s);
        nuses_++;
        continue;
      }
      if (!isDecl(s)) continue;
      Declared one;
      one.add(s);
      bool constantsOnly = !one.constants.empty(), hidden = false;
      for (const std::string &n : one.typed) constantsOnly = constantsOnly && one.constants.count(n);
      for (const std::string &n : one.constants)
        hidden = hidden || declared_.typed.count(n) || declared_.untyped.count(n) || hostConstantNames_.count(n);
      if (!constantsOnly || hidden) continue;
      mine.push_back(statementText(s));
      hostConstantNames_.insert(one.constants.begin(), one.constants.end());
    }
    // Outer units' constants come first: inner ones may use them.
    hostConstants_.insert(hostConstants_.begin(), mine.begin(), mine.end());
    if (hn) {
      hostScopes_.push_back(hn);
      hostUnits_.push_back(h);
    }
  }
  int nkids = stopped_->numberOfChildrenList1();
  for (int j = 0; j < nkids - 1; j++) {
    SgStatement *s = stopped_->childList1(j);
    if (s && s->variant() == USE_STMT) {
      uses_ += statementText(s);
      nuses_++;
    }
  }
  // A module's variable that the routine sees through USE is reached
  // through the copied USE statements; a private one of the host module,
  // which no USE gives, as a registered variable.
  for (const place::Visible &v : programModules().visible(stopped_))
    if (!privateVariables_.count(v.local)) throughUse_.insert(v.local);
}

// A module's USE statement without the names of its ONLY list that the
// stopped routine declares itself: its own entity shadows the module's.
std::string RoutineBuilder::withoutShadowed(const std::string &use) const {
  static const std::regex &onlyList = *new std::regex("^([^!]*?\\bonly\\s*:)(.*)$", std::regex::icase);
  std::smatch m;
  std::string line = use.substr(0, use.find_last_not_of("\n") + 1);
  if (!std::regex_match(line, m, onlyList)) return use;
  std::set<std::string> formals;
  if (SgFunctionSymb *f = isSgFunctionSymb(stopped_->symbol()))
    for (int i = 0; i < f->numberOfParameters(); i++)
      if (SgSymbol *p = f->parameter(i)) formals.insert(lower(p->identifier()));
  std::vector<std::string> kept;
  for (const std::string &item : splitTopLevel(m[2].str(), ',')) {
    std::string t = trimmed(item);
    std::string local = lower(trimmed(t.substr(0, t.find("=>"))));
    if (t.empty() || declared_.typed.count(local) || declared_.untyped.count(local) || formals.count(local)) continue;
    kept.push_back(t);
  }
  std::string out = m[1].str() + " ";
  for (size_t k = 0; k < kept.size(); k++) out += (k ? ", " : "") + kept[k];
  return out + "\n";
}

// A USE of the host module gives only its public names: the module's own
// USE statements are copied (ONLY lists and renames as written), and so are
// its declarations of private named constants.
void RoutineBuilder::readModuleHost(SgStatement *module) {
  std::set<std::string> privateConstants;
  for (const place::Visible &v : programModules().visible(stopped_)) {
    if (!v.e || !v.e->isPrivate) continue;
    (v.e->constant ? privateConstants : privateVariables_).insert(v.local);
  }
  static const std::regex &access = *new std::regex("\\s*,\\s*(private|public)\\b", std::regex::icase);
  std::vector<std::string> mine;
  for (int j = 0; j < module->numberOfChildrenList1(); j++) {
    SgStatement *s = module->childList1(j);
    if (!s || isSgProgHedrStmt(s)) break;
    if (s->variant() == USE_STMT) {
      uses_ += withoutShadowed(statementText(s));
      nuses_++;
      continue;
    }
    if (!isDecl(s)) continue;
    Declared one;
    one.add(s);
    bool privateOnly = !one.constants.empty(), hidden = false;
    for (const std::string &n : one.typed) privateOnly = privateOnly && privateConstants.count(n);
    for (const std::string &n : one.constants)
      hidden = hidden || !privateConstants.count(n) || declared_.typed.count(n) || declared_.untyped.count(n);
    if (!privateOnly || hidden) continue;
    std::string text = statementText(s);
    size_t colons = text.find("::");
    if (colons != std::string::npos) text = std::regex_replace(text.substr(0, colons), access, "") + text.substr(colons);
    mine.push_back(text);
    hostConstantNames_.insert(one.constants.begin(), one.constants.end());
  }
  hostConstants_.insert(hostConstants_.begin(), mine.begin(), mine.end());
}

// IMPLICIT statements of the hosts (the outermost first), then the unit's.
void RoutineBuilder::readImplicitRules() {
  std::vector<SgStatement *> units{stopped_};
  for (SgStatement *h = stopped_->controlParent(); h && h->variant() != GLOBAL_STMT; h = h->controlParent())
    units.push_back(h);
  for (size_t u = units.size(); u-- > 0;) {
    int n = units[u]->numberOfChildrenList1();
    for (int j = 0; j < n; j++) {
      SgStatement *s = units[u]->childList1(j);
      if (s && s->variant() == IMPLICIT_STMT) rules_.apply(statementText(s));
    }
  }
}

void RoutineBuilder::addNeeded(const std::string &n) {
  if (need_.insert(n).second) needOrder_.push_back(n);
}

// The names the text uses, and those their declarations need: bounds,
// lengths and kinds, a COMMON block's other members, what a statement
// function's definition names.
void RoutineBuilder::closeNeeds() {
  for (size_t q = 0; q < needOrder_.size(); q++) {
    std::string n = needOrder_[q];
    auto it = declaring_.find(n);
    if (it == declaring_.end()) continue;
    for (size_t k : it->second) {
      const Spec &sp = specs_[k];
      std::vector<std::string> words;
      if (sp.variant == VAR_DECL_STMT && sp.parsed) {
        words = wordsOf(sp.decl.head(false));
        for (size_t j = 0; j < sp.decl.names.size(); j++)
          if (sp.decl.names[j] == n)
            for (const std::string &w : wordsOf(sp.decl.entities[j])) words.push_back(w);
      } else if (sp.variant == DIMENSION_STMT || sp.variant == PARAMETER_STMT) {
        for (const std::string &i : sp.items)
          if (leadingName(i) == n)
            for (const std::string &w : wordsOf(i)) words.push_back(w);
      } else if (sp.variant == STMT_FUNCTION_STMT) {
        std::string t = sp.text;
        size_t open = t.find('('), past = open == std::string::npos ? open : closingParen(t, open);
        std::set<std::string> dummies;
        if (past != std::string::npos)
          for (const std::string &w : wordsOf(t.substr(open, past - open))) dummies.insert(w);
        for (const std::string &w : wordsOf(t.substr(past == std::string::npos ? 0 : past)))
          if (!dummies.count(w)) words.push_back(w);
        for (const std::string &d : dummies) {
          stmtDummies_.insert(d);
          addNeeded(d);
        }
      } else {
        words = wordsOf(sp.text);
      }
      for (const std::string &w : words) addNeeded(w);
    }
  }
}

void RoutineBuilder::chooseParameters(char **usedVars, int *count) {
  hostVariables.clear();
  for (const std::string &n : needOrder_) {
    if (reachedOtherwise(n) || (stmtDummies_.count(n) && !direct_.count(n))) continue;
    int index = find_var(scope_, n.c_str());
    bool declaredHere = declaring_.count(n) || declared_.typed.count(n) || declared_.untyped.count(n);
    if (index < 0 && !declaredHere)
      for (const std::string &hs : hostScopes_)
        if ((index = find_var(hs.c_str(), n.c_str())) >= 0) {
          hostVariables[n] = hs;
          break;
        }
    if (index < 0 || isParamOrModuleVar(index) || *count >= USED_VARS_MAX) continue;
    usedVars[(*count)++] = copyOf(n.c_str());
  }
}

// Dummies of the stopped routine that the table does not hold are not
// passed: their declarations go, and so do those of the names that need
// them (automatic arrays, lengths).
void RoutineBuilder::dropUnheld(SgFunctionSymb *stoppedSym) {
  int nformals = stoppedSym ? stoppedSym->numberOfParameters() : 0;
  for (int i = 0; i < nformals; i++)
    if (SgSymbol *p = stoppedSym->parameter(i)) {
      std::string n = lower(p->identifier());
      isFormal_.insert(n);
      if (need_.count(n) && !passed_.count(n)) dropped_.insert(n);
    }
  for (bool more = true; more;) {
    more = false;
    for (const Spec &sp : specs_) {
      for (size_t j = 0; j < sp.declares.size(); j++) {
        const std::string &n = sp.declares[j];
        if (!need_.count(n) || passed_.count(n) || dropped_.count(n) || declared_.constants.count(n)) continue;
        bool needs = false;
        if (sp.variant == VAR_DECL_STMT && sp.parsed)
          needs = needsDropped(sp.decl.head(false)) || needsDropped(sp.decl.entities[j]);
        else if (sp.variant == DIMENSION_STMT)
          needs = needsDropped(lower(sp.items[j]));
        if (needs) {
          dropped_.insert(n);
          reasons_[n] = "its declaration needs a variable the table does not hold";
          more = true;
        }
      }
    }
  }
}

bool RoutineBuilder::needsDropped(const std::string &text) const {
  for (const std::string &d : dropped_)
    if (namesWord(text, d)) return true;
  return false;
}

// A name the text uses that the stopped routine declares but that reaches
// the generated routine neither as a parameter nor otherwise would be a
// new local variable there: the statement would answer success without its
// effect. So would a statement function whose definition uses one.
bool RoutineBuilder::refuseUnreachable(const std::vector<std::string> &named) {
  auto unreachable = [&](const std::string &n) {
    return (declared_.typed.count(n) || declared_.untyped.count(n)) && !declared_.constants.count(n) &&
           !declared_.procedures.count(n) && !passed_.count(n) && !reachedOtherwise(n);
  };
  for (const std::string &raw : named) {
    std::string n = lower(raw);
    if (privateVariables_.count(n) && !passed_.count(n) && !onlyAfterPercent(lowerText_, n)) {
      generatorMessage = n + " is a PRIVATE variable of the module that is not registered where the program "
                             "stopped: typed text cannot reach it";
      return false;
    }
    // A module's ALLOCATABLE or POINTER reached through USE that has no
    // storage now: the statements would end the program.
    int at = throughUse_.count(n) && !onlyAfterPercent(lowerText_, n) ? find_var(scope_, n.c_str()) : -1;
    char none[2 * VAR_NAME_SIZE];
    if (at >= 0 && !stack[at].buf && var_refusal(at, none, sizeof none)) {
      generatorMessage = none;
      return false;
    }
    if (isFormal_.count(n) && dropped_.count(n) && !reasons_.count(n)) {
      generatorMessage = n + " is not registered where the program stopped (a dummy the table does not hold): "
                             "typed text cannot reach it";
      return false;
    }
    if (!unreachable(n)) continue;
    // A scalar named with an argument list is a function the routine calls;
    // a name only after '%' is a component.
    bool called = declared_.scalars.count(n) && !dropped_.count(n) &&
                  std::regex_search(lowerText_, std::regex("\\b" + n + "\\s*\\("));
    if (called || onlyAfterPercent(lowerText_, n)) continue;
    auto why = reasons_.find(n);
    generatorMessage = n + " is not registered where the program stopped (" +
                       (why != reasons_.end() ? why->second
                                              : std::string("derived-type, ALLOCATABLE and POINTER variables, "
                                                            "optional dummies and assumed-size arrays are not")) +
                       "): typed text cannot reach it";
    return false;
  }
  for (const Spec &sp : specs_) {
    if (sp.variant != STMT_FUNCTION_STMT || !need_.count(sp.declares[0])) continue;
    std::string t = lower(sp.text);
    size_t open = t.find('('), past = open == std::string::npos ? open : closingParen(t, open);
    if (past == std::string::npos) continue;
    std::set<std::string> dummies;
    for (const std::string &w : wordsOf(t.substr(open, past - open))) dummies.insert(w);
    for (const std::string &w : wordsOf(t.substr(past))) {
      if (dummies.count(w) || !(unreachable(w) || dropped_.count(w))) continue;
      auto why = reasons_.find(w);
      generatorMessage = sp.declares[0] + " is a statement function of the stopped routine whose definition uses " +
                         w + ", which is not registered there" +
                         (why != reasons_.end() ? " (" + why->second + ")" : std::string()) +
                         ": typed text cannot call it";
      return false;
    }
  }
  return true;
}

std::string RoutineBuilder::shapeOf(int index) const {
  std::string s = "(";
  for (int d = 0; d < stack[index].ndims && d < MAX_VAR_DIMS; d++)
    s += (d ? "," : "") + std::to_string(stack[index].lbounds[d]) + ":" + std::to_string(stack[index].ubounds[d]);
  return s + ")";
}

// USE statements, IMPLICIT NONE (generated routines declare every name, so
// a misspelt one is an error), INCLUDE lines, the hosts' constants, then a
// type for every name the text needs that no statement types: by the
// unit's IMPLICIT rules, or from the table for a variable of a host or of
// an earlier typed statement.
std::string RoutineBuilder::prologue(int *count) {
  std::string p = uses_;
  *count += nuses_;
  auto add = [&](const std::string &line) {
    p += line;
    (*count)++;
  };
  if (!includeHasImplicit_) add("      implicit none\n");
  for (const Spec &sp : specs_)
    if (sp.variant == INCLUDE_STMT) add(sp.text);
  for (const std::string &c : hostConstants_) add(c);
  for (const std::string &n : needOrder_) {
    if (declared_.typed.count(n) || fromInclude_.count(n) || throughUse_.count(n) || hostConstantNames_.count(n) ||
        dropped_.count(n))
      continue;
    int index = passed_.count(n) ? indexOf(n) : -1;
    // (A private variable of the host module is registered in the unit.)
    bool unitsOwn = !privateVariables_.count(n) &&
                    (declared_.untyped.count(n) || common_.count(n) || stmtFunctions_.count(n) ||
                     stmtDummies_.count(n) || (index >= 0 && strcasecmp(stack[index].funcName, scope_) == 0));
    if (unitsOwn && !includeHasImplicit_ && !rules_.of(n).empty()) {
      add("      " + rules_.of(n) + " :: " + n + "\n");
    } else if (index >= 0 && !unitsOwn) {
      // A host's character variable keeps the length its host gives it.
      std::string type;
      for (size_t h = 0; h < hostUnits_.size() && type.empty(); h++) type = characterTypeIn(hostUnits_[h], n);
      add(declarationOf(n, index, true, type));
    }
  }
  p += intents_;
  *count += nintents_;
  return p;
}

namespace {

std::string joined(const std::vector<std::string> &v) {
  std::string t;
  for (const std::string &e : v) t += (t.empty() ? "" : ", ") + e;
  return t;
}

// An assumed-length dummy would take its length from an argument the call
// does not pass: it gets the length it was registered with.
bool assumedLength(const DeclText &d, size_t j) {
  // The patterns here are made once and never destroyed, so that nothing
  // done at exit depends on the order of static destructors.
  static const std::regex &inType = *new std::regex("^character\\s*(\\(\\s*(len\\s*=\\s*)?\\*\\s*\\)|\\*\\s*\\(\\s*\\*\\s*\\))"),
      &inEntity = *new std::regex("^\\w+\\s*(\\([^)]*\\))?\\s*\\*\\s*\\(\\s*\\*\\s*\\)");
  return std::regex_search(d.type, inType) || std::regex_search(d.entities[j], inEntity);
}

// Whether the shape "(...)" is assumed: every bound of it ":" or "LOWER:".
bool assumedShapeSpec(const std::string &shape) {
  if (shape.size() < 2 || shape.front() != '(' || shape.back() != ')') return false;
  std::vector<std::string> dims = splitTopLevel(shape.substr(1, shape.size() - 2), ',');
  for (const std::string &dim : dims) {
    std::string t = trimmed(dim);
    if (t.empty() || t.back() != ':') return false;
  }
  return !dims.empty();
}

// The assumed shape of entity j of d ("(:,0:)"); empty when its shape is
// not assumed.
std::string assumedShapeOf(const DeclText &d, size_t j) {
  const std::string &e = d.entities[j];
  size_t open = skipBlanks(e, d.names[j].size());
  if (open < e.size() && e[open] == '(') {
    size_t end = closingParen(e, open);
    std::string shape = end == std::string::npos ? "" : e.substr(open, end - open);
    return assumedShapeSpec(shape) ? shape : "";
  }
  for (const std::string &at : d.attributes) {
    if (at.compare(0, 9, "dimension") != 0) continue;
    size_t o = skipBlanks(at, 9);
    size_t end = o < at.size() && at[o] == '(' ? closingParen(at, o) : std::string::npos;
    std::string shape = end == std::string::npos ? "" : at.substr(o, end - o);
    return assumedShapeSpec(shape) ? shape : "";
  }
  return "";
}

// An assumed-shape dummy would take its bounds from a descriptor the call
// does not pass: it gets explicit bounds, its declared lower bounds (1 where
// none is written) and its registered extents.
std::string explicitShape(const std::string &assumed, int index) {
  std::vector<std::string> dims = splitTopLevel(assumed.substr(1, assumed.size() - 2), ',');
  std::string shape = "(";
  for (size_t k = 0; k < dims.size(); k++) {
    std::string lb = trimmed(dims[k]);
    lb = trimmed(lb.substr(0, lb.size() - 1));
    long long extent = 0;
    if (index >= 0 && k < static_cast<size_t>(stack[index].ndims) && k < MAX_VAR_DIMS)
      extent = std::max(0LL, static_cast<long long>(stack[index].ubounds[k]) - stack[index].lbounds[k] + 1);
    if (lb.empty()) shape += (k ? "," : "") + std::string("1:") + std::to_string(extent);
    else shape += (k ? "," : "") + lb + ":(" + lb + ")+" + std::to_string(extent - 1);
  }
  return shape + ")";
}

}  // namespace

// A type declaration with the entities the text needs: as it stands, or as
// text where an entity goes or becomes a dummy that its attributes do not
// fit.
void RoutineBuilder::typeDeclaration(const Spec &sp, const std::function<void(const std::string &)> &add) {
  const DeclText &d = sp.decl;
  std::vector<std::string> kept, dummies;
  bool whole = true;
  for (size_t j = 0; j < d.names.size(); j++) {
    const std::string &n = d.names[j];
    if (!wanted(n)) {
      whole = false;
    } else if (!passed_.count(n)) {
      kept.push_back(d.raw[j]);
    } else if (!assumedShapeOf(d, j).empty() && !needsDropped(d.head(false)) && !needsDropped(d.entities[j])) {
      int index = indexOf(n);
      std::string type = index >= 0 ? typeText(stack[index].type) : "";
      if (index >= 0 && stack[index].type == TYPE_CHAR)
        type = "character(len=" + std::to_string(std::max(0, stack[index].elsize)) + ")";
      if (type.empty()) type = d.type;
      add("      " + type + " :: " + n + explicitShape(assumedShapeOf(d, j), index) + "\n");
      whole = false;
    } else if (needsDropped(d.head(false)) || needsDropped(d.entities[j]) || assumedLength(d, j)) {
      // Its shape or length from the table.
      int index = indexOf(n);
      std::string type;
      if (index >= 0 && stack[index].type == TYPE_CHAR)
        type = "character(len=" + std::to_string(std::max(0, stack[index].elsize)) + ")";
      add(declarationOf(n, index, true, type));
      whole = false;
    } else {
      dummies.push_back(withoutInitialValue(d.raw[j]));
      whole = whole && dummies.back() == d.raw[j] && d.head(true) == d.head(false);
    }
  }
  if (whole) {
    add(sp.text);
    return;
  }
  if (!kept.empty()) add(d.indent + d.head(false) + " :: " + joined(kept) + "\n");
  if (!dummies.empty()) add(d.indent + d.head(true) + " :: " + joined(dummies) + "\n");
}

// A DIMENSION or PARAMETER statement with the items the text needs; an
// array passed whose bounds need a dummy that is not takes the table's.
void RoutineBuilder::itemStatement(const Spec &sp, const std::function<void(const std::string &)> &add) {
  std::vector<std::string> items;
  for (size_t j = 0; j < sp.items.size(); j++) {
    const std::string &n = sp.declares[j];
    if (!wanted(n)) continue;
    std::string item = lower(sp.items[j]);
    size_t open = item.find('(');
    std::string shape = open == std::string::npos ? "" : item.substr(open);
    if (sp.variant == DIMENSION_STMT && passed_.count(n) && needsDropped(item))
      items.push_back(n + shapeOf(indexOf(n)));
    else if (sp.variant == DIMENSION_STMT && passed_.count(n) && assumedShapeSpec(shape))
      items.push_back(n + explicitShape(shape, indexOf(n)));
    else
      items.push_back(sp.items[j]);
  }
  if (items == sp.items) add(sp.text);
  else if (!items.empty() && sp.variant == DIMENSION_STMT) add("      dimension " + joined(items) + "\n");
  else if (!items.empty()) add("      parameter (" + joined(items) + ")\n");
}

// The stopped routine's declarations of the names the text needs, in their
// order. A COMMON statement, a type definition or a directive comes whole
// (the closure of needs took every name it holds).
std::string RoutineBuilder::declarations(int *count) {
  std::string out;
  std::function<void(const std::string &)> add = [&](const std::string &line) {
    out += line;
    (*count)++;
  };
  for (const Spec &sp : specs_) {
    bool any = false, anyDropped = false;
    for (const std::string &n : sp.declares) {
      any = any || wanted(n);
      anyDropped = anyDropped || dropped_.count(n);
    }
    if (sp.variant == VAR_DECL_STMT && sp.parsed) typeDeclaration(sp, add);
    else if (sp.variant == DIMENSION_STMT || sp.variant == PARAMETER_STMT) itemStatement(sp, add);
    else if (sp.variant == COMMON_STMT || sp.variant == STRUCT_STMT || sp.variant == VAR_DECL_STMT) {
      if (any) add(sp.text);
    } else if (sp.variant != STMT_FUNCTION_STMT && sp.variant != INCLUDE_STMT && sp.variant != IMPLICIT_STMT) {
      if (any && !anyDropped) add(sp.text);
    }
  }
  return out;
}

std::string RoutineBuilder::statementFunctions(int *count) {
  std::string out;
  for (const Spec &sp : specs_)
    if (sp.variant == STMT_FUNCTION_STMT && need_.count(sp.declares[0])) {
      out += sp.text;
      (*count)++;
    }
  return out;
}

bool RoutineBuilder::build(const std::vector<std::string> &named, char **usedVars, int *numOfusedVars,
                           SgFunctionSymb *sym) {
  readUnit();
  readHosts();
  readImplicitRules();
  for (const std::string &raw : named) {
    direct_.insert(lower(raw));
    addNeeded(lower(raw));
  }
  closeNeeds();
  int count = 0;
  chooseParameters(usedVars, &count);
  *numOfusedVars = count;
  for (int i = 0; i < count; i++) {
    int index = indexOf(usedVars[i]);
    rt_printf(stdout, "usedvars[%d] = %s\n", i, usedVars[i]);
    if (index < 0) continue;
    rt_printf(stdout, "%s is appended as parameter \n", usedVars[i]);
    SgVariableSymb *p = new SgVariableSymb(usedVars[i]);
    sym->insertParameter(static_cast<int>(passed_.size()), *p);
    std::string n = usedVars[i];
    passed_.insert(n);
    // Storage that cannot be written: the compiler refuses a store into it.
    if (!var_storage_writable(stack[index].buf, stack[index].sizeof_data > 0 ? stack[index].sizeof_data : 1) &&
        !declared_.intents.count(n)) {
      intents_ += "      intent(in) :: " + n + "\n";
      nintents_++;
    }
  }
  dropUnheld(isSgFunctionSymb(stopped_->symbol()));
  return refuseUnreachable(named);
}

std::string RoutineBuilder::body(const std::string &typed, std::string *guardedTyped, int *count) {
  std::string head = prologue(count);
  head += declarations(count);
  // The compiler checks no substring whose bounds are variables: each of a
  // registered character variable gets its bounds checked before use.
  std::map<std::string, int> characterRanks;
  for (const std::string &n : needOrder_) {
    if (!direct_.count(n) || dropped_.count(n) || declared_.constants.count(n)) continue;
    int index = passed_.count(n) ? indexOf(n) : -1;
    if (index >= 0 && stack[index].type == TYPE_CHAR) characterRanks[n] = stack[index].ndims;
  }
  *guardedTyped = typed;
  if (!characterRanks.empty()) {
    std::string guarded = guardSubstrings(typed, characterRanks);
    if (guarded != typed) {
      *guardedTyped = guarded;
      head += "      integer(8), external :: hpf_substring_end\n";
      (*count)++;
    }
  }
  return head + statementFunctions(count);
}

// The typed text as the scanner reads it, in this process's file.
bool writeScannerInput(const std::string &scanned, int me) {
  char base[64];
  snprintf(base, sizeof base, "tmpFile_%d", me);
  snprintf(tmpFileName, sizeof tmpFileName, "%s", inDir(base).c_str());
  tmpStream = fopen(tmpFileName, "w");
  if (!tmpStream) {
    rt_printf(stdout, "I can not open input file : %s\n", tmpFileName);
    generatorMessage = std::string("cannot write ") + tmpFileName + ": " + strerror(errno);
    return false;
  }
  bool written = fwrite(scanned.data(), 1, scanned.size(), tmpStream) == scanned.size();
  written = fclose(tmpStream) == 0 && written;
  tmpStream = nullptr;
  if (!written) {
    rt_printf(stdout, "I can not open input file : %s\n", tmpFileName);
    generatorMessage = std::string("cannot write ") + tmpFileName;
  }
  return written;
}

// The routine's text from its header: the unparser folds long lines in
// fixed form; the file is compiled free form, whose lines have no limit.
// The typed text keeps its own form.
std::string routineText(SgProcHedrStmt *header, const std::string &typed) {
  char *source = header->unparseToBuf();
  std::string whole = source ? source : "";
  size_t at = whole.rfind(typed);
  generatorTypedLine = 0;
  if (at == std::string::npos) return joinFoldedLines(whole);
  std::string head = joinFoldedLines(whole.substr(0, at));
  generatorTypedLine = 1 + static_cast<int>(std::count(head.begin(), head.end(), '\n'));
  return head + typed + joinFoldedLines(whole.substr(at + typed.size()));
}

}  // namespace

char *generateNewFunction(char *hpfStmtList, char *calledFunc, char *funcName, char **usedVars, int *numOfusedVars,
                          int nextFIndex, int *interface, int ME) {
  generatorMessage.clear();
  *numOfusedVars = 0;
  std::string text = hpfStmtList;
  rt_printf(stdout, "in generateNewFunction : 1..=%zu\n", text.size());
  rt_printf(stdout, "in generateNewFunction : 1-1..\n");
  rt_printf(stdout, "in generateNewFunction : 2..\n");
  // The scanner sees the statements as the compiler does: comments do not
  // continue lines and no statement is too long to scan.
  std::string scanned = scannerText(text);
  if (!writeScannerInput(scanned, ME)) return nullptr;
  rt_printf(stdout, "in generateNewFunction : 3..\n");

  // The program's modules are read first: reading them walks every file.
  programModules();
  // The unit's file becomes the current one: the new routine is made in it.
  SgStatement *stopped = unitNamed(calledFunc);
  if (!stopped) {
    generatorMessage = std::string("the routine ") + calledFunc + " is not in the program's parse tree";
    return nullptr;
  }
  SgProgHedrStmt *hedr = isSgProgHedrStmt(stopped);
  const char *scope = hedr && hedr->name() ? hedr->name()->identifier() : calledFunc;
  std::vector<std::string> named;
  if (!scannedNames(tmpFileName, named)) {
    generatorMessage = std::string("cannot read ") + tmpFileName;
    return nullptr;
  }

  char newName[512];
  snprintf(newName, sizeof newName, "newfunction_%d", nextFIndex);
  snprintf(funcName, 128, "newfunction_%d", nextFIndex);
  SgType *voidType = new SgType(TYPE_VOID);
  SgStatement *outer = stopped->controlParent() ? stopped->controlParent() : stopped;
  SgFunctionSymb *sym = new SgFunctionSymb(PROCEDURE_SYMB, newName, *voidType, *outer);

  std::string folder;
  int fi = findex(calledFunc);
  if (fi >= 0 && static_cast<size_t>(curFuncTable[fi].fileIndex) < projectFiles.size()) {
    folder = depOfFile(curFuncTable[fi].fileIndex);
    folder = folder.rfind('/') == std::string::npos ? "" : folder.substr(0, folder.rfind('/') + 1);
  }
  RoutineBuilder routine(stopped, scope, scanned, folder);
  if (!routine.build(named, usedVars, numOfusedVars, sym)) return nullptr;
  SgProcHedrStmt *header = new SgProcHedrStmt(*sym);

  // The typed text, without its comments, prints right before END; a text
  // without a final newline would run into it.
  std::string typed = withoutComments(text);
  if (typed.empty() || typed.back() != '\n') typed += '\n';
  int ndecls = 0;
  std::string head = routine.body(typed, &typed, &ndecls);
  SgStatement *end = header->childList1(header->numberOfChildrenList1() - 1);
  if (end) end->addComment((head + typed).c_str());
  std::string whole = routineText(header, typed);
  rt_printf(stdout, "UNPARSE of FIRST FUNCTION = \n %s\n", whole.c_str());
  *interface = ndecls;
  return copyOf(whole.c_str());
}

int runProgram(const char *dir, const char *const *argv, const char *outPath) {
  fflush(stdout);
  fflush(stderr);
  // posix_spawn: no copy of this (large) process for every tool it runs.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (dir && *dir) posix_spawn_file_actions_addchdir_np(&fa, dir);
  if (outPath) {
    posix_spawn_file_actions_addopen(&fa, 1, outPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
  }
  pid_t pid;
  int e = posix_spawnp(&pid, argv[0], &fa, nullptr, const_cast<char *const *>(argv), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (e != 0) {
    std::string msg = std::string("cannot run ") + argv[0] + ": " + strerror(e) + "\n";
    fputs(msg.c_str(), stderr);
    if (outPath) {
      std::string path = outPath[0] == '/' || !dir || !*dir ? outPath : std::string(dir) + "/" + outPath;
      if (FILE *f = fopen(path.c_str(), "w")) {
        fputs(msg.c_str(), f);
        fclose(f);
      }
    }
    return 127;
  }
  int st = 0;
  while (waitpid(pid, &st, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

int createInterpretFunc(int nextModule, char **moduleNames, int interface, char *filename) {
  std::string path = filename;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "" : path.substr(0, slash);
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // The tools' messages go where the compiler's go.
  std::string errout = dir.empty() ? "errout" : dir + "/errout";

  // nettlen translates the source and rewrites it: one process.
  std::vector<const char *> argv{"nettlen"};
  for (const std::string &m : moduleFiles) {
    argv.push_back("-m");
    argv.push_back(m.c_str());
  }
  argv.push_back(file.c_str());
  for (int i = 0; i <= nextModule; i++) argv.push_back(moduleNames[i]);
  std::string count = std::to_string(interface);
  argv.push_back(count.c_str());
  argv.push_back(nullptr);
  int st = runProgram(dir.c_str(), argv.data(), errout.c_str());
  if (st < 0) rt_printf(stdout, "system error : %d\n", st);
  return st;
}
