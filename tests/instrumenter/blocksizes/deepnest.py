#!/usr/bin/env python3
"""Nested IF blocks through one call set: a nest of 200 is instrumented,
compiled and prints what the plain build prints; one of 20,000 is
instrumented whole (every block printed back), on the tool's own stack.

usage: deepnest.py [--no-deep] batch|later BIN [MPIRUN...]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from chainrun import Chain, run_test  # noqa: E402


def nest(n):
    L = ["program p", "  integer k", "  k = 0"]
    L += ["  if (k < %d) then" % (i + 1) for i in range(n)]
    L += ["  k = k + 1"] + ["  end if"] * n + ["  print *, k", "end program p"]
    return "\n".join(L) + "\n"


def main():
    deep = "--no-deep" not in sys.argv
    if not deep:
        sys.argv.remove("--no-deep")
    mode, bin_dir = sys.argv[1:3]
    src = tempfile.mkdtemp(prefix="deepnest.")
    try:
        with open(os.path.join(src, "nest.f90"), "w") as f:
            f.write(nest(200))

        def kept(chain):
            want = chain.plain()
            chain.build()
            chain.start_ptserver()
            run, port = chain.start("program")
            if chain.client(port, ["resume"], "go.log") != 0:
                chain.fail("resume failed")
            chain.finish(run, "program", want)

        run_test(Chain(bin_dir, src, ["nest.f90"], mode, sys.argv[3:], np=1), kept, "nest of 200, %s" % mode)
        if not deep:
            return

        with open(os.path.join(src, "nest.f90"), "w") as f:
            f.write(nest(20000))

        def whole(chain):
            with open(os.path.join(chain.work, "prog.list"), "w") as f:
                f.write("nest.f90\n")
            tool = "kettrin" if mode == "batch" else "steerpass"
            if chain.sh(["kettrin", "prog.list"], "kettrin.log", 600) != 0:
                chain.fail("kettrin failed on the nest of 20000")
            if mode == "later" and chain.sh(["steerpass", "prog.list.prj"], "steerpass.log", 600) != 0:
                chain.fail("steerpass failed on the nest of 20000")
            printed = chain.read("instrumented_nest.hpf")
            ends = len(re.findall(r"^\s*end\s*if\b", printed, re.M | re.I))
            if ends < 20000:
                chain.fail("%s printed %d of the 20000 blocks" % (tool, ends))

        run_test(Chain(bin_dir, src, ["nest.f90"], mode, sys.argv[3:], np=1), whole, "nest of 20000, %s" % mode)
    finally:
        shutil.rmtree(src, ignore_errors=True)


if __name__ == "__main__":
    main()
