#!/usr/bin/env python3
"""A pause of a program of replicated execution on 3 processes.

usage: together.py batch|later BIN SRCDIR [MPIRUN...]

reprun runs every statement on every process (a long matrix product
between two hooks, in a routine called once a step whose own values are
alike at each step; with the argument c a C routine each step too). A
pause, then get step, get of the distributed heat, set rate and eval in
one steerclient call: every process stopped at one line of one step, each
request accepted, the heat read equal to what a plain probe twin prints there, and
every process's output equal to the plain program changed the same way at
that step. On one run: two clients call the running program many times
at once, each call answered in time; a pause on a connection held from
before stops the processes together as a pause on a new one does; a resume
sent while the program runs by a client that gave up waiting is not
carried out at the pause another client asks for next; a client whose
pause another client's resume ended is served at the next stop, and told
so while the program runs on; a step and SIGUSR1
stop every process at one step as a pause does; a breakpoint set
while it runs stops every process there in one step. A pause sent while
every process spins to the end of the run stops them at its end.
"""
import os
import re
import signal
import socket
import struct
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mpiapp"))
from chainrun import run_test  # noqa: E402
from mpiapp import MpiChain  # noqa: E402
from runs import lines, rank_output, scaled  # noqa: E402

SRC = "reprun.f90"
WHERE, GET, EVAL, PAUSE, RESUME = 1, 3, 9, 10, 8  # the requests' codes (steer_protocol.h)


class RepChain(MpiChain):
    """reprun with its C routines, built with mpicc; no MPI of its own."""
    uses_mpi = False
    c_parts = ("crunch.c",)


def wait_for(c, run, tag, text):
    until = time.time() + 120
    while text not in rank_output(os.path.join(c.work, tag + ".out"), 0, "stdout"):
        if run.poll() is not None or time.time() > until:
            c.fail("%s: processor 0 never printed %r" % (tag, text))
        time.sleep(0.05)


def together(c, out, log):
    """The line every process stopped at (procs' lines), in the loop or in
    the routine it calls each step."""
    places = re.findall(r"^processor (\d+) stopped at line (\d+) of (reprun|advance) in ", out, re.M)
    lines = set((int(l), r) for _, l, r in places)
    if len(places) != c.np or len(lines) != 1:
        c.fail("%s: the processes did not stop together:\n%s" % (log, out))
    line, routine = lines.pop()
    if routine == "reprun":
        first, last = int(c.line_of(SRC, "do while")), int(c.line_of(SRC, "  end do"))
    else:
        first, last = int(c.line_of(SRC, "subroutine advance()")), int(c.line_of(SRC, "end subroutine advance"))
    if not first <= line <= last:
        c.fail("%s: stopped at line %d of %s, outside the loop:\n%s" % (log, line, routine, out))
    return line


def edit_at(c, line, step, stmts):
    """The edit that runs stmts on step `step` where the program stopped,
    before line (a stop at the loop's head or end: after that step)."""
    text = open(os.path.join(c.src, SRC)).read().splitlines()
    at = text[line - 1]
    if at.strip().startswith(("do while", "end do")):
        at = "  end do"
    body = "".join("      %s\n" % s for s in stmts)
    return (SRC, "\n%s\n" % at, "\n    if (step == %d) then\n%s    end if\n%s\n" % (step, body, at))


