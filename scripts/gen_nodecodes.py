#!/usr/bin/env python3
"""Generates the node-code table sources from the design text.

Writes include/nodecodes.h (code names, node kinds, class letters, the row
record) and toolbox/nodecodes_table.cpp (the rows and the name list) under
the output root. The design text is found under ../shared beside the
repository unless --source names it; exits with status 3 when it is absent.

    gen_nodecodes.py [--source FILE] [--out ROOT]
"""
import argparse
import glob
import os
import re
import sys

HEADING = "Node-code table and node predicates"
FILL = "_"


def find_source(repo):
    pattern = os.path.join(os.path.dirname(repo), "shared", "**", "*.md")
    for path in sorted(glob.glob(pattern, recursive=True)):
        with open(path, encoding="utf-8") as f:
            if any(l.startswith("# ") and l.rstrip().endswith(": " + HEADING) for l in f):
                return path
    return None


def section(lines):
    start = None
    for i, l in enumerate(lines):
        if start is None:
            if l.startswith("# ") and l.rstrip().endswith(": " + HEADING):
                start = i + 1
        elif l.startswith("# "):
            return lines[start:i]
    if start is None:
        sys.exit("gen_nodecodes: heading '%s' not found" % HEADING)
    return lines[start:]


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def table_after(lines, lead):
    """Rows of the first markdown table after the line starting with lead."""
    for i, l in enumerate(lines):
        if l.startswith(lead):
            break
    else:
        sys.exit("gen_nodecodes: no paragraph starting %r" % lead)
    rows, seen = [], False
    for l in lines[i + 1:]:
        if l.startswith("|"):
            seen = True
            c = cells(l)
            if c[0].isdigit():
                rows.append(c)
        elif seen:
            break
    return lines[i], rows


def listed_after(lines, lead):
    """Lead line and the (code, name) pairs listed on it or on the next line."""
    for i, l in enumerate(lines):
        if l.startswith(lead):
            pairs = re.findall(r"(\d+) `(\w+)`", l.split("):", 1)[-1])
            if not pairs:
                nxt = next((m for m in lines[i + 1:] if m.strip()), "")
                pairs = re.findall(r"(\d+) `(\w+)`", nxt)
            return l, [(int(c), n) for c, n in pairs]
    sys.exit("gen_nodecodes: no paragraph starting %r" % lead)


def count_in(text, what):
    m = re.search(r"(\d+) " + what, text)
    return int(m.group(1)) if m else None


def name_of(cell):
    m = re.fullmatch(r"`(\w+)`", cell)
    if not m:
        sys.exit("gen_nodecodes: bad name cell %r" % cell)
    return m.group(1)


def prop(chars):
    s = "".join(c if c else FILL for c in chars)
    return s + FILL * (5 - len(s))


def parse(lines):
    rows = []  # (code, name, kind, class, length, general, info_type, info_symb)

    lead, st = table_after(lines, "Statement codes (kind `BIFNODE`")
    want = count_in(lead, "rows")
    if want != len(st):
        sys.exit("gen_nodecodes: %d statement rows, text says %s" % (len(st), want))
    for c in st:
        rows.append((int(c[0]), name_of(c[1]), "BIFNODE", c[2], int(c[3]),
                     prop([c[4], c[5]]), prop([]), prop([])))

    lead, ex = table_after(lines, "Expression codes (kind `LLNODE`")
    want = count_in(lead, "rows")
    if want != len(ex):
        sys.exit("gen_nodecodes: %d expression rows, text says %s" % (len(ex), want))
    text = "\n".join(lines)
    m = re.search(r"The row of `(\w+)` (\d+) is an expression row.*?its `info_type` entry holds '(.)' at position 0",
                  text, re.S)
    special = {int(m.group(2)): prop([m.group(3)])} if m else {}
    for c in ex:
        code = int(c[0])
        rows.append((code, name_of(c[1]), "LLNODE", c[2], int(c[3]),
                     prop(["", c[4], c[5]]), special.get(code, prop([])), prop([])))

    lead, sy = listed_after(lines, "Symbol codes (kind `SYMBNODE`")
    want = count_in(lead, "rows")
    if want != len(sy):
        sys.exit("gen_nodecodes: %d symbol rows, text says %s" % (len(sy), want))
    m = re.search(r"class '(.)', length (\d+)", lead)
    for code, name in sy:
        rows.append((code, name, "SYMBNODE", m.group(1), int(m.group(2)), prop([]), prop([]), prop([])))

    lead, ty = table_after(lines, "Type codes (kind `TYPENODE`")
    want = count_in(lead, "rows")
    if want != len(ty):
        sys.exit("gen_nodecodes: %d type rows, text says %s" % (len(ty), want))
    m = re.search(r"class '(.)', length (\d+)", lead)
    for c in ty:
        info = None if c[2] == "none" else prop([c[2], c[3], c[4], "", c[5]])
        rows.append((int(c[0]), name_of(c[1]), "TYPENODE", m.group(1), int(m.group(2)),
                     prop([]), info, prop([])))

    lead, bare = listed_after(lines, "Codes that have a name but no row")
    m = re.search(r"\((\d+);", lead)
    if m and int(m.group(1)) != len(bare):
        sys.exit("gen_nodecodes: %d codes without row, text says %s" % (len(bare), m.group(1)))

    classes = re.findall(r"`(CODE_CLASS_\w+)` '(.)'", text)
    return rows, bare, classes


