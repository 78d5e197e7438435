#!/usr/bin/env python3
"""What the hooks and registrations cost a program that nobody stops.

Each program of the numerical corpus (tests/corpus/numerical.py; with
--apps also the apps corpus's, tests/corpus/apps.py) is built plainly with
pghpf and through the chain with each call set (batch: kettrin; later:
kettrin then steerpass), and run alone, not stopped (HPF_STOP_AT_START=0, no
client); the user CPU of each run (best of --runs; the runs of one program
alternate between its builds, so that a change of load reaches all) is
compared with the plain build's, after the start-up of a one-statement
program built the same way is taken from both. Beside them, two floors: the
batch build's source with its registration statements taken out and each
hook statement made one call of an empty routine with the hook's
arguments, the routine in a shared library (floor) or linked into the
program as an object file (floor-in). Programs whose plain run takes less
than --min-plain seconds are left out (their other builds are not made).
Runs of one program (LAPACK's test programs, one per input file) share its
builds.

    python3 bench/hookcost/run.py --bin BUILD/bin [--names a,b] [--lapack]
                                  [--lapack-sample N] [--apps] [--small] [--kernels]
                                  [--no-numerical] [--opt "-O2"] [--both-opts]
                                  [--before BIN]
                                  [--runs 2] [--jobs 2] [--min-plain 0.1]

--small takes the programs of small/ too: programs of our own made of
small routines called in hot loops (Monte Carlo integration with a random
number function and an integrand per sample, a sparse-grid rule of small
recursive routines, a particle push calling small functions per
particle, a quadrature rule calling the integrand it is passed at each
node, small routines of scalar and array dummies per pair of points, a
stencil routine called per row); --kernels takes the programs of
kernels/: application-like codes of our own, several routines of
realistic loop nests each, printing a checksum (implicit heat conduction
solved by conjugate gradients on a five-point stencil, an explicit 2D
hydrodynamics step of eight kernels, Jacobi-preconditioned conjugate
gradients on a sparse matrix in compressed rows); --no-numerical leaves the numerical corpus out. --opt gives
every build (plain, floors, call sets, start-up program) the same compiler
options, such as -O2.

--lapack takes LAPACK's and CBLAS's test programs too; --lapack-sample N
takes N of LAPACK's test runs, spread evenly over its test list (every
k-th), and all of CBLAS's. --before BIN builds the call sets with the tools
of another build too (columns batch0, later0), measured in the same rounds:
a change compared with what it changes under the same load.

Prints one line per program (and why each that failed did), then, per
build, the median, 90th percentile and worst ratio to the plain build, and
the same of each call set's ratio to each floor, with the load average at
the start and the end. --both-opts measures twice in one invocation, one
table each: the builds without compiler options (gfortran's -O0), then with
--opt (-O2 when not given).
"""
import argparse
import concurrent.futures
import hashlib
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "corpus"))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import diffrun  # noqa: E402
import numerical  # noqa: E402
from benchruns import run_timed, start_ptserver, stop_servers  # noqa: E402
from runs import free_port  # noqa: E402

SETS = ("batch", "later")
FLOORS = ("floor", "floor-in")
BEFORE = "0"  # the suffix of the call sets built with the tools of --before
FLOOR_C = "void hpf_floor_hook_(const int *line, const int *header, const int *inloop) {}\n"
RUN_LIMIT = 600  # seconds of one run


def user_cpu(args, cwd, env, stdin=None, err=None, limit=RUN_LIMIT):
    """Runs args; (exit status, user CPU seconds of it and its children).
    Its standard error goes to the file err (a path), when given."""
    errf = open(err, "wb") if err else None
    try:
        st, _, ru = run_timed(args, cwd, env, stdin, None, errf, limit)
    finally:
        if errf:
            errf.close()
    return st, ru.ru_utime


# The statements of the batch call set that register variables: left out
# of the floors.
REGISTRATION = re.compile(r"^(use\s*hpf_batch_calls\b|call\s*(hpf_register_var|hpf_configure|hpf_send_filter_reg_info)\s*(\(|$))")
HOOK = re.compile(r"^call\s*hpf_server\s*\((.*)\)$")
CONTINUATION = re.compile(r"^     [^ 0]")
COMMENT = re.compile(r"^([cC*!]|\s*!|\s*$)")


