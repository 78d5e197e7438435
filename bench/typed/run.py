#!/usr/bin/env python3
"""Time of one typed statement against one bare compile-and-link.

usage: bench/typed/run.py BIN SRC [N] [MPIRUN...]
  BIN: the build's bin directory (typedcases, glenpar, ptserver, steerclient,
  pghpf); SRC: tests/dynamic (the program and its tables); N pairs (default
  10); MPIRUN: the launcher and its options (default: one process).

Starts the steered test program on 3 processes (one without MPIRUN) and, N
times in one loop, alternating, times a typed statement at its stop (a
client's connection with the request, less the same connection without it)
and a bare compile-and-link of the module text that request built, with
the compiler command the server ran ("pghpf -Mfree -G -fcheck=bounds").
Prints min/median/max of each, the median of the per-pair ratios with
their range, and the load before and after.
"""
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from typed_setup import free_port, start_ptserver, translate  # noqa: E402

BIN, SRC = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
N = int(sys.argv[3]) if len(sys.argv) > 3 else 10
MPIRUN = sys.argv[4:]


def timed(args, **kw):
    t = time.perf_counter()
    r = subprocess.run(args, capture_output=True, text=True, **kw)
    return time.perf_counter() - t, r


def main():
    work = tempfile.mkdtemp(prefix="typedbench.")
    tmp = os.path.join(work, "tmp")
    os.mkdir(tmp)
    procs = []
    try:
        translate(BIN, SRC, work)
        env = dict(os.environ, HPF_PROGRAM_DEP=os.path.join(work, "typedcases.dep"), TMPDIR=tmp,
                   PATH=BIN + os.pathsep + os.environ.get("PATH", ""))
        ptport = start_ptserver(BIN, SRC, work, procs)
        if not ptport:
            sys.exit("ptserver did not start")
        port = free_port()
        launcher = MPIRUN + ["-np", "3"] if MPIRUN else []
        prog = subprocess.Popen(launcher + [os.path.join(BIN, "typedcases"), str(port), "127.0.0.1", ptport,
                                            "USERDIR=" + work],
                                cwd=work, env=env, stdout=open(os.path.join(work, "prog.log"), "w"),
                                stderr=subprocess.STDOUT)
        procs.append(prog)
        client = [os.path.join(BIN, "steerclient"), "-p", str(port), "-t", "120"]
        subprocess.run(client + ["where"], check=True, capture_output=True)

        # The first request loads the program's parse trees. Then, N times
        # in turn: a connection without a request, the same with a typed
        # statement (the difference is the request's time), and a bare
        # compile-and-link of the module text that request built.
        subprocess.run(client + ["eval", "n = n + 1\n"], check=True, capture_output=True)
        bare_dir = os.path.join(work, "bare")
        os.mkdir(bare_dir)
        typed, bare = [], []
        load0 = os.getloadavg()
        for k in range(N):
            base = timed(client + ["where"])[0]
            dt, r = timed(client + ["where", "eval", "n = n + 1\n"])
            if "eval -1 0" not in r.stdout:
                sys.exit("request %d failed: %s%s" % (k, r.stdout, r.stderr))
            typed.append(dt - base)
            shutil.copy(glob.glob(os.path.join(tmp, "*", "foos.f"))[0], bare_dir)
            # The modules the program uses are where it was built.
            dt, r = timed([os.path.join(BIN, "pghpf"), "-Mfree", "-G", "-fcheck=bounds", "-I" + work, "foos.f",
                           "-o", "libfoos.so"], cwd=bare_dir, env=env)
            if r.returncode != 0:
                sys.exit("bare compile failed: " + r.stdout + r.stderr)
            bare.append(dt)
        load1 = os.getloadavg()
        subprocess.run(client + ["resume"], capture_output=True)
        prog.wait(timeout=120)

        def row(name, v):
            print("%-40s min %.3f  median %.3f  max %.3f s" % (name, min(v), statistics.median(v), max(v)))
        print("%d pairs, %d processes, alternating in one loop" % (N, 3 if MPIRUN else 1))
        row("typed statement", typed)
        row("bare compile-and-link of its module", bare)
        ratios = [t / b for t, b in zip(typed, bare)]
        print("ratio per pair: median %.2f  (min %.2f, max %.2f)" % (statistics.median(ratios), min(ratios),
                                                                   max(ratios)))
        print("ratio of the medians: %.2f" % (statistics.median(typed) / statistics.median(bare)))
        print("load (1 min) before %.1f, after %.1f; %d cores" % (load0[0], load1[0], os.cpu_count()))
    finally:
        for p in procs:
            if p.poll() is None:
                p.kill()
        shutil.rmtree(work, ignore_errors=True)


main()
