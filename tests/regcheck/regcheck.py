#!/usr/bin/env python3
"""The registration check over programs written by others and in older
styles.

    regcheck.py --bin BIN [--set fixtures|numerical|apps] [--names FILE]
                [--sample K] [--jobs N] [--np N] [--stops N] [--modes batch,later]
                [--static-only] [--known FILE] [--report DIR] [--flags FLAGS ...]

--flags: compiler flags (words joined by '+') of every build, the plain
one, the probe and the instrumented one: -O2, -fdefault-real-8 and the
other flags that change default kinds; gfortran's dump with them gives the
kinds the registrations must have. Given more than once (an empty one: no
flags), each program is checked under each flag set in turn, from one
instrumentation: kettrin and steerpass take no compiler flags.

For each program, with each call set (batch: kettrin; later: kettrin then
steerpass):
- static: every registration in the instrumented sources against the
  type, kind and rank gfortran gives the name in that unit (its
  -fdump-fortran-original of the plain source); named constants
  registered writable; variables of the table's types the unit does not
  register (ALLOCATABLE, POINTER, OPTIONAL, assumed-size, derived, COMPLEX
  and kinds the table lacks left aside, as the README leaves them out);
- dynamic: a probe build (the plain sources with prints of every
  variable of the unit before a few hooked statements of each unit) run
  alone, and the instrumented build (pghpf, -finit-local-zero in both)
  steered on N processes: break at those statements, and at each stop
  `get` of every variable compared with what the probe printed at the same
  pass: the type code, the extents, the length and every value.

Prints the figures; exits 1 when a fault is found that --known does not
list (lines: program<TAB>call set<TAB>finding).
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
sys.path.insert(0, os.path.join(ROOT, "tests", "corpus"))
sys.path.insert(0, HERE)

import compiler_view  # noqa: E402
import probe  # noqa: E402
import static_check  # noqa: E402
import steer_check  # noqa: E402
from static_check import FAULTS, Tally  # noqa: E402

DYN_FAULTS = ("wrong type", "wrong size", "wrong value", "stops elsewhere")
STEP_LIMIT = 600
MODES = ("batch", "later")


class Prog:
    def __init__(self, name, files, includes=(), stdin=None, libs=(), flags=()):
        self.name, self.files, self.includes = name, list(files), list(includes)
        self.stdin, self.libs, self.flags = stdin, list(libs), list(flags)


def fixture_programs():
    out = []
    d = os.path.join(HERE, "fixtures")
    for p in sorted(os.listdir(d)):
        pd = os.path.join(d, p)
        order = open(os.path.join(pd, "files")).read().split()
        files = [(f, open(os.path.join(pd, f), encoding="latin-1").read()) for f in order]
        incs = [(f, open(os.path.join(pd, f), encoding="latin-1").read())
                for f in sorted(os.listdir(pd)) if f.endswith(".h")]
        out.append(Prog("fixture_" + p, files, incs))
    return out


def corpus_programs(which, jobs, names, without_lapack):
    import diffrun
    corpus = diffrun.fetch_corpus(which)
    if which == "numerical":
        # without LAPACK's and CBLAS's test programs unless named: they
        # need the plain library built first
        progs = diffrun.numerical_programs(corpus, "/nonexistent", names, jobs, without_lapack)
    else:
        progs = diffrun.apps_programs(corpus, "/nonexistent", jobs, names)
    return [Prog(p.name, p.files, p.includes, p.stdin, p.libs, ["-fallow-argument-mismatch"]) for p in progs]


def run(args, cwd, env, limit=STEP_LIMIT, stdin=None, stderr_only=False):
    """(status, output); with stderr_only the standard error alone."""
    inp = open(stdin, "rb") if stdin else subprocess.DEVNULL
    try:
        p = subprocess.run(args, cwd=cwd, env=env, stdin=inp,
                           stdout=subprocess.DEVNULL if stderr_only else subprocess.PIPE,
                           stderr=subprocess.PIPE if stderr_only else subprocess.STDOUT, timeout=limit)
        return p.returncode, (p.stderr if stderr_only else p.stdout).decode("latin-1")
    except subprocess.TimeoutExpired:
        return "timeout", ""
    finally:
        if stdin:
            inp.close()


def write_all(d, prog, files=None):
    os.makedirs(d, exist_ok=True)
    for name, text in (files or prog.files) + prog.includes:
        with open(os.path.join(d, name), "w", encoding="latin-1") as f:
            f.write(text)


def opens_files(prog):
    import diffrun
    return diffrun.opens_files(t for _, t in prog.files)


def label(flags):
    return " ".join(flags) or "no flags"


def instrument(prog, opts, env):
    """The work every flag set shares: the plain sources, gfortran's view of
    them under each flag set, and each call set's instrumented sources
    (kettrin and steerpass take no compiler flags) with their registrations
    and hooks. A dict; "root" is the program's folder."""
    root = tempfile.mkdtemp(prefix="regcheck.", dir=opts.tmp)
    prep = {"root": root, "units": [], "modes": {}}
    plain = os.path.join(root, "plain")
    write_all(plain, prog)
    for flags in opts.variants:
        units = {}
        try:
            for name, _ in prog.files:
                units[name] = compiler_view.dump(name, plain, prog.flags + flags)
        except RuntimeError:
            units = None
        prep["units"].append(units)
    if not any(prep["units"]):
        return prep
    for mode in opts.modes:
        d = os.path.join(root, mode)
        write_all(d, prog)
        with open(os.path.join(d, "prog.list"), "w") as f:
            f.write("".join(n + "\n" for n, _ in prog.files))
        steps = [["kettrin", "prog.list"]] + ([["steerpass", "prog.list.prj"]] if mode == "later" else [])
        failed = None
        for s in steps:
            st, out = run(s, d, env)
            if st != 0:
                failed = "%s: %s" % (s[0], out.strip().splitlines()[-1:] if out.strip() else st)
                break
        if failed:
            prep["modes"][mode] = failed
            continue
        files = {}
        for name, _ in prog.files:
            base = os.path.splitext(name)[0]
            text = open(os.path.join(d, "instrumented_%s.hpf" % base), encoding="latin-1").read()
            files[name] = compiler_view.instrumented(text, mode == "later")
        prep["modes"][mode] = files
    return prep


