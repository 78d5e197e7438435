#!/usr/bin/env python3
"""Kinds by name and by inquiry get the type of the literal kind they stand for.

usage: kindtable.py batch|later BIN SRCDIR

kindtable.f90 declares each x beside x_lit, of the literal kind x's kind
evaluates to (gfortran's on this machine), and none_* of kinds the table
has no type for and a complex. It goes through kettrin (and steerpass for
the later call set); every x must be registered with x_lit's type code,
no none_* at all, and the instrumented program must compile.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402


def check(chain):
    want = chain.plain()
    chain.build()
    text = chain.read("instrumented_kindtable.hpf")
    codes = {}
    for code, name in re.findall(r"call hpf_register_var \((\d+),\w+,(\w+),", text):
        codes.setdefault(name.lower(), set()).add(code)
    failures = []
    lits = [n for n in codes if n.endswith("_lit")]
    if len(lits) != 15:
        failures.append("%d literal-kind variables registered, not 15: %s" % (len(lits), sorted(lits)))
    for lit in lits:
        name = lit[:-4]
        if codes.get(name) != codes[lit]:
            failures.append("%s registered as %s, %s as %s" % (name, codes.get(name), lit, codes[lit]))
    for name in codes:
        if name.startswith("none_"):
            failures.append("%s is registered (%s)" % (name, codes[name]))
    if failures:
        chain.fail("\n".join(failures) + "\n" + text)


def main():
    mode, bin_dir, src = sys.argv[1:4]
    run_test(Chain(bin_dir, src, ["kindtable.f90"], mode), check, "kindtable " + mode)


if __name__ == "__main__":
    main()
