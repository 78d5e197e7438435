#!/usr/bin/env python3
"""Differential run of Fortran programs written by others.

Each program is built plainly with gfortran (the reference), with pghpf, and
through the build chain with each call set (batch: kettrin; later: kettrin
then steerpass), linked with pghpf against the run time, run alone and on 3
processes without stopping, and compared with the reference: same status,
same printed lines (every process prints what the plain program prints), the
same lines in every file the reference run writes.

usage: diffrun.py --bin BIN [--set gfortran-tests|numerical|apps] [--corpus DIR]
                  [--jobs N] [--sample K] [--np3 M] [--report DIR]
                  [--known FILE] [--list FILE] [--flags FLAGS]

--flags: compiler flags (words joined by '+') of every build, the
reference's and pghpf's: -O2, -O3, -fdefault-real-8.

The corpus comes from scripts/fetch_corpus.sh SET unless --corpus names it.

gfortran-tests, self-checking programs of one file (gcc's run tests).
Selection (fixed once, see select_static and reference): the
files with a "dg-do run" line and no other test-harness directive, free form
(.f90) or fixed form (.f), no INCLUDE line, that gfortran -std=f95 compiles
and that end with status 0 within RUN_LIMIT seconds, reading nothing.

numerical, programs of many routines that print their results (see
numerical.py): selected when the plain build compiles and ends with status 0
within NUM_RUN_LIMIT seconds, and prints the same in a second run (else: not
deterministic) and in a build whose local variables start as set by
-finit-* options instead of as they fall (else: uses variables before it
sets them). An instrumented run may take 60 s, or 30 times the plain run
when that takes more than 2 s.
apps, example programs of application libraries (see apps.py), selected
and run as the numerical ones.
Programs run in the order of a hash of their names (a fixed spread over the
corpus); --sample K takes the first K selected; --np3 K
runs every K-th candidate on 3 processes too (1, the default: all; 0: none),
unless it opens files (its processes would share them).
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

RUN_LIMIT = 10  # seconds for a plain run; the selection rule
NUM_RUN_LIMIT = 60  # the same for the numerical programs
CHAIN_LIMIT = 60  # seconds for an instrumented run (start-up included)
START_LIMIT = 60  # seconds for the parse-tree server to read a project on a loaded machine
# the -finit-* set of the second build of a numerical program; signalling
# NaNs, so that arithmetic on an unset real also shows in the floating-point
# exceptions the run time reports at STOP
POISON = ["-finit-integer=-7777", "-finit-real=snan", "-finit-logical=true", "-finit-character=90"]
MODES = ("batch", "later")
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
from runs import free_port, lines, merged_lines, ptserver_port, rank_output, run  # noqa: E402

HARNESS = re.compile(r"\{\s*dg-([a-z-]+)([^}]*)\}")


def select_static(path):
    """The corpus rule that needs no compiler."""
    if not (path.endswith(".f90") or path.endswith(".f")):
        return False
    try:
        with open(path, encoding="latin-1") as f:
            text = f.read()
    except OSError:
        return False
    marks = HARNESS.findall(text)
    if not marks or any(m[0] != "do" for m in marks):
        return False
    if not all(re.match(r"\s*run\s*$", m[1]) for m in marks):
        return False
    if re.search(r"^\s*include\s*['\"]", text, re.I | re.M) or re.search(r"^#", text, re.M):
        return False
    return True


def opens_files(texts):
    """Programs that use files of fixed names (OPEN, or a unit written and
    rewound without one) race with themselves when every process runs them
    in one directory: they run alone only."""
    return any(re.search(r"^\s*(\d+\s+)?(open|close|rewind|backspace|endfile)\b", t, re.I | re.M)
               for t in texts)


def run_split(args, cwd, limit, env, stdin=None):
    """Runs args; returns (status, stdout text, stderr text)."""
    inp = open(stdin, "rb") if stdin else subprocess.DEVNULL
    p = subprocess.Popen(args, cwd=cwd, env=env, stdin=inp,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
    try:
        out, err = p.communicate(timeout=limit)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.communicate()
        return "timeout", "", ""
    finally:
        if stdin:
            inp.close()
    # mpirun may leave its children's session: end it with its own group
    return p.returncode, out.decode("latin-1"), err.decode("latin-1")


def first_error(text):
    """The first compiler message ('Error: ...', with the source line it
    points at in brackets) or the first line."""
    ls = text.splitlines()
    for k, l in enumerate(ls):
        if "Error:" in l or "error:" in l:
            src = ""
            for j in range(k - 1, max(-1, k - 6), -1):
                m = re.match(r"^\s*\d+ \| ?(.*)$", ls[j])
                if m:
                    src = " [%s]" % m.group(1).strip()[:100]
                    break
            return l.strip() + src
    # a tool's own message before its progress lines
    for l in ls:
        if re.search(r"\bcannot\b|\bfailed\b|\brefused\b", l):
            return l.strip()
    for l in ls:
        if l.strip():
            return l.strip()
    return "(no message)"


def sig_name(st):
    try:
        return signal.Signals(-st).name
    except ValueError:
        return "signal %d" % -st


def status_of(st):
    """Exit status as a shell reports it: 128+N for a signal (mpirun passes it on)."""
    if st == "timeout":
        return st
    return 128 - st if st < 0 else st


SANITIZER = re.compile(r"(ERROR: AddressSanitizer: .*|runtime error: .*)$", re.M)


def compare(ref_status, ref_lines, st, out_lines, raw=""):
    """None when a run ends like the reference, else (class, message). A
    sanitizer's report in raw (the run's whole output) is a crash."""
    if st == "timeout":
        return ("time-out", "no end within the limit")
    code = status_of(st)
    san = SANITIZER.search(raw)
    if san and code != status_of(ref_status):
        where = re.search(r"^(\S+:\d+:\d+): runtime error", raw, re.M)
        return ("crash", san.group(1)[:120] + (" [%s]" % where.group(1) if where else ""))
    if code > 128 and code != status_of(ref_status):
        try:
            name = signal.Signals(code - 128).name
        except ValueError:
            name = "signal %d" % (code - 128)
        return ("crash", name + (" [%s]" % out_lines[-1][:100] if out_lines else ""))
    if code != status_of(ref_status):
        extra = [l for l in out_lines if l not in ref_lines][-1:] or out_lines[-1:]
        return ("runs differently", "status %s, plain %s%s" % (
            code, status_of(ref_status), " [%s]" % extra[0][:100] if extra else ""))
    if out_lines != ref_lines:
        for k in range(max(len(out_lines), len(ref_lines))):
            a = out_lines[k] if k < len(out_lines) else "(end)"
            b = ref_lines[k] if k < len(ref_lines) else "(end)"
            if a != b:
                return ("runs differently", "line %d: %r, plain %r" % (k + 1, a[:80], b[:80]))
    return None


class Program:
    """One program: name, files [(name, text)] in compile order, standard
    input (a path or None), plain objects or archives linked with every
    build, the flags of the reference build."""

    def __init__(self, name, files, bin_dir, np3, stdin=None, libs=(), ref_flags=("-std=f95",),
                 strict=False, includes=()):
        self.name = name
        self.files = files
        self.includes = list(includes)  # [(name, text)] the sources include: beside them
        self.stdin = stdin
        self.libs = list(libs)
        self.ref_flags = list(ref_flags)
        self.flags = []  # of every build: the reference's and pghpf's
        self.strict = strict
        self.run_limit = NUM_RUN_LIMIT if strict else RUN_LIMIT
        self.bin = bin_dir
        self.np3 = np3
        self.env = dict(os.environ)
        self.env["PATH"] = bin_dir + os.pathsep + self.env.get("PATH", "")
        self.env["HPF_STOP_AT_START"] = "0"
        self.env["LC_ALL"] = "C"  # plain quotes in the compiler's messages
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        self.env["OMPI_MCA_rmaps_base_oversubscribe"] = "1"
        self.mpirun = ["mpirun", "--allow-run-as-root", "--oversubscribe", "-np", "3"]

    @classmethod
    def single(cls, src, bin_dir, np3):
        with open(src, encoding="latin-1") as f:
            return cls(os.path.basename(src), [(os.path.basename(src), f.read())], bin_dir, np3)

    def fresh(self, root, sub):
        d = os.path.join(root, sub)
        os.mkdir(d)
        for name, text in self.files + self.includes:
            with open(os.path.join(d, name), "w", encoding="latin-1") as f:
                f.write(text)
        return d

    def names(self):
        return [n for n, _ in self.files]

    def run_once(self, d, exe, args=(), limit=None):
        """Runs exe alone: (status, output text, {file: text} it wrote, seconds)."""
        before = set(os.listdir(d))
        t0 = time.time()
        st, out = run(["./" + exe] + list(args), d, limit or self.run_limit, self.env, stdin=self.stdin)
        took = time.time() - t0
        return st, out.decode("latin-1"), self.written(d, before), took

    @staticmethod
    def written(d, before):
        out = {}
        for f in sorted(set(os.listdir(d)) - before):
            p = os.path.join(d, f)
            if os.path.isfile(p):
                with open(p, encoding="latin-1") as h:
                    out[f] = h.read()
        return out

    def reference(self, root):
        """The plain gfortran build's run: (status, lines, {file: lines},
        time limit of an instrumented run), or (None, why) when the program
        is outside the selection rule."""
        d = self.fresh(root, "ref")
        st, out = run(["gfortran"] + self.ref_flags + self.flags + ["-o", "ref"] + self.names() + self.libs, d, 300)
        if st != 0:
            return None, "plain build fails"
        st, out, files, took = self.run_once(d, "ref")
        if st != 0:
            return None, "plain run fails" if st != "timeout" else "plain run too long"
        ref = (st, merged_lines(out), {f: lines(t) for f, t in files.items()})
        if self.strict:
            for f in files:
                os.remove(os.path.join(d, f))
            st2, out2, files2, _ = self.run_once(d, "ref")
            if (st2, merged_lines(out2), {f: lines(t) for f, t in files2.items()}) != ref:
                return None, "not deterministic"
            p = self.fresh(root, "poison")
            st, _ = run(["gfortran"] + self.ref_flags + self.flags + POISON + ["-o", "ref"] + self.names() + self.libs, p, 300)
            st2, out2, files2, _ = self.run_once(p, "ref") if st == 0 else ("x", "", {}, 0)
            if (st2, merged_lines(out2), {f: lines(t) for f, t in files2.items()}) != ref:
                return None, "uses variables before it sets them"
        limit = CHAIN_LIMIT if took < 2 or not self.strict else max(CHAIN_LIMIT, 30 * took)
        return ref + (limit,), None

    def run_program(self, d, exe, ref, args, ranks):
        """Runs exe alone, or on 3 processes (ranks): every process's printed
        lines, and the files the run writes, are compared with the
        reference."""
        if not ranks:
            st, text, files, _ = self.run_once(d, exe, args, ref[3])
            bad = compare(ref[0], ref[1], st, merged_lines(text), text)
            return bad or self.compare_files(ref, files)
        outdir = os.path.join(d, "out_" + exe)
        # mpirun hands standard input to one process: each reads the file
        cmd = ["./" + exe] if not self.stdin else \
            ["/bin/sh", "-c", 'exec "$0" "$@" < %s' % shlex.quote(self.stdin), "./" + exe]
        st, _, err = run_split(self.mpirun + ["--output-filename", outdir] + cmd + args,
                               d, ref[3] + 20, self.env)
        if st == "timeout":
            return ("time-out", "no end within the limit (3 processes)")
        for r in range(3):
            text = rank_output(outdir, r, "stdout")
            bad = compare(ref[0], ref[1], st, lines(text), text + rank_output(outdir, r, "stderr"))
            if bad:
                return (bad[0], bad[1] + " (process %d of 3)" % r)
        return None

    @staticmethod
    def compare_files(ref, files):
        for f, want in ref[2].items():
            if f not in files:
                return ("runs differently", "writes no file %s" % f)
            bad = compare(0, want, 0, lines(files[f]))
            if bad:
                return (bad[0], "file %s: %s" % (f, bad[1]))
        return None

    def chain(self, root, mode, ref, np3):
        """kettrin [+ steerpass] -> pghpf -> runs; a dict of results."""
        d = self.fresh(root, mode)
        res = {}
        with open(os.path.join(d, "prog.list"), "w") as f:
            f.write("".join(n + "\n" for n in self.names()))
        st, out = run(["kettrin", "prog.list"], d, 300, self.env)
        text = out.decode("latin-1")
        if st != 0:
            if st == "timeout":
                return {"alone": ("time-out", "kettrin")}
            m = re.search(r"^glenpar:.*$", text, re.M)
            if m:
                msg = m.group(0).strip()
                n = re.search(r"^glenpar: (\S+?): line (\d+):", msg)
                src = dict(self.files).get(n.group(1), "").splitlines() if n else []
                if n and 0 < int(n.group(2)) <= len(src):
                    msg += " [%s]" % src[int(n.group(2)) - 1].strip()[:100]
                return {"alone": ("translator refusal", msg)}
            if isinstance(st, int) and st < 0:
                return {"alone": ("instrumenter crash", "kettrin: " + sig_name(st))}
            return {"alone": ("instrumenter fails", first_error(text))}
        if mode == "later":
            st, out = run(["steerpass", "prog.list.prj"], d, 300, self.env)
            if st != 0:
                kind = "instrumenter crash" if isinstance(st, int) and (st < 0 or st > 128) \
                    else "instrumenter fails"
                return {"alone": (kind, "steerpass: " + first_error(out.decode("latin-1")))}
        # the instrumented files in the order of the sources (modules first)
        hpf = ["instrumented_%s.hpf" % os.path.splitext(n)[0] for n in self.names()]
        st, out = run(["pghpf"] + self.flags + ["-o", "prog"] + hpf + self.libs + ["-lbrisel", "-lquorlis"], d, 300, self.env)
        if st != 0:
            return {"alone": ("does not compile", first_error(out.decode("latin-1")))}
        pt_log = os.path.join(d, "pt.log")
        pt = subprocess.Popen(["ptserver", "prog.list.prj"], cwd=d, env=self.env,
                              stdout=open(pt_log, "w"), stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL, start_new_session=True)
        try:
            ptport = ptserver_port(pt_log, pt, START_LIMIT)
            if not ptport:
                return {"alone": ("instrumenter fails", "ptserver did not start")}
            def steerable(np3):
                # A port found free may be taken before the program binds
                # it (other jobs run beside): such a run is run again.
                for _ in range(3):
                    r = self.run_program(d, "prog", ref, [str(free_port()), "127.0.0.1", ptport, "USERDIR=" + d],
                                         np3)
                    if not r or "Address already in use" not in r[1]:
                        return r
                return r
            res["alone"] = steerable(False)
            if np3:
                res["np3"] = steerable(True)
        finally:
            os.killpg(pt.pid, signal.SIGKILL)
            pt.wait()
        return res

    def plain_pghpf(self, root, ref):
        d = self.fresh(root, "plain")
        st, out = run(["pghpf"] + self.flags + ["-o", "plain"] + self.names() + self.libs, d, 300, self.env)
        if st != 0:
            return {"alone": ("does not compile", first_error(out.decode("latin-1")))}
        res = {"alone": self.run_program(d, "plain", ref, [], False)}
        if self.np3:
            res["np3"] = self.run_program(d, "plain", ref, [], True)
        return res

    def check(self, tmp_root, modes):
        root = tempfile.mkdtemp(prefix="corpus.", dir=tmp_root)
        try:
            ref, why = self.reference(root)
            if ref is None:
                return {"name": self.name, "selected": False, "left out": why}
            out = {"name": self.name, "selected": True,
                   "pghpf": self.plain_pghpf(root, ref)}
            # Replicated processes share the working directory: a program
            # whose plain build fails on 3 processes (files of fixed names)
            # is compared alone only.
            np3_ok = self.np3 and not out["pghpf"].get("np3")
            for mode in modes:
                out[mode] = self.chain(root, mode, ref, np3_ok)
            return out
        except Exception as e:  # a fault of this script: report it, do not lose the run
            return {"name": self.name, "selected": True, "error": repr(e)}
        finally:
            shutil.rmtree(root, ignore_errors=True)


def fetch_corpus(name="gfortran-tests"):
    p = subprocess.run(["bash", os.path.join(ROOT, "scripts", "fetch_corpus.sh"), name],
                       stdout=subprocess.PIPE, text=True)
    if p.returncode != 0 or not p.stdout.strip():
        sys.exit("diffrun: the corpus could not be fetched")
    return p.stdout.strip().splitlines()[-1]


GROUP = re.compile(r"'[^']*'|\"[^\"]*\"|\(\d+\)|\d+")


def group_key(cls, msg):
    m = re.sub(r" \[.*\]$", "", msg)
    m = re.sub(r"^(glenpar: )?\S+\.(hpf|f90|f):( line)? ?\d+(:\d+)?:?\s*", r"\1", m)
    m = re.sub(r"\(process \d of 3\)", "", m)
    return cls + ": " + GROUP.sub("N", m).strip()


def report(results, report_dir, modes, header, goals=(0.90, 0.97)):
    sel = [r for r in results if r.get("selected")]
    n = len(sel)
    pct = lambda a, b: "%.1f%%" % (100.0 * a / b) if b else "-"
    summary = [header, "programs selected: %d (of %d candidates)" % (n, len(results))]
    left = collections.Counter(r["left out"] for r in results if not r.get("selected") and r.get("left out"))
    if left:
        summary.append("left out: " + ", ".join("%d %s" % (c, k) for k, c in sorted(left.items())))
    summary.append("")
    fails = []
    verdict = True
    for r in sel:
        if "error" in r:
            fails.append((r["name"], "script", "script error", r["error"]))
    sets = ["pghpf"] + list(modes)
    for s in sets:
        taken = ok = ok_np3 = runs_np3 = crash = timeouts = 0
        for r in sel:
            res = r.get(s)
            if res is None:
                continue
            first = res.get("alone")
            refused = first and first[0] in ("translator refusal",)
            if not refused:
                taken += 1
            good = not first and ("np3" not in res or not res["np3"])
            if "np3" in res:
                runs_np3 += 1
                ok_np3 += not res["np3"]
            ok += good
            for where, v in res.items():
                if v:
                    fails.append((r["name"], s + ("" if where == "alone" else " np3"), v[0], v[1]))
                    crash += v[0] in ("crash", "instrumenter crash")
                    timeouts += v[0] == "time-out"
        if s == "pghpf":
            summary.append("plain pghpf: %d of %d end as gfortran's build (%s); 3 processes: %d of %d"
                           % (ok, n, pct(ok, n), ok_np3, runs_np3))
            continue
        a = taken / n if n else 0
        b = ok / taken if taken else 0
        verdict = verdict and a >= goals[0] and b >= goals[1] and crash == 0 and timeouts == 0
        summary.append("%s call set: translator takes %d of %d (%s, goal >= %d%%); of those %d compile "
                       "once instrumented and end as the originals, alone and on 3 processes (%s, goal >= %d%%); "
                       "3-process runs: %d of %d alike; crashes where the original does not: %d (goal 0); "
                       "time-outs: %d (goal 0)"
                       % (s, taken, n, pct(taken, n), 100 * goals[0], ok, pct(ok, taken), 100 * goals[1],
                          ok_np3, runs_np3, crash, timeouts))
    summary.append("")
    summary.append("figures met: %s" % ("yes" if verdict else "no"))
    groups = collections.Counter(group_key(f[1].split()[0] + " " + f[2], f[3]) for f in fails)
    summary.append("")
    summary.append("most frequent failures (call set, class: message with names and numbers as N):")
    for k, c in groups.most_common(40):
        summary.append("%5d  %s" % (c, k))
    if report_dir:
        os.makedirs(report_dir, exist_ok=True)
        with open(os.path.join(report_dir, "summary.txt"), "w") as f:
            f.write("\n".join(summary) + "\n")
        with open(os.path.join(report_dir, "failures.txt"), "w") as f:
            f.write("# program\tcall set\tclass\tfirst message\n")
            for name, s, cls, msg in sorted(fails):
                f.write("%s\t%s\t%s\t%s\n" % (name, s, cls, msg))
        with open(os.path.join(report_dir, "results.json"), "w") as f:
            json.dump(results, f, indent=0)
    return summary, fails, verdict


def numerical_programs(corpus, bin_dir, names, jobs, sample):
    """The numerical corpus's programs (numerical.py); LAPACK's and
    CBLAS's test programs not in a sample, unless named, since they need
    the plain library built first."""
    import numerical
    with_lapack = any(n.startswith(("lapack_", "cblas_")) for n in names) if names is not None else not sample
    specs = numerical.programs(corpus, with_lapack)
    if names is not None:
        specs = [s for s in specs if s.name in names]
    lib = numerical.build_plain_lib(corpus, jobs) if any(s.plain_lib for s in specs) else None
    return [Program(s.name, s.sources(), bin_dir, False, stdin=s.stdin,
                    libs=(numerical.build_plain_c(corpus, s.plain_c) if s.plain_c else [])
                    + ([lib] if s.plain_lib else []),
                    ref_flags=["-fallow-argument-mismatch"], strict=True) for s in specs]


def apps_programs(corpus, bin_dir, jobs, names):
    """The apps corpus's programs (apps.py; those named, when names is
    given)."""
    import apps
    return [Program(s.name, s.files, bin_dir, False, stdin=s.stdin, libs=s.libs,
                    ref_flags=["-fallow-argument-mismatch"], strict=True, includes=s.includes)
            for s in apps.programs(corpus, jobs, names)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--set", default="gfortran-tests", choices=("gfortran-tests", "numerical", "apps"))
    ap.add_argument("--corpus")
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument("--sample", type=int, default=0)
    ap.add_argument("--np3", type=int, default=1)
    ap.add_argument("--modes", default=",".join(MODES))
    ap.add_argument("--report")
    ap.add_argument("--known", help="failures expected today: program<TAB>call set lines")
    ap.add_argument("--list", help="write the selected programs' names here")
    ap.add_argument("--require-figures", action="store_true")
    ap.add_argument("--names", help="run only the programs named here, one a line (a rerun)")
    ap.add_argument("--flags", default="", help="compiler flags of every build, joined by '+'")
    a = ap.parse_args()
    bin_dir = os.path.abspath(a.bin)
    corpus = a.corpus or fetch_corpus(a.set)
    modes = [m for m in a.modes.split(",") if m]
    names = set(open(a.names).read().split()) if a.names else None
    if a.set == "gfortran-tests":
        files = sorted(os.path.join(corpus, f) for f in os.listdir(corpus))
        progs = [Program.single(f, bin_dir, False) for f in files if select_static(f)]
    elif a.set == "apps":
        progs = apps_programs(corpus, bin_dir, a.jobs, names)
    else:
        progs = numerical_programs(corpus, bin_dir, names, a.jobs, a.sample)
    if names is not None:
        progs = [p for p in progs if p.name in names]
    # A fixed spread over the corpus, so that a sample or a partial run is
    # fair: the order of a hash of the names.
    progs.sort(key=lambda p: hashlib.md5(p.name.encode()).hexdigest())
    for k, p in enumerate(progs):
        p.flags = [f for f in a.flags.split("+") if f]
        p.np3 = a.np3 > 0 and k % a.np3 == 0 and not opens_files(t for _, t in p.files)
    # the goals of the figures: translator takes, and of those alike
    goals = (0.97, 0.98) if a.set in ("numerical", "apps") else (0.90, 0.97)
    tmp_root = tempfile.mkdtemp(prefix="diffrun.")
    t0 = time.time()
    results = []
    try:
        with concurrent.futures.ThreadPoolExecutor(a.jobs) as ex:
            futs = [ex.submit(p.check, tmp_root, modes) for p in progs]
            for f in futs:
                results.append(f.result())
                if a.report and not a.sample and len(results) % 10 == 0:
                    report(results, a.report, modes, "partial run: %d of %d candidates done; %.0f s"
                           % (len(results), len(progs), time.time() - t0), goals)
                if a.sample and sum(r.get("selected", False) for r in results) >= a.sample:
                    for g in futs:
                        g.cancel()
                    break
    finally:
        shutil.rmtree(tmp_root, ignore_errors=True)
    header = "corpus %s; %s; %.0f s on %d jobs" % (corpus, time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime()),
                                                    time.time() - t0, a.jobs)
    if a.flags:
        header += "; flags " + a.flags.replace("+", " ")
    summary, fails, verdict = report(results, a.report, modes, header, goals)
    print("\n".join(summary))
    if a.list:
        with open(a.list, "w") as f:
            f.write("".join(r["name"] + "\n" for r in results if r.get("selected")))
    status = 0
    if a.known is not None:
        known = set()
        if os.path.exists(a.known):
            for l in open(a.known):
                l = l.split("#")[0].strip()
                if l:
                    known.add(tuple(l.split("\t")[:2]))
        seen = set()
        for name, s, cls, msg in fails:
            seen.add((name, s))
            if (name, s) not in known or cls == "script error":
                print("FAIL: %s [%s] %s: %s" % (name, s, cls, msg))
                status = 1
        for k in sorted(known - seen):
            if any(r["name"] == k[0] for r in results):
                print("now passes (drop it from the known failures): %s [%s]" % k)
    if a.require_figures and not verdict:
        status = 1
    sys.exit(status)


if __name__ == "__main__":
    main()
