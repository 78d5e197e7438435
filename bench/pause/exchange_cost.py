#!/usr/bin/env python3
"""What the exchange points cost a plain build (they do nothing but be
called), and how far apart its processes end up.

usage: exchange_cost.py [--rounds N] [--np 1,3] BIN [MPIRUN...]

Builds bench/pause/faststep.f90 (about 5 exchange points a microsecond, 15 million steps)
and tests/pause/reprun.f90 (2 a step of about 0.4 ms, 12,000 steps) plainly with pghpf,
once as they are and once without their mapping directives (no exchange
points), and runs them in turn on each number of processes, N rounds:
  none:   the build without points
  points: the build with points
Prints per program and number of processes the median wall time of each
and its ratio to "none", the spread of the processes' last printed steps
when processor 0 printed its last in the timed part ("apart", reprun
only: each process prints every 50 steps), and the machine's load (1-minute
average) at the start and end.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
PROGRAMS = [("faststep", os.path.join(HERE, "faststep.f90"), ["x", "15000000"], []),
            ("reprun", os.path.join(ROOT, "tests", "pause", "reprun.f90"), ["x", "12000"],
             [os.path.join(ROOT, "tests", "pause", "crunch.c")])]


def build(work, name, src, extra, strip):
    text = open(src).read()
    if strip:
        text = "".join(l for l in text.splitlines(True) if not l.lstrip().lower().startswith("!hpf$"))
    path = os.path.join(work, name + ".f90")
    with open(path, "w") as f:
        f.write(text)
    exe = os.path.join(work, name + ("_none" if strip else "_points"))
    r = subprocess.run(["pghpf", "-O2", "-o", exe, path] + extra, cwd=work,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if r.returncode != 0:
        sys.exit("pghpf failed for %s:\n%s" % (name, r.stdout))
    return exe


def run(mpirun, np, exe, args, env):
    cmd = ([exe] if np == 1 else mpirun + ["-np", str(np), "--tag-output", exe]) + args
    t0 = time.time()
    r = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    took = time.time() - t0
    if r.returncode != 0:
        sys.exit("%s failed:\n%s" % (" ".join(cmd), r.stdout[-2000:]))
    # each process's steps in the order printed
    last, apart = {}, 0
    for line in r.stdout.splitlines():
        m = re.match(r"\[\d+,(\d+)\]<stdout>:\s*step\s+(\d+)", line)
        if m:
            last[int(m.group(1))] = int(m.group(2))
            if m.group(1) == "0" and len(last) == np:
                apart = max(apart, max(last.values()) - min(last.values()))
    return took, apart


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--np", default="1,3")
    ap.add_argument("bin")
    ap.add_argument("mpirun", nargs="*")
    a, rest = ap.parse_known_args()
    mpirun = (a.mpirun + rest) or ["mpirun", "--allow-run-as-root", "--oversubscribe"]
    os.environ["PATH"] = os.path.abspath(a.bin) + os.pathsep + os.environ["PATH"]
    with tempfile.TemporaryDirectory() as work:
        for name, src, args, extra in PROGRAMS:
            exes = {"none": build(work, name, src, extra, True), "points": build(work, name, src, extra, False)}
            for np in (int(x) for x in a.np.split(",")):
                load0 = os.getloadavg()[0]
                times = {"none": [], "points": []}
                spread = {"none": [], "points": []}
                for _ in range(a.rounds):
                    for kind in ("none", "points"):
                        t, apart = run(mpirun, np, exes[kind], args, dict(os.environ))
                        times[kind].append(t)
                        spread[kind].append(apart)
                base = statistics.median(times["none"])
                print("%s np=%d:" % (name, np) +
                      "".join(" %s %.2f s (%.2fx)%s," % (k, statistics.median(v), statistics.median(v) / base,
                                                         " apart %d steps" % max(spread[k]) if np > 1 and name == "reprun" else "")
                              for k, v in times.items()) +
                      " load %.1f-%.1f" % (load0, os.getloadavg()[0]), flush=True)


if __name__ == "__main__":
    main()
