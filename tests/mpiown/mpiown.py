#!/usr/bin/env python3
"""The program's own MPI as a plain run sees it, on 3 processes.

usage: mpiown.py queries|waits|blocked|collectives|plainmain batch|later BIN SRCDIR [MPIRUN...]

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
the compiler merged the contained routine into its host, a get is refused
with that reason; the run keeps a breakpoint set, so that the calls wait by
testing. blocked.f90 keeps processor 2 in MPI_RECV with no stop asked (the
blocking call itself): a pause finds it there, in the unit that made the
call, and a set is refused with that reason. collloop.f90 runs
MPI_ALLREDUCE and MPI_BARRIER in a tight loop with no stop asked (the
blocking calls themselves): two pauses, each resumed, reach every process
and are served, and every pass's sums are right. plainmain.f90 and cmain.c are main programs left out of
the instrumentation that call an instrumented routine: the program starts
its server at that routine's first registration and stops at its first
hook, where a get and a set work, with either call set.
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


def paused_in(c, port, tag, call):
    """Pauses the program until processor 0 is found waiting in call (it
    may be paused on its way there: then it goes on and is paused again)."""
    for attempt in range(20):
        time.sleep(0.3)
        out = c.session(port, ["pause", "where", "procs"], "%s_pause%d.log" % (tag, attempt), expect=[r"^paused$"])
        if re.search(r"^stopped at line 0 of %s in \(waiting in MPI\)$" % call, out, re.M):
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
        if call != "MPI_REDUCE" and not re.search(
                r"^processor 2 stopped at line 0 of %s in \(waiting in MPI\)$" % call, out, re.M):
            c.fail("%s: processor 2 is not waiting in %s:\n%s" % (unit, call, out))
        if unit == "inner" and c.opt != "-O0" and merged(c, unit):
            c.session(port, ["get", var], unit + "_merged.log", ok=False,
                      expect=[r"merged from .*whose variables cannot be told apart"])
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
    c.session(port, ["pause", "procs", "get", "n", "set", "n", "5"], "pause.log", ok=False,
              expect=[r"^paused$", r"^processor 2 .*MPI_RECV", r"^n type \d+ = 0$",
                      r"set n refused: .*processor 2 is waiting in MPI_RECV called from waiter, blocked there"])
    c.session(port, ["resume"], "resume.log")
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
