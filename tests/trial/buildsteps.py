#!/usr/bin/env python3
"""bloom built as README's steps build a program, its files named by a glob.

usage: buildsteps.py batch|later BIN SRCDIR [MPIRUN...]

The list and the plain build name the main program's file before
bloomdata.f90, the module it USEs, as `pghpf -o prog instrumented_*.hpf`
does (instrumented_bloom.hpf sorts before instrumented_bloomdata.hpf).
With each set of flags (-O0; -O2 -fdefault-real-8; -O3
-fdefault-integer-8) both builds must succeed, the instrumented one
printing no message the plain one with the same flags does not (warnings
of the code the tools inserted, a fallback of pghpf's), and on 3 processes
every process of the instrumented program must print what the plain
program prints. An instrumented file given a fault of the program's own
fails its build with gfortran's message, and no line of pghpf's about the
written-out tests.
"""
import collections
import glob
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import FlagChain, run_test  # noqa: E402

SOURCES = ["bloom.f90", "bloomdata.f90", "ledger.f"]
FLAGS = [["-O0"], ["-O2", "-fdefault-real-8"], ["-O3", "-fdefault-integer-8"]]
# gfortran's lines that place a message: "FILE:LINE:COL:", the source
# lines quoted (with "......" for those left out) and the marker
PLACE = re.compile(r"^(\S+:\d+:\d+:|\s*\d*\s*\|.*|\s*|\.+)$")


def messages(text):
    """The messages of a build's output, their places left out."""
    return collections.Counter(l.rstrip() for l in text.splitlines() if not PLACE.match(l))


def steps(c):
    if c.sh(["kettrin", "prog.list"], "kettrin.log") != 0:
        c.fail("kettrin failed")
    if c.mode == "later" and c.sh(["steerpass", "prog.list.prj"], "steerpass.log") != 0:
        c.fail("steerpass failed")
    hpf = sorted(os.path.basename(f) for f in glob.glob(os.path.join(c.work, "instrumented_*.hpf")))
    if hpf[:2] != ["instrumented_bloom.hpf", "instrumented_bloomdata.hpf"]:
        c.fail("the glob gives %r" % hpf)
    c.args = ("30",)
    c.start_ptserver()
    for flags in FLAGS:
        tag = "".join(f.strip("-").replace("-", "_") for f in flags)
        c.compile_flags = flags
        want = c.plain(tag="plain" + tag)
        plain = messages(c.read("plain%s_build.log" % tag))
        for f in glob.glob(os.path.join(c.work, "*.mod")):
            os.unlink(f)
        log = "pghpf%s.log" % tag
        if c.sh(["pghpf", "-o", "prog"] + flags + hpf + ["-lbrisel", "-lquorlis"], log) != 0:
            c.fail("%s: the instrumented program does not build" % tag)
        more = messages(c.read(log)) - plain
        if more:
            c.fail("%s: the instrumented build prints what the plain one does not: %s" %
                   (tag, "; ".join(sorted(more))))
        run, _ = c.start("run" + tag, ["HPF_STOP_AT_START=0"])
        c.finish(run, "run" + tag, want)
    # a fault of the program's own: its error, and no word of the tests
    path = os.path.join(c.work, "instrumented_bloom.hpf")
    text = open(path).read()
    wrong = re.sub(r"^(\s*lap = 0\.0_wp)$", r"\1 + nolap", text, count=1, flags=re.M)
    if wrong == text:
        c.fail("no 'lap = 0.0_wp' in instrumented_bloom.hpf")
    open(path, "w").write(wrong)
    if c.sh(["pghpf", "-o", "prog"] + hpf + ["-lbrisel", "-lquorlis"], "wrong.log") == 0:
        c.fail("a program with an undeclared name builds")
    said = c.read("wrong.log")
    if not re.search(r"nolap.*no IMPLICIT type", said) or "pghpf:" in said:
        c.fail("a program with an undeclared name: %s" % said)


def main():
    mode, bin_dir, src = sys.argv[1:4]
    c = FlagChain([], bin_dir, src, SOURCES, mode, sys.argv[4:], extra=["ledger.h"])
    with open(os.path.join(c.work, "prog.list"), "w") as f:
        f.write("".join(s + "\n" for s in SOURCES))
    run_test(c, steps, "buildsteps %s" % mode)


if __name__ == "__main__":
    main()
