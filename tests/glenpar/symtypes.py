#!/usr/bin/env python3
"""Reads depdump's output on stdin and prints each variable, named constant
and function of the file as "UNIT.NAME CODE TYPE": CODE V (variable), C
(named constant) or F (function); TYPE the symbol's type as INT, FLOAT,
DOUBLE, BOOL, CHAR, COMPLEX, DCOMPLEX, KIND(base,value) or ARRAY(base,rank)."""
import re
import sys

recs = {"bfnd": {}, "symb": {}, "type": {}, "llnd": {}}
for line in sys.stdin:
    m = re.match(r"(bfnd|symb|type|llnd) (\d+): (.*)$", line.rstrip("\n"))
    if m:
        recs[m.group(1)][m.group(2)] = m.group(3)


def field(text, name):
    m = re.search(r"(?:^| )" + name + r"=(\"[^\"]*\"|\S+)", text)
    return m.group(1).strip('"') if m else None


def code(text):
    return re.match(r"variant=\d+\((\w+)\)", text).group(1)


def llval(i, depth=0):
    t = recs["llnd"].get(i)
    if not t or depth > 4:
        return "?"
    if code(t) == "INT_VAL_EXPR":
        return field(t, "ival")
    return llval(field(t, "ll_ptr1"), depth + 1)


NAMES = {"TYPE_INT": "INT", "TYPE_FLOAT": "FLOAT", "TYPE_DOUBLE": "DOUBLE", "TYPE_BOOL": "BOOL",
         "TYPE_CHAR": "CHAR", "TYPE_COMPLEX": "COMPLEX", "TYPE_DOUBLE_COMPLEX": "DCOMPLEX"}


def typ(i, depth=0):
    t = recs["type"].get(i)
    if not t or depth > 8:
        return "-"
    c = code(t)
    if c == "TYPE_KIND":
        return f"KIND({typ(field(t, 'base_type'), depth + 1)},{llval(field(t, 'kindexp'))})"
    if c == "TYPE_ARRAY":
        return f"ARRAY({typ(field(t, 'base_type'), depth + 1)},{field(t, 'num_dimensions')})"
    return NAMES.get(c, c)


kinds = {"VARIABLE_SYMB": "V", "CONSTANT_SYMB": "C", "FUNCTION_SYMB": "F"}
for i, s in recs["symb"].items():
    k = kinds.get(code(s))
    if not k:
        continue
    unit = recs["bfnd"].get(field(s, "scope") or "0")
    owner = recs["symb"].get(field(unit, "symbol")) if unit else None
    uname = field(owner, "ident") if owner else "-"
    print(f"{uname}.{field(s, 'ident')} {k} {typ(field(s, 'type'))}")
