#!/usr/bin/env python3
"""The program's own MPI as a plain run sees it, on 3 processes.

usage: mpiown.py queries|waits|blocked|collectives|plainmain|halo batch|later BIN SRCDIR [MPIRUN...]

queries*.f90 and cquery.c ask MPI_INITIALIZED before their own MPI_INIT
(and call it only when MPI says it is not started), MPI_FINALIZED before
and after their MPI_FINALIZE, through mpif.h, the mpi module, the mpi_f08
module and C: unsteered at -O0 and -O2, each process prints what its plain
build prints (the flags, every error code); mpif.h at -O1 and -O3 too.
waitunits.f90 keeps processors
0 and 2 waiting in MPI_RECV, MPI_WAIT, MPI_REDUCE and MPI_ALLREDUCE called
from a main program, a contained routine, a module procedure and an
external subroutine while processor 1 loops in the same unit: paused there
at -O0 and -O2, processor 0 serves the variables of the unit that made the
call (each value against what the program prints), and a set reaches every
process's copy (the run ends as the plain program changed alike); where
the compiler merged the contained routine into its host, a get answers
processor 1's value (looping in that routine) and gives that reason for
processors 0 and 2; the run keeps a breakpoint set, so that the calls wait by
testing. blocked.f90 keeps processor 2 in MPI_RECV with no stop asked (the
blocking call itself): a pause finds it there, in the unit that made the
call, and it is left out of a set with that reason while the others are set.
collloop.f90 runs MPI_ALLREDUCE and MPI_BARRIER in a tight loop with no stop
asked (the blocking calls themselves): two pauses, each resumed, reach every
process and are served, and every pass's sums are right. plainmain.f90 and
cmain.c are main programs left out of
the instrumentation that call an instrumented routine: the program starts
its server at that routine's first registration and stops at its first
hook, where a get and a set work, with either call set.
halo.f90 exchanges halos, then parts: a pause finds processor 0 in crunch,
processor 1 in relax and processor 2 waiting in MPI_RECV called from
fetch, each served in its own frame: procs names each unit, a get answers
processor 0's value and where the others differ (each checked against what
the process printed), typed statements print each process's own value, a
set reaches every process and the run ends as the plain program changed
alike. Without a breakpoint processor 2 blocks in its call: it is left out
of the get and the set with that reason while the others are served.
"""
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "mpiapp"))
from chainrun import run_test  # noqa: E402
from mpiapp import MpiChain  # noqa: E402
from runs import lines, rank_output  # noqa: E402


class OwnChain(MpiChain):
    """An MPI chain whose builds, plain and instrumented, take an
    optimisation level."""

    def __init__(self, opt, *a, **k):
        super().__init__(*a, **k)
        self.opt = opt

    def flags(self):
        return [self.opt] + super().flags()


def query_case(c):
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    if any("error" in l for r in plain for l in r) or not any("finalized after T" in l or
                                                             "finalized after 1" in l for l in plain[0]):
        c.fail("the plain program does not answer as expected: %r" % plain)
    run, _ = c.start("free", ["HPF_STOP_AT_START=0"])
    c.finish(run, "free", plain)
    if "hpfrt:" in c.read("free.log"):
        c.fail("the run time complained:\n" + c.read("free.log"))


# (unit, MPI call processor 0 waits in, the variable it reads and the
# field of the unit's printed line that holds it)
PHASES = [
    ("waitunits", "MPI_RECV", "mine"),
    ("inner", "MPI_WAIT", "back"),
    ("reduce_it", "MPI_REDUCE", "mine"),
    ("gather_it", "MPI_ALLREDUCE", "mine"),
]
GO = ["go = 0  ! go of %s" % u for u, _, _ in PHASES]


def merged(c, unit):
    """The compiler merged the contained routine into its host: no symbol
    of its own in the program."""
    out = subprocess.run(["nm", os.path.join(c.work, "prog")], capture_output=True, text=True).stdout
    return not re.search(r"\b%s\b" % unit, out)


