#!/usr/bin/env python3
"""Reads depdump's output on stdin and prints each statement as
"CODE FILE:LINE" (its node code name, the name of its file, its line)."""
import re
import sys

names, stmts = {}, []
for line in sys.stdin:
    m = re.match(r'file (\d+): name="(.*)"$', line.rstrip("\n"))
    if m:
        names[m.group(1)] = m.group(2)
        continue
    m = re.match(r"bfnd \d+: variant=\d+\((\w+)\).* g_line=(\d+) .* filename=(\d+) ", line)
    if m:
        stmts.append(m.groups())
for code, ln, f in stmts:
    print(f"{code} {names.get(f, '?' + f)}:{ln}")
