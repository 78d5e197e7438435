#!/usr/bin/env python3
"""DO CONCURRENT in its spellings (concur/) through the build chain with one
call set, on 3 processes and alone: every process prints what the plain
gfortran build prints, stops before and after a DO CONCURRENT read what it
wrote, and a breakpoint inside one is refused with the reason.

usage: concurrent.py batch|later BIN SRCDIR [MPIRUN...]
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, probe_values, run_test  # noqa: E402


def main():
    mode, bin_dir, src = sys.argv[1:4]
    f = "concur.f90"

    def steer(c):
        want = c.plain()
        stops = probe_values(want, first={"a"})
        c.build()
        text = c.read("instrumented_concur.hpf")
        if not re.search(r"^\s*do concurrent \(i=1:n\)", text, re.M):
            c.fail("the instrumented source holds no DO CONCURRENT")
        c.start_ptserver()
        c.run_alone(want)
        inside = [("a(i) = 2.0 * i", f), ("c(i) = c(i) + 0.5", f), ("V(I) = V(I) + I", "concurfix.f")]
        for np in (3, 1):
            c.np = np
            tag = "run%d" % np
            run, port = c.start(tag)
            for k, (line, source) in enumerate(inside):
                log = "%s_inside%d.log" % (tag, k)
                if c.client(port, ["break", "%s:%s" % (source, c.line_of(source, line))], log) == 0:
                    c.fail("a breakpoint inside a DO CONCURRENT was taken: " + c.read(log))
                why = r"refused: no breakpoint at line %s of %s: it lies in a DO CONCURRENT loop" % (
                    c.line_of(source, line), re.escape(source))
                if not re.search(why, c.read(log)):
                    c.fail("no reason for the breakpoint refused: " + c.read(log))
            c.steer_stops(port, f, [("do concurrent (i = 1:n)", ["a"]), ("do 10, concurrent", ["a", "sq"]),
                                    ("k = 0", ["a", "sq", "c"])], lambda k: stops[k])
            if c.client(port, ["resume"], tag + "_end.log") != 0:
                c.fail("resume failed: " + c.read(tag + "_end.log"))
            c.finish(run, tag, want)

    run_test(Chain(bin_dir, os.path.join(src, "concur"), [f, "concurfix.f"], mode, sys.argv[4:]), steer,
             "concurrent " + mode)


if __name__ == "__main__":
    main()
