// On-demand function generator: typed statements become a new subroutine
// over the registered variables they name; processor 0 then has the routine
// translated and rewritten as a module.
#ifndef HPF_JESSOP_H
#define HPF_JESSOP_H

#include <map>
#include <string>
#include <vector>

#include "sg.h"
#include "stable_table.h"

struct Internalfunctable {
  SgStatement *startAddr;
  char *fname;
  int fileIndex;  // the project's file that holds the unit
};
// Entries 0 .. numOfFuncs-1; the table grows as they are written.
extern stable_table<Internalfunctable> curFuncTable;
extern SgFile *curSgFile;

// Directory of the generated files (tmpFile_N, the translator's and
// nettlen's outputs); null means the working directory.
extern const char *generatorDir;

// Why the last generateNewFunction returned null (empty after success).
extern std::string generatorMessage;

// Typed text without its comments; "!hpf$" directive lines stay.
std::string withoutComments(const std::string &text);
// Typed text as the scanner gets it: no comments, strings emptied,
// continuation lines joined, and no statement longer than the scanner takes.
std::string scannerText(const std::string &text);

// Why typed text cannot be run as written (a character the language does
// not allow outside strings and comments, a statement that ends the
// generated routine or opens another unit), with its line; empty when none.
std::string typedTextProblem(const std::string &text);

// text with every substring of the character variables named in
// characterRanks (lower case, to their rank) given a checked end:
// name(a:b) becomes name(a:hpf_substring_end(a, b, len(name), 'name')).
std::string guardSubstrings(const std::string &text, const std::map<std::string, int> &characterRanks);

// Line of the generated source where the typed text begins (after the last
// generateNewFunction).
extern int generatorTypedLine;

// Index of a variable of an enclosing unit that the last generated routine
// takes as a parameter; -1 when name is none.
int hostVariableIndex(const char *name);


void openNewProject(char *depFileName);
// Opens the parse-tree files as one project; the routine table holds the
// units of them all.
void openProjectFiles(const std::vector<std::string> &depFileNames);
// Index of the unit named name, or -1 after a message.
int findex(char *name);
// The header of the unit named name, its file made the current one; null
// (after a message) when there is none.
SgStatement *unitNamed(char *name);
int inUsedList(char **list, int len, SgSymbol *key);
int isParamOrModuleVar(int index);
void insertList(char **list, int *len, char *key);
// 0, or -1 after a message when inputFile cannot be read.
int findUsedVars(char *inputFile, char *hpfFile, char **usedVars, int *nVars);
// Source text of the new routine (the caller owns it), or null when the
// stopped routine is unknown or the typed text cannot be passed through
// the scanner.
char *generateNewFunction(char *hpfStmtList, char *calledFunc, char *funcName, char **usedVars, int *numOfusedVars,
                          int nextFIndex, int *interface, int ME);
// Runs nettlen in the directory of filename (it translates the source and
// rewrites it as a module); 0 when it succeeded, else its status (-1 when it
// could not run).
int createInterpretFunc(int nextModule, char **moduleNames, int interface, char *filename);

// Runs argv[0] (found on PATH) in dir with standard output and error sent
// to outPath (null: inherited). Exit status; 127 when it could not be
// started (the reason printed and written to outPath); -1 when it ended by a
// signal.
int runProgram(const char *dir, const char *const *argv, const char *outPath);

#endif
