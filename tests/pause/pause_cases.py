#!/usr/bin/env python3
"""A pause of a program on 3 processes, wherever its processes are.

usage: pause_cases.py batch|later BIN SRCDIR [MPIRUN...]

pauseforms (no MPI calls of its own) runs one loop of each form a few
seconds per phase: one labelled statement that jumps to itself, an
arithmetic IF, a computed GO TO, a DO WHILE, recursion, a loop in which
processor 0 passes four hooks a turn and the others one, and a loop on
processor 0 alone while the others end. pauseblocked (MPI through the mpi
module; pauseblocked08 the same through mpi_f08) keeps processor 1 in
MPI_RECV and processor 2 in MPI_ALLREDUCE while processor 0 loops;
pauseblocked with the argument zero keeps processor 0 in MPI_RECV, where a breakpoint must name its
file. In each phase a client pauses the program: once `pause` has
answered, `procs` must show no process running and processor 0 inside the phase's loop (the
processes waiting in MPI told so, in the unit that made the call; a set leaves
out processor 1, blocked in the MPI_RECV it made while no stop was asked, and
is refused where processes stopped at different counts or statements); `resume` lets all
go on, and each process prints what the plain build prints.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mpiapp"))
from chainrun import run_test  # noqa: E402
from mpiapp import MpiChain  # noqa: E402
from runs import rank_output, scaled  # noqa: E402

FORMS = "pauseforms.f90"
# (phase, text of its loop's first line, of its last (None: the same line),
# whether the other processes run the phase too (else they have ended)).
PHASES = [
    ("labelled", "10 if (msclock() < e) goto 10", None, True),
    ("arithmetic", "20 if (msclock() - e) 20, 21, 21", None, True),
    ("computed", "30 go to (30, 31)", None, True),
    ("dowhile", "do while (msclock() < e)", "end do", True),
    ("recursion", "call walk(0, e)", None, True),
    ("rankhooks", "if (me == 0) then", "end if", True),
    ("zeroonly", "s = s + 1", None, False),
]


class PauseChain(MpiChain):
    """The programs link msclock, built plainly."""

    def flags(self):
        obj = os.path.join(self.work, "msclock.o")
        if not os.path.exists(obj):
            if subprocess.run(["gfortran", "-c", "-o", obj, os.path.join(self.src, "msclock.f90")]).returncode:
                self.fail("msclock.f90 does not compile")
        return super().flags() + [obj]


def loop_lines(c, phase, first, last):
    """The lines of a phase's loop in pauseforms.f90."""
    text = open(os.path.join(c.src, FORMS)).read().splitlines()
    start = text.index("  call phase(me, '%s', e)" % phase)
    a = next(k for k in range(start, len(text)) if first in text[k])
    b = a if last is None else next(k for k in range(a, len(text)) if last in text[k].strip())
    return set(range(a + 1, b + 2))


def wait_for_phase(c, run, tag, phase):
    until = time.time() + scaled(120)
    while "phase " + phase not in rank_output(os.path.join(c.work, tag + ".out"), 0, "stdout"):
        if run.poll() is not None or time.time() > until:
            c.fail("processor 0 never began phase " + phase)
        time.sleep(0.05)
    # A head start for the other processes, which print nothing; a phase
    # lasts 8 s times the same scale (msclock.f90).
    time.sleep(scaled(0.3))


def paused(c, port, log, zero_at, others_run):
    """Pauses the program: every process is stopped (or has ended, where the
    others do not run the phase) when the pause has answered, processor 0 at
    one of the lines zero_at. procs' lines returned."""
    out = c.session(port, ["pause", "procs"], log, expect=[r"^paused$"])
    places = dict((int(p), int(l)) for p, l in re.findall(r"^processor (\d) stopped at line (\d+) ", out, re.M))
    ended = [int(p) for p in re.findall(r"^processor (\d) has ended$", out, re.M)]
    if re.search(r"is running", out, re.M) or len(places) + len(ended) != c.np:
        c.fail("%s: not every process stopped:\n%s" % (log, out))
    if ended and (others_run or 0 in ended):
        c.fail("%s: a process ended before its time:\n%s" % (log, out))
    if places.get(0) not in zero_at:
        c.fail("%s: processor 0 stopped outside the loop (lines %s):\n%s" % (log, sorted(zero_at), out))
    return out


