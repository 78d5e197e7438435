#!/usr/bin/env python3
"""Mapped arrays of Fortran 90 shapes and the names a get cannot serve,
steered with each call set, on 3 processes and alone.

usage: mapped.py PROGRAM batch|later BIN SRCDIR [MPIRUN...]

Each program of the table goes through kettrin (steerpass for the later
call set) and pghpf once, then runs on 3 processes and on 1. At each stop
the values got are those the program printed as probes right before it
(the plain program's, changed as the sets change it), and every process
prints what the plain gfortran build prints.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, FlagChain, probe_values, run_test, same_value  # noqa: E402


def expect(c, log, status_ok, patterns):
    """The client run's status and output patterns."""
    out = c.read(log)
    if (c.sh_status == 0) != status_ok:
        c.fail("%s: client status %d: %s" % (log, c.sh_status, out))
    for p in patterns:
        if not re.search(p, out, re.M):
            c.fail("%s: no %r in:\n%s" % (log, p, out))


def client(c, port, cmds, log, ok=True, patterns=()):
    c.sh_status = c.client(port, cmds, log)
    expect(c, log, ok, patterns)


def each_run(c, body, want):
    """body(port, tag) on 3 processes, then alone; each run must print want."""
    for np in (3, 1):
        c.np = np
        tag = "run%d" % np
        run, port = c.start(tag)
        body(port, tag)
        c.finish(run, tag, want)


# A module's distributed ALLOCATABLE and POINTER arrays: refused before
# they are allocated, then read, set and shown in the module procedure and
# the main program.
def fields(c):
    f = "fields.f90"
    edits = [(f, "    t(1, 1) = t(1, 1) + 100", "    p = (/ 1.0, 2.0, 3.0, 4.0, 5.0 /)\n    t(1, 1) = t(1, 1) + 100")]
    want = c.plain(edits)
    stops = probe_values(want, first={"t"})
    c.build()
    c.start_ptserver()
    gone = r"refused: (.*: )?t is not allocated"

    def body(port, tag):
        client(c, port, ["break", c.line_of(f, "allocate(t(nx, ny))"), "resume", "where", "get", "t"],
               tag + "_before.log", False, [gone])
        client(c, port, ["vis", 'call java_ser2d_("w", t, t, t, t, t)'], tag + "_vis0.log", False, [gone])

        def at_stop(k):
            if k == 0:
                client(c, port, ["set", "p", "1,2,3,4,5", "get", "p", "vis", 'call java_ser_("w", p, p, p, p)',
                                 "vis", 'call java_ser2d_("w2", t, t, t, t, t)'], "%s_set.log" % tag, True,
                       [r"^p type 552 \(5\) = 1 2 3 4 5$"])
                calls = c.read("vis_calls.log")
                if "java_ser_ window=w" not in calls or "java_ser2d_ window=w2" not in calls:
                    c.fail("no visualisation calls:\n" + calls)
                os.remove(os.path.join(c.work, "vis_calls.log"))

        c.steer_stops(port, f, [("t(1, 1) = t(1, 1) + 100", ["t", "p"]), ("do k = 1, 2", ["t", "p"])],
                      lambda k: stops[k], at_stop)
        client(c, port, ["unbreak", c.line_of(f, "do k = 1, 2"), "break", c.line_of(f, "print *, 'probe k', k"),
                         "resume", "get", "t", "get", "p"], tag + "_after.log", False, [gone])
        client(c, port, ["resume"], tag + "_end.log")

    each_run(c, body, want)