def script_error(prog, opts, vi, ex):
    return {"name": prog.name, "flags": label(opts.variants[vi]), "modes": {}, "note": "script error: %r" % ex}


def check(prog, prep, vi, opts, env):
    """All of one program's checks under the vi-th flag set, from its shared
    instrumentation: {mode: (Tally static, Tally dynamic)} and a note when
    it could not be checked."""
    res = {"name": prog.name, "flags": label(opts.variants[vi]), "modes": {}, "note": None}
    root = os.path.join(prep["root"], "v%d" % vi)
    flags = prog.flags + opts.variants[vi]
    try:
        units = prep["units"][vi]
        if units is None:
            res["note"] = "left out: gfortran does not compile it"
            return res
        os.makedirs(root)
        hooks_by_file = collections.defaultdict(dict)
        per_mode = {}
        for mode in opts.modes:
            st_tally, dyn = Tally(), Tally()
            res["modes"][mode] = (st_tally, dyn)
            files = prep["modes"][mode]
            if isinstance(files, str):
                st_tally.add("instrumenter fails", "%s: %s" % (prog.name, files))
                continue
            hooked = set()
            for name, _ in prog.files:
                regs, hooks = files[name]
                static_check.check_file(prog.name, name, units[name], regs, mode == "later", st_tally,
                                        kinds=bool(opts.variants[vi]))
                for line, (unit, _) in hooks.items():
                    hooks_by_file[name][line] = unit
                    hooked.add((name, line))
            per_mode[mode] = hooked
        if opts.static_only:
            return res
        # the probe build, run twice: values that differ between its runs
        # are unset there and not compared
        safe = {n: probe.safe_lines(n, t) for n, t in prog.files}
        points = probe.choose_points(hooks_by_file, safe)
        pd = os.path.join(root, "probe")
        probed, ids, k = [], {}, 1
        for name, text in prog.files:
            by_name = static_check.by_name(units[name])
            t, i = probe.probe_source(name, text, points.get(name, []), by_name, k, hooks_by_file.get(name, {}))
            probed.append((name, t))
            for pid, (line, unit) in i.items():
                ids[pid] = (name, line, unit)
            k += len(i)
        probed.append(("hpfpon.f", probe.counter_source(k)))
        write_all(pd, prog, probed)
        st, out = run(["gfortran", "-finit-local-zero"] + flags + ["-o", "probe"] + [n for n, _ in probed]
                      + prog.libs, pd, env)
        if st != 0:
            res["note"] = "probe build fails: " + out[-400:]
            return res
        # the second run's heap holds other bytes: values read before the
        # program sets them differ
        perturbed = dict(env, MALLOC_PERTURB_="165")
        outs = [run(["./probe"], pd, e, stdin=prog.stdin, stderr_only=True)[1] for e in (env, perturbed)]
        evs, again = probe.events(outs[0]), probe.events(outs[1])
        if [e.pid for e in evs] != [e.pid for e in again]:
            res["note"] = "the probe passes its points in another order in a second run"
            return res
        for a, b in zip(evs, again):
            for n in list(a.values):
                if a.values[n] != b.values.get(n) or a.shapes.get(n) != b.shapes.get(n):
                    del a.values[n]
        np = opts.np if not opens_files(prog) else 1
        for mode in opts.modes:
            if mode not in per_mode:
                continue
            st_tally, dyn = res["modes"][mode]
            # a copy of the instrumented sources: this flag set's build and
            # steered run
            d = os.path.join(root, mode)
            shutil.copytree(os.path.join(prep["root"], mode), d)
            hpf = ["instrumented_%s.hpf" % os.path.splitext(n)[0] for n, _ in prog.files]
            st, out = run(["pghpf", "-finit-local-zero"] + opts.variants[vi] + ["-o", "prog"] + hpf + prog.libs +
                          ["-lbrisel", "-lquorlis"],
                          d, env)
            if st != 0:
                dyn.add("does not compile", "%s (%s): %s" % (prog.name, mode, out.strip()[-300:]))
                continue
            breaks, stops = steer_check.choose_breaks(evs, ids, per_mode[mode], opts.stops)
            if not stops:
                dyn.add("no stop", prog.name)
                continue
            refused = collections.defaultdict(set)
            units_of = lambda f, u: static_check.by_name(units[f])[u]
            steer_check.steer(prog.name, mode, d, env, opts.mpirun, np, prog.stdin, ids, units_of, stops, breaks,
                              dyn, refused)
        return res
    except Exception as ex:  # a fault of this script: reported, the run goes on
        res["note"] = "script error: %r" % ex
        return res
    finally:
        if not opts.keep:
            shutil.rmtree(root, ignore_errors=True)


