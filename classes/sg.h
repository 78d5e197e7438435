// The handle classes over the parse-tree records.
//
// Where things live:
//   sg_classes.def   every subclass and the codes its test accepts (the
//                    isSg... tests and the layout checks are made from it)
//   sg_roots.h       root classes, registry, operator builders:
//                    registry.cpp, project.cpp, statement.cpp, expression.cpp,
//                    symbol.cpp
//   sg_symbols.h     symbol and type subclasses: symbol_sub.cpp
//   sg_expr.h        expression subclasses (constants, references, lists,
//                    calls, subscripts, C operators, DATA parts): expr_*.cpp
//   sg_decl.h        unit headers, class and declaration statements: decl_*.cpp
//   sg_stmt.h        control-flow, executable and I/O statements: stmt_*.cpp
//   sg_process.h     process and port classes: process.cpp, ports.cpp
//   sg_attr.h        attributes: attributes.cpp; expression collector: garbage.cpp
// Each family header holds its classes' members; their definitions go in the
// family's own .cpp files (any classes/*.cpp is built into the library).
#ifndef HPF_SG_H
#define HPF_SG_H

#include "sg_roots.h"
#include "sg_attr.h"
#include "sg_symbols.h"
#include "sg_expr.h"
#include "sg_decl.h"
#include "sg_stmt.h"
#include "sg_process.h"

// Subclass tests: the argument itself, seen as the subclass, when its code is
// one the subclass covers; else null.
#define SG_TEST(cls, root, ...) cls *is##cls(root *p);
#define SG_TEST_NAMED(fn, cls, root, ...) cls *fn(root *p);
#define SG_SPECIAL_TEST(cls, root) cls *is##cls(root *p);
#include "sg_classes.def"

#endif
