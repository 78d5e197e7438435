#!/usr/bin/env python3
"""A program in ordinary Fortran 90 style, steered by name on 3 processes.

usage: f90style.py batch|later BIN SRCDIR [MPIRUN...]

heatrun is five files: a module of kinds by name (kind(1.0d0),
selected_real_kind, selected_int_kind, kind(.true.)), a module that uses it
with a rename (a derived type with array and character components, a
generic interface, OPTIONAL and INTENT(OUT) dummies, SAVE with an
initialiser, a RECURSIVE function and a function with RESULT), a fixed-form
file with COMMON and BLOCK DATA, an external routine whose kinds are
inquiries, and a main program with a distributed real(dp) array in a DO
WHILE time loop, an ALLOCATABLE and a contained routine. It goes through
kettrin (and steerpass for the later call set) and pghpf, and runs once:
the cases below are steerclient runs in order, each with the lines its
output must hold and the change it makes, which the plain twin gets
written into its source. Every process must then print what the twin
prints.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

SOURCES = ["precis.f90", "physics.f90", "legacy.f", "smooth.f90", "heatrun.f90"]
BOTH = ("batch", "later")


class Case:
    """One client run: its commands (a function of the line finder L),
    whether it must succeed, the patterns its output must hold, and the
    edits (file, old, new) that make the plain twin do what it sets."""

    def __init__(self, name, cmds, expect=(), edits=(), ok=True, modes=BOTH):
        self.name, self.cmds, self.expect, self.edits, self.ok, self.modes = name, cmds, expect, edits, ok, modes


def stop(L, f, text, routine):
    return r"^stopped at line %s of %s in %s$" % (L(f, text), routine, re.escape(f))


def val(name, value, dims=""):
    """A get's line: the type code is the call set's own."""
    return r"^%s type \d+%s = %s$" % (name, r" \(%s\)" % dims if dims else "", value)


# In the order the program reaches them; the later call set adds its
# own cases where the two differ.
CASES = [
    Case("main program: named-kind scalars, arrays and module variables read",
         lambda L: ["break", L("heatrun.f90", "call tally(1.0d0)"), "resume", "where", "get", "dt", "get", "u",
                    "get", "nstep", "get", "tol", "get", "label", "get", "warm", "get", "rt", "get", "work_total",
                    "get", "verbose"],
         [lambda L: stop(L, "heatrun.f90", "call tally(1.0d0)", "heatrun"), val("dt", "0.5"),
          val("u", "0 0 0 1 0 0 0 0", "8"), val("nstep", "0"), val("tol", "0"), val("label", "'run     '"),
          val("warm", "F"), val("rt", "0.5"), val("work_total", "0"), val("verbose", "F")]),
    Case("main program: named-kind scalars, the distributed array and a renamed module variable set",
         lambda L: ["set", "dt", "0.25", "set", "tol", "0.125", "set", "u", "1,0,2,0,3,0,4,0", "set", "nstep", "2",
                    "set", "rt", "0.25", "set", "work_total", "7", "set", "label", "hot", "set", "warm", "T",
                    "get", "u", "get", "rt", "get", "work_total"],
         [val("u", "1 0 2 0 3 0 4 0", "8"), val("rt", "0.25"), val("work_total", "7")],
         [("heatrun.f90", "  call tally(1.0d0)",
           "  dt = 0.25_dp\n  tol = 0.125_wp\n  u = (/ 1, 0, 2, 0, 3, 0, 4, 0 /)\n  nstep = 2\n  rt = 0.25_dp\n"
           "  work_total = 7\n  label = 'hot'\n  warm = .true.\n  call tally(1.0d0)")]),
    Case("what has no storage of a known type is not registered",
         lambda L: ["get", "hist"], [r"hist is ALLOCATABLE: not registered"], ok=False),
    Case("a derived-type variable is not registered", lambda L: ["get", "probe"], [r"probe is of a derived type: not registered"], ok=False),
    Case("a function with RESULT is no variable", lambda L: ["get", "tick_count"], [r"no variable tick_count"],
         ok=False),
    Case("a generic name is no variable", lambda L: ["get", "scale"], [r"no variable scale"], ok=False),
    Case("a module procedure's name is no variable", lambda L: ["get", "fact"], [r"no variable fact"], ok=False),
    Case("fixed form: COMMON members read and set",
         lambda L: ["break", "legacy.f:" + L("legacy.f", "RSUM = RSUM + X"), "resume", "where", "get", "icount",
                    "get", "rsum", "get", "x", "set", "rsum", "2.5", "set", "icount", "40", "get", "rsum"],
         [lambda L: stop(L, "legacy.f", "RSUM = RSUM + X", "tally"), val("icount", "6"), val("rsum", "0.5"),
          val("x", "1"), val("rsum", "2.5")],
         [("legacy.f", "      RSUM = RSUM + X", "      RSUM = 2.5D0 + X\n      ICOUNT = 40")]),
    Case("module procedure: named-kind locals, a SAVE local, a module variable and dummies",
         lambda L: ["break", "physics.f90:" + L("physics.f90", "damp = damp * 1.0_wp"), "resume", "where",
                    "get", "damp", "get", "ncalls", "get", "rate", "get", "u", "get", "n",
                    "set", "damp", "0.75", "set", "ncalls", "10", "get", "damp"],
         [lambda L: stop(L, "physics.f90", "damp = damp * 1.0_wp", "advance"), val("damp", "0.625"),
          val("ncalls", "1"), val("rate", "0.25"), val("u", "1 0 2 0 3 0 4 0", "8"), val("n", "8"),
          val("damp", "0.75")],
         [("physics.f90", "      damp = damp * 1.0_wp", "      damp = 0.75_wp\n      ncalls = 10")]),
    Case("an OPTIONAL dummy is not registered", lambda L: ["get", "tol"], [r"tol is an OPTIONAL dummy: not registered"], ok=False),
    Case("external routine: kinds written as inquiries",
         lambda L: ["break", "smooth.f90:" + L("smooth.f90", "v(2:n-1) ="), "resume", "where", "get", "w",
                    "get", "cnt", "get", "v", "set", "w", "0.125", "set", "cnt", "12",
                    "set", "v", "0,1,0,1,0,1,0,1", "get", "w"],
         [lambda L: stop(L, "smooth.f90", "v(2:n-1) =", "smooth"), val("w", "0.25"), val("cnt", "8"),
          val("w", "0.125")],
         [("smooth.f90", "  cnt = n", "  cnt = 12\n  w = 0.125d0\n  v = (/ 0, 1, 0, 1, 0, 1, 0, 1 /)")]),
    Case("contained routine: its own named-kind local and the host's variables",
         lambda L: ["break", "heatrun.f90:" + L("heatrun.f90", "write (*, '(a, a, f10.5"), "resume", "where",
                    "get", "label", "get", "warm", "get", "rt", "set", "total", "9.5", "get", "total",
                    "set", "u", "8,7,6,5,4,3,2,1", "break", "physics.f90:" + L("physics.f90", "c = k + 1"),
                    "resume"],
         [lambda L: stop(L, "heatrun.f90", "write (*, '(a, a, f10.5", "report"), val("label", "'hot     '"),
          val("warm", "T"), val("rt", "0.25"), val("total", "9.5")],
         [("heatrun.f90", "    write (*, '(a, a, f10.5",
           "    total = 9.5_wp\n    u = (/ 8, 7, 6, 5, 4, 3, 2, 1 /)\n    write (*, '(a, a, f10.5")]),
    Case("a function with RESULT: its result is a variable, its name none",
         lambda L: ["where", "get", "k", "get", "tick_count"],
         [lambda L: stop(L, "physics.f90", "c = k + 1", "tick_count"), val("k", "3"), r"no variable tick_count"],
         ok=False),
    Case("the program ends", lambda L: ["resume"]),
]


def steer(chain):
    edits = [e for c in CASES if chain.mode in c.modes for e in c.edits]
    want = chain.plain(edits)
    chain.build()
    chain.start_ptserver()
    run, port = chain.start("program")
    failures = []
    for k, case in enumerate(c for c in CASES if chain.mode in c.modes):
        log = "case_%d.log" % k
        status = chain.client(port, case.cmds(chain.line_of), log)
        out = chain.read(log)
        what = "%s: " % case.name
        if (status == 0) != case.ok:
            failures.append(what + "client status %d: %s" % (status, out))
        for pat in case.expect:
            p = pat(chain.line_of) if callable(pat) else pat
            if not re.search(p, out, re.M):
                failures.append(what + "the client did not print %s: %s" % (p, out))
    if failures:
        chain.sh(["steerclient", "-p", port, "-t", "5", "resume"], "last_resume.log", 30)
        chain.fail("\n".join(failures))
    chain.finish(run, "program", want)


def main():
    mode, bin_dir, src = sys.argv[1:4]
    run_test(Chain(bin_dir, src, SOURCES, mode, sys.argv[4:]), steer, "f90style " + mode)


if __name__ == "__main__":
    main()
