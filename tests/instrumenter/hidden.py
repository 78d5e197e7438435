#!/usr/bin/env python3
"""Variables named as the intrinsics that inserted code calls, steered.

    hidden.py MODE BIN SRCDIR [FLAG-SET ...]

hidden/hidden.f90 names its variables lbound, ubound, shape, size, char,
kind, merge, int, is_contiguous and allocated (declared and implicitly
typed; a module's, a dummy's, locals beside arrays and distributed ones).
Built with the call set MODE under each set of flags (words joined by '+';
by default plain, -fdefault-real-8 and -fdefault-integer-8), the
instrumented program must compile, and on 3 processes every `get` at the
stops must give what the program printed of the variable ("probe NAME
VALUE ..." right before the stop), a typed statement at the first stop
change what the plain program changed alike does, and the run end as that
one.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from chainrun import ChainFailure, FlagChain  # noqa: E402

FLAGS = ["", "-fdefault-real-8", "-fdefault-integer-8"]
SOURCE = "hidden.f90"
# A stop: the statement's text, the names to get there.
STOPS = [("shape = shape + 1", ["lbound", "shape", "allocated", "d", "a", "merge"]),
         ("m = m + int", ["ubound", "is_contiguous", "int", "size", "m"]),
         ("n = n + kind", ["kind", "char", "w", "merge", "field"])]
# The typed statement at the first stop, and the same change in the plain
# program.
TYPED = "shape = shape * 2 + lbound(2)"
EDIT = (SOURCE, "  shape = shape + 1", "  " + TYPED + "\n  shape = shape + 1")
GET = re.compile(r"^(\w+) type (\d+)(?: \([\d,]+\))? = (.*)$")


def probes(out):
    got = {}
    for l in out:
        w = l.split()
        if len(w) >= 3 and w[0] == "probe":
            got[w[1]] = w[2:]
    return got


def same(got, want):
    if want in ("T", "F"):
        return got in (want, "1" if want == "T" else "0")
    try:
        g, w = float(got), float(want)
    except ValueError:
        return False
    return abs(g - w) <= 1e-6 * max(1.0, abs(w))


def check(chain):
    plain = chain.plain([EDIT], "edited")
    want = probes(plain)
    chain.build()
    chain.start_ptserver()
    run, port = chain.start("steer")
    breaks = [w for text, _ in STOPS for w in ("break", chain.line_of(SOURCE, text))]
    for k, (text, names) in enumerate(STOPS):
        if chain.client(port, (breaks if k == 0 else []) + ["resume"], "go%d.log" % k) != 0:
            chain.fail("stop at %r not reached" % text)
        for n in names:
            log = "get_%d_%s.log" % (k, n)
            st = chain.client(port, ["get", n], log)
            out = chain.read(log)
            m = [x for x in (GET.match(l) for l in out.splitlines()) if x and x.group(1) == n]
            if st != 0 or not m:
                chain.fail("at %r get %s refused: %s" % (text, n, out.strip()))
            got = m[0].group(3).split()
            if len(got) != len(want[n]) or not all(same(g, w) for g, w in zip(got, want[n])):
                chain.fail("at %r get %s = %s; the program holds %s" % (text, n, got, want[n]))
        if k == 0 and chain.client(port, ["eval", TYPED], "eval.log") != 0:
            chain.fail("typed statement %s: %s" % (TYPED, chain.read("eval.log").strip()))
    if chain.client(port, ["resume"], "end.log") != 0:
        chain.fail("the last resume failed")
    # (the typed statements' generator says what it does on the same output)
    chain.finish(run, "steer", plain, keep=r"^ +(probe |[-\d.])")


def main():
    mode, bin_dir, src = sys.argv[1:4]
    failed = 0
    flag_sets = sys.argv[4:] or FLAGS
    for fs in flag_sets:
        flags = [f for f in fs.split("+") if f]
        chain = FlagChain(flags, bin_dir, src, [SOURCE], mode, np=3)
        label = "hidden %s %s" % (mode, " ".join(flags) or "(no flag)")
        try:
            check(chain)
            print(label + ": ok")
        except ChainFailure as e:
            print(label + ":")
            chain.report(str(e))
            failed += 1
        finally:
            chain.close()
    print("%d passed, %d failed" % (len(flag_sets) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
