#!/usr/bin/env python3
"""A module's distributed arrays (BLOCK, CYCLIC and a 2-D (*, BLOCK)) steered
from every unit that sees them, and an EXTRINSIC(HPF_LOCAL) routine in a
file of its own, on 3 processes with one call set.

usage: modsteer.py batch|later BIN SRCDIR [MPIRUN...]

First the instrumenters take the files in several list orders: each order
must give the same instrumented files. Then the program is steered at a
stop in the main program, in the module's own procedure and in an external
routine: every `get` of the module's arrays is checked against a plain
probe twin that prints them right before the stopped statement, each `set`
against the plain program with the same assignment, and a typed statement
that changes a module array against the plain program changed alike, and
a visualisation call on the module's arrays.
"""
import itertools
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "f77style"))
from chainrun import Chain, run_test  # noqa: E402
import f77style  # noqa: E402
from f77style import Stop  # noqa: E402

SOURCES = ["modfld.f", "modlocal.f", "modsolve.f", "modmain.f"]

W = ",".join("%g" % (1.5 * k) for k in range(1, 13))
IC = ",".join(str(100 - k) for k in range(1, 13))
G = ",".join(str(k) for k in range(24, 0, -1))
ARRAYS = [("w", "d"), ("ic", "l8"), ("g", "r")]


def stops(mode):
    # In the order the program reaches them; the typed statement at the
    # second.
    return [
        Stop("modfld.f", "      NSTEP = K",
             ARRAYS + [("k", "i")],
             [("ic", "3,3,3,3,3,3,3,3,3,3,3,3", "      IC = 3")],
             [("ic", "l8")]),
        Stop("modmain.f", "      TOTAL = SUM(W)",
             ARRAYS + [("nstep", "i")],
             [("w", W, "      W = (/ (1.5D0 * K, K = 1, 12) /)"),
              ("ic", IC, "      IC = (/ (100 - K, K = 1, 12) /)"),
              ("g", G, "      G = RESHAPE((/ (REAL(25 - K), K = 1, 24) /), (/ 4, 6 /))")],
             ARRAYS),
        Stop("modsolve.f", "      TOTAL = SUM(W) + SUM(IC) + SUM(G)",
             ARRAYS + [("total", "d")],
             [("g", G, "      G = RESHAPE((/ (REAL(25 - K), K = 1, 24) /), (/ 4, 6 /))")],
             [("g", "r"), ("w", "d")],
             # A rank the serial copies do not take: the batch set reads
             # the array in place.
             [([["get", "h4"]], r"h4 is a distributed array of rank 4: only ranks 1 to 3")]
             if mode == "later" else []),
    ]


def instrumented(chain, order, tag):
    """The instrumented files of the sources listed in order, by name, with
    the project's own name taken out."""
    d = os.path.join(chain.work, tag)
    os.mkdir(d)
    for f in SOURCES:
        os.link(os.path.join(chain.work, f), os.path.join(d, f))
    with open(os.path.join(d, "o.list"), "w") as f:
        f.write("".join(s + "\n" for s in order))
    if chain.sh(["kettrin", "o.list"], tag + "_kettrin.log", cwd=d) != 0:
        chain.fail("kettrin failed on the order %s" % " ".join(order))
    if chain.mode == "later" and chain.sh(["steerpass", "o.list.prj"], tag + "_steerpass.log", cwd=d) != 0:
        chain.fail("steerpass failed on the order %s" % " ".join(order))
    out = {}
    for f in SOURCES:
        text = open(os.path.join(d, "instrumented_" + os.path.splitext(f)[0] + ".hpf")).read()
        out[f] = text.replace("o.list.prj", "PROJECT")
    return out


def orders(chain):
    first = None
    for k, order in enumerate(itertools.islice(itertools.permutations(SOURCES), 0, 24, 5)):
        got = instrumented(chain, list(order), "order%d" % k)
        if first is None:
            first = got
            continue
        for f in SOURCES:
            if got[f] != first[f]:
                chain.fail("the order %s gives another instrumented %s" % (" ".join(order), f))


# A typed statement at the main program's stop changes a module array, and
# a visualisation call takes the module's arrays.
VIS = 'call java_ser_("w", w, ic, g, nstep)'
EVAL = ("modmain.f", "      TOTAL = SUM(W)", "ic(2) = ic(2) + 1000", "      IC(2) = IC(2) + 1000")


def steer(chain):
    orders(chain)
    f77style.stops = stops
    plain = chain.plain

    def with_eval(edits=(), tag="plain"):
        # The twins get the typed statement's change after the stop's gets.
        edits = [(f, a, n[:-len(a)] + EVAL[3] + "\n" + a if f == EVAL[0] and a == EVAL[1] else n)
                 for f, a, n in edits]
        return plain(edits, tag)

    chain.plain = with_eval
    client = chain.client

    def client_with_eval(port, cmds, log, seconds=60):
        status = client(port, cmds, log, seconds)
        if status == 0 and log == "stop_1.log":
            status = client(port, ["eval", EVAL[2], "get", "ic", "vis", VIS], "stop_1_eval.log", seconds)
            out = chain.read("stop_1_eval.log")
            if status != 0 or not re.search(r"^ic type 587 \(12\) = 99 1098 97 ", out, re.M):
                chain.fail("the typed statement %r: %s" % (EVAL[2], out))
            if not re.search(r"^called %s$" % re.escape(VIS), out, re.M):
                chain.fail("the visualisation call: " + out)
        return status

    chain.client = client_with_eval
    finish = chain.finish
    # The program's own lines: a typed statement's build prints more.
    chain.finish = lambda run, tag, want: finish(run, tag, want, keep=r"^ (w|total|ic|nstep) ")
    f77style.steer(chain)


def main():
    mode, bin_dir, src = sys.argv[1:4]
    run_test(Chain(bin_dir, src, SOURCES, mode, sys.argv[4:]), steer, "modsteer " + mode)


if __name__ == "__main__":
    main()
