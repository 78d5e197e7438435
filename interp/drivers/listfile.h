// Shared pieces of the two build drivers: reading a list of names and
// running one child at a time.
#ifndef HPF_DRIVERS_LISTFILE_H
#define HPF_DRIVERS_LISTFILE_H

#include <cstdio>
#include <string>
#include <vector>

namespace drivers {

constexpr int LINE_SIZE = 256;  // a list line is read with this limit

// Reads every line of the list (the last one too when it has no newline),
// cuts each to its first token and keeps the first of equal names; empty
// lines are skipped. A line of LINE_SIZE characters or more is refused:
// false, with a message on the standard error stream.
bool readNames(FILE *fp, const char *list, std::vector<std::string> *names);

// Opens the list file and reads its names as readNames does; a list that
// cannot be opened is reported on the standard output stream. False on
// either failure.
bool readList(const char *list, std::vector<std::string> *names);

// readList for a driver given list as its first argument: a Fortran source
// in its place, or a list that cannot be opened, is refused with what the
// driver expected and, for a source, what to do instead (on the standard
// error stream, after readList's message).
bool readToolList(const char *tool, const char *list, const char *expected, const char *instead,
                  std::vector<std::string> *names);

// The first token of line: up to its first carriage return, newline or blank.
std::string firstToken(const char *line);

// The name up to the first "." of its last component.
std::string baseName(const std::string &name);
// The last component of a path.
std::string fileName(const std::string &name);

// Runs argv[0] with argv and waits for it. A program of that name in the
// working directory is run first; otherwise it is searched on PATH. With
// out_path, standard output goes to a new file beside it that replaces
// out_path only when the child succeeds. Returns the child's exit status;
// a child that cannot be started or waited for, or dies, counts as failed
// (with a message).
int runAndWait(const std::vector<std::string> &argv, const char *out_path);

// The name of the instrumenter's output file, and moving it to name.
constexpr const char *kInstrumenterOutput = "debug.dep";
bool moveOutput(const std::string &name);
// The instrumenter's output when its tree is past the parse-tree format's
// counts: the source text, printed from memory.
constexpr const char *kInstrumenterText = "debug.hpf";
// Moves the instrumenter's output: its tree to dep (true, *text false), or
// its text to hpf, removing an earlier dep (true, *text true); false with a
// message when there is neither.
bool takeOutput(const std::string &dep, const std::string &hpf, bool *text);

// Printed text (fixed form in 72 columns, a character constant too long for
// a line cut at column 72) as it must stand to be read under the fixed-form
// line length `length` (above 72): the compiler pads a line to the length,
// so each statement that continues a character constant is cut again at the
// length. The text unchanged for another length (72, or none: 0).
std::string refitPrinted(const std::string &text, size_t length);
// The same for the file at path, replaced when it changes; false with a
// message when it cannot be.
bool refitPrintedFile(const std::string &path, size_t length);

}  // namespace drivers

#endif
