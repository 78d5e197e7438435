#!/usr/bin/env python3
"""The registration check over the whole of each corpus: the programs in
older Fortran styles (tests/regcheck/fixtures), the numerical corpus and
the apps corpus, with each call set; prints the figures.

    python3 bench/regcheck/run.py BIN [REPORT_DIR] [--jobs N] [--np N] [--stops N]
                                  [--sets fixtures,numerical,apps] [--static-only]
                                  [--flags FLAGS]

Per set and call set: registrations compared statically with the
compiler's type, kind and rank, and how many disagree (by kind); the
variables of the table's types and the share left unregistered; at the
stops, the variables `get` read and compared with the probe build, and the
mismatches by kind (type, size, value). The report folder gets each run's
full output and totals (JSON). --flags (words joined by '+', as
regcheck.py takes them) builds every program with them: -O2, -O3,
-fdefault-real-8."""
import argparse
import json
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CHECK = os.path.join(ROOT, "tests", "regcheck", "regcheck.py")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bin")
    ap.add_argument("report", nargs="?")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--np", type=int, default=3)
    ap.add_argument("--stops", type=int, default=60)
    ap.add_argument("--sets", default="fixtures,numerical,apps")
    ap.add_argument("--static-only", action="store_true")
    ap.add_argument("--without-lapack", action="store_true")
    ap.add_argument("--flags", default="", help="compiler flags of every build, joined by '+'")
    a = ap.parse_args()
    report = a.report or os.path.join(os.getcwd(), "regcheck-report")
    os.makedirs(report, exist_ok=True)
    rows = []
    for s in a.sets.split(","):
        t0 = time.time()
        js = os.path.join(report, s + ".json")
        cmd = [sys.executable, CHECK, "--bin", a.bin, "--set", s, "--jobs", str(a.jobs), "--np", str(a.np),
               "--stops", str(a.stops), "--json", js] + (["--static-only"] if a.static_only else []) + \
            (["--without-lapack"] if a.without_lapack and s == "numerical" else []) + \
            (["--flags=" + a.flags] if a.flags else [])
        with open(os.path.join(report, s + ".txt"), "w") as out, open(os.path.join(report, s + ".log"), "w") as log:
            st = subprocess.run(cmd, stdout=out, stderr=log).returncode
        took = time.time() - t0
        if not os.path.exists(js):
            print("%s: the check did not finish (status %s): see %s.txt" % (s, st, s))
            continue
        rows.append((s, json.load(open(js)), took))
    print("registration check, %s, flags %s, load %s" % (
        time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime()), a.flags.replace("+", " ") or "none",
        open("/proc/loadavg").read().split()[0]))
    fmt = "%-10s %-6s %6s %6s %5s %5s %5s %8s %8s %6s %5s %5s %5s %5s"
    print(fmt % ("corpus", "set", "progs", "regs", "type", "rank", "const", "vars", "unreg", "share",
                 "read", "wtype", "wsize", "wval"))
    for s, j, took in rows:
        for mode in ("batch", "later"):
            if mode not in j:
                continue
            c, d = j[mode]["static"], j[mode]["dynamic"]
            var, un = c.get("variables", 0), c.get("unregistered", 0)
            print(fmt % (s, mode, j["programs"], c.get("registrations", 0), c.get("wrong type", 0),
                         c.get("wrong rank", 0), c.get("constant writable", 0), var, un,
                         "%.1f%%" % (100.0 * un / var) if var else "-", d.get("variables compared", 0),
                         d.get("wrong type", 0), d.get("wrong size", 0), d.get("wrong value", 0)))
        print("%-10s %d programs left out or not checked: %s; %.0f s" % (
            s, len(j["left out"]), "; ".join("%s (%s)" % (n, w[:60]) for n, w in j["left out"][:6]), took))
    print("columns: registrations; of them wrong type or kind, wrong rank, named constants writable; variables "
          "of the table's types, unregistered, share; at the stops: variables read and compared, of them wrong "
          "type, wrong size (extents, length, elements), wrong value")
    print("details: %s" % report)


if __name__ == "__main__":
    main()
