// Source lines to statements, statements to tokens.
#ifndef GLENPAR_SCAN_H
#define GLENPAR_SCAN_H

#include <string>
#include <vector>

#include "source_form.h"

namespace glenpar {

struct SourceStmt {
  int line;          // first line of the statement
  std::string text;  // continuation lines joined, comment cut off
  bool directive;    // an !HPF$ line; text is what follows the sentinel
  bool fixed = false;  // read in fixed form, where blanks may stand inside names
};

// Splits source into statements. Fixed form (told apart by its lines):
// columns 1-5 label, column 6 continuation, columns past sf.fixedLength
// ignored, "c", "C", "*" or "!" in column 1 a comment. Free form: "!" starts
// a comment outside strings, "&" at the end of a line continues it (a
// leading "&" on the next line is dropped). ";" separates statements in both.
// Lines that fit either form are read in fixed form when form is 1 (an
// included file in the form of the file that includes it), else in free;
// sf.forced decides over both. A free-form line whose code runs past
// sf.freeLength, which the compiler refuses, sets *overlong to its number
// (the first such line) when overlong is given.
std::vector<SourceStmt> splitSource(const std::string &src, int form = 0, const SourceForm &sf = SourceForm(),
                                    int *overlong = nullptr);

enum TokKind { T_NAME, T_INT, T_REAL, T_STRING, T_OP, T_DOTOP, T_BOZ, T_HOLL, T_END };

struct Token {
  TokKind kind;
  std::string text;  // names and dot operators in lower case; strings unquoted;
                     // a binary, octal or hexadecimal constant as "z'1f'";
                     // a Hollerith constant as written ("4HABCD")
};

// Whether a dot operator (".eq.", ".true.") is one of the language's own.
bool intrinsicOperator(const std::string &dotop);

// The longest name Fortran allows, and the most records of one kind a
// parse-tree file holds.
constexpr size_t kMaxName = 63;
constexpr int kMaxRecords = 65535;

// Whether a name is no longer than kMaxName; else why says so.
bool nameFits(const std::string &name, std::string &why);

// Tokens of one statement; false with why set on a character it cannot read
// or a name that is too long. In fixed form blanks inside constants and
// operators are no part of them.
bool tokenize(const std::string &text, std::vector<Token> &out, std::string &why, bool fixed = false);

}  // namespace glenpar

#endif
