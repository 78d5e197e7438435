#!/usr/bin/env python3
"""An MPI application of our own through the chain, on 3 and 4 processes.

usage: mpiapp.py batch|later BIN SRCDIR [MPIRUN...]

mpiapp calls MPI_INIT and MPI_FINALIZE itself, splits a grid over the
processes in two dimensions, exchanges halos with nonblocking sends and
receives and sums the field over every process each step; its fields live
in modules. Built through kettrin (and steerpass for the later call set)
and pghpf with MPI's Fortran flags, it must print on every process what
its plain build prints there: unsteered; steered at a breakpoint inside
the kernel's loop that is listed, removed after the first stop (the run
then ends) and where a set of the time step changes every later result as
the plain program changed alike; and with a breakpoint on a line only
process 1 reaches: the others end, the client is told where each process
is and what is refused, and a resume lets process 1 end. mpifh.f and
mpif08.f90 check the other two forms of MPI_INIT (mpif.h with
MPI_INIT_THREAD, the mpi_f08 module) unsteered, linked with MPI's flags
after and before the run time's libraries; filerod (file_case) takes
file names after -- and has a C part; mpispin is paused while
its processes wait for each other in MPI, and ended by a set at a
breakpoint they all reach; rankbranch, with no MPI calls of its own,
stops on a line only processor 1 passes, the others at its count.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402
from runs import lines, rank_output, scaled  # noqa: E402

SOURCES = ["grid.f90", "comms.f90", "heat.f90", "mpiapp.f90"]


def mpi_flags():
    out = []
    for what in ("compile", "link"):
        out += subprocess.run(["mpif90", "--showme:" + what], capture_output=True, text=True,
                              check=True).stdout.split()
    return out


class MpiChain(Chain):
    """A chain whose programs link MPI's Fortran libraries (and C parts,
    compiled with mpicc), and whose plain build runs on the same processes."""

    uses_mpi = True
    c_parts = ()

    def flags(self):
        objects = []
        for f in self.c_parts:
            o = os.path.join(self.work, os.path.splitext(f)[0] + ".o")
            if not os.path.exists(o) and self.sh(["mpicc", "-c", "-o", o, os.path.abspath(os.path.join(self.src, f))],
                                                 "mpicc.log") != 0:
                self.fail("mpicc %s failed" % f)
            objects.append(o)
        if not self.uses_mpi:
            return objects
        c_link = subprocess.run(["mpicc", "--showme:link"], capture_output=True, text=True,
                                check=True).stdout.split() if self.c_parts else []
        return objects + mpi_flags() + c_link

    def plain_ranks(self, edits=(), tag="plain"):
        """Each process's lines of the plain build, changed by edits."""
        d = self.plain_build(edits, tag)
        if self.sh(self.mpirun + ["-np", str(self.np), "--output-filename", "out", "./plain"] + list(self.args),
                   tag + "_run.log", cwd=d) != 0:
            self.fail("the plain program %s fails" % tag)
        return [lines(rank_output(os.path.join(d, "out"), r, "stdout")) for r in range(self.np)]

    def session(self, port, cmds, log, ok=True, expect=(), refuse=()):
        status = self.client(port, cmds, log)
        out = self.read(log)
        if (status == 0) != ok:
            self.fail("%s: steerclient %s ended with %d:\n%s" % (log, " ".join(cmds), status, out))
        for pat in expect:
            if not re.search(pat, out, re.M):
                self.fail("%s: no %r in:\n%s" % (log, pat, out))
        for pat in refuse:
            if re.search(pat, out, re.M):
                self.fail("%s: %r in:\n%s" % (log, pat, out))
        return out

    def wait_procs(self, port, want, seconds=60):
        """Asks procs until every pattern of want is in its answer (each
        process gets to its place on its own time); the last answer."""
        until = time.time() + scaled(seconds)
        while True:
            out = self.session(port, ["procs"], "procs.log")
            if all(re.search(p, out, re.M) for p in want):
                return out
            if time.time() > until:
                self.fail("the processes did not come to their places:\n" + out)
            time.sleep(0.3)


