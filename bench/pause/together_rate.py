#!/usr/bin/env python3
"""How often a pause leaves the processes of a program of replicated
execution at one point, so that set, get and typed statements are served.

usage: together_rate.py [--tries N] [--np 3,6,8] [--sets batch,later] [--with-c] [--fast] [--after S]
                        [--plain-too] [--load K] [--before LIBDIR] [--before-env NAME=VALUE] BIN [MPIRUN...]

Builds tests/pause/reprun.f90 through the chain with each call set and
runs it on each number of processes. Each try, one steerclient call:
pause, get step, get heat (distributed), set rate, eval (typed statements
that print the step on every process), resume. A try succeeds when every
request is accepted and every process printed the same step: they served
at one step of the run; a try refused (the processes were left apart)
is resumed for the next. Prints per configuration the successes, the time
of the whole call (median, worst) and the machine's load (1-minute
average) at its start and end.

--plain-too: each configuration again with reprun.f90 without its mapping
directive ("no directives").
--load K: K spinning processes per core run beside the program (2: twice
the cores), their count printed with the figures.

--fast: bench/pause/faststep.f90 in its place, whose step takes about a
microsecond (the processes drift apart by many steps as they run).
--after S: the tries begin S seconds after the run printed its step 50.

--before LIBDIR: each configuration is tried a second time in the same run,
the program taking its stop handler from LIBDIR (a libquorlis.so built from
the code to compare with, found there first through LD_LIBRARY_PATH), and
printed beside the first as "before".
--before-env NAME=VALUE: the same, the second run with NAME set in its
environment.
"""
import argparse
import os
import re
import signal
import statistics
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.join(HERE, "..", "..", "tests", "pause")
sys.path.insert(0, TESTS)
sys.path.insert(0, os.path.join(TESTS, "..", "support"))
sys.path.insert(0, os.path.join(TESTS, "..", "mpiapp"))
from together import RepChain, SRC, wait_for  # noqa: E402
from runs import rank_output  # noqa: E402


class FastChain(RepChain):
    """faststep: no C routines."""
    c_parts = ()


def tries(c, port, n, log):
    ok, secs = 0, []
    before = [0] * c.np  # each process's prints of the earlier tries
    for k in range(n):
        t0 = time.time()
        status = c.client(port, ["pause", "get", "step", "get", "heat", "set", "rate", "0.25", "eval",
                                 "print '(a,i8)', 'at', step", "resume"], "%s_%d.log" % (log, k), 60)
        out = c.read("%s_%d.log" % (log, k))
        m = re.search(r"^step type \d+ = (\d+)$", out, re.M)
        secs.append(time.time() - t0)
        if status == 0 and m:
            step = int(m.group(1))
            until = time.time() + 10  # the typed statements' prints reach the files
            while True:
                seen = [re.findall(r"^at\s+(\d+)$", rank_output(os.path.join(c.work, log + ".out"), r, "stdout"),
                                   re.M) for r in range(c.np)]
                if all(len(s) > b for s, b in zip(seen, before)) or time.time() > until:
                    break
                time.sleep(0.1)
            # one print more on every process, at the step read
            if all(len(s) == b + 1 and int(s[-1]) == step for s, b in zip(seen, before)):
                ok += 1
            before = [len(s) for s in seen]
        elif re.search(r"^paused$", out, re.M):
            # refused before its resume: the program goes on for the next try
            c.client(port, ["resume"], "%s_%d_resume.log" % (log, k), 60)
        time.sleep(0.3)
    return ok, secs


def undirected(work):
    """A copy of the tests' folder whose reprun.f90 has no mapping directive."""
    dst = os.path.join(work, "nodirectives")
    shutil.copytree(TESTS, dst, dirs_exist_ok=True)
    path = os.path.join(dst, SRC)
    text = [l for l in open(path).read().splitlines(True) if not l.lstrip().lower().startswith("!hpf$")]
    open(path, "w").write("".join(text))
    return dst


def spinners(k):
    """k spinning processes per core, ended with the benchmark."""
    n = k * (os.cpu_count() or 1)
    return [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(n)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tries", type=int, default=100)
    ap.add_argument("--np", default="3,6,8")
    ap.add_argument("--plain-too", action="store_true")
    ap.add_argument("--load", type=int, default=0)
    ap.add_argument("--sets", default="batch,later")
    ap.add_argument("--with-c", action="store_true")
    ap.add_argument("--fast", action="store_true")
    ap.add_argument("--after", type=float, default=0.0)
    ap.add_argument("--before", metavar="LIBDIR")
    ap.add_argument("--before-env", metavar="NAME=VALUE")
    ap.add_argument("bin")
    ap.add_argument("mpirun", nargs="*")
    a, rest = ap.parse_known_args()  # mpirun's own options
    a.mpirun += rest
    os.environ["PATH"] = os.path.abspath(a.bin) + os.pathsep + os.environ["PATH"]
    mpirun = a.mpirun or None
    scratch = tempfile.mkdtemp(prefix="together_rate")
    sources = [("", TESTS)] + ([("no directives ", undirected(scratch))] if a.plain_too else [])
    load = spinners(a.load) if a.load else []
    if load:
        print("load: %d spinning processes on %d cores" % (len(load), os.cpu_count() or 1), flush=True)
    try:
        for mode in a.sets.split(","):
            for np in (int(x) for x in a.np.split(",")):
                for what, src in sources:
                    configuration(a, mode, np, what, src, mpirun)
    finally:
        for p in load:
            p.kill()
            p.wait()
        shutil.rmtree(scratch, ignore_errors=True)


def configuration(a, mode, np, what, src, mpirun):
    if a.fast:
        c = FastChain(a.bin, HERE, ["faststep.f90"], mode, mpirun, np)
        c.args = ("x", "2000000000")
    else:
        c = RepChain(a.bin, src, [SRC], mode, mpirun, np)
        c.args = ("c" if a.with_c else "x", "100000000")
    try:
        c.build()
        c.start_ptserver()
        for label in ("", "before") if a.before or a.before_env else ("",):
            env = dict(c.env)
            if label and a.before:
                c.env["LD_LIBRARY_PATH"] = os.path.abspath(a.before) + os.pathsep + env.get("LD_LIBRARY_PATH", "")
            if label and a.before_env:
                name, _, value = a.before_env.partition("=")
                c.env[name] = value
            tag = "rate" + label
            run, port = c.start(tag, ["HPF_STOP_AT_START=0"])
            c.env = env
            wait_for(c, run, tag, "step        50" if a.fast else "step    50")
            time.sleep(a.after)
            load0 = os.getloadavg()[0]
            ok, secs = tries(c, port, a.tries, tag)
            print("%s%s%s np=%d%s%s: together %d/%d (%.1f%%), call median %.2f s worst %.2f s, load %.1f-%.1f" %
                  ("faststep " if a.fast else "", what, mode, np, " with C" if a.with_c else "", " " + label if label else "", ok, a.tries,
                   100.0 * ok / a.tries, statistics.median(secs), max(secs), load0, os.getloadavg()[0]),
                  flush=True)
            os.killpg(run.pid, signal.SIGKILL)  # (started in a session of its own)
            run.wait()
    except Exception as e:  # a failed build or run: report it and go on
        print("%s np=%d: %s" % (mode, np, e), flush=True)
    finally:
        c.close()


if __name__ == "__main__":
    main()