def wait_printed(c, run, tag, rank, text):
    """Waits until process rank of the run tag has printed text."""
    until = time.time() + 120
    while text not in rank_output(os.path.join(c.work, tag + ".out"), rank, "stdout"):
        if run.poll() is not None or time.time() > until:
            c.fail("processor %d never printed %r" % (rank, text))
        time.sleep(0.05)


def waiting_in(call, who=""):
    """A stop waiting in call, as where (who: "processor N ", as procs)
    says it: in the unit that made the call, or the call where that unit
    is not known."""
    return r"^%sstopped at line 0 of (?:(?!MPI_)\S+ in \(waiting in %s\)|%s in \(waiting in MPI, called from a unit " \
        r"not known\))$" % (who, call, call)


def paused_in(c, port, tag, call):
    """Pauses the program until processor 0 is found waiting in call (it
    may be paused on its way there: then it goes on and is paused again)."""
    for attempt in range(20):
        time.sleep(0.3)
        out = c.session(port, ["pause", "where", "procs"], "%s_pause%d.log" % (tag, attempt), expect=[r"^paused$"])
        if re.search(waiting_in(call), out, re.M):
            return out
        c.session(port, ["resume"], "%s_again%d.log" % (tag, attempt))
    c.fail("processor 0 was never paused in its %s" % call)


def waits_case(c):
    c.build()
    c.start_ptserver()
    edits = [(c.sources[0], g, g.replace("0", "1", 1)) for g in GO]
    edits += [(c.sources[0], "keep = 5", "keep = 1234")] * len(PHASES)
    plain = c.plain_ranks(edits)
    held = {}
    for l in plain[0]:
        f = l.split()
        if len(f) == 5 and f[1] == "0":
            held[f[0]] = f[2]
    # (a breakpoint set: the waits test for a pause)
    end = c.line_of(c.sources[0], "call MPI_FINALIZE(ierr)")
    run, port = c.start("waits")
    c.session(port, ["break", end, "resume"], "break.log")
    for unit, call, var in PHASES:
        wait_printed(c, run, "waits", 0, "phase " + unit)
        out = paused_in(c, port, unit, call)
        if call != "MPI_REDUCE" and not re.search(waiting_in(call, "processor 2 "), out, re.M):
            c.fail("%s: processor 2 is not waiting in %s:\n%s" % (unit, call, out))
        if unit == "inner" and c.opt != "-O0" and merged(c, unit):
            # (processor 1, looping in inner, has it: its value is the answer's)
            c.session(port, ["get", var], unit + "_merged.log",
                      expect=[r"^get %s: the value is processor 1's; processor 0: no variable %s: .*merged from "
                              r".*whose variables cannot be told apart" % (var, var)])
            c.session(port, ["resume"], unit + "_resume.log")
            continue
        c.session(port, ["get", var, "get", "keep", "set", "keep", "1234", "get", "keep", "set", "go", "1"] +
                  (["unbreak", "%s:%s" % (os.path.basename(c.sources[0]), end)] if unit == PHASES[-1][0] else []) + ["resume"], unit + "_steer.log",
                  expect=[r"^%s type \d+ = %s$" % (var, held[unit]), r"^keep type \d+ = 5$",
                          r"^keep type \d+ = 1234$"])
    want = plain
    if c.opt != "-O0" and merged(c, "inner"):
        # inner's keep was not set there
        want = [[re.sub(r"^(inner +\d+ +\d+) +1234", r"\1     5", l) for l in r] for r in plain]
    c.finish(run, "waits", want)


def blocked_case(c):
    """No stop asked: processor 2 blocks in MPI_RECV itself; a pause finds
    it there, named in the unit that made the call, and a set is refused
    for it with that reason; the run ends as the plain one."""
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    run, port = c.start("blocked", ["HPF_STOP_AT_START=0"])
    wait_printed(c, run, "blocked", 2, "waiting")
    time.sleep(0.3)
    c.session(port, ["pause", "procs", "get", "n", "set", "n", "5"], "pause.log",
              expect=[r"^paused$", r"^processor 2 stopped at line 0 of waiter in \(waiting in MPI_RECV\)$",
                      r"^n type \d+ = 0$",
                      r"^set n: set on processors 0, 1; processor 2 is waiting in MPI_RECV called from waiter, "
                      r"blocked there until the call returns$"])
    c.session(port, ["resume"], "resume.log")
    c.finish(run, "blocked", plain)


