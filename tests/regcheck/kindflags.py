#!/usr/bin/env python3
"""Registrations under the flags that change default kinds, steered.

    kindflags.py MODES BIN SRCDIR [FLAG-SET ...]

Each program of kindflags/ (a local variable, REAL*8, DOUBLE PRECISION,
explicit kinds, a dummy, COMMON, a REAL*8 function; module variables and a
named constant; distributed arrays) is built with each set of flags (words joined by '+'; by
default the table FLAGS) through the chain with each call set of MODES (batch,
later or both, joined by ',') on 2 processes; the plain builds serve each. The program prints "probe NAME KIND VALUE" of each
variable before its stops: at each stop, `get NAME` must give the type code
of that kind and the value printed, or be refused where the run time has no
element type of that kind (REAL(16)); the sets and typed statements at the
stops must leave the output of the plain program built with the same flags
and changed the same way in its source.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from chainrun import ChainFailure, FlagChain, run_cases  # noqa: E402
from gfdump import ELEMENTS  # noqa: E402

FLAGS = ["", "-fdefault-real-8", "-fdefault-real-8+-fdefault-double-8", "-freal-4-real-8",
         "-freal-8-real-4", "-freal-4-real-16", "-fdefault-integer-8", "-finteger-4-integer-8"]

# program: (sources, family of each probed name, stops).
# A stop: (line text, names to get, sets (name, value, the assignment that
# makes the same change in the plain program, before the line)). A set of a
# variable of a kind without element type is refused, and its assignment
# left out. A set without name is a typed statement (of variables every
# flag leaves an element type).
PROGRAMS = {
    "f77": (["kf.f"],
            {"x": "REAL", "y": "REAL", "z": "REAL", "r4": "REAL", "n": "INTEGER", "n4": "INTEGER",
             "l": "LOGICAL", "w": "REAL", "m": "INTEGER", "a": "REAL", "k": "INTEGER", "v": "REAL",
             "iv": "INTEGER"},
            [("CALL SUB(X, N)", ["x", "y", "z", "r4", "n", "n4", "l", "w", "m", "v", "iv"],
              [("x", "3.3", "X = 3.3D0"), ("y", "7.7", "Y = 7.7D0"), (None, "N = N * 3 + 1", "N = N * 3 + 1"),
               (None, "Y = Y * 2", "Y = Y * 2"), ("v", "0.5,1.5,2.5", "V = (/ 0.5, 1.5, 2.5 /)"),
               ("iv", "1,2,3,4", "IV = RESHAPE((/ 1, 2, 3, 4 /), (/ 2, 2 /))")]),
             ("A = A + 1", ["a", "k", "w", "m"], [("w", "6.5", "W = 6.5"), ("k", "11", "K = 11")])]),
    "module": (["kfm.f90"],
               {"mv": "REAL", "md": "REAL", "m8": "REAL", "mi": "INTEGER", "pc": "REAL", "t": "REAL"},
               [("t = t + 1", ["mv", "md", "m8", "mi", "pc", "t"],
                 [("md", "9.9", "md = 9.9d0"), ("mv", "0.3", "mv = 0.3d0"), ("mi", "12", "mi = 12"),
                  (None, "m8 = m8 + mi", "m8 = m8 + mi")])]),
    "distributed": (["kfd.f"], {"a": "REAL", "b": "REAL"},
                    [("A(2) = A(2) + 1", ["a", "b"],
                      [("a", "1,2,3,4,5,6,7,8.5", "A = (/ 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.5 /)"),
                       ("b", "0.25", "B = 0.25D0")])]),
}
# Named constants: the batch call set registers none.
CONSTANTS = {"pc"}
GET = re.compile(r"^(\w+) type (\d+)(?: \([\d,]+\))? = (.*)$")


def probes(out):
    """{name: (kind, [value texts])} of the plain program's probe lines."""
    got = {}
    for l in out:
        w = l.split()
        if len(w) >= 4 and w[0] == "probe":
            got[w[1]] = (int(w[2]), w[3:])
    return got


def same_value(family, kind, got, want):
    if family == "LOGICAL":
        return got == want
    if family == "INTEGER":
        return int(got) == int(want)
    g, w = float(got.replace("D", "E")), float(want.replace("D", "E"))
    return abs(g - w) <= (1e-6 if kind == 4 else 1e-14) * abs(w)


