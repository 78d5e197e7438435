#!/usr/bin/env python3
"""Nested IF blocks through one call set: a nest of 200 is instrumented,
compiled and prints what the plain build prints; one of 20,000 (past what
the printer holds) is refused with the file and the reason, status 1.

usage: deepnest.py [--no-refusal] batch|later BIN [MPIRUN...]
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
    refusal = "--no-refusal" not in sys.argv
    if not refusal:
        sys.argv.remove("--no-refusal")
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
        if not refusal:
            return

        with open(os.path.join(src, "nest.f90"), "w") as f:
            f.write(nest(20000))

        def refused(chain):
            with open(os.path.join(chain.work, "prog.list"), "w") as f:
                f.write("nest.f90\n")
            tool = "indent" if mode == "batch" else "steerpass"
            if mode == "batch":
                st = chain.sh(["kettrin", "prog.list"], "kettrin.log", 600)
            else:
                # steerpass alone on the translated tree: kettrin refuses first.
                if chain.sh(["glenpar", "nest.f90"], "glenpar.log", 600) != 0:
                    chain.fail("glenpar failed")
                with open(os.path.join(chain.work, "prog.list.prj"), "w") as f:
                    f.write("nest.dep\n")
                st = chain.sh(["steerpass", "prog.list.prj"], "steerpass.log", 600)
            log = chain.read("kettrin.log" if mode == "batch" else "steerpass.log")
            if st != 1 or not re.search(r"^%s: nest\.(f90|dep): .*past the printer's buffer" % tool, log, re.M):
                chain.fail("want status 1 and the reason from %s, got %s" % (tool, st))

        run_test(Chain(bin_dir, src, ["nest.f90"], mode, sys.argv[3:], np=1), refused, "nest of 20000, %s" % mode)
    finally:
        shutil.rmtree(src, ignore_errors=True)


if __name__ == "__main__":
    main()
