#!/usr/bin/env python3
"""Programs written the way HPF application codes are (templates,
DISTRIBUTE/ALIGN, INDEPENDENT loops with NEW and ON HOME, EXTRINSIC(HPF_LOCAL)
and PURE routines, INCLUDE files of COMMON blocks, fixed form) through the
chain: kettrin [+ steerpass], pghpf, run alone and on 3 processes without a
stop; every process prints what the plain pghpf build prints.

usage: hpfstyle.py PROGRAM batch|later BIN SRCDIR [MPIRUN...]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

# Per program: its sources in list order (include files after them: copied,
# not translated).
PROGRAMS = {
    "cgstyle": (["cgmain.f", "cgsub.f"], ["cgcom.h"]),
    "ftstyle": (["ftmain.f", "ftsub.f"], ["ftcom.h", "ftunits.f"]),
}


def main():
    name, mode, bin_dir, src = sys.argv[1:5]
    sources, extra = PROGRAMS[name]

    def runs(chain):
        want = chain.plain()
        if not want:
            chain.fail("the plain program printed nothing")
        chain.build()
        chain.start_ptserver()
        chain.env["HPF_STOP_AT_START"] = "0"
        chain.run_alone(want)
        run, _ = chain.start("np3")
        chain.finish(run, "np3", want)

    run_test(Chain(bin_dir, src, sources, mode, sys.argv[5:], extra=extra), runs, "hpfstyle %s %s" % (name, mode))


if __name__ == "__main__":
    main()