def held(c, tag, rank):
    """What process rank printed before it waits: (unit, here, step)."""
    for l in lines(rank_output(os.path.join(c.work, tag + ".out"), rank, "stdout")):
        f = l.split()
        if f[0] == "held":
            return f[1], f[3], f[4]
    c.fail("processor %d printed no held line" % rank)


def cells_of(c, tag, rank):
    """The cells processor rank printed after the first exchange."""
    for l in lines(rank_output(os.path.join(c.work, tag + ".out"), rank, "stdout")):
        if l.startswith("cells"):
            return l.split()[2:]
    c.fail("processor %d printed no cells" % rank)


def differ_text(values):
    """Where processors 1 and 2 differ from processor 0, as a get says it."""
    return ", ".join("processor %d: %s" % (p, v) for p, v in enumerate(values) if p and v != values[0])


def halo_case(c):
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks([(c.sources[0], "integer :: go = 0", "integer :: go = 1")])
    units = ["crunch", "relax", "fetch"]
    # A breakpoint keeps every MPI call waiting by testing: processor 2
    # stops in its MPI_RECV.
    end = c.line_of(c.sources[0], "call MPI_FINALIZE(ierr)")
    run, port = c.start("apart")
    c.session(port, ["break", end, "resume"], "break.log")
    for r, unit in enumerate(units):
        wait_printed(c, run, "apart", r, "held " + unit)
    time.sleep(0.3)
    h = [held(c, "apart", r) for r in range(3)]
    cells = [cells_of(c, "apart", r) for r in range(3)]
    first = [next(k for k in range(6) if cells[r][k] != cells[0][k]) for r in (1, 2)]
    c.session(port, ["pause", "where", "procs", "get", "here", "get", "step", "get", "cells", "eval",
                     "print '(a,2i6)', 'typed', here, step"], "apart_get.log",
              expect=[r"^stopped at line \d+ of crunch in \S*halo.f90$",
                      r"^processor 1 stopped at line \d+ of relax in \S*halo.f90$",
                      r"^processor 2 stopped at line 0 of fetch in \(waiting in MPI_RECV\)$",
                      r"^here type \d+ = %s$" % h[0][1],
                      r"^get here: differs on %s$" % differ_text([x[1] for x in h]),
                      r"^step type \d+ = %s$" % h[0][2],
                      r"^get step: differs on %s$" % differ_text([x[2] for x in h]),
                      r"^cells type \d+ \(6\) = %s$" % " ".join(cells[0]),
                      r"^get cells: differs on processor 1: element %d is %s \(6 of 6 elements differ\), "
                      r"processor 2: element %d is %s \(6 of 6 elements differ\)$"
                      % (first[0] + 1, cells[1][first[0]], first[1] + 1, cells[2][first[1]]),
                      r"^eval -1 0$"])
    for r in range(3):
        wait_printed(c, run, "apart", r, "typed%6s%6s" % (h[r][1], h[r][2]))
    c.session(port, ["set", "here", "7", "get", "here", "set", "go", "1", "unbreak", end, "resume"],
              "apart_set.log", expect=[r"^set here$", r"^here type \d+ = 7$"], refuse=[r"^get here:", r"^set \w+:"])
    want = [[re.sub(r"^(done \w+ +\d+) +\d+", lambda m: "%s%6d" % (m.group(1), 7), l) for l in r] for r in plain]
    c.finish(run, "apart", want, keep=r"(held|done|cells)")
    # No stop asked: processor 2 blocks in MPI_RECV itself and is left out.
    run, port = c.start("blocked", ["HPF_STOP_AT_START=0"])
    for r, unit in enumerate(units):
        wait_printed(c, run, "blocked", r, "held " + unit)
    time.sleep(0.3)
    blocked = "processor 2 is waiting in MPI_RECV called from fetch, blocked there until the call returns"
    c.session(port, ["pause", "procs", "get", "here", "set", "go", "1", "resume"], "blocked.log",
              expect=[r"^processor 2 stopped at line 0 of fetch in \(waiting in MPI_RECV\)$",
                      r"^here type \d+ = %s$" % h[0][1],
                      r"^get here: differs on processor 1: %s; %s$" % (h[1][1], blocked),
                      r"^set go: set on processors 0, 1; %s$" % blocked])
    c.finish(run, "blocked", plain)