# A routine's own distributed ALLOCATABLE and POINTER arrays and an
# ALLOCATABLE dummy: refused before they are allocated and after they are
# deallocated, read, set and shown while they are, at each call's shape.
def locals_(c):
    f = "locals.f90"
    edits = [(f, "    w(1, 1) = w(1, 1) + 100", "    if (nx == 3) then\n      w(2, 3) = 5\n"
              "      q = (/ 9.0, 8.0, 7.0, 6.0 /)\n    end if\n    w(1, 1) = w(1, 1) + 100")]
    want = c.plain(edits)
    stops = probe_values(want, first={"w", "a"})
    c.build()
    c.start_ptserver()
    lines = [c.line_of(f, t) for t in ("allocate(w(nx, ny))", "w(1, 1) = w(1, 1) + 100", "print *, 'gone', nx",
                                       "a(1) = a(1) + 0.5")]

    def gone(port, log, names):
        for n in names:
            client(c, port, ["get", n], "%s_%s.log" % (log, n), False, [r"refused: (.*: )?%s is not allocated" % n])
            client(c, port, ["set", n, "1"], "%s_set_%s.log" % (log, n), False, [r"refused: .*%s is not allocated" % n])

    def held(port, log, k, names):
        for n in names:
            values = " ".join(stops[k][n])
            client(c, port, ["get", n], "%s_%s.log" % (log, n), True, [r"^%s type \d+ \(\d+(,\d+)?\) = (.*)$" % n])
            got = re.search(r"^%s type \d+ \([\d,]+\) = (.*)$" % n, c.read("%s_%s.log" % (log, n)), re.M).group(1).split()
            if len(got) != len(stops[k][n]) or not all(same_value(g, w) for g, w in zip(got, stops[k][n])):
                c.fail("%s: get %s = %s; the program holds %s" % (log, n, got, values))

    def body(port, tag):
        breaks = [w for l in lines for w in ("break", l)]
        client(c, port, breaks + ["resume", "where"], tag + "_0.log", True, [r"stopped at line %s " % lines[0]])
        gone(port, tag + "_before", ["w", "q"])
        client(c, port, ["resume"], tag + "_1.log")
        held(port, tag + "_first", 0, ["w", "q"])
        client(c, port, ["eval", "w(2,3) = 5", "set", "q", "9,8,7,6", "get", "w", "get", "q",
                         "vis", 'call java_ser2d_("w2", w, w, w, w, w)'], tag + "_set.log", True,
               [r"^w type 553 \(3,4\) = 11 12 13 21 22 23 31 5 33 41 42 43$", r"^q type 552 \(4\) = 9 8 7 6$"])
        if "java_ser2d_ window=w2" not in c.read("vis_calls.log"):
            c.fail("no visualisation call:\n" + c.read("vis_calls.log"))
        os.remove(os.path.join(c.work, "vis_calls.log"))
        client(c, port, ["resume"], tag + "_2.log")
        gone(port, tag + "_after", ["w", "q"])
        client(c, port, ["resume"], tag + "_3.log")
        gone(port, tag + "_again", ["w"])
        if c.mode == "later":  # the server's serial copy of the first call's w is no value of w's
            client(c, port, ["get", "LOCAL_w"], tag + "_copy.log", False, [r"get LOCAL_w refused"])
        client(c, port, ["resume"], tag + "_4.log")
        held(port, tag + "_second", 1, ["w", "q"])
        client(c, port, ["resume", "resume", "where"], tag + "_5.log", True, [r"stopped at line %s " % lines[3]])
        held(port, tag + "_dummy", 2, ["a"])
        client(c, port, ["resume"], tag + "_end.log")

    each_run(c, body, want)


# DYNAMIC arrays, REDISTRIBUTE and REALIGN: read and set between them.
def dynamic(c):
    f = "dynamic.f90"
    edits = [(f, "  print *, 'probe u', u\n!HPF$ REDISTRIBUTE", "  u = (/ 8, 7, 6, 5, 4, 3, 2, 1 /)\n"
              "  print *, 'probe u', u\n!HPF$ REDISTRIBUTE"),
             (f, "  print *, 'probe v', v", "  v(2) = 0.5\n  print *, 'probe v', v")]
    want = c.plain(edits)
    c.build()
    c.start_ptserver()

    def body(port, tag):
        breaks = ["break", c.line_of(f, "print *, 'probe u', u"), "break", c.line_of(f, "u = u + 1"),
                  "break", c.line_of(f, "print *, 'probe v', v")]
        client(c, port, breaks + ["resume", "get", "u", "get", "v", "set", "u", "8,7,6,5,4,3,2,1"],
               tag + "_0.log", True, [r"^u type 552 \(8\) = 1 2 3 4 5 6 7 8$",
                                      r"^v type 552 \(8\) = 2 4 6 8 10 12 14 16$"])
        client(c, port, ["resume", "get", "u"], tag + "_1.log", True, [r"^u type 552 \(8\) = 8 7 6 5 4 3 2 1$"])
        client(c, port, ["resume", "get", "v", "set", "v", "11,0.5,13,14,15,16,17,18", "get", "v",
                         "vis", 'call java_ser_("w", u, v, u, v)', "resume"], tag + "_2.log", True,
               [r"^v type 552 \(8\) = 11 12 13 14 15 16 17 18$", r"^v type 552 \(8\) = 11 0.5 13 14 15"])

    each_run(c, body, want)


# Arrays shaped by DIMENSION statements.
def shaped(c):
    f = "shaped.f90"
    want = c.plain()
    stops = probe_values(want, first={"a"})
    c.build()
    c.start_ptserver()

    def body(port, tag):
        c.steer_stops(port, f, [("a(3) = a(3) + b(2, 3)", ["a", "b"]), ("print *, 'done'", ["a", "b"])],
                      lambda k: stops[k])
        client(c, port, ["resume"], tag + "_end.log")

    each_run(c, body, want)