def statements(lines):
    """The fixed-form lines grouped by statement: lists of lines, each a
    statement's first line and its continuation lines (with the comment
    lines between them), or a comment line alone."""
    out = []
    last = None  # the group of the statement that is open
    pending = []  # comment lines after it
    for line in lines:
        if CONTINUATION.match(line) and last is not None:
            last.extend(pending)
            pending.clear()
            last.append(line)
            continue
        if COMMENT.match(line):
            if last is None:
                out.append([line])
            else:
                pending.append(line)  # kept with the statement if it continues
            continue
        if last is not None:
            out.append(last)
            out.extend([p] for p in pending)
        last, pending = [line], []
    if last is not None:
        out.append(last)
        out.extend([p] for p in pending)
    return out


def floor_source(text):
    """The batch build's source (fixed form, as the unparser prints it)
    without registration statements, each hook statement one call of the
    empty routine with the same arguments, on one line that keeps the
    statement's label."""
    out = []
    for group in statements(text.splitlines()):
        first = group[0]
        if COMMENT.match(first):
            out.extend(group)
            continue
        body = "".join(l[6:] for l in group if not COMMENT.match(l) or l is first).strip()
        low = body.lower()
        if REGISTRATION.match(low):
            if first[:5].strip():  # a label stays, on a statement that does nothing
                out.append("%-5s continue" % first[:5].rstrip())
            continue
        m = HOOK.match(low)
        if m:
            out.append("%-5s call hpf_floor_hook (%s)" % (first[:5].rstrip(), body[m.start(1):m.end(1)].strip()))
            continue
        out.extend(group)
    return "\n".join(out) + "\n"


def why_failed(text):
    """A tool's message: the first undefined symbol of a failed link, or
    the first error."""
    for l in text.splitlines():
        if "undefined reference" in l:
            return l.strip()
    return diffrun.first_error(text)


class Build:
    """One program's builds: plainly, as the two floors and with each call
    set; its runs (name, standard input) share them."""

    def __init__(self, files, includes, libs, env, floor_lib, floor_obj, before_env=None, opt=()):
        self.files, self.includes, self.libs = files, includes, libs
        self.opt = list(opt)  # compiler options of every build
        self.env, self.floor_lib, self.floor_obj = env, floor_lib, floor_obj
        # the call sets built with each set of tools: kind suffix, environment
        self.tools = [("", env)] + ([(BEFORE, before_env)] if before_env else [])
        self.dirs, self.pt, self.args = {}, {}, {}
        self.root = None
        self.lock = threading.Lock()
        self.users = 0  # runs still to measure

    def fresh(self, sub):
        d = os.path.join(self.root, sub)
        os.mkdir(d)
        for n, t in self.files + self.includes:
            with open(os.path.join(d, n), "w", encoding="latin-1") as f:
                f.write(t)
        return d

    def run_tool(self, args, d, env=None):
        p = subprocess.run(args, cwd=d, env=env or self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if p.returncode != 0:
            raise RuntimeError("%s: %s" % (args[0], why_failed(p.stdout.decode("latin-1"))))

    def build_plain(self, root):
        self.root = root
        d = self.fresh("plain")
        self.run_tool(["pghpf"] + self.opt + ["-o", "prog"] + [n for n, _ in self.files] + self.libs, d)
        self.dirs["plain"], self.args["plain"] = d, []

    def build_rest(self):
        names = [n for n, _ in self.files]
        hpf = ["instrumented_%s.hpf" % os.path.splitext(n)[0] for n in names]
        for suffix, env in self.tools:
            for mode in SETS:
                self.build_set(mode, suffix, env, names, hpf)

    def build_set(self, mode, suffix, env, names, hpf):
        """One call set built with one set of tools, its parse-tree server
        started; the floors from the batch build of this system's tools."""
        kind = mode + suffix
        d = self.fresh(kind)
        with open(os.path.join(d, "prog.list"), "w") as f:
            f.write("".join(n + "\n" for n in names))
        self.run_tool(["kettrin", "prog.list"], d, env)
        if kind == "batch":
            lib_dir = os.path.dirname(self.floor_lib)
            links = {"floor": ["-L" + lib_dir, "-lfloorhook", "-Wl,-rpath," + lib_dir],
                     "floor-in": [self.floor_obj]}
            for floor in FLOORS:
                fd = self.fresh(floor)
                for h in hpf:
                    with open(os.path.join(d, h), encoding="latin-1") as f:
                        text = floor_source(f.read())
                    with open(os.path.join(fd, h), "w", encoding="latin-1") as f:
                        f.write(text)
                self.run_tool(["pghpf"] + self.opt + ["-o", "prog"] + hpf + self.libs + links[floor], fd)
                self.dirs[floor], self.args[floor] = fd, []
        if mode == "later":
            self.run_tool(["steerpass", "prog.list.prj"], d, env)
        self.run_tool(["pghpf"] + self.opt + ["-o", "prog"] + hpf + self.libs + ["-lbrisel", "-lquorlis"], d, env)
        self.pt[kind], port = start_ptserver(d, env)
        self.dirs[kind] = d
        self.args[kind] = lambda d=d, port=port: [str(free_port()), "127.0.0.1", port, "USERDIR=" + d]

    def time(self, kind, stdin):
        args = self.args[kind]
        err = os.path.join(self.dirs[kind], "run.err")
        # a port found free may be taken before the program binds it
        # (other jobs run beside): such a run is run again
        for _ in range(3):
            st, t = user_cpu(["./prog"] + (args() if callable(args) else args), self.dirs[kind], self.env,
                             stdin, err)
            if st == 0:
                return t
            if st == -9:
                raise RuntimeError("%s run: no end within %d s" % (kind, RUN_LIMIT))
            with open(err, encoding="latin-1") as f:
                if "Address already in use" not in f.read():
                    break
        raise RuntimeError("%s run ends with status %s" % (kind, st))

    def close(self):
        stop_servers(self.pt.values())
        self.pt = {}
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)

    def done_with(self):
        """One run fewer to measure; the last closes the builds."""
        with self.lock:
            self.users -= 1
            last = self.users <= 0
        if last:
            self.close()


