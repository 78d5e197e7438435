#!/usr/bin/env python3
"""A module of 46 procedures whose instrumented text passes 750,000 bytes
(the printer's first buffer) through the build chain with one call set, run
on 3 processes: every process prints what the plain program prints.

usage: bigmodule.py batch|later BIN [MPIRUN...]
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

PROCS, BLOCKS = 46, 16
S = "accumulated_partial_sum_of_the_field_values_of_this_step"
T = "running_threshold_that_the_field_values_are_compared_to"


def write_sources(d):
    m = ["module bigmod", "  implicit none", "  integer, parameter :: n = 8", "  double precision :: field(n), total",
         "contains"]
    for k in range(PROCS):
        m += [f"  subroutine step{k}(a)", "    double precision, intent(inout) :: a(n)",
              f"    double precision :: {S}, {T}", "    integer :: i, j", f"    {S} = 0.0d0", f"    {T} = 1.0d0"]
        for r in range(BLOCKS):
            m += ["    do i = 1, n", f"      a(i) = a(i) * 0.5d0 + {k + r + 1}.0d0 / (i + {r})",
                  f"      if (a(i) > {T}) then", f"        {S} = {S} + a(i) / 2.0d0", "      else",
                  f"        {T} = {T} - a(i) * 0.25d0", "      end if", "    end do", f"    j = mod({r}, n) + 1",
                  f"    a(j) = {S} - {T}"]
        m += ["    total = total + sum(a)", f"  end subroutine step{k}"]
    m.append("end module bigmod")
    p = ["program bigmain", "  use bigmod", "  implicit none", "  field = 1.0d0", "  total = 0.0d0"]
    p += [f"  call step{k}(field)" for k in range(PROCS)]
    p += ["  print '(a, es22.14)', 'total', total", "end program bigmain"]
    for name, text in (("bigmod.f90", m), ("bigmain.f90", p)):
        with open(os.path.join(d, name), "w") as f:
            f.write("\n".join(text) + "\n")


def main():
    mode, bin_dir = sys.argv[1:3]
    src = tempfile.mkdtemp(prefix="bigmodule.")
    try:
        write_sources(src)

        def body(chain):
            want = chain.plain()
            chain.build()
            size = os.path.getsize(os.path.join(chain.work, "instrumented_bigmod.hpf"))
            if size <= 750000:
                chain.fail("the instrumented module has %d bytes, no more than the buffer's 750,000" % size)
            chain.start_ptserver()
            run, port = chain.start("run")
            # The program waits at its start for a client.
            if chain.client(port, ["resume"], "client.log") != 0:
                chain.fail("the client failed")
            chain.finish(run, "run", want)

        run_test(Chain(bin_dir, src, ["bigmod.f90", "bigmain.f90"], mode, sys.argv[3:]), body, "bigmodule " + mode)
    finally:
        shutil.rmtree(src, ignore_errors=True)


if __name__ == "__main__":
    main()
