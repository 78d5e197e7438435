#!/usr/bin/env python3
"""A program that fits the parse-tree format's counts but whose
instrumentation takes it past them (68 routines of 150 statements) through
the chain with one call set: the instrumented source is printed all the
same, compiles, runs on 3 processes as the plain program does, and stops
at a breakpoint in its last routine with the line and values of the source.

usage: nearlimit.py batch|later BIN SRCDIR [MPIRUN...] (the source is generated)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from chainrun import Chain, run_test  # noqa: E402


def steer(chain):
    want = chain.plain()
    chain.build()
    log = chain.read("steerpass.log" if chain.mode == "later" else "kettrin.log")
    if not re.search(r"near\.\S+: \S+ printed without \S+ \(\d+ expressions, more than the 65535", log):
        chain.fail("the instrumented program was not past the format's counts: the test tests nothing")
    chain.start_ptserver()
    run, port = chain.start("program")
    text = open(os.path.join(chain.work, "near.f90")).read().split("\n")
    line = max(k for k, l in enumerate(text, 1) if l == "  j = n / 2 + 1")
    if chain.client(port, ["break", str(line), "resume", "where", "get", "n", "unbreak", str(line),
                           "resume"], "stop.log") != 0:
        chain.fail("the stop in work67: " + chain.read("stop.log"))
    out = chain.read("stop.log")
    if not re.search(r"^stopped at line %d of work67 in near\.f90$" % line, out, re.M):
        chain.fail("not stopped at line %d of work67: %s" % (line, out))
    if not re.search(r"^n type 551 = 100$", out, re.M):
        chain.fail("get n: " + out)
    chain.finish(run, "program", want)


def main():
    mode, bin_dir = sys.argv[1:3]  # argv[3]: the test folder
    src = tempfile.mkdtemp(prefix="nearlimit.")
    try:
        with open(os.path.join(src, "near.f90"), "w") as f:
            subprocess.run([sys.executable, os.path.join(HERE, "..", "support", "gen_program.py"), "68", "150"],
                           stdout=f, check=True)
        run_test(Chain(bin_dir, src, ["near.f90"], mode, sys.argv[4:]), steer, "nearlimit " + mode)
    finally:
        shutil.rmtree(src, ignore_errors=True)


if __name__ == "__main__":
    main()
