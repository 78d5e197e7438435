#!/usr/bin/env python3
"""What the hooks and registrations cost a program that nobody stops.

Each program of the numerical corpus (tests/corpus/numerical.py) is built
plainly with pghpf and through the chain with each call set (batch: kettrin;
later: kettrin then steerpass), and run alone, not stopped
(HPF_STOP_AT_START=0, no client); the user CPU of each run (best of --runs)
is compared with the plain build's, after the start-up of a one-statement
program built the same way is taken from both. Beside them, the floor: the
batch build's source with its registrations taken out and each hook's call
sent to an empty routine in a shared library, with the hook's arguments.
Programs whose plain run takes less than --min-plain seconds are left out.

    python3 bench/hookcost/run.py --bin BUILD/bin [--names a,b] [--lapack]
                                  [--runs 2] [--jobs 2] [--min-plain 0.1]

Prints one line per program and, per build, the median, 90th percentile
and worst ratio to the plain build, with the load average.
"""
import argparse
import concurrent.futures
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "corpus"))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import diffrun  # noqa: E402
import numerical  # noqa: E402
from runs import free_port, ptserver_port  # noqa: E402

SETS = ("batch", "later")
FLOOR_C = "void hpf_floor_hook_(const int *line, const int *header, const int *inloop) {}\n"


def user_cpu(args, cwd, env, stdin=None, limit=600):
    """Runs args; (exit status, user CPU seconds of it and its children)."""
    inp = open(stdin, "rb") if stdin else subprocess.DEVNULL
    p = subprocess.Popen(args, cwd=cwd, env=env, stdin=inp, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL, start_new_session=True)
    t0 = time.time()
    while True:
        pid, status, ru = os.wait4(p.pid, os.WNOHANG)
        if pid:
            break
        if time.time() - t0 > limit:
            os.killpg(p.pid, 9)
            pid, status, ru = os.wait4(p.pid, 0)
            break
        time.sleep(0.01)
    p.returncode = os.waitstatus_to_exitcode(status)
    if stdin:
        inp.close()
    return p.returncode, ru.ru_utime


def floor_source(text):
    """The batch build's source without registrations, its hooks calling
    the empty routine."""
    out = []
    dropping = False
    for line in text.splitlines():
        s = line.strip().lower()
        if dropping and re.match(r"^     [^ 0]", line):
            continue  # a continuation of a dropped line
        dropping = s.startswith(("use hpf_batch_calls", "call register_var", "call configure",
                                 "call send_filter_reg_info"))
        if dropping:
            continue
        out.append(re.sub(r"\bcall hpf_server \(", "call hpf_floor_hook (", line, flags=re.I))
    return "\n".join(out) + "\n"


