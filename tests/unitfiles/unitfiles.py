#!/usr/bin/env python3
"""Units from included files and units that share a name, steered.

usage: unitfiles.py incl|nest|shared|same batch|later BIN SRCDIR [MPIRUN...]

incl: a main program with an INCLUDE of statements inside it and an
INCLUDE of a subroutine after it; breakpoints on the included files' lines
and on a line number that both files have. nest: statements included into
a main program (nested), a contained and an external routine on lines that
the unit's own file hooks too. same: two modules with a
procedure step each, laid out alike, and a module procedure that shares
the main program's name. shared: one file of statements included into a
main program and an external routine, another into contained routines of
two hosts. Each goes through kettrin (and steerpass),
pghpf and ptserver, runs on 3 processes under steerclient, and must stop
where the breakpoints are, name the right routine and file at each stop
and step, read each variable as a plain probe printed it at the same
statement, and print what the plain program prints.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402
from runs import lines  # noqa: E402

# Per program: sources in list order, included files, and the session: the
# client's commands, each followed by the lines its output must hold. A
# ("probe", file, statement, names[, nth]) entry reads names with get there
# and compares them with a plain twin that prints them before that
# statement, the nth time it passes there.
PROGRAMS = {
    "incl": {
        "sources": ["main.f90"],
        "extra": ["body.inc", "sub.f90"],
        "session": [
            (["where"], ["stopped at line 4 of main in main.f90"]),
            (["break", "sub.f90:6", "break", "main.f90:7", "break", "body.inc:1", "break", "body.inc:2"],
             ["breakpoint at line 6 of sub.f90", "breakpoint at line 7 of main.f90",
              "breakpoint at line 1 of body.inc", "breakpoint at line 2 of body.inc"]),
            # Line 1 of the included file, though its unit's header is on line 1 too.
            (["resume", "where"], ["stopped at line 1 of main in body.inc"]),
            ("probe", "body.inc", "b = a * 3", ["a", "b"]),
            (["resume", "where"], ["stopped at line 2 of main in body.inc"]),
            ("probe", "body.inc", "a = a + 1", ["a", "b"]),
            # Line 7 of sub.f90 holds a hook too: only main.f90's is taken.
            (["resume", "where"], ["stopped at line 7 of main in main.f90"]),
            ("probe", "main.f90", "call sub(a, b)", ["a", "b"]),
            (["step", "where"], ["stopped at line 5 of sub in sub.f90"]),
            (["resume", "where"], ["stopped at line 6 of sub in sub.f90"]),
            ("probe", "sub.f90", "d = e + 3", ["c", "e"]),
            (["step", "where"], ["stopped at line 7 of sub in sub.f90"]),
            (["resume"], []),
        ],
    },
    # Included files whose statements share line numbers with the unit's
    # own: a main program's (with a nested INCLUDE), a contained routine's
    # and an external routine's of the including file.
    "nest": {
        "sources": ["main.f90"],
        "extra": ["inc.f90", "deep.inc", "tw.inc", "sb.inc"],
        "session": [
            (["where"], ["stopped at line 4 of main in main.f90"]),
            (["break", "inc.f90:5", "break", "deep.inc:4", "break", "main.f90:7", "break", "tw.inc:13"],
             ["breakpoint at line 5 of inc.f90", "breakpoint at line 4 of deep.inc",
              "breakpoint at line 7 of main.f90", "breakpoint at line 13 of tw.inc"]),
            # main.f90's line 5 has no breakpoint.
            (["resume", "where"], ["stopped at line 5 of main in inc.f90"]),
            ("probe", "inc.f90", "a = a + 1", ["a", "b"]),
            (["resume", "where"], ["stopped at line 4 of main in deep.inc"]),
            ("probe", "deep.inc", "b = b + 2", ["a", "b"]),
            # deep.inc's line 7 comes first and has none.
            (["resume", "where"], ["stopped at line 7 of main in main.f90"]),
            ("probe", "main.f90", "call sub(a, b)", ["a", "b"]),
            (["step", "where"], ["stopped at line 21 of sub in main.f90"]),
            ("probe", "main.f90", "c = c + 1", ["c", "d"]),
            (["step", "where"], ["stopped at line 21 of sub in sb.inc"]),
            ("probe", "sb.inc", "d = c * 10", ["c", "d"]),
            (["step", "where"], ["stopped at line 23 of sub in main.f90"]),
            # twice's own line 13 comes first.
            (["resume", "where"], ["stopped at line 13 of twice in tw.inc"]),
            ("probe", "tw.inc", "x = x + 100", ["x"]),
            (["step", "where"], ["stopped at line 15 of twice in main.f90"]),
            (["resume"], []),
        ],
    },
    # One file of statements included into a main program and an external
    # routine, another into contained routines of two hosts: each unit's
    # copy of the lines stops, steps and reads as its own.
    "shared": {
        "sources": ["main.f90", "sub.f90"],
        "extra": ["both.inc", "in.inc"],
        "session": [
            (["where"], ["stopped at line 4 of main in main.f90"]),
            (["break", "both.inc:2", "break", "in.inc:3"],
             ["breakpoint at line 2 of both.inc", "breakpoint at line 3 of in.inc"]),
            (["resume", "where"], ["stopped at line 2 of main in both.inc"]),
            ("probe", "both.inc", "b = b + a", ["a", "b"], 0),
            (["step", "where"], ["stopped at line 3 of main in both.inc"]),
            (["step", "where"], ["stopped at line 7 of main in main.f90"]),
            (["resume", "where"], ["stopped at line 2 of sub in both.inc"]),
            ("probe", "both.inc", "b = b + a", ["a", "b"], 1),
            (["step", "where"], ["stopped at line 3 of sub in both.inc"]),
            (["step", "where"], ["stopped at line 6 of sub in sub.f90"]),
            (["resume", "where"], ["stopped at line 3 of thrice in in.inc"]),
            ("probe", "in.inc", "b = b + 20", ["a", "b"], 0),
            (["resume", "where"], ["stopped at line 3 of twice in in.inc"]),
            ("probe", "in.inc", "b = b + 20", ["a", "b"], 1),
            (["resume"], []),
        ],
    },
    "same": {
        "sources": ["alpha.f90", "beta.f90", "solve.f90", "tea.f90"],
        "extra": [],
        "session": [
            (["where"], ["stopped at line 5 of tea in tea.f90"]),
            (["break", "alpha.f90:9", "break", "beta.f90:9", "break", "solve.f90:16", "break", "tea.f90:6"],
             ["breakpoint at line 9 of alpha.f90", "breakpoint at line 9 of beta.f90",
              "breakpoint at line 16 of solve.f90", "breakpoint at line 6 of tea.f90"]),
            (["resume", "where"], ["stopped at line 6 of tea in tea.f90"]),
            ("probe", "tea.f90", "call drive(t)", ["t"]),
            (["resume", "where"], ["stopped at line 9 of step in alpha.f90"]),
            ("probe", "alpha.f90", "na = na + k", ["k", "n"]),
            (["resume", "where"], ["stopped at line 9 of step in beta.f90"]),
            ("probe", "beta.f90", "nb = nb + k", ["k", "n"]),
            (["step", "where"], ["stopped at line 10 of step in beta.f90"]),
            (["resume", "where"], ["stopped at line 16 of tea in solve.f90"]),
            ("probe", "solve.f90", "print *, 'tea module', t", ["t", "m"]),
            (["resume"], []),
        ],
    },
}


def probe_values(chain, prog, where, statement, names, tag, nth=0):
    """What a plain twin prints of names just before statement of where, the
    nth time it passes there (a file included into several units)."""
    edit = (where, statement, "print *, 'probe', %s\n%s" % (", ".join(names), statement))
    out = chain.plain([edit], tag=tag)
    got = [l.split()[1:] for l in out if l.split()[:1] == ["probe"]]
    if len(got) <= nth:
        chain.fail("the probe at %s of %s printed %d lines" % (statement, where, len(got)))
    return got[nth]


def main():
    name, mode, bin_dir, src = sys.argv[1:5]
    prog = PROGRAMS[name]

    def steer(chain):
        want = chain.plain()
        cmds, expect = [], []
        for n, step in enumerate(prog["session"]):
            if step[0] == "probe":
                where, statement, names = step[1:4]
                values = probe_values(chain, prog, where, statement, names, "probe%d" % n, *step[4:])
                for v, val in zip(names, values):
                    cmds += ["get", v]
                    expect.append("%s type 551 = %s" % (v, val))
            else:
                cmds += step[0]
                expect += step[1]
        chain.build()
        chain.start_ptserver()
        run, port = chain.start("program")
        if chain.client(port, cmds, "client.log") != 0:
            chain.fail("the client failed")
        chain.finish(run, "program", want)
        said = [l.strip() for l in chain.read("client.log").splitlines()]
        # Each expected line in order, among what the client printed.
        at = 0
        for line in expect:
            while at < len(said) and said[at] != line:
                at += 1
            if at == len(said):
                chain.fail("the client did not say %r in order; it said:\n%s" % (line, "\n".join(said)))
            at += 1

    chain = Chain(bin_dir, src + "/" + name, prog["sources"], mode, sys.argv[5:], extra=prog["extra"])
    run_test(chain, steer, "unitfiles %s %s" % (name, mode))


if __name__ == "__main__":
    main()
