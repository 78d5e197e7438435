#!/usr/bin/env python3
"""A user's trial: the bloom model through the chain and steered on 3 processes.

usage: trial.py batch|later BIN SRCDIR [MPIRUN...]

bloom is a module (named constants, a derived type, an ALLOCATABLE, a
module procedure), a main program (FORALL, WHERE, an INDEPENDENT loop, a
(BLOCK, *) and a (*, CYCLIC) distributed array, a contained routine with
an assumed-shape dummy, external routines with explicit-shape and
assumed-shape dummies, a SAVE counter) and a fixed-form routine (COMMON in
an include file, implicit typing, DATA, an arithmetic IF). It takes its
step count after `--`.

At -O0 and at -O2: breakpoints in each kind of unit, every value `get`
reads there checked against a plain probe twin that prints it right before
the stopped statement, sets and typed statements there (the twin makes the
same change), a visualisation call and a step; then a pause of the running
program, with get, set and a typed statement in the same client call. Each
process must print what the plain program changed alike prints.
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import GET, FlagChain, run_test, same_value  # noqa: E402
from runs import lines, rank_output, scaled  # noqa: E402

SOURCES = ["bloomdata.f90", "bloom.f90", "ledger.f"]
STEPS = "400"


class Stop:
    """A breakpoint on the statement `anchor` of file f, taken where guard
    (a Fortran condition) holds: reads (name, kind: n number or logical, c
    character) before the client's commands, which the twin's statements
    stand for, and reads after them."""

    def __init__(self, f, anchor, guard, reads, cmds=(), twin=(), after=()):
        self.f, self.anchor, self.guard = f, anchor, guard
        self.reads, self.cmds, self.twin, self.after = reads, list(cmds), list(twin), after


def stops():
    field = [("step", "n"), ("total", "n"), ("peak", "n"), ("warm", "n"), ("blooms", "n"), ("phase", "c"),
             ("inflow", "n"), ("plank", "n"), ("nutr", "n"), ("grazed", "n")]
    return [
        # a module procedure, run once
        Stop("bloomdata.f90", "    history = 0.0_wp", None,
             [("s", "n"), ("nsteps", "n"), ("rate", "n"), ("label", "c"), ("every", "n")],
             ["set", "rate", "0.3", "set", "label", "autumn tide"],
             ["rate = 0.3_wp", "label = 'autumn tide'"],
             [("rate", "n"), ("label", "c")]),
        # a contained routine, its assumed-shape dummy changed by a typed statement
        Stop("bloom.f90", "    f = f + diff * lap", "step == 1",
             [("m", "n"), ("n", "n"), ("step", "n"), ("f", "n"), ("lap", "n")],
             ["eval", "f(2, 3) = f(2, 3) + 0.5d0"],
             ["f(2, 3) = f(2, 3) + 0.5d0"],
             [("f", "n")]),
        # an external routine with explicit-shape dummies
        Stop("bloom.f90", "  floor = 0.02d0", "ncalls == 1",
             [("m", "n"), ("n", "n"), ("r", "n"), ("ncalls", "n"), ("p", "n"), ("g", "n")]),
        # the main program: both distributed arrays, a module variable
        Stop("bloom.f90", "    if (mod(step, every) == 0) then", "step == 1", field,
             ["set", "blooms", "5", "set", "every", "25", "eval", "nutr(1, :) = nutr(1, :) + 0.25d0"],
             ["blooms = 5", "every = 25", "nutr(1, :) = nutr(1, :) + 0.25d0"],
             [("blooms", "n"), ("every", "n"), ("nutr", "n")]),
        # fixed form: COMMON members, DATA and SAVE, implicit types
        Stop("ledger.f", "      DIFF = CSUM - LAST", "KOUNT .EQ. 1",
             [("kount", "n"), ("ncall", "n"), ("acc", "n"), ("last", "n"), ("csum", "n"), ("n", "n"),
              ("w", "n"), ("i", "n"), ("k", "n"), ("x", "n")],
             ["set", "csum", "100.5", "vis", 'call java_ser_("w", x, n, kount, ncall)'],
             ["CSUM = 100.5D0"],
             [("csum", "n")]),
    ]


def probe_lines(st, names, tag):
    out = []
    for name, kind in names:
        if kind == "c":
            out.append("print '(4a)', 'probe %s %s ''', %s, ''''" % (tag, name, name))
        else:
            out.append("print *, 'probe %s %s', %s" % (tag, name, name))
    return out


def edits(all_stops, probes):
    """Each stop's twin statements (and probes) before its anchor, under its
    guard."""
    out = []
    for k, st in enumerate(all_stops):
        body = (probe_lines(st, st.reads, "%da" % k) if probes else []) + st.twin + \
               (probe_lines(st, st.after, "%db" % k) if probes else [])
        ind = "      " if st.f.endswith(".f") else "    "
        if st.guard:
            if st.f.endswith(".f"):
                text = "      IF (%s) THEN\n%s      END IF\n" % (st.guard, "".join("         %s\n" % b for b in body))
            else:
                text = "%sif (%s) then\n%s%send if\n" % (ind, st.guard, "".join("%s  %s\n" % (ind, b) for b in body), ind)
        else:
            text = "".join("%s%s\n" % (ind, b) for b in body)
        out.append((st.f, st.anchor, text + st.anchor))
    return out


def probes_of(printed):
    """(tag, name) -> the values a probe printed."""
    got = {}
    for l in printed:
        w = l.split()
        if len(w) >= 4 and w[0] == "probe":
            got[(w[1], w[2])] = w[3:]
    return got


def read_values(c, port, names, tag, probes, log):
    """gets of names: each must give the probe's values."""
    cmds = [w for n, _ in names for w in ("get", n)]
    if c.client(port, cmds, log) != 0:
        c.fail("%s: %s" % (log, c.read(log).strip()[-2000:]))
    got = {m.group(1): m.group(3) for m in (GET.match(l) for l in c.read(log).splitlines()) if m}
    for n, kind in names:
        want = probes.get((tag, n))
        if want is None:
            c.fail("%s: the twin printed no probe of %s" % (log, n))
        if n not in got:
            c.fail("%s: no value of %s" % (log, n))
        g = got[n].split()
        if kind == "c":
            ok = g == want
        else:
            ok = len(g) == len(want) and all(same_value(a, b) for a, b in zip(g, want))
        if not ok:
            c.fail("%s: get %s = %s; the program holds %s" % (log, n, got[n][:300], " ".join(want)[:300]))