def branch_stop(c, port, f, line, routine, var, replicas=False):
    """With the breakpoint at line of f only processor 1 reaches: the others
    end, the client is told, a get is refused and a resume ends the run.
    Replicas (no MPI of the program's own) stop at processor 1's count
    instead, past the branch: a set is refused with each one's place."""
    c.session(port, ["break", "%s:%s" % (f, line), "resume"], "branch_set.log")
    if replicas:
        # (those ahead of processor 1 stop at the end of the run, and
        # processor 1 runs on to their count; one that ended before it was
        # told has ended)
        at = r"(stopped at (line \d+ of %s in %s|line 0 of  in \(end of run\))|has ended)" % (routine, f)
        want = [r"^processor %d %s$" % (p, at) for p in (0, 1, 2)]
        c.session(port, ["where", "procs"], "branch_procs.log", expect=want)
        # (refused: the processes stand apart, or processor 0 at the end of
        # its run has no such variable)
        c.session(port, ["set", var, "1"], "branch_get.log", ok=False, expect=[r"refused: "])
        c.session(port, ["breaks", "unbreak", "%s:%s" % (f, line), "resume"], "branch_resume.log",
                  expect=[r"^breakpoint at line %s of %s$" % (line, f)])
        return
    want = [r"^processor 0 has ended$", r"^processor 1 stopped at line %s of %s in %s$" % (line, routine, f)]
    want += [r"^processor %d has ended$" % p for p in range(2, c.np)]
    c.wait_procs(port, want)
    c.session(port, ["where"], "branch_where.log", expect=[r"^processor 0 has ended its run$"] + want[1:],
              refuse=[want[0]])
    c.session(port, ["get", var], "branch_get.log", ok=False,
              expect=[r"needs processor 0 at a stop: it has ended its run"])
    c.session(port, ["breaks", "unbreak", "%s:%s" % (f, line), "resume"], "branch_resume.log",
              expect=[r"^breakpoint at line %s of %s$" % (line, f)])


def unsteered(c):
    """Builds, starts the parse-tree server and runs the program unsteered,
    compared with the plain build; the plain output per process."""
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    run, _ = c.start("free", ["HPF_STOP_AT_START=0"])
    c.finish(run, "free", plain)
    return plain


def app_cases(c):
    plain = unsteered(c)

    # A breakpoint inside the kernel's loop: every process stops there
    # together; the time step is read and set; the breakpoint is listed,
    # removed, and the run ends.
    kline = c.line_of("heat.f90", "unew(i, j) = ")
    changed = c.plain_ranks([("grid.f90", "dt = 0.1d0", "dt = 0.05d0")], "plain_dt")
    run, port = c.start("kernel")
    c.session(port, ["break", "heat.f90:" + kline, "breaks", "resume"], "kernel_break.log",
              expect=[r"^breakpoint at line %s of heat.f90$" % kline])
    # (each process gets there on its own time: one may come later than
    # processor 0 waits for it, which then serves alone until it comes)
    c.wait_procs(port, [r"^processor %d stopped at line %s of relax in heat.f90$" % (p, kline)
                        for p in range(c.np)])
    c.session(port, ["where", "get", "dt", "set", "dt", "0.05",
                     "get", "dt", "unbreak", "heat.f90:" + kline, "breaks"], "kernel_client.log",
              expect=[r"^stopped at line %s of relax in heat.f90$" % kline,
                      r"^dt type \d+ = 0.1$", r"^dt type \d+ = 0.05$",
                      r"^removed the breakpoint at line %s of heat.f90$" % kline, r"^no breakpoints$"],
              refuse=[r"^processor \d"])
    c.session(port, ["unbreak", "heat.f90:" + kline], "kernel_unbreak.log", ok=False,
              expect=[r"unbreak refused: no breakpoint at line %s of heat.f90" % kline])
    c.session(port, ["resume"], "kernel_resume.log")
    c.finish(run, "kernel", changed)

    # A breakpoint that only process 1 reaches.
    run, port = c.start("branch")
    branch_stop(c, port, "mpiapp.f90", c.line_of("mpiapp.f90", "extra = u(2, 2) * 2.0d0"), "mpiapp", "extra")
    c.finish(run, "branch", plain)


