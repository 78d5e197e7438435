// On-demand function generator.
#include "jessop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "element_types.h"
#include "lexer.h"
#include "placement.h"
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

void openProjectFiles(const std::vector<std::string> &depFileNames) {
  // The names live as long as the project.
  std::vector<char *> argv{nullptr};
  for (const std::string &n : depFileNames) argv.push_back(copyOf(n.c_str()));
  argv.push_back(nullptr);
  project = new SgProject("", static_cast<int>(argv.size()) - 1, argv.data());
  numOfFuncs = 0;
  for (int i = project->numberOfFiles() - 1; i >= 0; i--) {
    SgFile *file = project->file(i);
    int n = file ? file->numberOfFunctions() : 0;
    for (int j = 0; j < n; j++) {
      SgStatement *u = file->functions(j);
      SgStatement *cp = u ? u->controlParent() : nullptr;
      if (!u || (cp && cp->variant() == INTERFACE_STMT)) continue;
      curFuncTable[numOfFuncs].startAddr = u;
      curFuncTable[numOfFuncs].fname = u->symbol() ? u->symbol()->identifier() : nullptr;
      curFuncTable[numOfFuncs].fileIndex = i;
      numOfFuncs++;
    }
  }
  curSgFile = project->numberOfFiles() > 0 ? project->file(0) : nullptr;
}

void openNewProject(char *depFileName) { openProjectFiles({depFileName}); }