def mode_tallies(results, mode):
    """The static and dynamic tallies of one call set over every program."""
    st, dyn = Tally(), Tally()
    for r in results:
        if mode in r["modes"]:
            st.merge(r["modes"][mode][0])
            dyn.merge(r["modes"][mode][1])
    return st, dyn


def report(results, modes, out):
    lines = []
    for mode in modes:
        st, dyn = mode_tallies(results, mode)
        c = st.counts
        var = c["variables"]
        un = c["unregistered"]
        lines.append("%s call set: static: %d registrations; %d variables of the table's types in %d programs" % (
            mode, c["registrations"], var, len(results)))
        lines.append("  wrong type/kind %d, wrong rank %d, named constants writable %d, not a variable %d, "
                     "unknown name %d, left-out kinds registered %d, variables read-only %d"
                     % (c["wrong type"], c["wrong rank"], c["constant writable"], c["not a variable"],
                        c["unknown name"], c["left-out kind registered"], c["variable read-only"]))
        lines.append("  unregistered: %d of %d (%.1f%%): %s" % (
            un, var, 100.0 * un / var if var else 0.0,
            ", ".join("%s %d" % (k[len("unregistered "):], v) for k, v in sorted(c.items())
                      if k.startswith("unregistered "))))
        if mode == "later" and c["constants"]:
            lines.append("  named constants unregistered: %d of %d" % (c["constant unregistered"], c["constants"]))
        left = ", ".join("%s %d" % (k[len("left out: "):], v) for k, v in sorted(c.items())
                         if k.startswith("left out: "))
        lines.append("  left aside: " + (left or "none"))
        if c["instrumenter fails"]:
            lines.append("  instrumenter fails: %d" % c["instrumenter fails"])
        d = dyn.counts
        lines.append("  dynamic: %d stops, %d variables compared: wrong type %d, wrong size %d, wrong value %d; "
                     "stops elsewhere %d; not readable %d; large arrays skipped %d; steering failures %d; "
                     "no compile %d" % (d["stops"], d["variables compared"], d["wrong type"], d["wrong size"],
                                        d["wrong value"], d["stops elsewhere"], d["not readable"],
                                        d["skipped: large array"], d["steering failed"], d["does not compile"]))
        for t, keys in ((st, FAULTS + ("instrumenter fails", "unregistered")),
                        (dyn, DYN_FAULTS + ("steering failed", "does not compile", "not readable"))):
            for k in keys:
                for ex in t.examples.get(k, [])[:3]:
                    lines.append("    %s: %s" % (k, ex))
    notes = [(r["name"], r["note"]) for r in results if r["note"]]
    for n, why in notes:
        lines.append("not checked: %s: %s" % (n, why))
    out.write("\n".join(lines) + "\n")
    return lines


