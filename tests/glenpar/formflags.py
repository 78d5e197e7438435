#!/usr/bin/env python3
"""Sources in the forms published codes use, with the compiler's source-form
flags given to every tool (kettrin, steerpass, pghpf): the HPF 1.1 and 2.0
directive forms and USE with a module nature (hpf20.f90), cards with
sequence numbers in columns 73-80 (hpf20f.f), and lines past column 72
under -ffixed-line-length-132 (long132.f, stopped and read there). Through
the chain with one call set, run alone and on 3 processes: every process
prints what the plain pghpf build prints.

usage: formflags.py PROGRAM batch|later BIN SRCDIR [MPIRUN...]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

# Per program: its source, its flags, and a statement to stop at with the
# array read there (the program prints its values before it: "probe a ...").
PROGRAMS = {
    "hpf20": ("hpf20.f90", [], None),
    "hpf20f": ("hpf20f.f", [], None),
    "long132": ("long132.f", ["-ffixed-line-length-132"], "N = LEN_TRIM(C)"),
}


def main():
    name, mode, bin_dir, src = sys.argv[1:5]
    source, flags, stop = PROGRAMS[name]

    def runs(chain):
        want = chain.plain()
        if not want:
            chain.fail("the plain program printed nothing")
        chain.build()
        chain.start_ptserver()
        chain.run_alone(want)
        if stop is None:
            run, _ = chain.start("np3", ["HPF_STOP_AT_START=0"])
            chain.finish(run, "np3", want)
            return
        run, port = chain.start("np3")
        probe = [l.split()[2:] for l in want if l.startswith("probe a ")][0]
        chain.steer_stops(port, source, [(stop, ["a"])], lambda k: {"a": probe})
        if chain.client(port, ["resume"], "end.log") != 0:
            chain.fail("resume refused: " + chain.read("end.log"))
        chain.finish(run, "np3", want)

    chain = Chain(bin_dir, src, [source], mode, sys.argv[5:])
    chain.form_flags = flags
    run_test(chain, runs, "formflags %s %s" % (name, mode))


if __name__ == "__main__":
    main()