def steer_case(c):
    """pause, get, set and eval in one call, the output against the twin.
    Requests that need every process are served only where all stopped at
    one step; a run whose processes were not brought together in time (a
    machine loaded so that they drift far apart) refuses them, naming each
    process's place, and is tried again, twice at most."""
    for attempt in range(3):
        tag = "rep%s%d" % (c.args[0], attempt)
        run, port = c.start(tag, ["HPF_STOP_AT_START=0"])
        wait_for(c, run, tag, "step    50")
        log = tag + "_pause.log"
        status = c.client(port, ["pause", "procs", "eval", "print '(a,i8)', 'at', step", "get", "step", "get", "heat",
                                 "set", "rate", "0.5", "eval", "rate = rate + 0.125", "get", "rate", "resume"], log)
        out = c.read(log)
        if status != 0:
            # A parted stop refuses the first request that needs every
            # process, naming where each stopped; nothing took effect.
            if not re.search(r"^eval: typed statements needs every process stopped where processor 0 is: "
                             r"processor \d+ stopped ", out, re.M) or any(
                                 re.search(r"^at\s", rank_output(os.path.join(c.work, tag + ".out"), r, "stdout"), re.M)
                                 for r in range(c.np)):
                c.fail("%s: the call failed otherwise than by the parted stop's refusal:\n%s" % (log, out))
            print("attempt %d: the pause ended parted:\n%s" % (attempt, out))
            c.session(port, ["resume"], tag + "_resume.log")
            run.wait(scaled(300))
            continue
        for pat in (r"^paused$", r"^set rate$", r"^eval -1 0$", r"^rate type \d+ = 0.625$"):
            if not re.search(pat, out, re.M):
                c.fail("%s: no %r in:\n%s" % (log, pat, out))
        line = together(c, out, log)
        step = int(re.search(r"^step type \d+ = (\d+)$", out, re.M).group(1))
        at = steps_printed(c, tag, "at")
        if not all(a == [str(step)] for a in at):
            c.fail("%s: requests accepted with the processes at steps %s" % (log, at))
        break
    else:
        c.fail("three pauses did not bring the processes to one step")
    got = [float(v) for v in re.search(r"^heat type \d+ \(40,24\) = (.*)$", out, re.M).group(1).split()]
    twin = c.plain_ranks([edit_at(c, line, step, ["print '(a,*(es16.8))', 'probe', heat", "rate = 0.625"])],
                         "twin_" + c.args[0])
    probe = [l for l in twin[0] if l.startswith("probe")]
    if len(probe) != 1:
        c.fail("the twin probed %d times at step %d, line %d" % (len(probe), step, line))
    want = [float(v) for v in probe[0].split()[1:]]
    if len(got) != len(want) or any(abs(g - w) > 1e-5 * max(1.0, abs(w)) for g, w in zip(got, want)):
        c.fail("get heat at step %d, line %d differs from the twin's probe" % (step, line))
    # (The typed statements' build prints on the way.)
    c.finish(run, tag, [[l for l in r if not l.startswith("probe")] for r in twin], keep=r"(step +\d|end  )")


def recv_exact(s, n):
    got = b""
    while len(got) < n:
        more = s.recv(n - len(got))
        if not more:
            raise OSError("connection closed")
        got += more
    return got


def recv_int(s):
    return struct.unpack(">i", recv_exact(s, 4))[0]


def recv_text(s):
    n = recv_int(s)
    return recv_exact(s, (n + 3) & ~3)[:n].decode()


def held_request(s, code, text=None):
    """Sends a request (with its text) on the held connection; its first
    integer."""
    body = struct.pack(">i", code)
    if text is not None:
        data = text.encode()
        body += struct.pack(">i", len(data)) + data + b"\0" * (-len(data) % 4)
    s.sendall(body)
    return recv_int(s)


def running_calls(c, port):
    """Two clients call the running program at once, many times: each call
    is answered within a bound (breakpoints by file, their list, where each
    process is); a breakpoint set so stops every process there in one step."""
    never = c.line_of(SRC, "print '(a,es16.8,es16.8,es16.8)', 'end'")
    calls = {"a": [["procs"], ["breaks"]] * 12,
             "b": [["break", "%s:%s" % (SRC, never)], ["unbreak", "%s:%s" % (SRC, never)]] * 12}
    # (a breakpoint change stops every process for a moment, at one count)
    want = {"procs": r"^processor 2 (is running|stopped at line \d+ of \w+ in \S+)$", "breaks": r"^(no breakpoints|breakpoint at line %s of %s)$" % (never, SRC),
            "break": r"^breakpoint at line", "unbreak": r"^removed the breakpoint"}
    faults = []

    def client(name):
        for k, cmds in enumerate(calls[name]):
            t0 = time.time()
            r = subprocess.run(["steerclient", "-p", port, "-t", "%d" % scaled(20)] + cmds, env=c.env,
                               capture_output=True, text=True, stdin=subprocess.DEVNULL)
            if r.returncode != 0 or not re.search(want[cmds[0]], r.stdout, re.M):
                faults.append("%s call %d (%s), %.1f s: %s%s" % (name, k, " ".join(cmds), time.time() - t0,
                                                                  r.stdout, r.stderr))
    threads = [threading.Thread(target=client, args=(n,)) for n in calls]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if faults:
        c.fail("calls on the running program not answered:\n" + "\n".join(faults))
    at = c.line_of(SRC, "heat = heat + rate")
    c.session(port, ["break", "%s:%s" % (SRC, at)], "run_break.log", expect=[r"^breakpoint at line %s" % at])
    # The breakpoint was set on every process at one count of the run: each
    # stops there in the same step, and a set is served there.
    out = c.session(port, ["where", "procs", "eval", "print '(a,i8)', 'bp', step", "set", "rate", "0.25",
                           "unbreak", "%s:%s" % (SRC, at), "resume"], "run_stop.log")
    places = re.findall(r"^processor \d+ stopped at line %s of advance in " % at, out, re.M)
    if len(places) != c.np:
        c.fail("the breakpoint set while running did not stop every process there:\n" + out)
    same_step(c, "run_stop.log", "bp")