def pause_case(c):
    """A pause in a program whose processes wait for each other in MPI:
    every process stops, at a hook or in its wait; a breakpoint all reach
    brings them together, and a set there ends the run."""
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks([("mpispin.f90", "go = 1", "go = 0")])
    run, port = c.start("spin", ["HPF_STOP_AT_START=0"])
    time.sleep(0.5)
    # (Processor 0 may be paused at a hook or in its MPI_ALLREDUCE.)
    out = c.session(port, ["pause", "where", "procs"], "spin_pause.log",
                    expect=[r"^paused$", r"^stopped at line \d+ of (mpispin in mpispin.f90|mpispin in \(waiting in MPI_ALLREDUCE\))$",
                            r"^processor 0 stopped"], refuse=[r"is running"])
    line = c.line_of("mpispin.f90", "if (passes >= ")
    if re.search(r"^stopped at line 0 of \S+ in \(waiting in MPI_ALLREDUCE\)", out, re.M):
        # A stop in MPI has no file of the program's: a breakpoint by line
        # alone is refused (it was kept for no file, and never reached).
        c.session(port, ["break", line], "spin_noline.log", ok=False,
                  expect=[r"no breakpoint at line %s: processor 0 is waiting in MPI_ALLREDUCE, name the file" % line])
    stopped = [r"^stopped at line %s of mpispin in mpispin.f90$" % line]
    # Paused after its MPI_ALLREDUCE, processor 0 is a pass behind the
    # others, which wait in the next one; paused before it, a pass ahead: it
    # waits in its next MPI_ALLREDUCE while the others stop at the line, and
    # requests wait for it until a pause. A pass more brings all to the line.
    c.session(port, ["break", "mpispin.f90:" + line, "resume"], "spin_break.log")
    for k in range(3):
        time.sleep(scaled(1.0))
        out = c.session(port, ["pause", "where", "procs"], "spin_where%d.log" % k)
        if re.search(stopped[0], out, re.M) and "is running" not in out and "waiting in MPI" not in out:
            break
        c.session(port, ["resume"], "spin_again%d.log" % k)
    else:
        c.fail("three passes did not bring every process to line %s:\n%s" % (line, out))
    c.session(port, ["get", "go", "set", "go", "0", "unbreak", line, "resume"],
              "spin_stop.log", expect=[r"^go type \d+ = 1$"], refuse=[r"^processor \d"])
    c.finish(run, "spin", plain)


def rank_case(c):
    """A program without MPI calls of its own: a breakpoint only processor 1
    reaches."""
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    run, port = c.start("branch")
    branch_stop(c, port, "rankbranch.f90", c.line_of("rankbranch.f90", "s = s + 7"), "rankbranch", "s", True)
    c.finish(run, "branch", plain)


def form_case(c):
    """Unsteered, linked with MPI's flags after and then before the run
    time's libraries."""
    plain = unsteered(c)
    c.flags_at = "libs"
    c.build()
    run, _ = c.start("mpi_first", ["HPF_STOP_AT_START=0"])
    c.finish(run, "mpi_first", plain)


