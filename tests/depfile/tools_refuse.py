#!/usr/bin/env python3
"""tools_refuse.py BINDIR SOURCE_DIR: damaged copies of a translated program's
parse-tree file, each run through every tool that reads one (depdump,
unparse, indent, steerpass, ptserver). Each tool must exit non-zero, name
the damaged file with the reader's reason, and leave what it wrote from the
sound file as it was."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

bindir, srcdir = sys.argv[1], sys.argv[2]
PRE = 42  # preamble words: PRE + 2 * index
HEADER = 66
env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", PATH=bindir + ":" + os.environ["PATH"])


def run(args, out=None):
    with open(out, "wb") if out else open(os.devnull, "wb") as o:
        p = subprocess.run(args, stdout=o, stderr=subprocess.PIPE, env=env, timeout=60)
    return p.returncode, p.stderr.decode(errors="replace")


def u16(b, at):
    return struct.unpack_from(">H", b, at)[0]


def set16(b, at, v):
    struct.pack_into(">H", b, at, v)


def statements(b):
    """(offset, code) of each statement record, in file order."""
    at, out = HEADER, []
    for _ in range(u16(b, PRE + 6)):
        out.append((at, u16(b, at + 2)))
        at += 36
        for _ in range(2):
            at += 2 + 2 * u16(b, at)
    return out


def first(b, code):
    return next(at for at, c in statements(b) if c == code)


def zero_call_name(b):
    at = first(b, 113)  # CALL_STMT: its symbol and its call expression
    set16(b, at + 10, 0)
    set16(b, at + 12, 0)


CASES = [
    ("language field", lambda b: set16(b, PRE + 2, 0xFFFF), "language field 65535 is neither Fortran (0) nor C (1)"),
    ("pointer size", lambda b: set16(b, PRE, 64), "created on a 64 bit machine"),
    ("magic", lambda b: b.__setitem__(0, ord("w")), "not a parse-tree file"),
    ("expression count", lambda b: set16(b, PRE + 8, 0xFFFF), "65535 llnd records do not fit their section"),
    ("global statement id", lambda b: set16(b, PRE + 22, 0), "global statement id 0 out of range"),
    ("cut short", lambda b: b.__delitem__(slice(len(b) // 2, None)), "cut short"),
    ("node code", lambda b: set16(b, statements(b)[1][0] + 2, 5000), "node code 5000 is not in the node-code table"),
    ("symbol id", lambda b: set16(b, statements(b)[1][0] + 10, 0xFFF0), "symbol id 65520 out of range"),
    ("assignment's left side", lambda b: set16(b, first(b, 111) + 12, 0), "(ASSIGN_STMT) has no ll_ptr1 (its left side)"),
    ("call's name", zero_call_name, "(CALL_STMT) has no symbol (the name called)"),
]

# Each tool: its command and the files it writes in the working directory.
TOOLS = [
    ("depdump", ["depdump", "x.dep"], []),
    ("unparse", ["unparse", "x.dep"], []),
    ("indent", ["indent", "x.dep"], ["debug.dep"]),
    ("steerpass", ["steerpass", "p.prj"], ["instrumented_x.dep", "instrumented_x.hpf"]),
    ("ptserver", ["ptserver", "-x", "0", "p.prj"], []),
]

work = tempfile.mkdtemp()
failures = 0
try:
    os.chdir(work)
    shutil.copy(os.path.join(srcdir, "tests/glenpar/heat.f"), "x.f")
    rc, err = run(["glenpar", "x.f"])
    assert rc == 0, err
    with open("p.prj", "w") as f:
        f.write("x.dep\n")
    good = open("x.dep", "rb").read()
    # What each tool writes from the sound file.
    for name, cmd, outs in TOOLS[:4]:
        rc, err = run(cmd, "out_" + name)
        assert rc == 0, f"{name} on the sound file: {err}"
    before = {f: open(f, "rb").read() for _, _, outs in TOOLS for f in outs}

    for case, damage, reason in CASES:
        b = bytearray(good)
        damage(b)
        with open("x.dep", "wb") as f:
            f.write(b)
        for name, cmd, outs in TOOLS:
            rc, err = run(cmd)
            problems = []
            if rc == 0:
                problems.append("exit status 0")
            if "x.dep: " not in err or reason not in err:
                problems.append("no 'x.dep: ...%s'" % reason)
            if "Cannot open project" in err:
                problems.append("names the project")
            for f in outs:
                if open(f, "rb").read() != before[f]:
                    problems.append(f + " changed")
            if problems:
                failures += 1
                print(f"FAIL {case} / {name}: {'; '.join(problems)}\n  {err.strip()}")
            else:
                print(f"ok   {case} / {name}: {err.strip().splitlines()[-1]}")
finally:
    shutil.rmtree(work, ignore_errors=True)

print(f"{len(CASES) * len(TOOLS) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
