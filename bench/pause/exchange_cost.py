#!/usr/bin/env python3
"""What the exchange points cost a plain pghpf build (they do nothing but
be called), against gfortran, and how far apart its processes end up.

usage: exchange_cost.py [--rounds N] [--np 1,3] [--before BIN] BIN [MPIRUN...]

Builds bench/pause/faststep.f90 (a step of about 0.3 us in a
contained routine of five statements on distributed arrays, 15 million
steps) and tests/pause/reprun.f90 (a step of about 0.4 ms, 12,000 steps)
with -O2 each way:
  gfortran: gfortran itself, the baseline
  none:     pghpf, the sources without their mapping directives (no points)
  points:   pghpf, the sources as they are
  points0:  the same with the pghpf of --before BIN (the placement of another
            build, measured in the same rounds)
and runs the builds in turn on each number of processes (more than one:
under mpirun), N rounds. Prints per program and number of processes the
median wall time of each build and its ratio to gfortran's (in brackets
the ratios of the processes' CPU time, median and best of the rounds:
the best moves least with the load), the spread of
the processes' last printed steps when processor 0 printed its last
("apart", reprun only: each process prints every 50 steps), and the
machine's load (1-minute average) at the start and end.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from benchruns import run_timed  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
PROGRAMS = [("faststep", os.path.join(HERE, "faststep.f90"), ["x", "15000000"], []),
            ("reprun", os.path.join(ROOT, "tests", "pause", "reprun.f90"), ["x", "12000"],
             [os.path.join(ROOT, "tests", "pause", "crunch.c")])]


def build(work, pghpf, name, src, extra, kind):
    text = open(src).read()
    if kind == "none":
        text = "".join(l for l in text.splitlines(True) if not l.lstrip().lower().startswith("!hpf$"))
    path = os.path.join(work, name + "_" + kind + ".f90")
    with open(path, "w") as f:
        f.write(text)
    exe = os.path.join(work, name + "_" + kind)
    compiler = ["gfortran"] if kind == "gfortran" else [pghpf]
    r = subprocess.run(compiler + ["-O2", "-o", exe, path] + extra, cwd=work,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if r.returncode != 0:
        sys.exit("%s failed for %s:\n%s" % (compiler[0], name, r.stdout))
    return exe


def run(mpirun, np, exe, args, env, work):
    """(wall seconds, CPU seconds of the processes, apart)."""
    cmd = ([exe] if np == 1 else mpirun + ["-np", str(np), "--tag-output", exe]) + args
    out_path = os.path.join(work, "run.out")
    with open(out_path, "wb") as out:
        st, took, ru = run_timed(cmd, work, env, out=out, err=subprocess.STDOUT)
    text = open(out_path, encoding="latin-1").read()
    if st != 0:
        sys.exit("%s failed:\n%s" % (" ".join(cmd), text[-2000:]))
    # each process's steps in the order printed
    last, apart = {}, 0
    for line in text.splitlines():
        m = re.match(r"\[\d+,(\d+)\]<stdout>:\s*step\s+(\d+)", line)
        if m:
            last[int(m.group(1))] = int(m.group(2))
            if m.group(1) == "0" and len(last) == np:
                apart = max(apart, max(last.values()) - min(last.values()))
    return took, ru.ru_utime + ru.ru_stime, apart


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--np", default="1,3")
    ap.add_argument("--before", help="a build's bin folder whose pghpf makes the points0 builds")
    ap.add_argument("bin")
    ap.add_argument("mpirun", nargs="*")
    a, rest = ap.parse_known_args()
    mpirun = (a.mpirun + rest) or ["mpirun", "--allow-run-as-root", "--oversubscribe"]
    os.environ["PATH"] = os.path.abspath(a.bin) + os.pathsep + os.environ["PATH"]
    pghpf = {"none": "pghpf", "points": "pghpf"}
    if a.before:
        pghpf["points0"] = os.path.join(os.path.abspath(a.before), "pghpf")
    kinds = ["gfortran"] + list(pghpf)
    print("load average at the start: %.1f %.1f %.1f on %d cores" % (os.getloadavg() + (os.cpu_count(),)),
          flush=True)
    with tempfile.TemporaryDirectory() as work:
        for name, src, args, extra in PROGRAMS:
            exes = {k: build(work, pghpf.get(k), name, src, extra, k) for k in kinds}
            for np in (int(x) for x in a.np.split(",")):
                load0 = os.getloadavg()[0]
                times = {k: [] for k in kinds}
                cpu = {k: [] for k in kinds}
                spread = {k: [] for k in kinds}
                for _ in range(a.rounds):
                    for kind in kinds:  # in turn, so that a change of load reaches all
                        t, c, apart = run(mpirun, np, exes[kind], args, dict(os.environ), work)
                        times[kind].append(t)
                        cpu[kind].append(c)
                        spread[kind].append(apart)
                base = statistics.median(times["gfortran"])
                cpu_base, cpu_best = statistics.median(cpu["gfortran"]), min(cpu["gfortran"])
                print("%s np=%d:" % (name, np) +
                      "".join(" %s %.2f s (%.2fx) [CPU %.2fx, best %.2fx]%s," % (
                          k, statistics.median(v), statistics.median(v) / base, statistics.median(cpu[k]) / cpu_base,
                          min(cpu[k]) / cpu_best,
                          " apart %d steps" % max(spread[k]) if np > 1 and name == "reprun" else "")
                          for k, v in times.items()) +
                      " load %.1f-%.1f" % (load0, os.getloadavg()[0]), flush=True)


if __name__ == "__main__":
    main()