# Loop nests that write a distributed array run plainly while nothing is
# asked of their lines: a breakpoint inside the last nest is taken at its
# first pass, with the values the plain nests left, and after that nest the
# array holds the plain program's values.
def nested(c):
    f = "nested.f90"
    want = c.plain()
    stops = probe_values(want, first={"a"})
    c.build()
    c.start_ptserver()
    inside = "a(i, j) = a(i, j) * 2 - s * 1.0d-3"

    def body(port, tag):
        c.steer_stops(port, f, [(inside, ["a", "s", "i", "j"])], lambda k: dict(stops[0], i=["1"], j=["1"]))
        client(c, port, ["unbreak", c.line_of(f, inside)], tag + "_unbreak.log")
        c.steer_stops(port, f, [("print *, 'done', sum(a)", ["a", "s"])], lambda k: stops[1])
        client(c, port, ["resume"], tag + "_end.log")

    each_run(c, body, want)


# A module function named SCALE: a step out of it stops at the caller's
# next statement (the batch call set has no hook at the function's END).
def ownname(c):
    f = "ownname.f90"
    want = c.plain()
    c.build()
    c.start_ptserver()
    steps = ["step"] if c.mode == "batch" else ["step", "step"]

    def body(port, tag):
        client(c, port, ["break", c.line_of(f, "y = x * f + 1.0"), "resume", "where"] + steps + ["where"],
               tag + "_step.log", True,
               [r"stopped at line %s of scale" % c.line_of(f, "y = x * f"),
                r"stopped at line %s of ownname" % c.line_of(f, "k = k + 1")])
        client(c, port, ["resume"], tag + "_end.log")

    each_run(c, body, want)


# Built with -fdefault-real-8: each name of a kind without element type is
# refused with the reason; breakpoints in an INDEPENDENT loop and a FORALL
# name the construct. A program's own hpf_exchange_point is refused by
# pghpf with the name and the line.
def refusals(c):
    f = "refusals.f90"
    if c.sh(["pghpf", "-o", "clash", "clash.f90"], "clash.log") == 0:
        c.fail("pghpf took a program's own hpf_exchange_point")
    if not re.search(r"clash\.f90: line %s: the program's own procedure hpf_exchange_point" %
                     c.line_of("clash.f90", "subroutine hpf_exchange_point"), c.read("clash.log")):
        c.fail("pghpf's refusal does not name the name and the line:\n" + c.read("clash.log"))
    want = c.plain()
    c.build()
    c.start_ptserver()
    kind = r"refused: %s is of a type and kind the server has no element type for"

    def body(port, tag):
        for line, construct in (("a(i) = b(i) * i", "an INDEPENDENT loop"), ("b(i) = a(i) + 1", "a FORALL")):
            client(c, port, ["break", c.line_of(f, line)], tag + "_%s.log" % construct.split()[-1], False,
                   [r"refused: no breakpoint at line %s of %s: it lies in %s" % (c.line_of(f, line), f, construct)])
        client(c, port, ["break", c.line_of(f, "print *, 'probe b', b"), "resume", "get", "b"], tag + "_b.log",
               True, [r"^b type \d+ \(6\) = 2 3 4 5 6 7$"])
        for name in ("acc", "r16", "l8"):
            for op in (["get", name], ["set", name, "1"]):
                client(c, port, op, "%s_%s_%s.log" % (tag, op[0], name), False, [kind % name])
        client(c, port, ["resume"], tag + "_end.log")

    each_run(c, body, want)


PROGRAMS = {
    "fields": (["fields.f90"], (), fields),
    "locals": (["locals.f90"], (), locals_),
    "locals_o2": (["locals.f90"], ("-O2",), locals_),
    "dynamic": (["dynamic.f90"], (), dynamic),
    "shaped": (["shaped.f90"], (), shaped),
    "ownname": (["ownname.f90"], (), ownname),
    "nested": (["nested.f90"], ("-O2",), nested),
    "refusals": (["refusals.f90"], ("-fdefault-real-8",), refusals),
}


def main():
    prog, mode, bin_dir, src = sys.argv[1:5]
    sources, flags, body = PROGRAMS[prog]
    extra = ["clash.f90"] if prog == "refusals" else []
    chain = FlagChain(list(flags), bin_dir, src, sources, mode, sys.argv[5:], extra=extra)
    run_test(chain, body, "mapped %s %s" % (prog, mode))


if __name__ == "__main__":
    main()
