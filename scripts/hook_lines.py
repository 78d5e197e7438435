#!/usr/bin/env python3
"""Prints the program-table records of the stop hooks in an instrumented
source, for the parse-tree server's tables files: one "file" record per
source name the hooks pass, one "unit" record per routine (header and first
executable line: its first hook) and one executable "line" record per hooked
line. With --missing TABLES it prints only the hooked lines that TABLES lacks,
per file section, for adding to a tables file written by hand.

    hook_lines.py SOURCE [--missing TABLES]
"""
import re
import sys

# Literals in either quote (the unparser prints double quotes).
HOOK = re.compile(r"call\s+hpf_server\s*\(\s*(\d+)\s*,\s*([^,]+),\s*(?:'([^']+)'|\"([^\"]+)\")", re.I)
# A routine of the program that makes the hook pair: hook(line, sc).
WRAPPED = re.compile(r"call\s+hook\s*\(\s*(\d+)\s*,\s*sc\s*\)", re.I)
WRAPPER = re.compile(r"call\s+hpf_server\s*\(\s*[a-z]\w*\s*,\s*\w+\s*,\s*'([^']+)'", re.I)


def hooks(path):
    """{file: {unit: sorted lines}} in the order first seen."""
    out = {}
    scope = None
    text = open(path).read()
    wrapper = WRAPPER.search(text)
    wrapped_file = wrapper.group(1).replace("//char(0)", "") if wrapper else None
    # A fixed-form statement the unparser continues on "     +" lines.
    text = re.sub(r"\n     \+", "", text)
    for text in text.splitlines():
        m = re.search(r"parameter\s*::\s*sc\s*=\s*'([^']+)'", text, re.I)
        if m:
            scope = m.group(1).rstrip("\0")
        for line, unit, single, double in HOOK.findall(text):
            fname = (single or double).replace("//char(0)", "")
            lit = re.match(r"'([^']*)'|\"([^\"]*)\"", unit.strip())
            name = (lit.group(1) or lit.group(2)) if lit else scope
            out.setdefault(fname, {}).setdefault(name, set()).add(int(line))
        if wrapped_file:
            for line in WRAPPED.findall(text):
                out.setdefault(wrapped_file, {}).setdefault(scope, set()).add(int(line))
    return out


def known_lines(tables):
    have, cur = {}, None
    for text in open(tables):
        f = text.split("#")[0].split()
        if not f:
            continue
        if f[0] == "file":
            cur = f[1]
            have.setdefault(cur, set())
        elif f[0] == "line" and cur is not None:
            have[cur].add(int(f[1]))
    return have


def add_missing(tables, found):
    have = known_lines(tables)
    add = {f: sorted(set().union(*u.values()) - have.get(f, set())) for f, u in found.items()}
    out, cur = [], None

    def flush():
        if add.get(cur):
            out.append("# hooked lines (scripts/hook_lines.py)")
            out.extend("line %d 111 0 1 0 0 -1 -1 0" % n for n in add.pop(cur))

    for text in open(tables).read().splitlines():
        f = text.split("#")[0].split()
        if f and f[0] in ("file", "size"):
            flush()
        if f and f[0] == "file":
            cur = f[1]
        out.append(text)
    flush()
    open(tables, "w").write("\n".join(out) + "\n")


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] not in ("--missing", "--add")):
        sys.exit(__doc__)
    found = hooks(argv[1])
    if len(argv) == 4 and argv[2] == "--add":
        add_missing(argv[3], found)
        return
    have = known_lines(argv[3]) if len(argv) == 4 else None
    for fname, units in found.items():
        if have is not None:
            missing = sorted(set().union(*units.values()) - have.get(fname, set()))
            print("# %s: %s" % (fname, " ".join(map(str, missing))))
            continue
        print("file %s" % fname)
        for u, (name, lines) in enumerate(units.items()):
            first = min(lines)
            print("unit %d %d %s" % (first, first, name))
        for u, (name, lines) in enumerate(units.items()):
            for n in sorted(lines):
                print("line %d 111 0 1 0 0 -1 -1 %d" % (n, u))


if __name__ == "__main__":
    main(sys.argv)
