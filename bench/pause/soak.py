#!/usr/bin/env python3
"""Two clients steer one running program at random moments; every set is
then replayed by a plain build and its output compared line by line.

usage: soak.py [--minutes M] [--sets batch,later] [--np 3] [--load K] [--seed S] [--refusals FILE]
               BIN [MPIRUN...]

bench/pause/soakprog.f90 runs on NP processes (replicated execution, a
distributed field). Two steerclient sessions call it for M minutes, each
call after a random wait of 0.1 to 1.5 s, each call one of:
  pause:  pause, where, get step, get field, set rate V, eval (every process
          prints its step), where, get step, resume;
  break:  a breakpoint set while the program runs on a line of the loop,
          then in the next call where, get step, set rate V, eval, where,
          get step, unbreak, resume;
  resume: a resume sent while the program runs (it ends the next stop; its
          client waits 3 s at most).
Each other request must be answered within 20 s (steerclient -t 20): one
that waits for a stop gets one from the other client soon. A refused
request (processes apart) is counted and the program resumed. Then the run
is ended at the step it stands at, and:
  - every process must have printed the same lines (its rate changes, with
    the step each first acts in, and its field every 20000 steps);
  - the plain program, given processor 0's rate changes at their steps,
    must print those lines too;
  - every eval must have printed the same steps on every process;
  - at the step each accepted set acts in (where and get step alike before
    and after it tell its stop), the rate in effect must be a value set for
    that step.
Prints the calls, refusals (counted by call, request and where the
processes stood), unanswered requests and faults per call set, with the
machine's load.
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.join(HERE, "..", "..", "tests")
sys.path.insert(0, os.path.join(TESTS, "support"))
sys.path.insert(0, os.path.join(TESTS, "mpiapp"))
sys.path.insert(0, os.path.join(TESTS, "pause"))
from chainrun import ChainFailure  # noqa: E402
from mpiapp import MpiChain  # noqa: E402
from runs import lines, rank_output  # noqa: E402
from together import wait_for  # noqa: E402

SRC = "soakprog.f90"
VALUES = ("0.0625", "0.125", "0.1875", "0.25")
REPLY_S = 20


class SoakChain(MpiChain):
    uses_mpi = False


def loop_lines(c):
    """The loop's head, the statement that reads rate, and the lines a
    breakpoint may take."""
    text = open(os.path.join(c.src, SRC)).read().splitlines()

    def at(t):
        return next(k for k, l in enumerate(text) if t in l) + 1
    body = [at(t) for t in ("step = step + 1", "r = rate", "if (r /= last)", "field = field + r",
                            "field(n / 2, n / 2) =", "field = field * 0.999", "if (mod(step")]
    return at("do while"), at("r = rate"), body


class Soak:
    def __init__(self, c, port, minutes, rng):
        self.c, self.port, self.until = c, port, time.time() + 60 * minutes
        self.rng = rng
        self.lock = threading.Lock()
        self.calls = self.refused = self.unanswered = 0
        self.sets = []  # (step it acts in or None, value)
        self.faults = []
        self.refusals = []  # (call kind, requests, refusal text)
        self.head, self.uses, self.body = loop_lines(c)
        self.n = 0

    def call(self, cmds, seconds=REPLY_S, kind=None):
        """steerclient with cmds: (status, output). A call with seconds other
        than REPLY_S may go unanswered (a resume sent while the program runs
        waits for the next stop)."""
        with self.lock:
            self.n += 1
            k = self.n
        r = subprocess.run(["steerclient", "-p", self.port, "-t", str(seconds)] + cmds, env=self.c.env,
                           capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=600)
        with self.lock:
            self.calls += 1
            if seconds == REPLY_S and re.search(r"within %d s" % REPLY_S, r.stderr):
                self.unanswered += 1
                self.faults.append("call %d (%s): no reply in %d s: %s" % (k, " ".join(cmds), REPLY_S, r.stderr))
            elif r.returncode != 0 and "refused" in r.stderr:
                self.refused += 1
                said = [l for l in (r.stdout + r.stderr).splitlines()
                        if "refused" in l or "needs" in l or l.startswith("eval: ")]
                self.refusals.append((kind or cmds[0], " ".join(cmds), "\n".join(said)))
        if r.returncode != 0 and "still stopped" in r.stderr:
            self.call(["resume"])
        return r.returncode, r.stdout

    def acts_in(self, line, step):
        """The step whose statement reading rate first sees a set made at a
        stop at line, step."""
        return step if self.head + 1 < line <= self.uses else step + 1  # (step = step + 1 follows the head)

    def record(self, out, value):
        if not re.search(r"^set rate$", out, re.M):
            return
        wheres = re.findall(r"^stopped at line (\d+) of soakprog in ", out, re.M)
        steps = re.findall(r"^step type \d+ = (\d+)$", out, re.M)
        at = None
        if len(wheres) == 2 and len(steps) == 2 and wheres[0] == wheres[1] and steps[0] == steps[1]:
            at = self.acts_in(int(wheres[0]), int(steps[0]))
        with self.lock:
            self.sets.append((at, value))

    def steer_call(self, first):
        """The requests of a call that sets rate, and the value."""
        value = self.rng.choice(VALUES)
        return first + ["where", "get", "step", "get", "field", "set", "rate", value, "eval",
                        "print '(a,i10)', 'ev', step", "where", "get", "step"], value

    def client(self, lines_of_mine):
        pending = None  # the breakpoint this client set
        while time.time() < self.until:
            time.sleep(self.rng.uniform(0.1, 1.5))
            if pending is not None:
                line = pending
                pending = None
                cmds, value = self.steer_call([])
                status, out = self.call(cmds + ["unbreak", "%s:%d" % (SRC, line), "resume"], kind="at break")
                self.record(out, value)
                if status != 0:  # (the breakpoint stays no longer than its call)
                    self.call(["unbreak", "%s:%d" % (SRC, line)])
                continue
            what = self.rng.random()
            if what < 0.45:
                cmds, value = self.steer_call(["pause"])
                status, out = self.call(cmds + ["resume"], kind="pause")
                self.record(out, value)
            elif what < 0.9:
                line = self.rng.choice(lines_of_mine)
                status, _ = self.call(["break", "%s:%d" % (SRC, line)], kind="break")
                if status == 0:
                    pending = line
            else:
                self.call(["resume"], 3)
        if pending is not None:
            self.call(["unbreak", "%s:%d" % (SRC, pending)])

    def run(self):
        mine = [self.body[0::2], self.body[1::2]]
        threads = [threading.Thread(target=self.client, args=(m,)) for m in mine]
        for t in threads:
            t.start()
        for t in threads:
            t.join()


def refusal_kind(text):
    """A refusal's kind: what was refused, and where the other processes
    stood (running, stopped elsewhere, ended)."""
    m = re.search(r"^steerclient: (\S+)", text, re.M)
    what = m.group(1) if m else "?"
    m = re.search(r"^(?:steerclient: )?(?:eval: )?(.*?) needs every process", text, re.M)
    if m:
        what = m.group(1)
    where = sorted(set(re.findall(r"processor \d+ (is running|stopped at line \d+|stopped at the end|"
                                  r"has ended|stopped waiting)", text)))
    if "has ended its run" in text:
        where.append("processor 0 ended")
    if "another client's resume let it go on" in text:
        where.append("another client's resume let the program go on")
    return "%s (%s)" % (what, ", ".join(where) or text.splitlines()[-1][:100] if text else "?")


def print_refusals(mode, soak, path):
    kinds = {}
    for kind, _, text in soak.refusals:
        k = "%s call: %s" % (kind, refusal_kind(text))
        kinds[k] = kinds.get(k, 0) + 1
    for k, n in sorted(kinds.items(), key=lambda kv: -kv[1]):
        print("%s   %5d  %s" % (mode, n, k), flush=True)
    if path:
        with open(path, "a") as f:
            for kind, cmds, text in soak.refusals:
                f.write("== %s %s: %s\n%s\n" % (mode, kind, cmds, text))


def end_run(c, port):
    """Stops the run at the step it stands at (every process at one count)."""
    for _ in range(10):
        r = subprocess.run(["steerclient", "-p", port, "-t", "60", "pause", "breaks", "get", "step"], env=c.env,
                           capture_output=True, text=True, stdin=subprocess.DEVNULL)
        m = re.search(r"^step type \d+ = (\d+)$", r.stdout, re.M)
        unbreak = [w for l, f in re.findall(r"^breakpoint at line (\d+) of (\S+)$", r.stdout, re.M)
                   for w in ("unbreak", "%s:%s" % (f, l))]
        if m:
            r = subprocess.run(["steerclient", "-p", port, "-t", "60"] + unbreak +
                               ["set", "nsteps", m.group(1), "resume"], env=c.env, capture_output=True,
                               text=True, stdin=subprocess.DEVNULL)
            if r.returncode == 0:
                return
        subprocess.run(["steerclient", "-p", port, "-t", "60", "resume"], env=c.env, capture_output=True,
                       stdin=subprocess.DEVNULL)
        time.sleep(0.5)
    c.fail("the run could not be ended at one step")


def replay_edit(changes):
    """The edit that gives the plain program processor 0's rate changes."""
    at = changes or [(-1, "0.0")]
    decl = "  integer :: at(%d), kk\n  real :: val(%d)\n  data kk /1/\n" % (len(at), len(at))
    decl += "".join("  data at(%d), val(%d) /%d, %s/\n" % (k + 1, k + 1, s, v) for k, (s, v) in enumerate(at))
    use = ("    if (kk <= %d) then\n      if (step == at(kk)) then\n        rate = val(kk)\n"
           "        kk = kk + 1\n      end if\n    end if\n" % len(at))
    return [(SRC, "  character(16) :: arg\n", "  character(16) :: arg\n" + decl),
            (SRC, "    r = rate\n", use + "    r = rate\n")]