def collectives_case(c):
    """Pauses reach processes in a tight loop of blocking collectives: each
    process stops (at a hook or in its wait, its collectives testing from
    an agreed one on), is served, and goes on blocking after the resume;
    the run's results are the plain run's."""
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    run, port = c.start("loop", ["HPF_STOP_AT_START=0"])
    for k in range(2):
        time.sleep(1.0)
        out = c.session(port, ["pause", "where", "procs", "get", "bad"], "pause%d.log" % k,
                        expect=[r"^paused$", r"^bad type \d+ = 0$"] +
                        [r"^processor %d (stopped|is waiting)" % p for p in range(3)], refuse=[r"is running"])
        c.session(port, ["resume"], "resume%d.log" % k)
    c.finish(run, "loop", plain)


class PlainMainChain(OwnChain):
    """An instrumented routine called by a main program that is left out of
    the instrumentation: main (Fortran) compiled as it is, or C parts."""
    main = None

    def flags(self):
        return super().flags() + ([os.path.join(self.work, self.main)] if self.main else [])


def plain_main_case(c):
    c.build()
    c.start_ptserver()
    changed = c.plain_ranks([(c.sources[0], "scale = 3", "scale = 7")])
    line = c.line_of(c.sources[0], "total = total + scale * k")
    run, port = c.start("steer")
    c.session(port, ["where", "break", line, "resume", "where", "get", "scale", "set", "scale", "7",
                     "unbreak", line, "resume"], "steer.log",
              expect=[r"^stopped at line \d+ of addup in %s$" % c.sources[0],
                      r"^stopped at line %s of addup in %s$" % (line, c.sources[0]), r"^scale type \d+ = 3$"])
    c.finish(run, "steer", changed)


def main():
    part, mode, bin_dir, src = sys.argv[1:5]
    mpirun = sys.argv[5:] or None
    if part == "queries":
        for f, cpart, opts in (("queryfh.f", None, ("-O0", "-O1", "-O2", "-O3")),
                               ("querymod.f90", None, ("-O0", "-O2")), ("query08.f90", None, ("-O0", "-O2")),
                               ("cquerymain.f90", "cquery.c", ("-O0", "-O2"))):
            for opt in opts:
                c = OwnChain(opt, bin_dir, src, [f], mode, mpirun, 3)
                if cpart:
                    c.c_parts = (cpart,)
                run_test(c, query_case, "%s %s %s" % (f, opt, mode))
    elif part == "waits":
        for opt in ("-O0", "-O2"):
            run_test(OwnChain(opt, bin_dir, src, ["waitunits.f90"], mode, mpirun, 3), waits_case,
                     "waitunits %s %s" % (opt, mode))
    elif part == "halo":
        run_test(OwnChain("-O2", bin_dir, src, ["halo.f90"], mode, mpirun, 3), halo_case, "halo " + mode)
    elif part == "collectives":
        run_test(OwnChain("-O2", bin_dir, src, ["collloop.f90"], mode, mpirun, 3), collectives_case,
                 "collloop " + mode)
    elif part == "blocked":
        run_test(OwnChain("-O2", bin_dir, src, ["blocked.f90"], mode, mpirun, 3), blocked_case, "blocked " + mode)
    else:
        for main_file, cpart in (("plainmain.f90", None), (None, "cmain.c")):
            for opt in ("-O0", "-O2"):
                c = PlainMainChain(opt, bin_dir, src, ["addup.f90"], mode, mpirun, 3,
                                   extra=[main_file] if main_file else [])
                c.uses_mpi = False
                c.main = main_file
                if cpart:
                    c.c_parts = (cpart,)
                run_test(c, plain_main_case, "addup with %s %s %s" % (main_file or cpart, opt, mode))


if __name__ == "__main__":
    main()