class Run:
    """One run of a program: its best time per build, or why it failed, or
    that it is left out (under --min-plain); done once it is one of them."""

    def __init__(self, name, stdin, build):
        self.name, self.stdin, self.build = name, stdin, build
        self.best, self.why, self.left_out = None, None, False
        self.done = threading.Event()


def quantile(xs, q):
    """The nearest-rank q-quantile: the least x with at least q of xs at or
    under it."""
    xs = sorted(xs)
    return xs[max(0, math.ceil(q * len(xs)) - 1)] if xs else float("nan")


def median(xs):
    xs = sorted(xs)
    n = len(xs)
    return (xs[n // 2] + xs[(n - 1) // 2]) / 2 if xs else float("nan")


def spread(xs, n):
    """n of xs, spread evenly over them (every k-th)."""
    if n <= 0 or n >= len(xs):
        return list(xs)
    return [xs[k * len(xs) // n] for k in range(n)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--corpus", help="the numerical corpus's folder")
    ap.add_argument("--apps-corpus", help="the apps corpus's folder")
    ap.add_argument("--names", help="programs to take, by name, comma-separated")
    ap.add_argument("--lapack", action="store_true", help="LAPACK's and CBLAS's test programs too")
    ap.add_argument("--lapack-sample", type=int, default=0,
                    help="N of LAPACK's test runs, every k-th of its list (and CBLAS's)")
    ap.add_argument("--apps", action="store_true", help="the apps corpus's programs too")
    ap.add_argument("--before", metavar="BIN",
                    help="the call sets built with the tools of BIN too, in the same rounds (columns batch0, later0)")
    ap.add_argument("--runs", type=int, default=2)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--min-plain", type=float, default=0.1)
    ap.add_argument("--small", action="store_true",
                    help="this folder's programs of small routines called in hot loops (small/) too")
    ap.add_argument("--kernels", action="store_true",
                    help="this folder's application-like programs (kernels/) too")
    ap.add_argument("--no-numerical", action="store_true", help="leave the numerical corpus out")
    ap.add_argument("--opt", default="", help="compiler options of every build, e.g. -O2")
    ap.add_argument("--both-opts", action="store_true",
                    help="measure twice, one table each: without options (-O0), then with --opt (default -O2)")
    a = ap.parse_args()
    if a.both_opts:
        opts = [[], a.opt.split() or ["-O2"]]
    else:
        opts = [a.opt.split()]
    bin_dir = os.path.abspath(a.bin)
    env = dict(os.environ)
    env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
    env["HPF_STOP_AT_START"] = "0"
    env["LC_ALL"] = "C"
    before_env = None
    if a.before:
        before_env = dict(env)
        before_env["PATH"] = os.path.abspath(a.before) + os.pathsep + os.environ.get("PATH", "")
    kinds = ("plain",) + FLOORS + SETS + (tuple(m + BEFORE for m in SETS) if a.before else ())
    names = set(a.names.split(",")) if a.names else None
    with_lapack = a.lapack or a.lapack_sample > 0 or bool(names and any(
        n.startswith(("lapack_", "cblas_")) for n in names))
    with_apps = a.apps or bool(names and any(n.startswith("mumps_") for n in names))
    corpus = None if a.no_numerical else (a.corpus or diffrun.fetch_corpus("numerical"))
    specs = numerical.programs(corpus, with_lapack) if corpus else []
    if a.lapack_sample > 0 and not names:
        lapack = [s for s in specs if s.name.startswith("lapack_")]
        keep = set(id(s) for s in spread(lapack, a.lapack_sample))
        specs = [s for s in specs if not s.name.startswith("lapack_") or id(s) in keep]
    if names:
        specs = [s for s in specs if s.name in names]
    lib = numerical.build_plain_lib(corpus, a.jobs) if any(s.plain_lib for s in specs) else None
    # (name, files, includes, standard input, libraries)
    progs = [(s.name, s.sources(), [], s.stdin,
              (numerical.build_plain_c(corpus, s.plain_c) if s.plain_c else []) + ([lib] if s.plain_lib else []))
             for s in specs]
    for take, folder in ((a.small, "small"), (a.kernels, "kernels")):
        if not take:
            continue
        where = os.path.join(HERE, folder)
        for n in sorted(os.listdir(where)):
            if n.endswith(".f90") and (not names or folder + "_" + n[:-4] in names):
                with open(os.path.join(where, n)) as f:
                    progs.append((folder + "_" + n[:-4], [(n, f.read())], [], None, []))
    if with_apps:
        import apps
        apps_corpus = a.apps_corpus or diffrun.fetch_corpus("apps")
        progs += [(s.name, s.files, s.includes, s.stdin, s.libs)
                  for s in apps.programs(apps_corpus, a.jobs, names)]
    if names:
        missing = names - set(p[0] for p in progs)
        if missing:
            sys.exit("hookcost: no such program: " + ", ".join(sorted(missing)))

    for k, opt in enumerate(opts):
        if k:
            print()
        measure_all(a, opt, progs, env, before_env, kinds)


def measure_all(a, opt, progs, env, before_env, kinds):
    """Builds and measures every program with the compiler options opt;
    prints its table."""
    t_start = time.time()
    root = tempfile.mkdtemp(prefix="hookcost.")
    floor_lib = os.path.join(root, "libfloorhook.so")
    floor_obj = os.path.join(root, "floorhook.o")
    with open(os.path.join(root, "floor.c"), "w") as f:
        f.write(FLOOR_C)
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", floor_lib, os.path.join(root, "floor.c")], check=True)
    subprocess.run(["cc", "-O2", "-c", "-o", floor_obj, os.path.join(root, "floor.c")], check=True)

    builds = {}
    runs = []
    for name, files, includes, stdin, libs in progs:
        key = hashlib.md5(repr((files, includes, libs)).encode()).hexdigest()
        if key not in builds:
            builds[key] = Build(files, includes, libs, env, floor_lib, floor_obj, before_env, opt)
        runs.append(Run(name, stdin, builds[key]))

    def measure(r):
        """--runs rounds of every build, alternating; the best of each."""
        try:
            best = {}
            for _ in range(a.runs):
                for k in kinds:
                    t = r.build.time(k, r.stdin)
                    best[k] = min(best.get(k, t), t)
            r.best = best
        except Exception as e:  # a program that fails is reported, not lost
            r.why = str(e)
        finally:
            r.build.done_with()
            r.done.set()
        return r

    start_build = Build([("one.f90", "program one\n  integer :: i\n  i = 1\nend program\n")], [], [], env,
                        floor_lib, floor_obj, before_env, opt)
    start = Run("start-up", None, start_build)
    start_build.users = 1
    try:
        try:
            os.mkdir(os.path.join(root, "start"))
            start_build.build_plain(os.path.join(root, "start"))
            start_build.build_rest()
        except Exception as e:
            start_build.close()
            sys.exit("hookcost: the one-statement program: %s" % e)
        measure(start)
        if start.best is None:
            sys.exit("hookcost: the one-statement program: " + start.why)
        base = start.best
        load = os.getloadavg()
        print("load average at the start: %.1f %.1f %.1f on %d cores" % (load + (os.cpu_count(),)))
        print("compiler options of every build: %s" % (" ".join(opt) or "none (gfortran's -O0)"))
        print("start-up (user s, subtracted): " + "  ".join("%s %.3f" % (k, base[k]) for k in kinds))
        print("floor: each hook an empty call into a shared library; floor-in: the same routine linked into "
              "the program; no registrations")
        if a.before:
            print("batch0, later0: the call sets built with the tools of %s" % os.path.abspath(a.before))
        print(("%-34s" + " %8s" * len(kinds)) % (("program (user s plain; ratios)",) + kinds), flush=True)

        def plain_pass(key, b):
            """The plain build and one plain run of each of its runs: those
            under --min-plain are left out (the best of more runs is no more)."""
            mine = [r for r in runs if r.build is b]
            try:
                d = os.path.join(root, "b" + key)
                os.mkdir(d)
                b.build_plain(d)
            except Exception as e:
                for r in mine:
                    r.why = str(e)
            for r in mine:
                if not r.why:
                    try:
                        r.left_out = b.time("plain", r.stdin) - base["plain"] < a.min_plain
                    except Exception as e:
                        r.why = str(e)
                if r.why or r.left_out:
                    r.done.set()
            kept = [r for r in mine if not r.done.is_set()]
            if not kept:
                b.close()
            return kept

        def rest_pass(b, plain):
            kept = plain.result()
            if not kept:
                return
            b.users = len(kept)
            try:
                b.build_rest()
            except Exception as e:
                for r in kept:
                    r.why = str(e)
                    r.done.set()
                b.close()
                return
            for r in kept:
                ex.submit(measure, r)

        results = []
        with concurrent.futures.ThreadPoolExecutor(a.jobs) as ex:
            # all plain passes first, then the other builds, then the runs
            plain_futs = [ex.submit(plain_pass, k, b) for k, b in builds.items()]
            rest_futs = [ex.submit(rest_pass, builds[k], f) for k, f in zip(builds, plain_futs)]
            for r in runs:
                while not r.done.wait(1):
                    for f in plain_futs + rest_futs:  # a fault of this script ends the run
                        if f.done() and f.exception():
                            raise f.exception()
                if r.why:
                    print("%-34s failed: %s" % (r.name, r.why), flush=True)
                    continue
                if r.left_out:
                    continue
                net = {k: max(r.best[k] - base[k], 1e-6) for k in kinds}
                if net["plain"] < a.min_plain:
                    r.left_out = True
                    continue
                ratio = {k: net[k] / net["plain"] for k in kinds}
                results.append(ratio)
                print(("%-34s %8.3f" + " %8.2f" * (len(kinds) - 1))
                      % ((r.name, net["plain"]) + tuple(ratio[k] for k in kinds[1:])), flush=True)
    finally:
        for b in builds.values():
            b.close()
        shutil.rmtree(root, ignore_errors=True)
    load = os.getloadavg()
    failed = [r for r in runs if r.why]
    left = [r for r in runs if r.left_out and not r.why]
    print("\n%d programs of %.2f s plain user CPU or more (%d left out under it, %d failed); %.0f s on %d jobs; "
          "load average at the end: %.1f %.1f %.1f"
          % ((len(results), a.min_plain, len(left), len(failed), time.time() - t_start, a.jobs) + load))
    if left:
        by = {}
        for r in left:
            g = r.name.split("_")[0]
            by[g] = by.get(g, 0) + 1
        print("left out under %.2f s plain: %s" % (a.min_plain, ", ".join("%s %d" % kv for kv in by.items())))
    options = " ".join(opt) or "-O0"

    def row(label, xs):
        print("%-17s %8.2f %8.2f %8.2f" % (label, median(xs), quantile(xs, 0.9), max(xs) if xs else float("nan")))

    print("at %s, each program's ratio to its plain build:" % options)
    print("%-17s %8s %8s %8s" % ("build", "median", "p90", "worst"))
    for k in kinds[1:]:
        row(k, [r[k] for r in results])
    print("at %s, each program's call sets against its floors:" % options)
    for k in kinds[1 + len(FLOORS):]:
        for f in FLOORS:
            row("%s / %s" % (k, f), [r[k] / r[f] for r in results])
    if failed:
        print("failed:")
        for r in failed:
            print("  %s: %s" % (r.name, r.why))


if __name__ == "__main__":
    main()