def forms_case(c):
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    run, port = c.start("forms", ["HPF_STOP_AT_START=0"])
    for phase, first, last, others_run in PHASES:
        wait_for_phase(c, run, "forms", phase)
        zero_at = loop_lines(c, phase, first, last)
        if phase == "rankhooks":  # or where the others' higher count took it, up to the next phase
            zero_at |= set(range(min(zero_at), int(c.line_of(FORMS, "call phase(me, 'zeroonly', e)")) + 1))
            zero_at |= set(range(int(c.line_of(FORMS, "subroutine phase(")),
                                 int(c.line_of(FORMS, "end subroutine phase")) + 1))
        if phase == "recursion":  # or inside walk
            zero_at |= set(range(int(c.line_of(FORMS, "recursive subroutine walk")),
                                 int(c.line_of(FORMS, "end subroutine walk")) + 1))
        paused(c, port, phase + ".log", zero_at, others_run)
        if phase == "rankhooks":
            # Processor 0 counts four hooks a turn, the others one: the
            # others run on to its count, and serve with it only where
            # they all stopped at one statement at that count; otherwise
            # a set is refused with each one's place and count.
            where = r"(stopped at line \d+ of pauseforms in \S*pauseforms.f90, count \d+|is running, at count \d+)"
            status = c.client(port, ["procs", "set", "s", "5"], "rankhooks_set.log")
            out = c.read("rankhooks_set.log")
            if status != 0 and not re.search(
                    r"^steerclient: set s refused: set needs every process stopped where processor 0 is "
                    r"\(at line \d+ of pauseforms in \S*pauseforms.f90, count \d+\): "
                    r"processor \d %s(, processor 2 %s)?$" % (where, where), out, re.M):
                c.fail("rankhooks_set.log: the set failed otherwise than by the refusal naming places:\n" + out)
            if status == 0 and len(set(re.findall(r"^processor \d stopped at line (\d+) ", out, re.M))) != 1:
                c.fail("rankhooks_set.log: the set was served with the processes apart:\n" + out)
        c.session(port, ["resume"], phase + "_resume.log")
    c.finish(run, "forms", plain)


def blocked_case(c):
    f = c.sources[0]
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    run, port = c.start("blocked", ["HPF_STOP_AT_START=0"])
    wait_for_phase(c, run, "blocked", "blocked")
    loop = set(range(int(c.line_of(f, "do while (msclock() < e)")), int(c.line_of(f, "end do")) + 1))
    out = paused(c, port, "blocked.log", loop, True)
    for p, call in ((1, "MPI_RECV"), (2, "MPI_ALLREDUCE")):
        if not re.search(r"^processor %d stopped at line 0 of (?!MPI_)\S+ in \(waiting in %s\)$" % (p, call), out, re.M):
            c.fail("processor %d is not told waiting in %s:\n%s" % (p, call, out))
    # Processor 1 made its MPI_RECV with no stop asked: it blocks in the
    # call itself and cannot serve; a set leaves it out with that reason.
    # So does processor 2's MPI_ALLREDUCE, a blocking call too where the
    # processes share their slots (otherwise it tests, and 2 is set).
    blocked = r"is waiting in %s called from pauseblocked(08)?, blocked there until the call returns"
    c.session(port, ["set", "s", "5"], "blocked_set.log",
              expect=[r"^set s: set on (processors 0, 2; processor 1 %s|processor 0; processor 1 %s; "
                      r"processor 2 %s)$" % (blocked % "MPI_RECV", blocked % "MPI_RECV", blocked % "MPI_ALLREDUCE")])
    c.session(port, ["resume"], "blocked_resume.log")
    c.finish(run, "blocked", plain)


def zero_waits_case(c):
    """Processor 0 paused in its MPI_RECV: a breakpoint by line alone is
    refused (the stop has no file of the program's), one with its file
    stops processor 0 there after the resume."""
    f = c.sources[0]
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    run, port = c.start("zerowaits", ["HPF_STOP_AT_START=0"])
    wait_for_phase(c, run, "zerowaits", "blocked")
    c.session(port, ["pause", "where"], "zerowaits.log",
              expect=[r"^paused$", r"^stopped at line 0 of (?!MPI_)\S+ in \(waiting in MPI_RECV\)$"])
    line = c.line_of(f, "print '(a,i2")
    for op in ("break", "unbreak"):
        c.session(port, [op, line], "zerowaits_%s.log" % op, ok=False,
                  expect=[r"no breakpoint at line %s: processor 0 is waiting in MPI_RECV, name the file$" % line])
    c.session(port, ["break", "%s:%s" % (f, line), "resume", "where"], "zerowaits_break.log",
              expect=[r"^stopped at line %s of pauseblocked in %s$" % (line, f)])
    c.session(port, ["unbreak", line, "resume"], "zerowaits_resume.log")
    c.finish(run, "zerowaits", plain)


def main():
    mode, bin_dir, src = sys.argv[1:4]
    mpirun = sys.argv[4:] or None
    forms = PauseChain(bin_dir, src, [FORMS], mode, mpirun, 3)
    forms.uses_mpi = False
    run_test(forms, forms_case, "pauseforms %s" % mode)
    for f in ("pauseblocked.f90", "pauseblocked08.f90"):
        run_test(PauseChain(bin_dir, src, [f], mode, mpirun, 3), blocked_case, "%s %s" % (f, mode))
    zero = PauseChain(bin_dir, src, ["pauseblocked.f90"], mode, mpirun, 3)
    zero.args = ("zero",)  # processor 0 waits
    run_test(zero, zero_waits_case, "pauseblocked.f90 zero %s" % mode)


if __name__ == "__main__":
    main()