def check_one(chain, prog, modes):
    sources, families, stops = PROGRAMS[prog]
    before = probes(chain.plain())
    served = lambda n: n is None or ELEMENTS.get((families[n], before[n][0])) is not None
    edits = []
    for text, _, sets in stops:
        pad = "      " if sources[0].endswith(".f") else "  "
        new = "".join(pad + a + "\n" for n, _, a in sets if served(n))
        edits.append((sources[0], pad + text, new + pad + text))
    edited = chain.plain(edits, "edited")
    want = probes(edited)
    missing = [n for s in stops for n in s[1] if n not in want]
    if missing:
        chain.fail("the plain program prints no probe of %s" % missing)
    for mode in modes:
        chain.mode = mode
        try:
            steer_one(chain, sources, families, stops, before, edited, want, served)
        except ChainFailure as e:
            raise ChainFailure("%s call set: %s" % (mode, e))


def steer_one(chain, sources, families, stops, before, edited, want, served):
    """The instrumented program with chain's call set steered through the
    stops, against the plain program's probes want and output edited."""
    chain.build()
    chain.start_ptserver()
    tag = "steer_" + chain.mode
    run, port = chain.start(tag)
    breaks = [w for s in stops for w in ("break", chain.line_of(sources[0], s[0]))]
    for k, (text, names, sets) in enumerate(stops):
        if chain.client(port, (breaks if k == 0 else []) + ["resume"], "go%d.log" % k) != 0:
            chain.fail("stop %d not reached" % k)
        for n in names:
            kind, value = want[n]
            e = ELEMENTS.get((families[n], kind))
            st = chain.client(port, ["get", n], "get_%s.log" % n)
            out = chain.read("get_%s.log" % n)
            if e is None or (n in CONSTANTS and chain.mode == "batch"):
                # no element type of that kind: never served as another
                if st == 0:
                    chain.fail("%s (%s kind %d) is served: %s" % (n, families[n], kind, out.strip()))
                continue
            m = [GET.match(l) for l in out.splitlines()]
            m = [x for x in m if x and x.group(1) == n]
            if st != 0 or not m:
                chain.fail("get %s (%s kind %d) refused: %s" % (n, families[n], kind, out.strip()))
            code, got = int(m[0].group(2)), m[0].group(3).split()
            if code != e[2] or len(got) != len(value) or \
                    not all(same_value(families[n], kind, g, v) for g, v in zip(got, value)):
                chain.fail("get %s: type %d = %s; the program holds %s kind %d = %s (type %d)"
                           % (n, code, got, families[n], kind, value, e[2]))
        for n, v, _ in sets:
            if n is None:
                if chain.client(port, ["eval", v], "eval.log") != 0:
                    chain.fail("typed statement %s: %s" % (v, chain.read("eval.log").strip()))
                continue
            if (chain.client(port, ["set", n, v], "set_%s.log" % n) == 0) != served(n):
                chain.fail("set %s %s (%s kind %d): %s" % (n, v, families[n], before[n][0],
                                                           chain.read("set_%s.log" % n).strip() or "taken"))
    if chain.client(port, ["resume"], "end.log") != 0:
        chain.fail("the last resume failed")
    # (the typed statements' generator says what it does on the same output)
    chain.finish(run, tag, edited, keep=r"^ +(probe |[-\d.])")


def main():
    modes, bin_dir, src = sys.argv[1:4]
    modes = modes.split(",")
    flag_sets = sys.argv[4:] or FLAGS

    def cases():
        for prog in PROGRAMS:
            for fs in flag_sets:
                flags = [f for f in fs.split("+") if f]
                yield ("kindflags %s %s %s" % (" ".join(modes), prog, " ".join(flags) or "(no flag)"),
                       FlagChain(flags, bin_dir, src, PROGRAMS[prog][0], modes[0], np=2),
                       lambda chain, prog=prog: check_one(chain, prog, modes))

    failed = run_cases(cases())
    total = len(PROGRAMS) * len(flag_sets)
    print("%d passed, %d failed" % (total - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