int findex(char *name) {
  for (int i = 0; i < numOfFuncs; i++)
    if (curFuncTable[i].fname && strcmp(curFuncTable[i].fname, name) == 0) return i;
  printf("I could not find file : %s\n", name);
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
    printf("I can not open input file : %s\n", inputFile);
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
      static const std::regex charType("^\\s*character\\s*(\\([^)]*\\)|\\*\\s*\\d+)?");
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
  static const std::regex r(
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
  static const std::regex interfaceStart("^(abstract\\s+)?interface\\b.*"), interfaceEnd("^end\\s*interface\\b.*");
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
  std::vector<std::string> attributes, entities, names;
  bool parse(const std::string &line) {
    std::string text = lower(line);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    if (text.find('\n') != std::string::npos) return false;
    size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return false;
    indent = text.substr(0, a);
    text = text.substr(a);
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
      list = text.substr(colons + 2);
      std::vector<std::string> h = splitTopLevel(head, ',');
      type = trimmed(h[0]);
      for (size_t i = 1; i < h.size(); i++) attributes.push_back(trimmed(h[i]));
    } else {
      // TYPE name, name: the type ends where the first name begins.
      static const std::regex typeSpec(
          "^((double\\s*precision|integer|real|logical|complex|character|byte)(\\s*\\*\\s*\\d+|\\s*\\([^()]*\\))?"
          "|type\\s*\\([^()]*\\))\\s*");
      std::smatch m;
      if (!std::regex_search(text, m, typeSpec)) return false;
      type = trimmed(m[1].str());
      list = m.suffix().str();
    }
    for (const std::string &e : splitTopLevel(list, ',')) {
      std::string t = trimmed(e);
      size_t n = 0;
      while (n < t.size() && (isalnum(static_cast<unsigned char>(t[n])) || t[n] == '_')) n++;
      if (n == 0) return false;
      entities.push_back(t);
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

char *generateNewFunction(char *hpfStmtList, char *calledFunc, char *funcName, char **usedVars, int *numOfusedVars,
                          int nextFIndex, int *interface, int ME) {
  generatorMessage.clear();
  size_t len = strlen(hpfStmtList);
  printf("in generateNewFunction : 1..=%zu\n", len);
  char *text = static_cast<char *>(malloc(len + 5));
  memcpy(text, hpfStmtList, len + 1);
  printf("in generateNewFunction : 1-1..\n");
  printf("in generateNewFunction : 2..\n");

  // The scanner sees the statements as the compiler does: comments do not
  // continue lines and no statement is too long to scan.
  std::string scanned = scannerText(text);
  char base[64];
  snprintf(base, sizeof base, "tmpFile_%d", ME);
  snprintf(tmpFileName, sizeof tmpFileName, "%s", inDir(base).c_str());
  tmpStream = fopen(tmpFileName, "w");
  if (!tmpStream) {
    printf("I can not open input file : %s\n", tmpFileName);
    generatorMessage = std::string("cannot write ") + tmpFileName + ": " + strerror(errno);
    return nullptr;
  }
  bool written = fwrite(scanned.data(), 1, scanned.size(), tmpStream) == scanned.size();
  written = fclose(tmpStream) == 0 && written;
  tmpStream = nullptr;
  if (!written) {
    printf("I can not open input file : %s\n", tmpFileName);
    generatorMessage = std::string("cannot write ") + tmpFileName;
    return nullptr;
  }
  printf("in generateNewFunction : 3..\n");

  const place::ModuleTable &modules = programModules();
  // The unit's file becomes the current one: the new routine is made in it.
  SgStatement *stopped = unitNamed(calledFunc);
  if (!stopped) {
    generatorMessage = std::string("the routine ") + calledFunc + " is not in the program's parse tree";
    return nullptr;
  }
  SgProgHedrStmt *hedr = isSgProgHedrStmt(stopped);
  const char *scope = hedr && hedr->name() ? hedr->name()->identifier() : calledFunc;
  char scopeName[256];
  snprintf(scopeName, sizeof scopeName, "%s", scope);

  // The stopped routine's declarations, all copied below.
  std::vector<SgStatement *> decls;
  Declared declared;
  int nkids = stopped->numberOfChildrenList1();
  for (int j = 0; j < nkids - 1; j++) {
    SgStatement *s = stopped->childList1(j);
    // The routine's own derived types come with the declarations that use
    // them.
    if (s && s->variant() == STRUCT_STMT) decls.push_back(s);
    if (!isDecl(s)) continue;
    decls.push_back(s);
    declared.add(s);
  }

  // What the enclosing units make visible: a module by USE of it, a
  // program or routine by its USE statements, its named constants and its
  // registered variables (passed as parameters).
  std::string uses;
  std::vector<std::string> hostConstants;
  std::vector<std::string> hostScopes;
  std::vector<SgStatement *> hostUnits;  // the nearest first
  std::set<std::string> hostConstantNames;
  int nuses = 0;
  for (SgStatement *h = stopped->controlParent(); h && h->variant() != GLOBAL_STMT; h = h->controlParent()) {
    const char *hn = h->symbol() ? h->symbol()->identifier() : nullptr;
    if (h->variant() == MODULE_STMT) {
      if (hn) {
        uses += std::string("      use ") + hn + "\n";
        nuses++;
      }
      break;
    }
    if (!isSgProgHedrStmt(h)) continue;
    Declared hd;
    std::vector<SgStatement *> hdecls;
    for (int j = 0; j < h->numberOfChildrenList1(); j++) {
      SgStatement *s = h->childList1(j);
      if (s && s->variant() == USE_STMT) {
        uses += statementText(s);
        nuses++;
      } else if (isDecl(s)) {
        hd.add(s);
        hdecls.push_back(s);
      }
    }
    std::vector<std::string> mine;
    for (SgStatement *s : hdecls) {
      Declared one;
      one.add(s);
      bool constantsOnly = !one.constants.empty(), hidden = false;
      for (const std::string &n : one.typed) constantsOnly = constantsOnly && one.constants.count(n);
      for (const std::string &n : one.constants)
        hidden = hidden || declared.typed.count(n) || declared.untyped.count(n) || hostConstantNames.count(n);
      if (!constantsOnly || hidden) continue;
      mine.push_back(statementText(s));
      hostConstantNames.insert(one.constants.begin(), one.constants.end());
    }
    // Outer units' constants come first: inner ones may use them.
    hostConstants.insert(hostConstants.begin(), mine.begin(), mine.end());
    if (hn) {
      hostScopes.push_back(hn);
      hostUnits.push_back(h);
    }
  }
  for (int j = 0; j < nkids - 1; j++) {
    SgStatement *s = stopped->childList1(j);
    if (s && s->variant() == USE_STMT) {
      uses += statementText(s);
      nuses++;
    }
  }

  int found = 0;
  if (findUsedVars(tmpFileName, scopeName, usedVars, &found) != 0) {
    generatorMessage = std::string("cannot read ") + tmpFileName;
    return nullptr;
  }
  // Named constants of the stopped routine and its hosts come with the
  // declarations.
  int count = 0;
  for (int i = 0; i < found; i++) {
    std::string n = lower(usedVars[i]);
    if (declared.constants.count(n) || hostConstantNames.count(n)) free(usedVars[i]);
    else usedVars[count++] = usedVars[i];
  }
  // Variables of enclosing units that the routine does not hide.
  hostVariables.clear();
  for (const std::string &hs : hostScopes) {
    char *hostVars[USED_VARS_MAX];
    int nh = 0;
    std::string scopeCopy = hs;
    if (findUsedVars(tmpFileName, &scopeCopy[0], hostVars, &nh) != 0) nh = 0;
    for (int i = 0; i < nh; i++) {
      std::string n = lower(hostVars[i]);
      bool hidden = declared.typed.count(n) || declared.untyped.count(n) || declared.constants.count(n) ||
                    hostConstantNames.count(n) || hostVariables.count(n) || find_var(scopeName, hostVars[i]) >= 0;
      if (!hidden && count < USED_VARS_MAX) {
        hostVariables[n] = hs;
        insertList(usedVars, &count, hostVars[i]);
      }
      free(hostVars[i]);
    }
  }

  // A module's variable that the routine sees through USE is reached
  // through the copied USE statements; a parameter of its name would make
  // the name ambiguous (the batch call set registers it in every unit that
  // uses the module).
  std::set<std::string> throughUse;
  for (const place::Visible &v : modules.visible(stopped)) throughUse.insert(v.local);
  int kept = 0;
  for (int i = 0; i < count; i++) {
    if (throughUse.count(lower(usedVars[i]))) free(usedVars[i]);
    else usedVars[kept++] = usedVars[i];
  }
  count = kept;

  SgFunctionSymb *stoppedSym = isSgFunctionSymb(stopped->symbol());
  int nformals = stoppedSym ? stoppedSym->numberOfParameters() : 0;
  for (int i = 0; i < nformals && count < USED_VARS_MAX; i++) {
    SgSymbol *p = stoppedSym->parameter(i);
    if (p && !inUsedList(usedVars, count, p)) insertList(usedVars, &count, p->identifier());
  }
  *numOfusedVars = count;

  char newName[512];
  snprintf(newName, sizeof newName, "newfunction_%d", nextFIndex);
  snprintf(funcName, 128, "newfunction_%d", nextFIndex);

  SgType *voidType = new SgType(TYPE_VOID);
  SgStatement *outer = stopped->controlParent() ? stopped->controlParent() : stopped;
  SgFunctionSymb *sym = new SgFunctionSymb(PROCEDURE_SYMB, newName, *voidType, *outer);
  SgProcHedrStmt *header = new SgProcHedrStmt(*sym);

  // Generated routines declare every name, so a misspelt one is an error:
  // IMPLICIT NONE, then a type for what the copied declarations leave
  // untyped and for parameters they do not declare (variables of earlier
  // modules).
  std::string prologue = uses + "      implicit none\n";
  int nprologue = nuses + 1;
  for (const std::string &c : hostConstants) {
    prologue += c;
    nprologue++;
  }
  std::set<std::string> typedHere;
  for (const std::string &n : declared.untyped)
    if (!declared.typed.count(n)) {
      prologue += declarationOf(n, find_var(scopeName, n.c_str()), false);
      typedHere.insert(n);
      nprologue++;
    }

  int position = 0;
  for (int i = 0; i < count; i++) {
    int index = find_var(scopeName, usedVars[i]);
    if (index < 0) index = hostVariableIndex(usedVars[i]);
    printf("usedvars[%d] = %s\n", i, usedVars[i]);
    if (index < 0) continue;
    printf("%s is appended as parameter \n", usedVars[i]);
    SgVariableSymb *p = new SgVariableSymb(usedVars[i]);
    sym->insertParameter(position++, *p);
    std::string n = lower(usedVars[i]);
    // Storage that cannot be written: the compiler refuses a store into it.
    if (!var_storage_writable(stack[index].buf, stack[index].sizeof_data > 0 ? stack[index].sizeof_data : 1) &&
        !declared.intents.count(n)) {
      prologue += "      intent(in) :: " + std::string(usedVars[i]) + "\n";
      nprologue++;
    }
    if (!declared.typed.count(n) && !declared.untyped.count(n) && !typedHere.count(n)) {
      // A host's character variable keeps the length its host gives it.
      std::string type;
      for (size_t h = 0; h < hostUnits.size() && type.empty(); h++) type = characterTypeIn(hostUnits[h], n);
      prologue += declarationOf(usedVars[i], index, true, type);
      typedHere.insert(n);
      nprologue++;
    }
  }

  // A name the stopped routine declares but that reaches the generated
  // routine only through its copied declaration would be a new local
  // variable there: the statement would answer success without its effect.
  std::set<std::string> passed;
  for (int i = 0; i < sym->numberOfParameters(); i++)
    if (sym->parameter(i)) passed.insert(lower(sym->parameter(i)->identifier()));
  // Dummies of the stopped routine that the table does not hold are not
  // passed: their declarations go, and so do those of locals that need
  // them (automatic arrays, lengths).
  std::set<std::string> dropped;
  for (int i = 0; i < nformals; i++)
    if (SgSymbol *p = stoppedSym->parameter(i))
      if (!passed.count(lower(p->identifier()))) dropped.insert(lower(p->identifier()));
  std::vector<DeclText> parsed(decls.size());
  std::vector<bool> isParsed(decls.size(), false);
  std::map<std::string, std::string> reasons;
  for (size_t k = 0; k < decls.size(); k++) {
    if (decls[k]->variant() != VAR_DECL_STMT) continue;
    isParsed[k] = parsed[k].parse(statementText(decls[k]));
    if (!isParsed[k]) continue;
    for (size_t j = 0; j < parsed[k].names.size(); j++)
      reasons[parsed[k].names[j]] = unregisteredReason(parsed[k], parsed[k].entities[j]);
  }
  auto needsDropped = [&](const std::string &text) {
    for (const std::string &d : dropped)
      if (namesWord(text, d)) return true;
    return false;
  };
  // An assumed-length dummy would take its length from an argument the
  // call does not pass: it gets the length it was registered with.
  auto assumedLength = [](const DeclText &d, size_t j) {
    static const std::regex inType("^character\\s*(\\(\\s*(len\\s*=\\s*)?\\*\\s*\\)|\\*\\s*\\(\\s*\\*\\s*\\))"),
        inEntity("^\\w+\\s*(\\([^)]*\\))?\\s*\\*\\s*\\(\\s*\\*\\s*\\)");
    return std::regex_search(d.type, inType) || std::regex_search(d.entities[j], inEntity);
  };
  for (bool more = true; more;) {
    more = false;
    for (size_t k = 0; k < decls.size(); k++) {
      if (!isParsed[k]) continue;
      bool headNeeds = needsDropped(parsed[k].head(false));
      for (size_t j = 0; j < parsed[k].names.size(); j++) {
        const std::string &n = parsed[k].names[j];
        if (passed.count(n) || dropped.count(n) || declared.constants.count(n)) continue;
        if (headNeeds || needsDropped(parsed[k].entities[j])) {
          dropped.insert(n);
          reasons[n] = "its declaration needs a variable the table does not hold";
          more = true;
        }
      }
    }
  }

  std::vector<std::string> named;
  scannedNames(tmpFileName, named);
  std::string lowerText = lower(scanned);
  for (const std::string &raw : named) {
    std::string n = lower(raw);
    if ((!declared.typed.count(n) && !declared.untyped.count(n)) || declared.constants.count(n) ||
        declared.procedures.count(n) || passed.count(n))
      continue;
    // A scalar named with an argument list is a function the routine calls;
    // a name only after '%' is a component.
    bool called = declared.scalars.count(n) && !dropped.count(n) &&
                  std::regex_search(lowerText, std::regex("\\b" + n + "\\s*\\("));
    bool component = onlyAfterPercent(lowerText, n);
    if (!called && !component) {
      auto why = reasons.find(n);
      generatorMessage = n + " is not registered where the program stopped (" +
                         (why != reasons.end() ? why->second
                                               : std::string("derived-type, ALLOCATABLE and POINTER variables, "
                                                             "optional dummies and assumed-size arrays are not")) +
                         "): typed text cannot reach it";
      return nullptr;
    }
  }

  // The declarations in their order: copied as they stand, or as text where
  // an entity goes or becomes a dummy that its attributes do not fit.
  std::vector<std::pair<SgStatement *, std::string>> copied;
  std::string pending;
  int ndecls = 0;
  auto join = [](const std::vector<std::string> &v) {
    std::string t;
    for (const std::string &e : v) t += (t.empty() ? "" : ", ") + e;
    return t;
  };
  for (size_t k = 0; k < decls.size(); k++) {
    const DeclText &d = parsed[k];
    bool changed = false;
    if (isParsed[k]) {
      bool anyPassed = false;
      for (size_t j = 0; j < d.names.size(); j++) {
        const std::string &n = d.names[j];
        if (dropped.count(n)) changed = true;
        if (!passed.count(n)) continue;
        anyPassed = true;
        if (withoutInitialValue(d.entities[j]) != d.entities[j] || needsDropped(d.entities[j]) ||
            assumedLength(d, j))
          changed = true;
      }
      if (anyPassed && (d.head(true) != d.head(false) || needsDropped(d.head(false)))) changed = true;
    }
    if (!changed) {
      copied.emplace_back(decls[k], pending);
      pending.clear();
      ndecls++;
      continue;
    }
    std::vector<std::string> kept, dummies;
    for (size_t j = 0; j < d.names.size(); j++) {
      const std::string &n = d.names[j];
      if (dropped.count(n)) continue;
      if (!passed.count(n)) {
        kept.push_back(d.entities[j]);
      } else if (needsDropped(d.head(false)) || needsDropped(d.entities[j]) || assumedLength(d, j)) {
        // Its shape or length from the table.
        int index = find_var(scopeName, n.c_str());
        if (index < 0) index = hostVariableIndex(n.c_str());
        std::string type;
        if (index >= 0 && stack[index].type == TYPE_CHAR)
          type = "character(len=" + std::to_string(std::max(1, stack[index].elsize)) + ")";
        pending += declarationOf(n, index, true, type);
        ndecls++;
      } else {
        dummies.push_back(withoutInitialValue(d.entities[j]));
      }
    }
    if (!kept.empty()) {
      pending += d.indent + d.head(false) + " :: " + join(kept) + "\n";
      ndecls++;
    }
    if (!dummies.empty()) {
      pending += d.indent + d.head(true) + " :: " + join(dummies) + "\n";
      ndecls++;
    }
  }

  SgStatement *prev = header;
  SgStatement *firstCopy = nullptr;
  for (auto &c : copied) {
    SgStatement *s = &c.first->copy();
    prev->insertStmtAfter(*s, *header);
    prev = s;
    std::string before = (firstCopy ? "" : prologue) + c.second;
    if (!firstCopy) firstCopy = s;
    if (!before.empty()) s->addComment(before.c_str());
  }

  // The typed text, without its comments, prints right before END; a text
  // without a final newline would run into it.
  std::string typed = withoutComments(text);
  if (typed.empty() || typed.back() != '\n') typed += '\n';
  // The compiler checks no substring whose bounds are variables: each of a
  // registered character variable gets its bounds checked before use.
  std::map<std::string, int> characterRanks;
  for (const std::string &raw : named) {
    std::string n = lower(raw);
    if (dropped.count(n) || declared.constants.count(n)) continue;
    int index = find_var(scopeName, n.c_str());
    if (index < 0) index = hostVariableIndex(n.c_str());
    if (index >= 0 && stack[index].type == TYPE_CHAR) characterRanks[n] = stack[index].ndims;
  }
  if (!characterRanks.empty()) {
    std::string guarded = guardSubstrings(typed, characterRanks);
    if (guarded != typed) {
      typed = guarded;
      pending = "      integer(8), external :: hpf_substring_end\n" + pending;
      ndecls++;
    }
  }
  SgStatement *end = header->childList1(header->numberOfChildrenList1() - 1);
  if (end) end->addComment(((firstCopy ? "" : prologue) + pending + typed).c_str());

  char *source = header->unparseToBuf();
  std::string whole = source ? source : "";
  // The unparser folds long lines in fixed form; the file is compiled free
  // form, whose lines have no limit. The typed text keeps its own form.
  size_t at = whole.rfind(typed);
  generatorTypedLine = 0;
  if (at == std::string::npos) {
    whole = joinFoldedLines(whole);
  } else {
    std::string head = joinFoldedLines(whole.substr(0, at));
    generatorTypedLine = 1 + static_cast<int>(std::count(head.begin(), head.end(), '\n'));
    whole = head + typed + joinFoldedLines(whole.substr(at + typed.size()));
  }
  printf("UNPARSE of FIRST FUNCTION = \n %s\n", whole.c_str());
  *interface = ndecls + nprologue;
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
    fputs(msg.c_str(), stdout);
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
  std::vector<const char *> argv{"nettlen", file.c_str()};
  for (int i = 0; i <= nextModule; i++) argv.push_back(moduleNames[i]);
  std::string count = std::to_string(interface);
  argv.push_back(count.c_str());
  argv.push_back(nullptr);
  int st = runProgram(dir.c_str(), argv.data(), errout.c_str());
  if (st < 0) printf("system error : %d\n", st);
  return st;
}
