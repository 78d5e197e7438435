#!/usr/bin/env python3
"""The calls that each call set writes into ordinary programs have the
argument counts of the entry-point table (include/call_entries.def).

    call_entries.py BINDIR

Runs kettrin (the batch call set), then steerpass (the newer one) over the
programs of tests/realchain and tests/chain, and checks every call of a
table entry in the instrumented sources; each set must write its hook and
its registrations at least once.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
PROGRAMS = [("realchain", ["params.f90", "smooth.f90", "rod.f90"]),
            ("realchain", ["tally.f"]),
            ("chain", ["main.f90", "sub.f90"])]
# Entries each set must have written at least once over all programs.
WRITTEN = {"batch": {"hpf_register_var", "hpf_configure", "hpf_server"},
           "newer": {"hpf_register_var", "hpf_server", "hpf_setjmp", "hpf_start_server"}}


def table():
    """name -> {"batch": counts, "newer": counts}; an empty set: not written."""
    out = {}
    with open(os.path.join(ROOT, "include", "call_entries.def")) as f:
        for line in f:
            m = re.match(r"CALL_ENTRY\((.*)\)\s*$", line)
            if not m:
                continue
            _, name, _, _, batch, newer, newer_max = [a.strip() for a in m.group(1).split(",")]
            out[name.lower()] = {"batch": {int(batch)} - {0},
                                 "newer": {int(newer), int(newer_max)} - {0}}
    return out


def statements(path):
    """The statements of a Fortran source, continuation lines joined."""
    with open(path) as f:
        lines = f.read().splitlines()
    fixed = not any(l.rstrip().endswith("&") for l in lines) and any(
        len(l) > 5 and l[0] not in "cC*!" and l[5] not in " 0" and l[:5].strip() == "" for l in lines)
    out = []
    for l in lines:
        if fixed:
            if l[:1] in ("c", "C", "*", "!"):
                continue
            if len(l) > 5 and l[5] not in " 0" and l[:5].strip() == "" and out:
                out[-1] += l[6:]
            else:
                out.append(l)
        else:
            s = l.strip()
            if out and out[-1].rstrip().endswith("&"):
                out[-1] = out[-1].rstrip()[:-1] + (s[1:] if s.startswith("&") else s)
            else:
                out.append(l)
    return out


def arguments(text):
    """The number of top-level arguments in text, which follows '('; None
    when the parenthesis is not closed."""
    depth, count, quote, seen = 1, 0, None, False
    for ch in text:
        if quote:
            quote = None if ch == quote else quote
            continue
        if ch in "'\"":
            quote = ch
        elif ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
            if depth == 0:
                return count + 1 if seen else 0
        elif ch == "," and depth == 1:
            count += 1
        if not ch.isspace():
            seen = True
    return None


def check(path, entries, mode, written, faults):
    call = re.compile(r"^\s*(?:\d+\s+)?call\s+(\w+)\s*\((.*)$", re.I)
    for stmt in statements(path):
        m = call.match(stmt)
        if not m or m.group(1).lower() not in entries:
            continue
        name = m.group(1).lower()
        n = arguments(m.group(2))
        if n not in entries[name][mode]:
            faults.append(f"{os.path.basename(path)}: {mode}: {name} with {n} arguments, "
                          f"the table gives {sorted(entries[name][mode]) or 'none'}: {stmt.strip()}")
        written.add(name)


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    entries = table()
    faults = []
    written = {"batch": set(), "newer": set()}
    with tempfile.TemporaryDirectory(prefix="callentries.") as work:
        for k, (folder, sources) in enumerate(PROGRAMS):
            d = os.path.join(work, str(k))
            os.mkdir(d)
            for s in sources:
                shutil.copy(os.path.join(ROOT, "tests", folder, s), d)
            with open(os.path.join(d, "prog.list"), "w") as f:
                f.write("\n".join(sources) + "\n")
            outputs = [os.path.join(d, "instrumented_" + os.path.splitext(s)[0] + ".hpf") for s in sources]
            for mode, cmd in (("batch", ["kettrin", "prog.list"]), ("newer", ["steerpass", "prog.list.prj"])):
                r = subprocess.run(cmd, cwd=d, env=env, capture_output=True, text=True, timeout=120)
                if r.returncode != 0:
                    print(f"{' '.join(cmd)} failed on {sources}:\n{r.stdout}{r.stderr}")
                    return 1
                for path in outputs:
                    check(path, entries, mode, written[mode], faults)
    for mode, names in WRITTEN.items():
        for name in sorted(names - written[mode]):
            faults.append(f"{mode}: no call of {name} was written")
    for f in faults:
        print(f)
    if not faults:
        print("every call of a table entry has the table's argument count")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