def file_case(c):
    """filerod: its own MPI_INIT_THREAD, the names of its input and output
    files on its command line (after --), a C part that calls MPI. Linked
    with MPI's flags (and the C object) at the end, ahead of the run time's
    libraries and ahead of the sources, it
    runs unsteered as its plain build does (its output file too); steered,
    a get at a stop reads what the input file gave, a typed statement that
    does not compile fails the client before the resume behind it, and the
    run ends as the plain one; a link with a shared library that starts MPI
    itself, its arguments without --, and a setting too long to keep, are
    refused."""
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    plain_file = open(os.path.join(c.work, "plain", "out.txt")).read()
    if "args 2" not in plain[0][-2] or "filerod.in out.txt" not in plain_file:
        c.fail("the plain program did not take its arguments: %r %r" % (plain, plain_file))

    def ends_as_plain(run, tag):
        c.finish(run, tag, plain, r"^(step|rank) ")  # processor 0 also logs the typed statements
        got = c.read("out.txt")
        os.unlink(os.path.join(c.work, "out.txt"))
        if got != plain_file:
            c.fail("%s: out.txt holds %r, the plain program's %r" % (tag, got, plain_file))

    for at in ("end", "libs", "start"):
        c.flags_at = at
        tag = "mpi_" + at
        if at != "end":
            c.build()
        run, _ = c.start(tag, ["HPF_STOP_AT_START=0"])
        ends_as_plain(run, tag)

    line = c.line_of("filerod.f90", "total = csum(")
    run, port = c.start("steer")
    c.session(port, ["break", line, "resume", "where", "get", "nl", "get", "nsteps", "get", "rate",
                     "get", "step"], "steer_get.log",
              expect=[r"^stopped at line %s of filerod in filerod.f90$" % line, r"^nl type \d+ = 12$",
                      r"^nsteps type \d+ = 6$", r"^rate type \d+ = 0.25$", r"^step type \d+ = 1$"])
    c.session(port, ["eval", "rate = = 1\n", "resume"], "steer_eval.log", ok=False,
              expect=[r"^eval -2 ", r"eval refused"])
    c.session(port, ["where", "get", "step", "unbreak", line, "resume"], "steer_end.log",
              expect=[r"^stopped at line %s of filerod in filerod.f90$" % line, r"^step type \d+ = 1$"])
    ends_as_plain(run, "steer")

    # A shared library of the program's that starts MPI itself: the link is
    # refused with what to change, the library named by path or with -l.
    lib = os.path.join(c.work, "libcinit.so")
    if c.sh(["mpicc", "-shared", "-fPIC", "-o", lib, os.path.abspath(os.path.join(c.src, "cinit.c"))],
            "cinit.log") != 0:
        c.fail("the shared library does not build")
    for named in ([lib], ["-L" + c.work, "-lcinit"]):
        if c.sh(["pghpf", "-o", "prog_lib", "instrumented_filerod.hpf"] + named + c.flags() +
                ["-lbrisel", "-lquorlis"], "pghpf_lib.log") == 0:
            c.fail("linked with a library that calls MPI_Init_thread: %s" % named)
        if "libcinit.so calls MPI_Init_thread: " not in c.read("pghpf_lib.log") or \
                "link its objects into the program instead" not in c.read("pghpf_lib.log"):
            c.fail("no reason for refusing the link:\n" + c.read("pghpf_lib.log"))

    # Refused before the program runs: its arguments without --, a setting
    # longer than the start-up keeps (it was cut).
    args, c.args = c.args, ()
    for tag, settings, why in [
            ("noseparator", list(args), "'filerod.in' is no NAME=VALUE setting: give the program's own "
                                        "arguments after --"),
            ("long", ["NOTE=" + "x" * 130], "is longer than 127 bytes")]:
        run, _ = c.start(tag, ["HPF_STOP_AT_START=0"] + settings)
        if run.wait(timeout=120) != 2:
            c.fail("%s: not refused: status %d" % (tag, run.returncode))
        if why not in c.read(tag + ".log"):
            c.fail("%s: no reason for the refusal:\n%s" % (tag, c.read(tag + ".log")))
    c.args = args


def main():
    mode, bin_dir, src = sys.argv[1:4]
    mpirun = sys.argv[4:] or None
    for np in (3, 4):
        run_test(MpiChain(bin_dir, src, SOURCES, mode, mpirun, np), app_cases, "mpiapp %s on %d" % (mode, np))
    run_test(MpiChain(bin_dir, src, ["mpispin.f90"], mode, mpirun, 3), pause_case, "mpispin %s" % mode)
    hpf = MpiChain(bin_dir, src, ["rankbranch.f90"], mode, mpirun, 3)
    hpf.uses_mpi = False
    run_test(hpf, rank_case, "rankbranch %s" % mode)
    for form in ("mpifh.f", "mpif08.f90"):
        run_test(MpiChain(bin_dir, src, [form], mode, mpirun, 3), form_case, "%s %s" % (form, mode))
    rod = MpiChain(bin_dir, src, ["filerod.f90"], mode, mpirun, 3, extra=["filerod.in"])
    rod.c_parts = ["csum.c"]
    rod.args = ["filerod.in", "out.txt"]
    run_test(rod, file_case, "filerod %s" % mode)


if __name__ == "__main__":
    main()