def configuration(a, mode, mpirun, rng):
    c = SoakChain(a.bin, HERE, [SRC], mode, mpirun, a.np)
    try:
        c.build()
        c.start_ptserver()
        run, port = c.start("soak", ["HPF_STOP_AT_START=0"])
        wait_for(c, run, "soak", "step")
        load0 = os.getloadavg()[0]
        soak = Soak(c, port, a.minutes, rng)
        soak.run()
        end_run(c, port)
        c.ended(run, "soak")
        got = [lines(rank_output(os.path.join(c.work, "soak.out"), r, "stdout")) for r in range(c.np)]
        kept = [[l for l in g if re.match(r"^(rate|step|end) ", l)] for g in got]
        if not kept[0] or not kept[0][-1].startswith("end "):
            c.fail("processor 0 printed no end line")
        last = int(kept[0][-1].split()[1])
        evals = [[l for l in g if l.startswith("ev ")] for g in got]
        print_refusals(mode, soak, a.refusals)
        faults = list(soak.faults)
        for r in range(1, c.np):
            if kept[r] != kept[0]:
                faults.append("process %d's lines differ from processor 0's" % r)
            if evals[r] != evals[0]:
                faults.append("process %d's evals printed steps %s, processor 0's %s" %
                              (r, evals[r][:5], evals[0][:5]))
        changes = [(int(s), v) for s, v in (l.split()[1:3] for l in kept[0] if l.startswith("rate "))]
        # The rate in effect at each recorded set's step must be a value set
        # for that step (two clients may set at one stop: either is last).
        unsure = set(float(v) for st, v in soak.sets if st is None)
        wanted = {}
        for st, v in soak.sets:
            if st is not None and st <= last:
                wanted.setdefault(st, set()).add(float(v))
        for st, vs in sorted(wanted.items()):
            now = 0.125
            for cs, cv in changes:
                if cs <= st:
                    now = float(cv)
            if now not in vs and now not in unsure:
                faults.append("rate %g set for step %d, but %g in effect there" % (min(vs), st, now))
        sure = sum(1 for st, _ in soak.sets if st is not None)
        print("%s np=%d, %.1f min: %d calls, %d sets accepted (%d at a stop told alike before and after), "
              "%d rate changes, %d evals, %d refused, %d unanswered in %d s, %d steps; load %.1f-%.1f" %
              (mode, a.np, a.minutes, soak.calls, len(soak.sets), sure, len(changes), len(evals[0]),
               soak.refused, soak.unanswered, REPLY_S, last, load0, os.getloadavg()[0]), flush=True)
        # The replay runs as many steps at the plain program's pace.
        d = c.plain_build(replay_edit(changes), "replay")
        if c.sh(c.mpirun + ["-np", str(c.np), "--output-filename", "out", "./plain", str(last)], "replay_run.log",
                3600, cwd=d) != 0:
            c.fail("the replay fails")
        plain = [lines(rank_output(os.path.join(d, "out"), r, "stdout")) for r in range(c.np)]
        for r in range(c.np):
            if [l for l in plain[r] if re.match(r"^(rate|step|end) ", l)] != kept[r]:
                faults.append("process %d's lines differ from the plain program's given the same sets" % r)
        print("%s np=%d: each process's lines against the others' and the replay's, each set's step, each "
              "reply: %s" % (mode, a.np, "no faults" if not faults else "FAULTS:\n  " + "\n  ".join(faults[:20])),
              flush=True)
        return not faults
    except Exception as e:  # a failed build or run: report it
        print("%s np=%d: %s" % (mode, a.np, e), flush=True)
        if not isinstance(e, ChainFailure):
            traceback.print_exc()
        return False
    finally:
        c.close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--minutes", type=float, default=10)
    ap.add_argument("--sets", default="batch,later")
    ap.add_argument("--np", type=int, default=3)
    ap.add_argument("--load", type=int, default=0)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--refusals", default=None, help="a file that gets every refusal's text")
    ap.add_argument("bin")
    ap.add_argument("mpirun", nargs="*")
    a, rest = ap.parse_known_args()
    a.mpirun += rest
    os.environ["PATH"] = os.path.abspath(a.bin) + os.pathsep + os.environ["PATH"]
    seed = a.seed if a.seed is not None else int(time.time())
    print("seed %d" % seed, flush=True)
    rng = random.Random(seed)
    load = [subprocess.Popen([sys.executable, "-c", "while True: pass"])
            for _ in range(a.load * (os.cpu_count() or 1))]
    if load:
        print("load: %d spinning processes on %d cores" % (len(load), os.cpu_count() or 1), flush=True)
    ok = True
    try:
        for mode in a.sets.split(","):
            ok = configuration(a, mode, a.mpirun or None, rng) and ok
    finally:
        for p in load:
            p.kill()
            p.wait()
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