def steps_printed(c, tag, what):
    """Each process's steps printed by `print '(a,i8)', what, step`, once
    processor 0 has printed one and every process as many (or after 60 s)."""
    until = time.time() + 60
    while True:
        at = [re.findall(r"^%s\s+(\d+)$" % what, rank_output(os.path.join(c.work, tag + ".out"), r, "stdout"), re.M)
              for r in range(c.np)]
        if (at[0] and len(set(len(a) for a in at)) == 1) or time.time() > until:
            return at
        time.sleep(0.1)


def same_step_of(c, tag, log, what):
    """The typed statement ran at one step on every process: that step."""
    at = steps_printed(c, tag, what)
    if not at[0] or any(a != at[0] for a in at):
        c.fail("%s: the requests were served with the processes at steps %s" % (log, at))
    return at[0][-1]


def same_step(c, log, what):
    same_step_of(c, "conn", log, what)


def held_pause(c, port, held, tag):
    """A pause on the held connection stops every process together; its
    resume lets them go on."""
    if held_request(held, PAUSE) != 0:
        c.fail("%s: the pause on the held connection was refused" % tag)
    together(c, c.session(port, ["procs"], tag + ".log"), tag + ".log")
    if held_request(held, RESUME) != 0:
        c.fail("%s: the resume on the held connection was refused" % tag)


def stranded_case(c, port):
    """A client whose pause another client's resume ended: its requests are
    served at the next stop; while the program runs on, those that would
    wait for a stop are refused (within 5 s), each in its own form and
    saying why; its resume is done already; a pause of its own stops every
    process together again."""
    why = "another client's resume let it go on after this client's pause"
    held = socket.create_connection(("127.0.0.1", int(port)), timeout=scaled(20))
    try:
        if held_request(held, PAUSE) != 0:
            c.fail("stranded: the pause was refused")
        c.session(port, ["resume"], "stranded_resume.log", expect=[r"^resumed$"])
        c.session(port, ["pause"], "stranded_other_pause.log", expect=[r"^paused$"])
        line = held_request(held, WHERE)
        texts = [recv_text(held) for _ in range(2)]
        if line <= 0:
            c.fail("stranded: where at the other client's stop answered %d %r" % (line, texts))
        if held_request(held, PAUSE) != 0:
            c.fail("stranded: the pause at the other client's stop was refused")
        c.session(port, ["resume"], "stranded_resume2.log", expect=[r"^resumed$"])
        # (request, reply: first integer, then the texts before the reason)
        for code, text, first, skip in ((WHERE, None, -2, 1), (GET, "step", -1, 0), (EVAL, "rate = 1.0", -2, 0),
                                        (RESUME, None, 0, None)):
            got = held_request(held, code, text)
            if code == EVAL:
                got = (got, recv_int(held))
                first = (first, -1)
            reason = None if skip is None else [recv_text(held) for _ in range(skip + 1)][-1]
            if got != first or (reason is not None and why not in reason):
                c.fail("stranded: request %d answered %r, %r while the program runs" % (code, got, reason))
        out = c.session(port, ["procs"], "stranded_procs.log")
        if not re.search(r"^processor 0 is running$", out, re.M):
            c.fail("stranded: a request of the stranded client stopped the program:\n" + out)
        held_pause(c, port, held, "stranded_again")
    finally:
        held.close()