class Build:
    """One program built plainly, with each call set and as the floor."""

    def __init__(self, name, files, stdin, libs, env, floor_lib):
        self.name, self.files, self.stdin, self.libs = name, files, stdin, libs
        self.env, self.floor_lib = env, floor_lib
        self.dirs, self.pt, self.args = {}, {}, {}

    def fresh(self, root, sub):
        d = os.path.join(root, sub)
        os.mkdir(d)
        for n, t in self.files:
            with open(os.path.join(d, n), "w", encoding="latin-1") as f:
                f.write(t)
        return d

    def run_tool(self, args, d):
        p = subprocess.run(args, cwd=d, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if p.returncode != 0:
            raise RuntimeError("%s: %s" % (args[0], diffrun.first_error(p.stdout.decode("latin-1"))))

    def build(self, root):
        names = [n for n, _ in self.files]
        d = self.fresh(root, "plain")
        self.run_tool(["pghpf", "-o", "prog"] + names + self.libs, d)
        self.dirs["plain"], self.args["plain"] = d, []
        for mode in SETS:
            d = self.fresh(root, mode)
            with open(os.path.join(d, "prog.list"), "w") as f:
                f.write("".join(n + "\n" for n in names))
            self.run_tool(["kettrin", "prog.list"], d)
            hpf = ["instrumented_%s.hpf" % os.path.splitext(n)[0] for n in names]
            if mode == "batch":
                fd = os.path.join(root, "floor")
                os.mkdir(fd)
                for h in hpf:
                    with open(os.path.join(d, h), encoding="latin-1") as f:
                        text = floor_source(f.read())
                    with open(os.path.join(fd, h), "w", encoding="latin-1") as f:
                        f.write(text)
                lib_dir = os.path.dirname(self.floor_lib)
                self.run_tool(["pghpf", "-o", "prog"] + hpf + self.libs +
                              ["-L" + lib_dir, "-lfloorhook", "-Wl,-rpath," + lib_dir], fd)
                self.dirs["floor"], self.args["floor"] = fd, []
            if mode == "later":
                self.run_tool(["steerpass", "prog.list.prj"], d)
            self.run_tool(["pghpf", "-o", "prog"] + hpf + self.libs + ["-lbrisel", "-lquorlis"], d)
            log = os.path.join(d, "pt.log")
            pt = subprocess.Popen(["ptserver", "prog.list.prj"], cwd=d, env=self.env, stdout=open(log, "w"),
                                  stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, start_new_session=True)
            self.pt[mode] = pt
            port = ptserver_port(log, pt, 60)
            if not port:
                raise RuntimeError("ptserver did not start")
            self.dirs[mode] = d
            self.args[mode] = lambda d=d, port=port: [str(free_port()), "127.0.0.1", port, "USERDIR=" + d]

    def time(self, kind):
        args = self.args[kind]
        args = args() if callable(args) else args
        st, t = user_cpu(["./prog"] + args, self.dirs[kind], self.env, self.stdin)
        if st != 0:
            raise RuntimeError("%s run ends with status %s" % (kind, st))
        return t

    def close(self):
        for pt in self.pt.values():
            try:
                os.killpg(pt.pid, 9)
            except ProcessLookupError:
                pass
            pt.wait()


def quantile(xs, q):
    xs = sorted(xs)
    return xs[min(len(xs) - 1, int(q * len(xs)))] if xs else float("nan")


def median(xs):
    xs = sorted(xs)
    n = len(xs)
    return (xs[n // 2] + xs[(n - 1) // 2]) / 2 if xs else float("nan")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--corpus")
    ap.add_argument("--names", help="programs to take, by name, comma-separated")
    ap.add_argument("--lapack", action="store_true", help="LAPACK's and CBLAS's test programs too")
    ap.add_argument("--runs", type=int, default=2)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--min-plain", type=float, default=0.1)
    a = ap.parse_args()
    bin_dir = os.path.abspath(a.bin)
    env = dict(os.environ)
    env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
    env["HPF_STOP_AT_START"] = "0"
    env["LC_ALL"] = "C"
    corpus = a.corpus or diffrun.fetch_corpus("numerical")
    names = set(a.names.split(",")) if a.names else None
    specs = numerical.programs(corpus, a.lapack or bool(names and any(
        n.startswith(("lapack_", "cblas_")) for n in names)))
    if names:
        specs = [s for s in specs if s.name in names]
    lib = numerical.build_plain_lib(corpus, a.jobs) if any(s.plain_lib for s in specs) else None
    root = tempfile.mkdtemp(prefix="hookcost.")
    floor_lib = os.path.join(root, "libfloorhook.so")
    with open(os.path.join(root, "floor.c"), "w") as f:
        f.write(FLOOR_C)
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", floor_lib, os.path.join(root, "floor.c")], check=True)

    def build_of(s):
        libs = (numerical.build_plain_c(corpus, s.plain_c) if s.plain_c else []) + ([lib] if s.plain_lib else [])
        return Build(s.name, s.sources(), s.stdin, libs, env, floor_lib)

    start = Build("start-up", [("one.f90", "program one\n  integer :: i\n  i = 1\nend program\n")],
                  None, [], env, floor_lib)
    kinds = ("plain", "floor") + SETS
    results = []

    def measure(b, sub):
        d = os.path.join(root, sub)
        os.mkdir(d)
        try:
            b.build(d)
            best = {}
            for _ in range(a.runs):
                for k in kinds:  # the builds alternate, so that a change of load reaches all
                    t = b.time(k)
                    best[k] = min(best.get(k, t), t)
            return best, None
        except Exception as e:  # a program that fails is reported, not lost
            return None, str(e)
        finally:
            b.close()
            shutil.rmtree(d, ignore_errors=True)

    try:
        base, why = measure(start, "start")
        if base is None:
            sys.exit("hookcost: the one-statement program: " + why)
        load = os.getloadavg()
        print("load average at the start: %.1f %.1f %.1f on %d cores" % (load + (os.cpu_count(),)))
        print("start-up (user s, subtracted): " + "  ".join("%s %.3f" % (k, base[k]) for k in kinds))
        print("%-34s %8s %8s %8s %8s" % ("program (user s plain; ratios)", "plain", "floor", "batch", "later"))
        with concurrent.futures.ThreadPoolExecutor(a.jobs) as ex:
            futs = [(s, ex.submit(measure, build_of(s), "p%03d" % k)) for k, s in enumerate(specs)]
            for s, f in futs:
                best, why = f.result()
                if best is None:
                    print("%-34s failed: %s" % (s.name, why))
                    continue
                net = {k: max(best[k] - base[k], 1e-6) for k in kinds}
                if net["plain"] < a.min_plain:
                    continue
                r = {k: net[k] / net["plain"] for k in kinds}
                results.append(r)
                print("%-34s %8.3f %8.2f %8.2f %8.2f" % (s.name, net["plain"], r["floor"], r["batch"], r["later"]),
                      flush=True)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    load = os.getloadavg()
    print("\n%d programs of %.2f s plain user CPU or more; load average at the end: %.1f %.1f %.1f"
          % ((len(results), a.min_plain) + load))
    print("%-8s %8s %8s %8s" % ("build", "median", "p90", "worst"))
    for k in ("floor",) + SETS:
        xs = [r[k] for r in results]
        print("%-8s %8.2f %8.2f %8.2f" % (k, median(xs), quantile(xs, 0.9), max(xs) if xs else float("nan")))


if __name__ == "__main__":
    main()
