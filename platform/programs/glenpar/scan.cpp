#include "scan.h"

#include "hollerith.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

namespace glenpar {

namespace {

std::string lower(std::string s) {
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string &s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// What is open at a point of a statement's text: a character constant
// (its quote), or Hollerith text (the characters it still counts); and the
// last two characters of code that were no blanks.
struct LexState {
  char quote = 0;
  long holl = 0;
  char prev = 0, prev2 = 0;
};

// At t[i], the count and "H" of a Hollerith constant after lead characters
// prev and prev2: the characters past i that are its text, else 0.
long hollerithAt(const std::string &t, size_t i, char prev, char prev2) {
  return hollerith_lead(prev, prev2) ? hollerith_rest(t.c_str(), i, t.size()) : 0;
}

// Whether t[i] lies in a character constant or a Hollerith constant; st
// carries what is open from one character, or one line, to the next.
bool inText(const std::string &t, size_t i, LexState &st) {
  char c = t[i];
  if (st.holl > 0) {
    st.holl--;
    return true;
  }
  if (st.quote) {
    if (c == st.quote) st.quote = 0;
    return true;
  }
  if (c == '\'' || c == '"') {
    st.quote = c;
    st.prev2 = st.prev;
    st.prev = c;
    return true;
  }
  if (long h = hollerithAt(t, i, st.prev, st.prev2)) {
    st.holl = h;
    st.prev2 = st.prev;
    st.prev = 'h';
    return true;
  }
  if (c != ' ' && c != '\t') {
    st.prev2 = st.prev;
    st.prev = c;
  }
  return false;
}

// Cuts a trailing comment; st tracks an open string or Hollerith text
// across lines.
std::string cutComment(const std::string &line, LexState &st) {
  for (size_t i = 0; i < line.size(); i++)
    if (!inText(line, i, st) && line[i] == '!') return line.substr(0, i);
  return line;
}

// Splits a joined statement at ";" outside strings and Hollerith text.
void splitSemicolons(const SourceStmt &s, std::vector<SourceStmt> &out) {
  LexState st;
  size_t start = 0;
  auto emit = [&](size_t end) {
    std::string part = trim(s.text.substr(start, end - start));
    if (!part.empty()) out.push_back({s.line, part, s.directive, s.fixed});
    start = end + 1;
  };
  for (size_t i = 0; i < s.text.size(); i++) {
    if (!inText(s.text, i, st) && s.text[i] == ';') {
      emit(i);
      st = LexState{};
    }
  }
  emit(s.text.size());  // the rest, an unclosed string included
}

// At i, a constant of digits in quotes with its radix letter before or
// after them; on one, its token "r'digits'" (r one of b, o, z) and i past it.
bool boz(const std::string &text, size_t &i, std::vector<Token> &out) {
  auto radix = [](char r) -> const char * {
    switch (std::tolower(static_cast<unsigned char>(r))) {
      case 'b': return "01";
      case 'o': return "01234567";
      case 'z':
      case 'x': return "0123456789abcdefABCDEF";
      default: return nullptr;
    }
  };
  auto word = [&](size_t k) {
    return k < text.size() && (std::isalnum(static_cast<unsigned char>(text[k])) || text[k] == '_');
  };
  size_t q = i;
  char letter = 0;
  if (text[i] != '\'' && text[i] != '"') {
    if (i > 0 && word(i - 1)) return false;
    letter = text[i];
    q = i + 1;
    if (q >= text.size() || (text[q] != '\'' && text[q] != '"')) return false;
  }
  size_t e = text.find(text[q], q + 1);
  if (e == std::string::npos || e == q + 1) return false;
  size_t past = e + 1;
  if (!letter) {
    if (past >= text.size() || word(past + 1)) return false;
    letter = text[past++];
  } else if (word(past)) {
    return false;
  }
  const char *digits = radix(letter);
  if (!digits) return false;
  std::string d = text.substr(q + 1, e - q - 1);
  if (d.find_first_not_of(digits) != std::string::npos) return false;
  char r = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  out.push_back({T_BOZ, std::string(1, r == 'x' ? 'z' : r) + "'" + d + "'"});
  i = past;
  return true;
}

}  // namespace

namespace {

bool blankLine(const std::string &l) { return l.find_first_not_of(" \t\r") == std::string::npos; }

// A fixed-form comment line (column 1 c, C, * or !, or only a "!" comment),
// directives excepted.
bool fixedComment(const std::string &l) {
  if (l.empty()) return true;
  char c = l[0];
  if (c == 'c' || c == 'C' || c == '*' || c == '!') return true;
  size_t f = l.find_first_not_of(" \t\r");
  return f == std::string::npos || (l[f] == '!' && f != 5);
}

bool fixedDirective(const std::string &l) {
  return l.size() >= 5 && std::string("cC*!").find(l[0]) != std::string::npos && lower(l.substr(1, 4)) == "hpf$";
}

// Whether a line beginning with "c" in column 1 reads as a free-form
// statement: a keyword of its own, or a name followed by "=", "(" or "%".
bool freeStatement(const std::string &l) {
  size_t e = 0;
  while (e < l.size() && (std::isalnum(static_cast<unsigned char>(l[e])) || l[e] == '_')) e++;
  std::string w = lower(l.substr(0, e));
  static const char *const words[] = {"call", "character", "complex", "common", "contains", "case", "close",
                                      "continue", "cycle"};
  for (const char *k : words)
    if (w == k && (e == l.size() || !std::isalnum(static_cast<unsigned char>(l[e])))) return true;
  size_t n = l.find_first_not_of(" \t", e);
  return e > 0 && n != std::string::npos && (l[n] == '=' || l[n] == '(' || l[n] == '%');
}

// A letter in column 6 after five blanks that continues a fixed-form line
// ("     c "1""): no free-form statement begins with a one-letter name that
// neither "=", "(" nor "%" follows.
bool letterContinuation(const std::string &l) {
  if (l.size() < 7 || l.find_first_not_of(' ') != 5 || !std::isalpha(static_cast<unsigned char>(l[5]))) return false;
  if (std::isalnum(static_cast<unsigned char>(l[6])) || l[6] == '_') return false;
  size_t n = l.find_first_not_of(" \t\r", 6);
  return n != std::string::npos && std::string("=(%!").find(l[n]) == std::string::npos;
}

// How much the source reads as fixed form: lines that only fixed form reads
// (column-6 continuations, column-1 comment letters) against lines that only
// free form reads (a trailing "&", a statement from column 1).
// Positive: fixed form, negative: free form, zero: either.
int looksFixed(const std::vector<std::string> &lines) {
  int fixed = 0, free = 0;
  bool prevAmp = false;
  for (const std::string &l : lines) {
    if (blankLine(l)) continue;
    LexState st;
    std::string code = cutComment(l, st);
    size_t last = code.find_last_not_of(" \t\r");
    bool amp = last != std::string::npos && code[last] == '&';
    char c = l[0];
    if (c == '*' || ((c == 'c' || c == 'C') && !freeStatement(l)))
      fixed++;
    else if (l.size() >= 6 && l.find_first_not_of(' ') == 5 && !std::isalpha(static_cast<unsigned char>(l[5])) &&
             l[5] != '0' && l[5] != '!' && !prevAmp)
      fixed++;
    else if (letterContinuation(l))
      fixed++;
    else if (std::isalpha(static_cast<unsigned char>(c)) && !fixedDirective(l))
      free++;
    if (amp && !fixedComment(l)) free++;
    if (!fixedComment(l) || blankLine(l)) prevAmp = amp;
  }
  return fixed - free;
}

std::vector<SourceStmt> splitFixed(const std::vector<std::string> &lines, size_t length) {
  // Columns of a line's body (7 to the line length); a short line in a
  // character constant is read with blanks up to the line length, as the
  // compiler pads it (no padding without a limit).
  const size_t columns = length > 6 ? length - 6 : 0;
  std::vector<SourceStmt> out;
  SourceStmt cur{0, "", false};
  bool have = false;
  LexState st;
  size_t prevBody = 0;  // columns 7 on of the last line read
  auto flush = [&]() {
    if (have) splitSemicolons(cur, out);
    have = false;
  };
  for (size_t n = 0; n < lines.size(); n++) {
    std::string l = lines[n];
    if (!l.empty() && l.back() == '\r') l.pop_back();
    bool directive = fixedDirective(l);
    if (!directive && fixedComment(l)) continue;
    // Tab form: a tab in the label field, a digit after it continues.
    std::string label, body;
    bool cont;
    size_t tab = l.find('\t');
    if (!directive && tab != std::string::npos && tab < 6) {
      label = l.substr(0, tab);
      cont = tab + 1 < l.size() && l[tab + 1] >= '1' && l[tab + 1] <= '9';
      body = l.substr(tab + (cont ? 2 : 1));
      if (length && body.size() > columns) body.resize(columns);
    } else {
      if (length && l.size() > length) l.resize(length);
      label = directive ? "" : l.substr(0, std::min<size_t>(5, l.size()));
      cont = l.size() > 5 && l[5] != ' ' && l[5] != '0';
      body = l.size() > 6 ? l.substr(6) : "";
    }
    if (cont && have && cur.directive == directive) {
      // A character or Hollerith constant continued from a short line holds
      // the blanks up to column 72.
      if ((st.quote || st.holl) && length && prevBody < columns) {
        long pad = static_cast<long>(columns - prevBody);
        cur.text.append(static_cast<size_t>(pad), ' ');
        st.holl = st.holl > pad ? st.holl - pad : 0;
      }
      prevBody = body.size();
      cur.text += cutComment(body, st);
      continue;
    }
    flush();
    st = LexState{};
    prevBody = body.size();
    std::string code = cutComment(body, st);
    std::string lab = trim(label);
    if (blankLine(code) && lab.empty()) continue;
    cur = SourceStmt{static_cast<int>(n + 1), lab.empty() ? code : lab + " " + code, directive, true};
    have = true;
  }
  flush();
  return out;
}

}  // namespace

std::vector<SourceStmt> splitSource(const std::string &src, int form, const SourceForm &sf, int *overlong) {
  // A line beginning with "#" is a preprocessor's (a line marker, or a
  // directive the source was not preprocessed for): read as gfortran reads a
  // source it does not preprocess, it is left out.
  std::vector<std::string> lines;
  std::istringstream in(src);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line[0] == '#' ? "" : line);
  int fixed = sf.forced == 1 ? 1 : sf.forced == 2 ? -1 : looksFixed(lines);
  if (fixed > 0 || (fixed == 0 && form == 1)) return splitFixed(lines, sf.fixedLength);
  std::vector<SourceStmt> out;
  int lineNo = 0;
  SourceStmt cur{0, "", false};
  bool continuing = false;
  LexState st;
  for (const std::string &raw : lines) {
    lineNo++;
    if (sf.freeLength && raw.size() > sf.freeLength && overlong && !*overlong) {
      // Past the length only a comment or blanks: the compiler reads the
      // line cut there.
      LexState past = st;
      if (!continuing) past = LexState{};
      std::string code = cutComment(raw, past);
      size_t last = code.find_last_not_of(" \t\r");
      if (last != std::string::npos && last >= sf.freeLength) *overlong = lineNo;
    }
    std::string t = trim(raw);
    bool directive = false;
    if (!continuing) {
      st = LexState{};
      if (t.size() >= 5 && lower(t.substr(0, 5)) == "!hpf$") {
        directive = true;
        t = trim(t.substr(5));
      }
    } else if (t.size() >= 5 && lower(t.substr(0, 5)) == "!hpf$") {
      t = trim(t.substr(5));  // continued directive
    }
    t = trim(cutComment(t, st));
    if (t.empty()) continue;
    if (continuing && t[0] == '&') t = t.substr(1);
    bool more = !t.empty() && t.back() == '&';
    if (more) t.pop_back();
    if (!continuing) cur = SourceStmt{lineNo, "", directive};
    cur.text += t;
    continuing = more;
    if (!more) splitSemicolons(cur, out);
  }
  if (continuing) splitSemicolons(cur, out);
  return out;
}

bool intrinsicOperator(const std::string &t) {
  static const char *const ops[] = {".eq.", ".ne.", ".lt.", ".le.", ".gt.", ".ge.", ".and.", ".or.",
                                    ".not.", ".eqv.", ".neqv.", ".true.", ".false."};
  for (const char *o : ops)
    if (t == o) return true;
  return false;
}

bool nameFits(const std::string &name, std::string &why) {
  if (name.size() <= kMaxName) return true;
  why = "name " + name.substr(0, 20) + "... has " + std::to_string(name.size()) + " characters, more than the " +
        std::to_string(kMaxName) + " Fortran allows";
  return false;
}

bool tokenize(const std::string &text, std::vector<Token> &out, std::string &why, bool fixed) {
  size_t i = 0, n = text.size();
  auto at = [&](size_t k) { return k < n ? text[k] : '\0'; };
  while (i < n) {
    char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      i++;
      continue;
    }
    // A binary, octal or hexadecimal constant: b'..', o'..', z'..' (x'..'),
    // or the letter after the digits ('..'z, '..'x).
    if ((c == '\'' || c == '"' || std::strchr("bBoOzZxX", c)) && boz(text, i, out)) continue;
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t b = i;
      while (i < n && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) i++;
      out.push_back({T_NAME, lower(text.substr(b, i - b))});
      if (!nameFits(out.back().text, why)) return false;
      continue;
    }
    // A Hollerith constant ("4HABCD") after "(", ",", "/" or a repeat
    // count's "*": kept as written.
    if (std::isdigit(static_cast<unsigned char>(c)) && !out.empty() && out.back().kind == T_OP) {
      const std::string &p = out.back().text;
      char prev = p == "(/" ? '(' : p.size() == 1 ? p[0] : 0;
      char prev2 = out.size() > 1 && out[out.size() - 2].kind == T_INT ? '0' : 0;
      if (long h = hollerithAt(text, i, prev, prev2)) {
        if (i + 1 + static_cast<size_t>(h) > n) {
          why = "Hollerith constant runs past the end of the statement";
          return false;
        }
        out.push_back({T_HOLL, text.substr(i, static_cast<size_t>(h) + 1)});
        i += static_cast<size_t>(h) + 1;
        continue;
      }
    }
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && std::isdigit(static_cast<unsigned char>(at(i + 1))))) {
      size_t b = i;
      bool real = false;
      // Fixed form: blanks between the digits of a constant, its point and
      // its exponent are no part of it ("100 000", "3.14 15", "1.0 E 5").
      auto digits = [&]() {
        while (std::isdigit(static_cast<unsigned char>(at(i)))) {
          i++;
          size_t x = i;
          while (fixed && (at(x) == ' ' || at(x) == '\t')) x++;
          if (x > i && std::isdigit(static_cast<unsigned char>(at(x)))) i = x;
        }
      };
      digits();
      if (fixed && std::isdigit(static_cast<unsigned char>(c))) {
        size_t x = i;
        while (at(x) == ' ' || at(x) == '\t') x++;
        size_t d = x + 1;
        while (at(d) == ' ' || at(d) == '\t') d++;
        if (x > i && at(x) == '.' && std::isdigit(static_cast<unsigned char>(at(d)))) i = x;
      }
      // "1." is a real unless a dot operator follows ("1.eq.x"); in fixed
      // form blanks may stand after the point ("x.gt.0. and. y"), where
      // gfortran reads the integer and ".and.".
      auto past = [&](size_t k) {
        while (fixed && (at(k) == ' ' || at(k) == '\t')) k++;
        return k;
      };
      size_t o1 = past(i + 1), o2 = past(o1 + 1);
      if (at(i) == '.' && !(std::isalpha(static_cast<unsigned char>(at(o1))) &&
                            std::isalpha(static_cast<unsigned char>(at(o2))))) {
        real = true;
        i++;
        size_t x = i;
        while (fixed && (at(x) == ' ' || at(x) == '\t')) x++;
        if (std::isdigit(static_cast<unsigned char>(at(x)))) i = x;
        digits();
      }
      // Blanks before the exponent of a real with a point, as fixed form
      // allows ("-1. D0"); nothing else reads "1. d0". In fixed form blanks
      // may follow the letter and the sign too.
      auto blank = [&](size_t k) {
        while (fixed && (at(k) == ' ' || at(k) == '\t')) k++;
        return k;
      };
      size_t x = i;
      if (real)
        while (at(x) == ' ' || at(x) == '\t') x++;
      char e = static_cast<char>(std::tolower(static_cast<unsigned char>(at(x))));
      // Without a point only "1e5" as written: "do 10 e5 = ..." names e5.
      size_t s1 = real ? blank(x + 1) : x + 1;
      bool sign = at(s1) == '+' || at(s1) == '-';
      size_t d1 = sign ? (real ? blank(s1 + 1) : s1 + 1) : s1;
      if ((e == 'e' || e == 'd') && std::isdigit(static_cast<unsigned char>(at(d1)))) {
        real = true;
        i = d1;
        digits();
      }
      if (at(i) == '_') {  // kind suffix
        i++;
        while (std::isalnum(static_cast<unsigned char>(at(i))) || at(i) == '_') i++;
      }
      std::string num = text.substr(b, i - b);
      num.erase(std::remove_if(num.begin(), num.end(), [](char ch) { return ch == ' ' || ch == '\t'; }), num.end());
      out.push_back({real ? T_REAL : T_INT, num});
      continue;
    }
    if (c == '\'' || c == '"') {
      std::string s;
      i++;
      for (;;) {
        if (i >= n) {
          why = "unterminated string";
          return false;
        }
        if (text[i] == c) {
          if (at(i + 1) == c) {
            s += c;
            i += 2;
            continue;
          }
          i++;
          break;
        }
        s += text[i++];
      }
      out.push_back({T_STRING, s});
      continue;
    }
    if (c == '.') {
      size_t e = i + 1;
      while (e < n && std::isalpha(static_cast<unsigned char>(text[e]))) e++;
      if (e < n && text[e] == '.' && e > i + 1) {
        std::string op = lower(text.substr(i, e - i + 1));
        i = e + 1;
        if ((op == ".true." || op == ".false.") && at(i) == '_') {  // kind suffix
          size_t b = i++;
          while (std::isalnum(static_cast<unsigned char>(at(i))) || at(i) == '_') i++;
          op += lower(text.substr(b, i - b));
        }
        out.push_back({T_DOTOP, op});
        continue;
      }
      // Blanks inside an intrinsic operator, as fixed form allows: ". EQ .",
      // ".AND .B".
      std::string word;
      e = i + 1;
      for (; e < n && (text[e] == ' ' || text[e] == '\t' || std::isalpha(static_cast<unsigned char>(text[e]))); e++)
        if (text[e] != ' ' && text[e] != '\t') word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[e])));
      if (e < n && text[e] == '.' && intrinsicOperator("." + word + ".")) {
        out.push_back({T_DOTOP, "." + word + "."});
        i = e + 1;
        continue;
      }
      why = "stray '.'";
      return false;
    }
    static const char *const two[] = {"**", "//", "==", "/=", "<=", ">=", "::", "=>", "(/", "/)"};
    bool matched = false;
    for (const char *op : two) {
      // Fixed form: blanks inside an operator ("* *", "/ /") are no part of it.
      size_t k = i + 1;
      while (fixed && (at(k) == ' ' || at(k) == '\t')) k++;
      if (c == op[0] && at(k) == op[1]) {
        // "(/" only opens an array constructor, never "(/=" or "(//".
        if (op[0] == '(' && (at(k + 1) == '=' || at(k + 1) == '/')) continue;
        out.push_back({T_OP, op});
        i = k + 1;
        matched = true;
        break;
      }
    }
    if (matched) continue;
    // "[" and "]" of an array constructor are "(/" and "/)".
    if (c == '[' || c == ']') {
      out.push_back({T_OP, c == '[' ? "(/" : "/)"});
      i++;
      continue;
    }
    if (std::string("+-*/=()<>,:%").find(c) != std::string::npos) {
      out.push_back({T_OP, std::string(1, c)});
      i++;
      continue;
    }
    why = std::string("unexpected character '") + c + "'";
    return false;
  }
  out.push_back({T_END, ""});
  return true;
}

}  // namespace glenpar