def connection_case(c):
    """Calls while running from two clients; a held connection and a new
    one pause alike; a resume whose client gave up is never carried out."""
    run, port = c.start("conn", ["HPF_STOP_AT_START=0"])
    wait_for(c, run, "conn", "step    50")
    running_calls(c, port)
    held = socket.create_connection(("127.0.0.1", int(port)), timeout=60)
    try:
        time.sleep(0.3)  # taken at a look by now (were it not, the pause stops them alike)
        held_pause(c, port, held, "held")
    finally:
        held.close()
    stranded_case(c, port)
    together(c, c.session(port, ["pause", "procs", "eval", "print '(a,i8)', 'fresh', step", "resume"], "fresh.log",
                          expect=[r"^paused$"]), "fresh.log")
    same_step(c, "fresh.log", "fresh")
    # A step from a stop of all at one point stops them at one point again.
    c.session(port, ["pause", "step", "procs", "eval", "print '(a,i8)', 'onestep', step", "set", "rate", "0.25",
                     "resume"], "step.log", expect=[r"^paused$", r"^set rate$"])
    same_step(c, "step.log", "onestep")
    # SIGUSR1 to the launcher, which passes it on to every process: they
    # stop at one count, and the requests waiting are served there.
    os.kill(run.pid, signal.SIGUSR1)
    # (where waits for the stop; procs is answered while the program runs)
    together(c, c.session(port, ["where", "procs", "eval", "print '(a,i8)', 'signal', step", "set", "rate", "0.25",
                                 "resume"], "signal.log", expect=[r"^set rate$"]), "signal.log")
    same_step(c, "signal.log", "signal")
    # A resume to the running program whose client stops waiting after 1 s.
    if c.sh(["steerclient", "-p", port, "-t", "1", "resume"], "stale.log", 60) == 0:
        c.fail("the resume to the running program was answered:\n" + c.read("stale.log"))
    together(c, c.session(port, ["pause", "procs", "eval", "print '(a,i8)', 'stale', step"], "after_stale.log",
                          expect=[r"^paused$"]), "after_stale.log")
    same_step(c, "after_stale.log", "stale")
    until = time.time() + 1.5
    while time.time() < until:
        out = c.session(port, ["procs"], "held_on.log")
        if "is running" in out or "has ended" in out:
            c.fail("the pause did not hold: a resume nobody waits for went through:\n" + out)
    # The run, long enough for any machine, ends after this step; each
    # process's lines are the plain program's.
    c.session(port, ["set", "nsteps", "0", "resume"], "conn_resume.log")
    c.finish(run, "conn", [], keep="^$")
    got = [lines(rank_output(os.path.join(c.work, "conn.out"), r, "stdout")) for r in range(c.np)]
    c.args = ("x", "1000")  # (the plain program's first steps)
    want = [l for l in c.plain_ranks((), "plain_conn")[0] if l.startswith("step")]
    for r, g in enumerate(got):
        steps = [l for l in g if l.startswith("step")]
        n = min(len(steps), len(want))
        if n < 1 or steps[:n] != want[:n] or not g[-1].startswith("end "):
            c.fail("conn: process %d printed %r, the plain program %r" % (r, g, want))


def long_run_case(c):
    """The first pause after a long run in which process 2 takes longer at
    each step (REPRUN_SLOW: crunch spins 1 ms more there): nothing keeps
    the others in step with it, and the pause runs process 2 on to the
    count where the others stopped, in the same step."""
    env = dict(c.env)
    c.env["REPRUN_SLOW"] = "2"
    try:
        run, port = c.start("long", ["HPF_STOP_AT_START=0"])
    finally:
        c.env = env
    wait_for(c, run, "long", "step    50")
    time.sleep(12)
    out = c.session(port, ["pause", "procs", "eval", "print '(a,i8)', 'long', step", "get", "step",
                           "set", "rate", "0.5", "get", "rate"], "long_pause.log",
                    expect=[r"^paused$", r"^set rate$", r"^rate type \d+ = 0.5$"])
    together(c, out, "long_pause.log")
    step = re.search(r"^step type \d+ = (\d+)$", out, re.M).group(1)
    at = steps_printed(c, "long", "long")
    if not all(a == [step] for a in at):
        c.fail("long_pause.log: requests served with the processes at steps %s" % at)
    c.session(port, ["set", "nsteps", "0", "resume"], "long_resume.log")
    c.finish(run, "long", [], keep="^$")


def end_case(c):
    """A pause while every process spins to its end (a long call that passes
    no hook) is not outlived by the run: the processes stop at its end,
    where the pause is served, and end when resumed."""
    plain = c.plain_ranks((), "plain_end")
    run, port = c.start("end", ["HPF_STOP_AT_START=0"])
    wait_for(c, run, "end", "spinning")
    out = c.session(port, ["pause", "where", "procs"], "end_pause.log", expect=[r"^paused$"])
    if not re.search(r"^processor 0 stopped at line 0 of  in \(end of run\)$", out, re.M):
        c.fail("end_pause.log: processor 0 did not stop at the end of its run:\n" + out)
    c.session(port, ["resume"], "end_resume.log")
    c.finish(run, "end", plain)


def main():
    mode, bin_dir, src = sys.argv[1:4]
    mpirun = sys.argv[4:] or None
    # 2,000 steps: a pause may run processor 0 on for up to 5 s to meet the
    # others, which must not take it to the end of the run.
    cases = [(("x", "2000"), steer_case, "x"), (("c", "2000"), steer_case, "c"),
             (("x", "100000000"), connection_case, "connections"), (("c", "100000000"), long_run_case, "long run"),
             (("end",), end_case, "end")]

    def all_cases(c):
        c.build()  # one build: the cases differ in the program's arguments only
        c.start_ptserver()
        for args, case, label in cases:
            c.args = args
            case(c)
            print("reprun %s %s: ok" % (label, mode), flush=True)
    run_test(RepChain(bin_dir, src, [SRC], mode, mpirun, 3), all_cases, "reprun %s" % mode)


if __name__ == "__main__":
    main()
