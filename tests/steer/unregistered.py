#!/usr/bin/env python3
"""Names a unit declares that the tools leave unregistered, on 3 processes.

usage: unregistered.py batch|later BIN SRCDIR [MPIRUN...]

unregistered.f90 goes through the chain with the given call set and stops
in journey. A get and a set of each name the unit declares that is not
registered (a derived type, an OPTIONAL dummy, a POINTER, an ALLOCATABLE
array, COMPLEX, a kind with no element type, an assumed-size dummy; a module's
derived-type and COMPLEX variables seen through USE; a named constant, the
module's too, with the batch set) are refused with the reason; the unit's other variables are read. A breakpoint in an
EXTRINSIC(HPF_LOCAL) routine is refused with the reason, and a step over
its call stops after the call. Every process then prints what the plain
program prints.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

REFUSED = [("tal", "tal is of a derived type: not registered"),
           ("opt", "opt is an OPTIONAL dummy: not registered"),
           ("p", "p is a POINTER: not registered"),
           ("arr", "arr is ALLOCATABLE: not registered"),
           ("z", "z is COMPLEX: not registered"),
           ("acc", "acc is of a type and kind the server has no element type for: not registered"),
           ("xs", "xs is an assumed-size array: not registered"),
           ("modtrip", "modtrip is of a derived type: not registered"),
           ("mz", "mz is COMPLEX: not registered")]


def main():
    mode, bin_dir, src = sys.argv[1:4]
    refused = REFUSED + ([("nmax", "nmax is a named constant: not registered"),
                          ("mcap", "mcap is a named constant: not registered")] if mode == "batch" else [])

    def steer(chain):
        want = chain.plain()
        chain.build()
        chain.start_ptserver()
        run, port = chain.start("program")
        line = chain.line_of("unregistered.f90", "print *, 'journey'")
        if chain.client(port, ["break", line, "resume", "get", "count", "get", "n"], "first.log") != 0:
            chain.fail("the client failed")
        for pat in (r"^count type 551 = 5$", r"^n type 551 = 3$"):
            if not re.search(pat, chain.read("first.log"), re.M):
                chain.fail("the client did not see %s" % pat)
        for name, reason in refused:
            for cmd in (["get", name], ["set", name, "1"]):
                if chain.client(port, cmd, "refused.log") == 0:
                    chain.fail("%s was not refused" % " ".join(cmd))
                if reason not in chain.read("refused.log"):
                    chain.fail("%s: no '%s' in %r" % (" ".join(cmd), reason, chain.read("refused.log")))
        if mode == "later" and chain.client(port, ["get", "nmax"], "nmax.log") != 0:
            chain.fail("get nmax failed")
        # No stop in the EXTRINSIC(HPF_LOCAL) routine: a breakpoint there
        # says why, and a step over its call stops after it.
        for text in ("extrinsic(hpf_local) subroutine localwork", "v = v + 1.0"):
            cmd = ["break", chain.line_of("unregistered.f90", text)]
            if chain.client(port, cmd, "local.log") == 0:
                chain.fail("%s was not refused" % " ".join(cmd))
            if "localwork is an EXTRINSIC(HPF_LOCAL) routine: it has no stops" not in chain.read("local.log"):
                chain.fail("%s: %r" % (" ".join(cmd), chain.read("local.log")))
        call = chain.line_of("unregistered.f90", "call localwork(w)")
        after = chain.line_of("unregistered.f90", "print *, 'local'")
        if chain.client(port, ["break", call, "resume", "step", "where"], "step.log") != 0:
            chain.fail("the step over localwork failed")
        if not re.search(r"^stopped at line %s of unregistered in unregistered\.f90$" % after, chain.read("step.log"),
                         re.M):
            chain.fail("the step over localwork did not stop after it: %r" % chain.read("step.log"))
        if chain.client(port, ["unbreak", call, "resume"], "last.log") != 0:
            chain.fail("resume failed")
        chain.finish(run, "program", want)

    run_test(Chain(bin_dir, src, ["unregistered.f90"], mode, sys.argv[4:]), steer, "unregistered " + mode)


if __name__ == "__main__":
    main()