def write_json(results, modes, variants, path):
    """The totals of one flag set; of several, a map from each flag set's
    label to its totals."""
    outs = {}
    for flags, rs in zip(variants, results):
        out = {"programs": len(rs), "left out": [[r["name"], r["note"]] for r in rs if r["note"]]}
        for mode in modes:
            st, dyn = mode_tallies(rs, mode)
            out[mode] = {"static": dict(st.counts), "dynamic": dict(dyn.counts),
                         "examples": {k: v for t in (st, dyn) for k, v in t.examples.items()}}
        outs[label(flags)] = out
    with open(path, "w") as f:
        json.dump(outs.popitem()[1] if len(outs) == 1 else outs, f, indent=1)


def faults_of(results, modes, max_unregistered):
    """(program, call set, finding) of every fault."""
    out = []
    for r in results:
        if r["note"] and not r["note"].startswith("left out"):
            out.append((r["name"], "-", "not checked"))
        for mode in modes:
            if mode not in r["modes"]:
                continue
            st, dyn = r["modes"][mode]
            for k in FAULTS + ("instrumenter fails",):
                if st.counts[k]:
                    out.append((r["name"], mode, k))
            var = st.counts["variables"]
            if var and st.counts["unregistered"] > max_unregistered * var:
                out.append((r["name"], mode, "unregistered"))
            for k in DYN_FAULTS + ("steering failed", "does not compile"):
                if dyn.counts[k]:
                    out.append((r["name"], mode, k))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--set", default="fixtures", choices=("fixtures", "numerical", "apps"))
    ap.add_argument("--names", help="only the programs named in this file, one a line")
    ap.add_argument("--sample", type=int, default=0, help="the first K programs in the order of a hash of names")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--np", type=int, default=3)
    ap.add_argument("--stops", type=int, default=40, help="stops of a steered run at most")
    ap.add_argument("--modes", default=",".join(MODES))
    ap.add_argument("--static-only", action="store_true")
    ap.add_argument("--known", help="faults expected today: program<TAB>call set<TAB>finding")
    ap.add_argument("--max-unregistered", type=float, default=0.01)
    ap.add_argument("--keep", action="store_true")
    ap.add_argument("--without-lapack", action="store_true",
                    help="the numerical corpus without LAPACK's and CBLAS's test programs")
    ap.add_argument("--json", help="write the totals of each call set here")
    ap.add_argument("--mpirun", default="mpirun --allow-run-as-root --oversubscribe")
    ap.add_argument("--flags", action="append",
                    help="compiler flags of every build, joined by '+'; once for each flag set")
    opts = ap.parse_args()
    opts.variants = [[f for f in fs.split("+") if f] for fs in opts.flags or [""]]
    opts.modes = [m for m in opts.modes.split(",") if m]
    opts.mpirun = opts.mpirun.split()
    bin_dir = os.path.abspath(opts.bin)
    env = dict(os.environ)
    env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
    env["LC_ALL"] = "C"
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    env["OMPI_MCA_rmaps_base_oversubscribe"] = "1"
    names = set(open(opts.names).read().split()) if opts.names else None
    if opts.set == "fixtures":
        progs = fixture_programs()
    else:
        progs = corpus_programs(opts.set, opts.jobs, names, opts.without_lapack)
    if names is not None:
        progs = [p for p in progs if p.name in names]
    progs.sort(key=lambda p: hashlib.md5(p.name.encode()).hexdigest())
    if opts.sample:
        progs = progs[:opts.sample]
    opts.tmp = tempfile.mkdtemp(prefix="regcheck.")
    t0 = time.time()
    nv = len(opts.variants)
    try:
        with concurrent.futures.ThreadPoolExecutor(opts.jobs) as ex:
            # each program instrumented once, then checked under each flag
            # set as a task of its own
            preps = {ex.submit(instrument, p, opts, env): p for p in progs}
            futs, roots = {}, {}
            for f in concurrent.futures.as_completed(preps):
                p = preps[f]
                try:
                    prep = f.result()
                    roots[p.name] = prep["root"]
                except Exception as e:  # a fault of this script: reported, the run goes on
                    prep = e
                for vi in range(nv):
                    futs[p.name, vi] = ex.submit(lambda prep=prep, p=p, vi=vi: script_error(p, opts, vi, prep)
                                                 if isinstance(prep, Exception) else check(p, prep, vi, opts, env))
            results = [[] for _ in range(nv)]
            done = 0
            for p in progs:
                for vi in range(nv):
                    results[vi].append(futs[p.name, vi].result())
                    done += 1
                    print("regcheck: %d of %d done (%s, %s), %.0f s" % (
                        done, len(progs) * nv, p.name, label(opts.variants[vi]), time.time() - t0),
                        file=sys.stderr, flush=True)
                if not opts.keep and p.name in roots:
                    shutil.rmtree(roots[p.name], ignore_errors=True)
    finally:
        if not opts.keep:
            shutil.rmtree(opts.tmp, ignore_errors=True)
    print("regcheck: %s, %d programs, %.0f s on %d jobs, %d processes" % (
        opts.set, len(progs), time.time() - t0, opts.jobs, opts.np))
    faults = []
    for vi, flags in enumerate(opts.variants):
        if nv > 1 or flags:
            print("flags: %s" % label(flags))
        report(results[vi], opts.modes, sys.stdout)
        faults += [f + (label(flags),) for f in faults_of(results[vi], opts.modes, opts.max_unregistered)]
    if opts.json:
        write_json(results, opts.modes, opts.variants, opts.json)
    known = set()
    if opts.known and os.path.exists(opts.known):
        for l in open(opts.known):
            l = l.split("#")[0].strip()
            if l:
                known.add(tuple(l.split("\t")[:3]))
    status = 0
    for f in faults:
        if f[:3] not in known:
            print("FAIL: %s [%s] %s (flags: %s)" % f)
            status = 1
    for k in sorted(known - {f[:3] for f in faults}):
        if any(r["name"] == k[0] for r in results[0]):
            print("now passes (drop it from the known faults): %s [%s] %s" % k)
    failed = len({(f[0], f[3]) for f in faults if f[:3] not in known})
    print("%d passed, %d failed%s" % (len(progs) * nv - failed, failed,
                                      " (programs times flag sets)" if nv > 1 else ""))
    sys.exit(status)


if __name__ == "__main__":
    main()