def breakpoint_session(c, opt):
    all_stops = stops()
    twin = c.plain(edits(all_stops, True), "twin" + opt)
    probes = probes_of(twin)
    want = [l for l in twin if not l.lstrip().startswith("probe ")]
    run, port = c.start("steer" + opt, ["HPF_VIS_DIR=" + c.work])
    at = [(st.f, c.line_of(st.f, st.anchor)) for st in all_stops]
    cmds = ["where"] + [w for f, l in at for w in ("break", "%s:%s" % (f, l))]
    for k, (st, (f, line)) in enumerate(zip(all_stops, at)):
        log = "%s_stop%d" % (opt, k)
        if c.client(port, cmds + ["resume", "where", "procs"], log + ".log") != 0:
            c.fail("%s: %s" % (log, c.read(log + ".log")))
        out = c.read(log + ".log")
        if not re.search(r"^stopped at line %s of \w+ in %s$" % (line, re.escape(f)), out, re.M) or \
                len(re.findall(r"^processor \d stopped at line %s " % line, out, re.M)) != c.np:
            c.fail("%s: not every process stopped at %s:%s:\n%s" % (log, f, line, out))
        read_values(c, port, st.reads, "%da" % k, probes, log + "_get.log")
        if st.cmds and c.client(port, st.cmds, log + "_do.log") != 0:
            c.fail("%s: %s" % (log, c.read(log + "_do.log")))
        if st.after:
            read_values(c, port, st.after, "%db" % k, probes, log + "_after.log")
        cmds = ["unbreak", "%s:%s" % (f, line)]
    # a step from the ledger's stop goes to its next statement
    if c.client(port, ["step", "where"], opt + "_step.log") != 0 or not re.search(
            r"^stopped at line %d of ledger in ledger\.f$" % (int(at[-1][1]) + 1), c.read(opt + "_step.log"), re.M):
        c.fail("step: " + c.read(opt + "_step.log"))
    c.client(port, cmds + ["resume"], opt + "_end.log")
    c.finish(run, "steer" + opt, want)
    calls = open(os.path.join(c.work, "vis_calls.log")).read()
    if not re.search(r"java_ser_ window=w arrays=x,n,kount,ncall", calls):
        c.fail("the visualisation call was not recorded: " + calls)
    os.remove(os.path.join(c.work, "vis_calls.log"))


