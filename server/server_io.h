// Output stream of the server's data path, and the run time's own lines on
// the standard output.
#ifndef HPF_SERVER_IO_H
#define HPF_SERVER_IO_H

#include <cstdio>

// fpout once start-up has set it, else the standard output.
FILE *server_out();

// The marks of the run time's lines on the standard output: each line is
// RT_LINE_MARK, its text and a newline, written whole in one write; a line
// break of the run time's own (RT_BREAK_MARK and a newline) comes before the
// first line after the program ran, so that a record the program left open
// is not joined to the run time's text. steerfilter takes both out wherever
// they land, and the program's output is left as it wrote it.
#define RT_LINE_MARK '\x1e'
#define RT_BREAK_MARK '\x1d'

// Prints one or more of the run time's lines (format as printf's; a last
// line without a newline is ended) on out: the standard output marked as
// above; any other stream (a test's) as the plain text.
void rt_printf(FILE *out, const char *format, ...) __attribute__((format(printf, 2, 3)));

// The program may have written since the run time's last line: the next
// line begins with the run time's line break.
void rt_program_ran();

#endif
