#!/usr/bin/env python3
"""Stops of a program of replicated execution without mapping directives,
on 3 processes, where they are agreed by the run's count.

usage: table.py batch|later BIN SRCDIR [MPIRUN...]

tabprog sleep: each step sleeps in C. A pause, then where, procs, eval
(every process prints its step), get, set in one call: every process at one
step, each request accepted.
tabprog tail: a loop nest that calls nothing (its plain copy runs) takes
the run almost to its end, processor 0 three times as long as the others.
A breakpoint set while it runs, on the last line, is taken there by every
process (the nest's step printed alike), a set served there; a pause sent
while it runs stops every process at one point, where a set is served;
the run then ends as the plain program's.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mpiapp"))
from chainrun import run_test  # noqa: E402
from mpiapp import MpiChain  # noqa: E402
from together import same_step_of, wait_for  # noqa: E402

SRC = "tabprog.f90"


class TabChain(MpiChain):
    """tabprog with its C routine; no MPI of its own."""
    uses_mpi = False
    c_parts = ("nap.c",)


def sleep_case(c):
    run, port = c.start("sleep", ["HPF_STOP_AT_START=0"])
    wait_for(c, run, "sleep", "step      50")
    out = c.session(port, ["pause", "where", "procs", "eval", "print '(a,i8)', 'at', step", "get", "step",
                           "set", "rate", "0.25"], "sleep_pause.log", expect=[r"^paused$", r"^set rate$"])
    step = re.search(r"^step type \d+ = (\d+)$", out, re.M).group(1)
    at = same_step_of(c, "sleep", "sleep_pause.log", "at")
    if at != step:
        c.fail("sleep_pause.log: get step read %s, the processes printed %s" % (step, at))
    c.session(port, ["set", "nsteps", "0", "resume"], "sleep_end.log")
    c.finish(run, "sleep", [], keep="^$")


def tail_case(c):
    """While processor 0 runs the nest's plain copy and the others, done
    with theirs, near the end: a breakpoint set on the last line is taken
    there by every process, and a pause stops every process at one point;
    a set is served there, and the run ends as the plain program's."""
    plain = c.plain_ranks((), "plain_tail")
    line = c.line_of(SRC, "print '(a,i8,es16.8)', 'end'")
    for how in ("break", "pause"):
        tag = "tail_" + how
        run, port = c.start(tag, ["HPF_STOP_AT_START=0"])
        wait_for(c, run, tag, "tail")
        log = tag + "_stop.log"
        if how == "break":
            c.session(port, ["break", "%s:%s" % (SRC, line)], tag + "_set.log",
                      expect=[r"^breakpoint at line %s" % line])
            cmds = ["where", "procs", "eval", "print '(a,i8)', 'bp', step", "set", "rate", "0.5",
                    "unbreak", "%s:%s" % (SRC, line), "resume"]
        else:
            cmds = ["pause", "procs", "eval", "print '(a,i8)', 'bp', step", "set", "rate", "0.5", "resume"]
        out = c.session(port, cmds, log, expect=[r"^set rate$"])
        places = re.findall(r"^processor \d stopped at line (\d+) of tabprog in ", out, re.M)
        if len(places) != c.np or len(set(places)) != 1 or (how == "break" and places[0] != line):
            c.fail("%s: the processes did not stop together%s:\n%s" %
                   (log, " at the breakpoint after the nest" if how == "break" else "", out))
        step = same_step_of(c, tag, log, "bp")
        if how == "break" and step != "40001":
            c.fail("%s: not stopped after the nest" % log)
        print("tabprog tail %s: every process at line %s, step %s" % (how, places[0], step), flush=True)
        c.finish(run, tag, [[l for l in r] for r in plain], keep=r"^(tail|end)")

def main():
    mode, bin_dir, src = sys.argv[1:4]
    mpirun = sys.argv[4:] or None

    def all_cases(c):
        c.build()
        c.start_ptserver()
        for args, case in ((("sleep",), sleep_case), (("tail",), tail_case)):
            c.args = args
            case(c)
            print("tabprog %s %s: ok" % (args[0], mode), flush=True)
    run_test(TabChain(bin_dir, src, [SRC], mode, mpirun, 3), all_cases, "tabprog %s" % mode)


if __name__ == "__main__":
    main()
