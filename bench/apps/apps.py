#!/usr/bin/env python3
"""What steering left built in costs an application set at -O2, on 1 and 3
processes.

    python3 bench/apps/apps.py --bin BUILD/bin [--quick] [--rounds 3]
                               [--np 1,3] [--names a,b] [--opt -O2]
                               [--before BIN]

The set: this folder's programs of our own with the shapes of well-known
codes (nekcg: spectral-element conjugate gradients whose element operator
calls a small matrix product (mxm) millions of times with array dummies;
weather2d: 2-D finite-volume tendencies, small routines per cell face),
the hookcost kernels hydro2d (explicit hydrodynamics, many fields, small
kernels) and heatcg (implicit heat conduction by conjugate gradients on a
five-point stencil), an HPF program of several distributed arrays
(hpfgrid), a ping-pong of one double and a one-double MPI_ALLREDUCE (both
print the microseconds of one call, the figure compared for them).
Each application runs enough steps (BENCH_ITERS, set here) for about 2-3 s
of gfortran's build alone on a quiet machine, and prints the seconds of its
main loop ("loop seconds", read from the system clock around the loop): the
second figure, the steady running cost with start-up and end taken out.

Each program is built four ways, every build with the same compiler options
(--opt, default -O2): gfortran (mpif90 for the MPI programs), pghpf's plain
build (with --before BIN a fifth, pghpf0: plainly with BIN's pghpf, a
change compared under the same load), and steered with each call set
(batch: kettrin; later: kettrin then steerpass), the steered builds served by their parse-tree server and never
stopped (HPF_STOP_AT_START=0, no client). On each number of processes
(1: the program started alone; more: under mpirun) the builds of a program
run in turn, --rounds rounds; each figure is the median of its rounds (the
launcher's wall time; the processes' CPU time beside it). Prints per
program and process count two lines: the launcher's wall time (gfortran's
seconds, CPU in brackets) and the main loop's (gfortran's milliseconds per
step; with several processes the slowest process's loop), each with each
build's ratio (pghpf and pghpf0 to gfortran; each call set to pghpf's plain
build); then per process count the median and worst of those ratios over
the programs, with the machine's load average at the start and the end.

--instructions: instead of times, each application's instructions per step
alone, counted by valgrind's cachegrind at two work sizes (the quick one
and twice it; the difference divided by the steps between them), a figure
that load does not move; the builds run side by side.

--quick: one round-trip's worth of work (BENCH_ITERS small) and one round:
a check that everything builds and runs, not a measurement.
"""
import argparse
import concurrent.futures
import importlib.util
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
sys.path.insert(0, os.path.join(ROOT, "bench"))
from benchruns import run_timed, start_ptserver, stop_servers  # noqa: E402
from runs import free_port  # noqa: E402

_spec = importlib.util.spec_from_file_location("hookcost", os.path.join(ROOT, "bench", "hookcost", "run.py"))
hookcost = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hookcost)

KERNELS = os.path.join(ROOT, "bench", "hookcost", "kernels")
# name, source, MPI program, BENCH_ITERS of --quick, BENCH_ITERS of a
# measurement (None: the program's own)
PROGRAMS = [
    ("nekcg", os.path.join(HERE, "nekcg.f90"), False, "40", "2800"),
    ("weather2d", os.path.join(HERE, "weather2d.f90"), False, "20", "2000"),
    ("hydro2d", os.path.join(KERNELS, "hydro2d.f90"), False, "3", "270"),
    ("heatcg", os.path.join(KERNELS, "heatcg.f90"), False, "1", "20"),
    ("hpfgrid", os.path.join(HERE, "hpfgrid.f90"), False, "20", "8000"),
    ("pingpong", os.path.join(HERE, "pingpong.f90"), True, "2000", None),
    ("allreduce", os.path.join(HERE, "allreduce.f90"), True, "2000", None),
]
KINDS = ("gfortran", "pghpf", "batch", "later")
STEERED = ("batch", "later")
PER_CALL = re.compile(r"us per call\s+([0-9.]+)")
LOOP = re.compile(r"loop seconds\s+([0-9.]+)")
RUN_LIMIT = 900


