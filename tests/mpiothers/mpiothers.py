#!/usr/bin/env python3
"""MPI programs written by others through the chain, on 3 and 4 processes.

usage: mpiothers.py batch|later BIN [MPIRUN...]

The programs (scripts/fetch_corpus.sh mpi): Open MPI's Fortran examples
(hello and the message ring, in the mpif.h, mpi and mpi_f08 forms) and a
sample of MPICH's self-checking Fortran tests (point-to-point and
collective, with the suite's own MTest routines). Each is built plainly
and through kettrin (and steerpass for the later call set) and pghpf with
MPI's Fortran flags (in turn at the link's end, ahead of the run time's
libraries, where users put them, and ahead of the sources), and run
unsteered on 3 and 4 processes: every process
must print what its plain build prints there. The ring is also steered:
stopped on every process at a breakpoint after its tag is set, the tag
read and set, and every process must print what the plain ring with that
tag prints; and stopped on a line only processor 0 passes, where
processor 0 serves alone.

Left out of MPICH's sample: irsendf (ready sends whose plain runs report
errors that vary from run to run) and mprobef (its plain build waits for
ever on 3 processes).
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "mpiapp"))
from chainrun import run_test  # noqa: E402
from mpiapp import MpiChain  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")
OMPI = "openmpi-examples"
F77 = "mpich-test/f77"
F90 = "mpich-test/f90"
MTEST77 = "mpich-test/util/mtest_f77.f"
MTEST90 = "mpich-test/util/mtest_f90.f90"

# (name, its files in compile order, relative to the corpus)
PROGRAMS = [
    ("ring_usempi", [OMPI + "/ring_usempi.f90"]),
    ("ring_mpifh", [OMPI + "/ring_mpifh.f"]),
    ("hello_usempif08", [OMPI + "/hello_usempif08.f90"]),
    ("sendrecvf", [MTEST77, F77 + "/pt2pt/utilsf.f", F77 + "/pt2pt/sendrecvf.f"]),
    ("greqf", [MTEST77, F77 + "/pt2pt/dummyf.f", F77 + "/pt2pt/greqf.f"]),
    ("alltoallvf", [MTEST77, F77 + "/coll/alltoallvf.f"]),
    ("redscatf", [MTEST77, F77 + "/coll/redscatf.f"]),
    ("statusesf90", [MTEST90, F90 + "/pt2pt/utilsf90.f90", F90 + "/pt2pt/statusesf90.f90"]),
]


def fetch():
    p = subprocess.run(["bash", os.path.join(ROOT, "scripts", "fetch_corpus.sh"), "mpi"],
                       stdout=subprocess.PIPE, text=True)
    if p.returncode != 0 or not p.stdout.strip():
        sys.exit("mpiothers: the MPI corpus could not be fetched")
    return p.stdout.strip().splitlines()[-1]


def stage(corpus, files):
    """A folder holding the program's files, and the header MPICH's
    configure makes for greqf (MPI addresses are 8 bytes here)."""
    d = tempfile.mkdtemp(prefix="mpiothers.")
    for f in files:
        shutil.copy(os.path.join(corpus, f), d)
    tmpl = os.path.join(corpus, F77, "pt2pt", "attr1aints.h.in")
    text = open(tmpl).read().replace("@F77_MPI_ADDRESS@", "integer*8")
    open(os.path.join(d, "attr1aints.h"), "w").write(text)
    return d


def unsteered(c):
    c.build()
    c.start_ptserver()
    for np in (3, 4):
        c.np = np
        plain = c.plain_ranks(tag="plain%d" % np)
        if not any(plain):
            c.fail("the plain program prints nothing on %d processes" % np)
        run, _ = c.start("free%d" % np, ["HPF_STOP_AT_START=0"])
        c.finish(run, "free%d" % np, plain)


def ring_steered(c):
    """Every process stops after setting its tag; the tag is read, set to
    77 on every process, and the ring runs with it as the plain ring with
    tag 77 does."""
    unsteered(c)
    c.np = 3
    line = c.line_of("ring_usempi.f90", "next = mod(")
    changed = c.plain_ranks([("ring_usempi.f90", "tag = 201", "tag = 77")], "plain_tag")
    run, port = c.start("steer")
    # Each process gets to the line on its own time, after its own start-up:
    # on a loaded machine one may come later than processor 0 waits for it
    # at a stop, which then serves alone until it comes.
    c.session(port, ["break", "ring_usempi.f90:" + line, "resume"], "steer_break.log")
    c.wait_procs(port, [r"^processor %d stopped at line %s of ring in ring_usempi.f90$" % (p, line)
                        for p in range(c.np)])
    c.session(port, ["where", "get", "tag", "set", "tag", "77", "get", "tag", "unbreak", "ring_usempi.f90:" + line,
                     "resume"], "steer_client.log",
              expect=[r"^stopped at line %s of ring in ring_usempi.f90$" % line,
                      r"^tag type \d+ = 201$", r"^tag type \d+ = 77$"],
              refuse=[r"^processor \d"])
    c.finish(run, "steer", changed)

    # A line only processor 0 passes, while the others wait in MPI for its
    # message: processor 0 serves alone, reads its own value (10, then 9 on
    # the next pass, as the plain ring prints it decremented), sets its own
    # copy naming the others' places, and the ring ends as the plain one.
    plain = c.plain_ranks(tag="plain_zero")
    line = c.line_of("ring_usempi.f90", "message = message - 1")
    run, port = c.start("zero")
    alone = [r"^stopped at line %s of ring in ring_usempi.f90$" % line, r"^processor 1 is running$",
             r"^processor 2 is running$"]
    c.session(port, ["break", "ring_usempi.f90:" + line, "resume", "where", "get", "message"], "zero_first.log",
              expect=alone + [r"^message type \d+ = 10$"])
    # (its own MPI: a set reaches every stopped process and names the others;
    # the value is the one it holds, so the ring still ends as the plain one)
    c.session(port, ["set", "message", "10", "get", "message"], "zero_set.log",
              expect=[r"^set message: set on processor 0; processor 1 is running; processor 2 is running$",
                      r"^message type \d+ = 10$"])
    c.session(port, ["resume", "where", "get", "message"], "zero_second.log",
              expect=alone + [r"^message type \d+ = 9$"])
    c.session(port, ["unbreak", "ring_usempi.f90:" + line, "resume"], "zero_end.log")
    c.finish(run, "zero", plain)


def main():
    mode, bin_dir = sys.argv[1:3]
    mpirun = sys.argv[3:] or None
    corpus = fetch()
    for k, (name, files) in enumerate(PROGRAMS):
        d = stage(corpus, files)
        try:
            c = MpiChain(bin_dir, d, [os.path.basename(f) for f in files], mode, mpirun, 3,
                         extra=["attr1aints.h"])
            c.flags_at = ("end", "libs", "start")[k % 3]
            run_test(c, ring_steered if name == "ring_usempi" else unsteered, "%s %s" % (name, mode))
        finally:
            shutil.rmtree(d, ignore_errors=True)


if __name__ == "__main__":
    main()
