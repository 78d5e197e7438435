#!/usr/bin/env python3
"""Loop nests that run a plain copy while nothing is asked of them.

usage: plaincopy_cases.py batch|later BIN SRCDIR [MPIRUN...]

plainloops on 2 processes, built at -O0, -O2 and -O3: stopped at its
start, a breakpoint on the head of sweep's nest is taken and steps from
there enter the nest statement by statement; a breakpoint inside the
nest is taken and steps go round its body; a breakpoint in scaled, a
small function the main program calls, is taken and a step from it
lands on the caller's next statement; later, while the processes
run scan's nest plainly (its loop ends by the clock), a pause stops
every process and a breakpoint inside that nest set there is taken at a
next entry of it; then a breakpoint in bump, a small routine called
100 times a turn with nothing asked of it, is taken at its next call. At
each stop inside a nest or in bump the values read match what
the plain program holds there (its twin, which prints them at the same
statement of the same turn), and the run ends with the plain output.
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

SRC = "plainloops.f90"
OPTS = ("-O0", "-O2", "-O3")


class PlainChain(MpiChain):
    """plainloops with compiler options; it links msclock, built plainly."""
    uses_mpi = False

    def __init__(self, opt, *a, **k):
        super().__init__(*a, **k)
        self.opt = opt
        self.env["GFORTRAN_UNBUFFERED_PRECONNECTED"] = "y"  # its lines seen as printed

    def flags(self):
        obj = os.path.join(self.work, "msclock.o")
        if not os.path.exists(obj):
            clock = os.path.join(self.src, "..", "pause", "msclock.f90")
            if subprocess.run(["gfortran", "-c", "-o", obj, clock]).returncode:
                self.fail("msclock.f90 does not compile")
        return [self.opt, obj]


def stop_at(c, out, line, routine):
    if not re.search(r"^stopped at line %s of %s in %s$" % (line, routine, SRC), out, re.M):
        c.fail("not stopped at line %s of %s:\n%s" % (line, routine, out))


def values(c, port, names, log):
    out = c.session(port, sum((["get", n] for n in names), []), log)
    got = {}
    for n in names:
        m = re.search(r"^%s type \d+ = (\S+)$" % n, out, re.M)
        if not m:
            c.fail("%s: no value of %s:\n%s" % (log, n, out))
        got[n] = m.group(1)
    return got


def check_probe(c, stmt, cond, got, reals, edits=(), tag="probe"):
    """The plain twin prints reals where cond holds, before statement stmt
    (its text), then stops: each must read as the stop's value, the client
    printing the fewest digits that read back as it."""
    probe = ("if (%s) then\n print '(a, 3es26.17e3)', 'probe ', %s\n stop\n end if\n%s"
             % (cond, ", ".join(reals), stmt))
    out = c.plain(list(edits) + [(SRC, stmt, probe)], tag)
    row = next((l for l in out if l.startswith("probe ")), None)
    if row is None:
        c.fail("%s: the twin never reached %s" % (tag, cond))
    for name, text in zip(reals, row.split()[1:]):
        want = float(text.replace("D", "E"))
        if float(got[name]) != want:
            c.fail("%s: %s read %s at the stop, the program holds %s (%s)" % (tag, name, got[name], want, cond))


def case(c):
    f = SRC
    line = lambda text: c.line_of(f, text)  # noqa: E731
    head, inner = line("do j = 2, n - 1"), line("do i = 2, n - 1")
    w_at, v_at, t_at = line("w = 0.25_dp"), line("v(i, j) = 0.5_dp"), line("total = total + v")
    acc_at = line("acc = acc + 1.0e-3_dp")
    bump_at = line("c = c + d")
    scaled_at, after_scaled = line("scaled = x * 1.0e-3_dp"), line("call sweep(v, u, n, it, total)")
    c.build()
    c.start_ptserver()
    plain = c.plain_ranks()
    run, port = c.start("run")
    # Set before the run: the nest's head, then steps into it.
    out = c.session(port, ["break", head, "resume", "where"], "head.log")
    stop_at(c, out, head, "sweep")
    for want in (inner, w_at, v_at):
        stop_at(c, c.session(port, ["unbreak", head, "step", "where"] if want == inner else ["step", "where"],
                             "step_%s.log" % want), want, "sweep")
    got = values(c, port, ["it", "j", "i", "w", "total"], "first_values.log")
    check_probe(c, "      v(i, j) = 0.5_dp * (v(i, j) + w)", "it == %s .and. j == %s .and. i == %s" %
                (got["it"], got["j"], got["i"]), got, ["w", "total"], tag="probe_first")
    # A breakpoint inside the nest, and steps round its body.
    c.session(port, ["break", t_at, "resume"], "inside.log")
    out = c.session(port, ["where", "unbreak", t_at], "inside_where.log")
    stop_at(c, out, t_at, "sweep")
    for want in (w_at, v_at, t_at, w_at):
        stop_at(c, c.session(port, ["step", "where"], "round_%s.log" % want), want, "sweep")
    got = values(c, port, ["it", "j", "i", "w", "total"], "round_values.log")
    check_probe(c, "      w = 0.25_dp * (u(i - 1, j)", "it == %s .and. j == %s .and. i == %s" %
                (got["it"], got["j"], got["i"]), got, ["w", "total"], tag="probe_round")
    # A small function the main program calls: a step out of it lands on
    # the caller's next statement.
    c.session(port, ["break", scaled_at, "resume"], "scaled.log")
    out = c.session(port, ["where", "unbreak", scaled_at], "scaled_where.log")
    stop_at(c, out, scaled_at, "scaled")
    out = c.session(port, ["step", "where"], "scaled_step.log")
    if re.search(r"^stopped at line \d+ of scaled ", out, re.M):  # the later set's hook on its END
        out = c.session(port, ["step", "where"], "scaled_step_end.log")
    stop_at(c, out, after_scaled, "plainloops")
    # Running plainly inside scan's nest (its loop ends by the clock): a
    # pause stops every process, and a breakpoint set there (a running
    # program reads pause requests only) is taken at a next entry.
    c.session(port, ["resume"], "resume.log")
    until = time.time() + 120
    while "checksum" not in rank_output(os.path.join(c.work, "run.out"), 0, "stdout"):
        if run.poll() is not None or time.time() > until:
            c.fail("processor 0 never began its scans")
        time.sleep(0.05)
    time.sleep(0.2)
    out = c.session(port, ["pause", "procs"], "pause.log", expect=[r"^paused$"])
    if re.search(r"is running", out, re.M) or len(re.findall(r"^processor \d (stopped|has ended)", out, re.M)) != c.np:
        c.fail("not every process stopped at the pause:\n" + out)
    c.session(port, ["break", acc_at, "resume"], "running_break.log")
    until = time.time() + 60
    while True:
        out = c.session(port, ["where"], "running_where.log")
        if re.search(r"^stopped at line", out, re.M):
            break
        if time.time() > until:
            c.fail("the breakpoint set at the pause was not taken:\n" + out)
        time.sleep(0.2)
    stop_at(c, out, acc_at, "scan")
    got = values(c, port, ["k", "j", "i", "x", "acc"], "running_values.log")
    check_probe(c, "      acc = acc + 1.0e-3_dp * x", "k == %s .and. j == %s .and. i == %s" %
                (got["k"], got["j"], got["i"]), got, ["x", "acc"],
                edits=[(SRC, "    if (msclock() > e) exit\n", "")], tag="probe_running")
    # bump, entered plainly many times since the run began: its values at
    # a stop are the program's
    c.session(port, ["unbreak", acc_at, "break", bump_at, "resume"], "bump_break.log")
    until = time.time() + 60
    while True:
        out = c.session(port, ["where"], "bump_where.log")
        if re.search(r"^stopped at line", out, re.M):
            break
        if time.time() > until:
            c.fail("the breakpoint in bump was not taken:\n" + out)
        time.sleep(0.2)
    stop_at(c, out, bump_at, "bump")
    got = values(c, port, ["k", "i", "c", "d"], "bump_values.log")
    check_probe(c, "  c = c + d\n", "k == %s .and. i == %s" % (got["k"], got["i"]), got, ["c", "d"],
                edits=[(SRC, "    if (msclock() > e) exit\n", "")], tag="probe_bump")
    c.session(port, ["unbreak", bump_at, "resume"], "running_resume.log")
    c.finish(run, "run", plain)


def main():
    mode, bin_dir, src = sys.argv[1:4]
    mpirun = sys.argv[4:] or None
    for opt in OPTS:
        run_test(PlainChain(opt, bin_dir, src, [SRC], mode, mpirun, 2), case, "plainloops %s %s" % (mode, opt))


if __name__ == "__main__":
    main()