class Program:
    """One program's four builds, each in a folder of its own, the steered
    ones with their parse-tree server."""

    def __init__(self, name, src, mpi, root, opt, env, before=None):
        self.name, self.src, self.mpi = name, src, mpi
        self.before = before  # the pghpf of the pghpf0 build
        self.root, self.opt, self.env = os.path.join(root, name), opt, env
        self.dirs, self.pt, self.ptport = {}, {}, {}
        os.mkdir(self.root)

    def tool(self, args, d):
        p = subprocess.run(args, cwd=d, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if p.returncode != 0:
            raise RuntimeError("%s: %s" % (args[0], hookcost.why_failed(p.stdout.decode("latin-1"))))

    def build(self, kind):
        d = os.path.join(self.root, kind)
        # MPI's Fortran include path and libraries, for pghpf
        mpi = [w for what in ("compile", "link") for w in subprocess.run(
            ["mpif90", "--showme:" + what], capture_output=True, text=True, check=True).stdout.split()] \
            if self.mpi else []
        os.mkdir(d)
        base = os.path.basename(self.src)
        shutil.copy(self.src, os.path.join(d, base))
        if kind == "gfortran":
            self.tool(["mpif90" if self.mpi else "gfortran"] + self.opt + ["-o", "prog", base], d)
        elif kind in ("pghpf", "pghpf0"):
            self.tool([self.before if kind == "pghpf0" else "pghpf"] + self.opt + ["-o", "prog", base] + mpi, d)
        else:
            with open(os.path.join(d, "prog.list"), "w") as f:
                f.write(base + "\n")
            self.tool(["kettrin", "prog.list"], d)
            if kind == "later":
                self.tool(["steerpass", "prog.list.prj"], d)
            hpf = "instrumented_%s.hpf" % os.path.splitext(base)[0]
            self.tool(["pghpf"] + self.opt + ["-o", "prog", hpf, "-lbrisel", "-lquorlis"] + mpi, d)
            self.pt[kind], self.ptport[kind] = start_ptserver(d, self.env)
        self.dirs[kind] = d

    def run(self, kind, np, mpirun, iters, under=()):
        """(wall seconds, CPU seconds, microseconds per call or None, the
        slowest process's main-loop seconds or None, the output); under:
        a program the run goes through (np 1)."""
        d = self.dirs[kind]
        env = dict(self.env)
        if iters:
            env["BENCH_ITERS"] = iters
        launch = list(under) + ["./prog"] if np == 1 else mpirun + ["-np", str(np), "./prog"]
        for _ in range(3):
            args = launch + ([str(free_port()), "127.0.0.1", self.ptport[kind], "USERDIR=" + d]
                             if kind in STEERED else [])
            out_path = os.path.join(d, "run.out")
            with open(out_path, "wb") as out:
                st, wall, ru = run_timed(args, d, env, out=out, err=subprocess.STDOUT, limit=RUN_LIMIT)
            text = open(out_path, encoding="latin-1").read()
            if st == 0:
                m = PER_CALL.search(text)
                loops = [float(x) for x in LOOP.findall(text)]
                return (wall, ru.ru_utime + ru.ru_stime, float(m.group(1)) if m else None,
                        max(loops) if loops else None, text)
            # a port found free may be taken before the program binds it
            if "Address already in use" not in text:
                break
        raise RuntimeError("%s run on %d ends with status %s: %s"
                           % (kind, np, st, hookcost.why_failed(text) or text[-300:]))

    def close(self):
        stop_servers(self.pt.values())
        self.pt = {}


IREFS = re.compile(r"I\s+refs:\s+([0-9,]+)")


def per_step(prog, kinds, pairs, quick_iters, ratios):
    """Prints the builds' instructions per step alone, each against its
    baseline (valgrind's count at quick_iters and at twice that)."""
    n1, n2 = int(quick_iters), 2 * int(quick_iters)
    grind = ["valgrind", "--tool=cachegrind", "--cache-sim=no", "--cachegrind-out-file=/dev/null"]

    def count(kind, n):
        text = prog.run(kind, 1, [], str(n), grind)[4]
        m = IREFS.search(text)
        if not m:
            raise RuntimeError("%s: no count from valgrind: %s" % (kind, text[-300:]))
        return int(m.group(1).replace(",", ""))

    with concurrent.futures.ThreadPoolExecutor(len(kinds)) as pool:
        counts = {k: pool.submit(lambda k=k: (count(k, n2) - count(k, n1)) / (n2 - n1)) for k in kinds}
        counts = {k: f.result() for k, f in counts.items()}
    line = "%-10s gfortran %.4g instructions/step" % (prog.name, counts["gfortran"])
    for k, base in pairs:
        label = "%s/%s" % (k, base)
        line += "  %s %.4fx" % (label, counts[k] / counts[base])
        ratios.setdefault((1, "instr", label), []).append(counts[k] / counts[base])
    print(line, flush=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--quick", action="store_true", help="little work and one round: a check, not a measurement")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--np", default="1,3")
    ap.add_argument("--names", help="programs to take, comma-separated")
    ap.add_argument("--opt", default="-O2")
    ap.add_argument("--mpirun", default="mpirun --allow-run-as-root --oversubscribe")
    ap.add_argument("--instructions", action="store_true",
                    help="instructions per step alone (valgrind), not times")
    ap.add_argument("--before", metavar="BIN", help="a pghpf0 build too, plain with BIN's pghpf, in the same rounds")
    a = ap.parse_args()
    before = os.path.join(os.path.abspath(a.before), "pghpf") if a.before else None
    kinds = KINDS[:2] + (("pghpf0",) if before else ()) + KINDS[2:]
    pairs = (("pghpf", "gfortran"),) + ((("pghpf0", "gfortran"),) if before else ()) + \
        (("batch", "pghpf"), ("later", "pghpf"))
    rounds = 1 if a.quick else a.rounds
    nps = [int(x) for x in a.np.split(",")]
    env = dict(os.environ)
    env["PATH"] = os.path.abspath(a.bin) + os.pathsep + env.get("PATH", "")
    env["HPF_STOP_AT_START"] = "0"
    env["LC_ALL"] = "C"
    names = set(a.names.split(",")) if a.names else None
    progs = [p for p in PROGRAMS if not names or p[0] in names]
    opt = a.opt.split()
    root = tempfile.mkdtemp(prefix="appsbench.")
    built = []
    load0 = os.getloadavg()
    t_start = time.time()
    print("load average at the start: %.1f %.1f %.1f on %d cores" % (load0 + (os.cpu_count(),)))
    print("compiler options of every build: %s; " % " ".join(opt) +
          ("instructions per step alone (valgrind)" if a.instructions else
           "%d round(s), median; wall time of the launcher (CPU time of the processes in brackets)%s"
           % (rounds, "; --quick" if a.quick else "")))
    ratios = {}  # (np, label) -> [ratio per program]
    try:
        for name, src, mpi, quick_iters, iters in progs:
            iters = quick_iters if a.quick else iters
            prog = Program(name, src, mpi, root, opt, env, before)
            built.append(prog)
            try:
                for kind in kinds:
                    prog.build(kind)
            except RuntimeError as e:
                print("%-10s build failed: %s" % (name, e), flush=True)
                prog.close()
                continue
            if a.instructions:
                try:
                    if not mpi:
                        per_step(prog, kinds, pairs, quick_iters, ratios)
                except RuntimeError as e:
                    print("%-10s failed: %s" % (name, e), flush=True)
                prog.close()
                continue
            for np in nps:
                got = {k: [] for k in kinds}
                try:
                    for _ in range(rounds):
                        for kind in kinds:  # alternating, so that a change of load reaches all
                            got[kind].append(prog.run(kind, np, a.mpirun.split(), iters))
                except RuntimeError as e:
                    print("%-10s np=%d failed: %s" % (name, np, e), flush=True)
                    continue
                med = {k: tuple(statistics.median(x[i] for x in v) if None not in (x[i] for x in v) else None
                                for i in range(4)) for k, v in got.items()}
                head = "%-10s np=%d " % (name, np)
                if mpi:
                    figure = {k: med[k][2] for k in kinds}
                    lines = [("mpi", head + "gfortran %7.3f us/call" % figure["gfortran"], figure, None)]
                else:
                    figure = {k: med[k][0] for k in kinds}
                    lines = [("apps", head + "gfortran %6.2f s [%6.2f]" % (figure["gfortran"], med["gfortran"][1]),
                              figure, {k: med[k][1] for k in kinds})]
                    if all(med[k][3] for k in kinds):
                        loop = {k: med[k][3] for k in kinds}
                        lines.append(("loop", "%-15s loop %7.3f ms/step" % ("", 1000 * loop["gfortran"] / int(iters)),
                                      loop, None))
                for group, line, figure, cpu in lines:
                    for k, base in pairs:
                        r = figure[k] / figure[base]
                        label = "%s/%s" % (k, base)
                        line += "  %s %.2fx" % (label, r)
                        if cpu:
                            line += " [%.2fx]" % (cpu[k] / cpu[base] if cpu[base] > 0 else float("nan"))
                        ratios.setdefault((np, group, label), []).append(r)
                    if group != "loop":
                        line += "  load %.1f" % os.getloadavg()[0]
                    print(line, flush=True)
            prog.close()
    finally:
        for p in built:
            p.close()
        shutil.rmtree(root, ignore_errors=True)
    print("\nper process count, over the programs (median / worst):")
    for (np, group, label), xs in sorted(ratios.items()):
        print("  np=%d %-5s %-15s %.2fx / %.2fx  (%d programs)"
              % (np, group, label, statistics.median(xs), max(xs), len(xs)))
    load1 = os.getloadavg()
    print("load average at the end: %.1f %.1f %.1f; %.0f s" % (load1 + (time.time() - t_start,)))


if __name__ == "__main__":
    main()
