// Processes of a program that passes its own messages hold their own data:
// a variable is read and set on each process in its own frame. Processor 0
// asks each stopped process over the run time's messages (apart.cpp).
#ifndef STOPHANDLER_APART_H
#define STOPHANDLER_APART_H

#include <string>
#include <vector>

#include "server_vars.h"

namespace apart {

enum AskKind {
  ASK_GET = 1,  // the variable's value
  ASK_SHAPE,    // its type and shape, for a set
  ASK_SET,      // its new value (the bytes of a VariableData)
  ASK_EVAL      // typed statements (the name), run in the process's unit
};

// A variable as one process holds it.
struct Value {
  int status = -1;  // 0: the process has the variable; -1: why says why not
  int type = 0, ndims = 0, items = 0;
  int extents[MAX_VAR_DIMS] = {};
  std::string why;
  std::vector<char> bytes;  // its VariableData
};

// Entry i's value (with_bytes: its VariableData too); i < 0: refused, why.
Value of_entry(int i, const char *why, bool with_bytes);

// Processor 0 asks process `to` (stopped, waiting for its word); the process
// takes the ask and answers with a Value.
void send_ask(int to, int kind, const std::string &name, const std::vector<char> &bytes);
void recv_ask(int *kind, std::string *name, std::vector<char> *bytes);
void send_value(int to, const Value &v);
Value recv_value(int from);

// Elements of one process's value, for the text of differences: their
// count, and the wire bytes of one (of a CHARACTER variable, its length's).
int elements_of(const Value &v);
int element_bytes(const Value &v);

// What differs in v (processor p's) from base: "processor 1: 7", "processor
// 2: element 3 is 9 (4 of 10 elements differ)", "" when alike.
std::string difference(int p, const Value &base, const Value &v);

// Type and shape alike: a value of one fits the other.
bool same_shape(const Value &a, const Value &b);

}  // namespace apart

#endif
