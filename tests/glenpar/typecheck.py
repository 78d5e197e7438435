#!/usr/bin/env python3
"""typecheck.py SYMTYPES GFDUMP: compares the types the translator gave each
variable and named constant (symtypes.py's output) with those gfortran gives
(its -fdump-fortran-original output), unit by unit; a function's result too. Prints each difference
and how many names it compared; status 1 on a difference."""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
import gfdump  # noqa: E402

GF = {"INT": "INTEGER 4", "FLOAT": "REAL 4", "DOUBLE": "REAL 8", "BOOL": "LOGICAL 4", "CHAR": "CHARACTER 1",
      "COMPLEX": "COMPLEX 4", "DCOMPLEX": "COMPLEX 8"}
BASE = {"INT": "INTEGER", "FLOAT": "REAL", "BOOL": "LOGICAL", "COMPLEX": "COMPLEX", "CHAR": "CHARACTER"}


def gf_type(t):
    """A symtypes.py type as gfortran prints it, with the rank."""
    m = re.match(r"ARRAY\((.*),(\d+)\)$", t)
    rank = 0
    if m:
        t, rank = m.group(1), int(m.group(2))
    m = re.match(r"KIND\((\w+),(\d+)\)$", t)
    if m:
        return f"{BASE.get(m.group(1), m.group(1))} {m.group(2)}", rank
    return GF.get(t, t), rank


ours = {}
for line in open(sys.argv[1]):
    name, code, t = line.split()
    if code in "VC":
        ours[name] = (code, *gf_type(t))

theirs = {}
for unit in gfdump.parse(open(sys.argv[2], encoding="latin-1").read()):
    u = unit.proc
    # with RESULT the function's own name is no variable
    named_result = any("RESULT" in n.attrs for n in unit.names.values())
    for key, n in unit.names.items():
        if key == gfdump.PROGRAM or n.host or n.name.startswith("_") or \
                any(a.startswith("USE-ASSOC") for a in n.attrs):
            continue
        result = "FUNCTION" in n.attrs and n.symbol == u and not named_result
        code = "C" if n.is_constant() else "V" if n.is_variable() or result else None
        if code:
            theirs[f"{u}.{n.symbol}"] = (code, f"{n.type} {n.kind_text}", n.rank)

diffs = 0
for name, want in sorted(theirs.items()):
    got = ours.get(name)
    if got != want:
        diffs += 1
        print(f"{name}: translator {got}, gfortran {want}")
print(f"typecheck: {len(theirs)} names compared, {diffs} differ")
sys.exit(1 if diffs else 0)