def pause_session(c, opt):
    """The running program paused, then get, set and a typed statement of
    nsteps in one call: every process ends its loop at the step where it
    stopped, as the plain program given that count does."""
    c.args = ("4000000",)
    run, port = c.start("pause" + opt, ["HPF_STOP_AT_START=0"])
    out_dir = os.path.join(c.work, "pause%s.out" % opt)
    until = time.time() + scaled(60)
    while "step    50" not in rank_output(out_dir, 0, "stdout"):
        if run.poll() is not None or time.time() > until:
            c.fail("pause%s: the program never printed step 50" % opt)
        time.sleep(0.05)
    do = ["get", "nsteps", "set", "nsteps", "0", "eval", "nsteps = nsteps + 1", "get", "nsteps", "resume"]
    parted = 0
    for k in range(20):
        log = "%s_pause%d.log" % (opt, k)
        if c.client(port, ["pause"] + do, log) == 0:
            print("pause%s: served at pause %d of 20 (%d before it parted)" % (opt, k + 1, parted), flush=True)
            break
        # stopped in a unit that does not see the module (the fixed-form
        # ledger), or parted: on and paused again
        out = c.read(log)
        if "no variable nsteps" not in out and "needs every process" not in out:
            c.fail("%s: %s" % (log, out))
        parted += "needs every process" in out
        if c.client(port, ["resume"], log + "_on") != 0:
            c.fail("%s: %s" % (log, c.read(log + "_on")))
    else:
        # each refused with the processes' places and no effect; a pause
        # brings processes of replicated execution to one point within its
        # bound, so twenty in a row that do not are a fault
        c.fail("pause%s: 20 pauses refused (%d parted): %s" % (opt, parted, c.read(log)))
    out = c.read(log)
    if not re.search(r"^nsteps type 551 = 4000000$", out, re.M) or not re.search(r"^nsteps type 551 = 1$", out, re.M):
        c.fail("%s: %s" % (log, out))
    c.ended(run, "pause" + opt)
    twins = {}
    for r in range(c.np):
        got = lines(rank_output(out_dir, r, "stdout"))
        end = [l.split() for l in got if l.startswith("end ")]
        if len(end) != 1:
            c.fail("pause%s: process %d printed no end: %r" % (opt, r, got[-3:]))
        at = end[0][1]
        if at not in twins:
            twins[at] = c.plain([("bloom.f90", "  step = 0\n", "  step = 0\n  nsteps = %s\n" % at)],
                                "pausetwin%s_%s" % (opt, at))
        if got != twins[at]:
            c.fail("pause%s: process %d printed %r, the plain program to step %s %r" %
                   (opt, r, got[-4:], at, twins[at][-4:]))


def main():
    mode, bin_dir, src = sys.argv[1:4]

    def all_opts(c):
        for opt in ("-O0", "-O2"):
            c.compile_flags = [opt]
            c.build()
            if c.ptport is None:
                c.start_ptserver()
            c.args = (STEPS,)
            breakpoint_session(c, opt)
            pause_session(c, opt)

    run_test(FlagChain([], bin_dir, src, SOURCES, mode, sys.argv[4:], extra=["ledger.h"]), all_opts,
             "trial %s" % mode)


if __name__ == "__main__":
    main()
