#!/usr/bin/env python3
"""Stops of a program of replicated execution without mapping directives,
on 3 processes, where they are agreed by the run's count.

usage: table.py batch|later BIN SRCDIR [MPIRUN...]

tabprog sleep: each step sleeps in C. A pause, then where, procs, eval
(every process prints its step), get, set in one call: every process at one
step, each request accepted.
tabprog tail: a loop nest that calls nothing (its plain copy runs) takes
the run almost to its end. A breakpoint set while it runs, on the last
line, is taken there by every process (the nest's step printed alike), a
set served there; the run then ends as the plain program's.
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
    plain = c.plain_ranks((), "plain_tail")
    line = c.line_of(SRC, "print '(a,i8,es16.8)', 'end'")
    run, port = c.start("tail", ["HPF_STOP_AT_START=0"])
    wait_for(c, run, "tail", "tail")
    c.session(port, ["break", "%s:%s" % (SRC, line)], "tail_break.log", expect=[r"^breakpoint at line %s" % line])
    out = c.session(port, ["where", "procs", "eval", "print '(a,i8)', 'bp', step", "set", "rate", "0.5",
                           "unbreak", "%s:%s" % (SRC, line), "resume"], "tail_stop.log", expect=[r"^set rate$"])
    places = re.findall(r"^processor \d stopped at line %s of tabprog in " % line, out, re.M)
    if len(places) != c.np:
        c.fail("tail_stop.log: the breakpoint after the nest did not stop every process there:\n" + out)
    if same_step_of(c, "tail", "tail_stop.log", "bp") != "40001":
        c.fail("tail_stop.log: not stopped after the nest")
    c.finish(run, "tail", [[l for l in r] for r in plain], keep=r"^(tail|end)")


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
