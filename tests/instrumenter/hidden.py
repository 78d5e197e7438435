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
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from chainrun import FlagChain, probe_values, run_cases  # noqa: E402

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


def check(chain):
    plain = chain.plain([EDIT], "edited")
    want = probe_values(plain)
    chain.build()
    chain.start_ptserver()
    run, port = chain.start("steer")

    def typed(k):
        if k == 0 and chain.client(port, ["eval", TYPED], "eval.log") != 0:
            chain.fail("typed statement %s: %s" % (TYPED, chain.read("eval.log").strip()))

    chain.steer_stops(port, SOURCE, STOPS, lambda k: want, typed)
    if chain.client(port, ["resume"], "end.log") != 0:
        chain.fail("the last resume failed")
    # (the typed statements' generator says what it does on the same output)
    chain.finish(run, "steer", plain, keep=r"^ +(probe |[-\d.])")


def main():
    mode, bin_dir, src = sys.argv[1:4]
    flag_sets = sys.argv[4:] or FLAGS

    def cases():
        for fs in flag_sets:
            flags = [f for f in fs.split("+") if f]
            yield ("hidden %s %s" % (mode, " ".join(flags) or "(no flag)"),
                   FlagChain(flags, bin_dir, src, [SOURCE], mode, np=3), check)

    failed = run_cases(cases())
    print("%d passed, %d failed" % (len(flag_sets) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