# Codes of our own beyond the design text's table, named without a row as
# its bare codes are: Fortran 2008's DO CONCURRENT.
OWN_BARE = [(809, "DO_CONCURRENT_STMT")]


def c_str(s):
    if s is None:
        return "nullptr"
    return '"' + s + '"'


def emit(rows, bare, classes, out):
    names = sorted([(r[0], r[1]) for r in rows] + bare)
    codes = [c for c, _ in names]
    if len(set(codes)) != len(codes):
        sys.exit("gen_nodecodes: a code is named twice")
    top = max(codes)
    size = 1101 if top <= 1100 else top + 1

    h = []
    h.append("// Generated by scripts/gen_nodecodes.py; do not edit.")
    h.append("#ifndef HPF_NODECODES_H")
    h.append("#define HPF_NODECODES_H")
    h.append("")
    h.append("// Kind of a node code.")
    h.append("enum typenode { BIFNODE = 0, LLNODE = 1, SYMBNODE = 2, TYPENODE = 3, BLOBNODE = 4, BLOB1NODE = 5 };")
    h.append("")
    h.append("// Class letters.")
    for n, ch in classes:
        h.append("constexpr char %s = '%s';" % (n, ch))
    h.append("")
    h.append("// Codes 0 .. NODE_CODE_TABLE_SIZE - 1 have a table entry.")
    h.append("constexpr int NODE_CODE_TABLE_SIZE = %d;" % size)
    h.append("")
    h.append("// Node variant codes.")
    for c, n in names:
        h.append("constexpr int %s = %d;" % (n, c))
    h.append("")
    h.append("// One row of the node-code table; property strings hold five characters.")
    h.append("struct node_code_row {")
    h.append("  int code;")
    h.append("  typenode kind;")
    h.append("  char cls;")
    h.append("  int length;")
    h.append("  const char *general;    // general_info")
    h.append("  const char *type_info;  // info_type; null: no entry")
    h.append("  const char *symb_info;  // info_symb")
    h.append("};")
    h.append("")
    h.append("struct node_code_name {")
    h.append("  int code;")
    h.append("  const char *name;")
    h.append("};")
    h.append("")
    h.append("extern const node_code_row node_code_rows[];")
    h.append("extern const int node_code_row_count;")
    h.append("extern const node_code_name node_code_names[];  // sorted by code")
    h.append("extern const int node_code_name_count;")
    h.append("")
    h.append("#endif")

    s = []
    s.append("// Generated by scripts/gen_nodecodes.py; do not edit.")
    s.append('#include "nodecodes.h"')
    s.append("")
    s.append("const node_code_row node_code_rows[] = {")
    for code, name, kind, cls, length, gen, ti, si in rows:
        s.append("    {%s, %s, '%s', %d, %s, %s, %s}," % (name, kind, cls, length, c_str(gen), c_str(ti), c_str(si)))
    s.append("};")
    s.append("const int node_code_row_count = %d;" % len(rows))
    s.append("")
    s.append("const node_code_name node_code_names[] = {")
    for c, n in names:
        s.append('    {%s, "%s"},' % (n, n))
    s.append("};")
    s.append("const int node_code_name_count = %d;" % len(names))

    for rel, body in (("include/nodecodes.h", h), ("toolbox/nodecodes_table.cpp", s)):
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(body) + "\n")


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser()
    ap.add_argument("--source")
    ap.add_argument("--out", default=repo)
    a = ap.parse_args()
    src = a.source or find_source(repo)
    if not src or not os.path.exists(src):
        print("gen_nodecodes: design text not found (use --source)", file=sys.stderr)
        sys.exit(3)
    with open(src, encoding="utf-8") as f:
        lines = f.read().split("\n")
    rows, bare, classes = parse(section(lines))
    bare += OWN_BARE
    emit(rows, bare, classes, a.out)


if __name__ == "__main__":
    main()
