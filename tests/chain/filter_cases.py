#!/usr/bin/env python3
"""steerfilter on outputs written to show its edges: every line the run
time marks goes, wherever it lands, and every byte of the program stays,
those that only look like the run time's among them; each of mpirun's
forms (one process, merged, --tag-output).

usage: filter_cases.py BIN
"""
import subprocess
import sys


def rt(*lines, brk=True):
    """The run time's lines as it writes them, after its line break."""
    return ("\x1d\n" if brk else "") + "".join("\x1e" + l + "\n" for l in lines)


ROUTINE = ["      subroutine newfunction_0(x)", "", "      implicit none", "      integer :: x", "x = x + 1",
           "print *, 'in'", "      end subroutine", ""]
T0, T1, T2 = "[1,0]<stdout>:", "[1,1]<stdout>:", "[1,2]<stdout>:"
# (name, output, the program's own output of it)
CASES = [
    ("start-up and a stop",
     rt("ME:0: OK:I set env-pair : USERDIR=/tmp/a b", "initializing.. ...", "nfiles = 2 fsize = 10") +
     " one\n" + rt("before server ", "return val = 0", "Registration properties for a : tag=1 type=552 "
                   "ndims=1 nelems=8 ", "before server ", "return val = 2") + " two\n",
     " one\n two\n"),
    # A record left open at a stop, and a typed statement that prints.
    ("open record",
     "step 1:" + rt("before server ", "in generateNewFunction : 1..=18", "UNPARSE of FIRST FUNCTION = ",
                    *ROUTINE) + rt("I got the string : x = x + 1", "print *, 'in'", " nusedvars:1",
                                   brk=False) + " in\n" + rt("After I executed function call ") + " done\n",
     "step 1: in\n done\n"),
    # Three processes' pieces merged, the run time's lines landing inside
    # the others' open records.
    ("merged",
     "a0 " + rt("before server ") + "a1 " + rt("UNPARSE of FIRST FUNCTION = ", *ROUTINE) + "b0\n" +
     rt("return val = 2", brk=False) + "b1\n",
     "a0 a1 b0\nb1\n"),
    ("look-alikes the program printed",
     " before server \nbefore server \nreturn val = 2\nUNPARSE of FIRST FUNCTION = \n subroutine x\n"
     "I got the string : never ended\nits function is : text\n\x1d \x1d\x1d "
     "server: pausing the program\nmore\tbytes \xe9\r\n\nlast",
     " before server \nbefore server \nreturn val = 2\nUNPARSE of FIRST FUNCTION = \n subroutine x\n"
     "I got the string : never ended\nits function is : text\n\x1d \x1d\x1d "
     "server: pausing the program\nmore\tbytes \xe9\r\n\nlast"),
    # --tag-output: a tag before each piece and after each newline in it.
    # Process 0's record is open across a stop, process 1's line is cut in
    # two pieces, process 2 ends without a newline.
    ("tagged",
     T0 + "open " + T1 + "\x1d\n" + T1 + "\x1ebefore server \n" + T0 + "\x1d\n" + T0 + "\x1ebefore server \n" +
     T1 + "x" + T2 + "z\n" + T2 + "\x1d\n" + T2 + "\x1ereturn val = 0\n" + T1 + "y\n" + T0 + "record\n" +
     T0 + "next\n" + T2 + "end",
     T2 + "z\n" + T1 + "xy\n" + T0 + "open record\n" + T0 + "next\n" + T2 + "end"),
]


def main():
    cmd = [sys.argv[1] + "/steerfilter"]
    bad = 0
    for name, text, want in CASES:
        data = text.encode("latin-1")
        got = subprocess.run(cmd, input=data, capture_output=True).stdout
        if got != want.encode("latin-1"):
            print("FAIL %s: %r, want %r" % (name, got, want))
            bad += 1
    print("filter_cases: %s" % ("FAILED" if bad else "ok"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
