#!/usr/bin/env python3
"""typecheck.py SYMTYPES GFDUMP: compares the types the translator gave each
variable and named constant (symtypes.py's output) with those gfortran gives
(its -fdump-fortran-original output), unit by unit; a function's result too. Prints each difference
and how many names it compared; status 1 on a difference."""
import re
import sys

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
named_result = set()  # units whose result has a name of its own
unit, sym = None, None
for line in open(sys.argv[2]):
    m = re.match(r"\s*procedure name = (\S+)", line)
    if m:
        # A unit with ENTRY statements is compiled as "master.N.unit".
        unit = re.sub(r"^master\.\d+\.", "", m.group(1))
        continue
    m = re.match(r"\s*symtree: '([^']+)'\s*\|\| symbol: '([^']+)'\s*(from namespace)?", line)
    if m:
        sym = None if m.group(3) or m.group(1).startswith("_") else {"name": f"{unit}.{m.group(2)}", "rank": 0}
        continue
    if sym is None:
        continue
    m = re.match(r"\s*type spec : \((\w+) (\S+)(?: (\S+))?\)", line)
    if m:
        kind = m.group(3) if m.group(1) == "CHARACTER" else m.group(2)
        sym["type"] = f"{m.group(1)} {kind}"
    m = re.match(r"\s*attributes: \((.*)\)", line)
    if m:
        a = m.group(1).split()
        if any(x.startswith("USE-ASSOC") for x in a):
            sym = None
            continue
        # A function's own name in its unit is its result variable.
        result = "FUNCTION" in a and sym["name"] == f"{unit}.{unit}"
        sym["code"] = "C" if "PARAMETER" in a else "V" if "VARIABLE" in a or result else None
        if "RESULT" in a:
            named_result.add(unit)
        if sym["code"]:
            theirs[sym["name"]] = sym
    m = re.match(r"\s*Array spec:\((\d+)", line)
    if m:
        sym["rank"] = int(m.group(1))

for u in named_result:
    theirs.pop(f"{u}.{u}", None)
diffs = 0
for name, s in sorted(theirs.items()):
    want = (s["code"], s["type"], s["rank"])
    got = ours.get(name)
    if got != want:
        diffs += 1
        print(f"{name}: translator {got}, gfortran {want}")
print(f"typecheck: {len(theirs)} names compared, {diffs} differ")
sys.exit(1 if diffs else 0)
