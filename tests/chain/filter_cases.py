#!/usr/bin/env python3
"""steerfilter on outputs written to show its edges: every line the run
time prints goes, every line of the program stays byte for byte, those that
only look like the run time's among them.

usage: filter_cases.py BIN
"""
import subprocess
import sys

ROUTINE = ("      subroutine newfunction_0(x)\n\n      implicit none\n      integer :: x\n"
           "x = x + 1\nprint *, 'in'\n      end subroutine\n\n")
# (name, output, the program's own lines of it)
CASES = [
    ("start-up and a stop",
     "ME:0: OK:I set env-pair : USERDIR=/tmp/a b\nME:1 : I am getting error during putenv \n"
     "initializing.. ...\nI got ViriServer host:127.0.0.1 port:4000\nbefore fread_par \n"
     "after passivesock \nnfiles = 2 fsize = 10\n one\nbefore server \nreturn val = 0\n"
     "Registration properties for a : tag=1 type=552 ndims=1 nelems=8 \nbefore copy1ddouble_ \n"
     "after copy1ddouble_ \nError no :32\nxdr_int error in recv_string \n"
     "xdr_string error in recv_string \nnum[0] = 1.500000\nbefore server \nreturn val = 2\n two\n",
     " one\n two\n"),
    ("typed statements",
     "in generateNewFunction : 1..=18\nin generateNewFunction : 1-1..\nin generateNewFunction : 2..\n"
     "in generateNewFunction : 3..\nusedvars[0] = x\nx is appended as parameter \n"
     "UNPARSE of FIRST FUNCTION = \n " + ROUTINE + "\n"
     "I got the string : x = x + 1\nprint *, 'in'\n nusedvars:1\n"
     "its function is : " + ROUTINE + "\n"
     "I execute this: pghpf -Mfree -G -fcheck=bounds foos.f -o libfoos_0.so retval = 0\n"
     "After I opened shared object and found variable \nI couldn't find the var : y in function :main\n"
     "PARAM : x\nAfter calcIndices nvars=1\n in\nAfter I executed function call \n"
     "I could not find file : MPI_RECV\nI can not open input file : tmpFile_0\nsystem error : -1\n"
     "its function is : \nI got the string : y = 1 nusedvars:0\n\n after\n",
     " in\n\n after\n"),
    # Three processes' lines interleaved one by one.
    ("interleaved",
     "".join(a + b + c for a, b, c in zip(*[("UNPARSE of FIRST FUNCTION = \n " + ROUTINE + "\n")
                                              .splitlines(True)] * 3)) + " in\n in\n in\n",
     " in\n in\n in\n"),
    ("look-alikes the program printed",
     " before server \nbefore server\nreturn val = x\nnfiles = 2\nPARAM : two words\n"
     "I got the string : never ended\nits function is : text\nUNPARSE of FIRST FUNCTION =\n"
     "server: pausing the program\nclient 4 dropped: no request\nmore\tbytes \xe9\r\n\nlast",
     " before server \nbefore server\nreturn val = x\nnfiles = 2\nPARAM : two words\n"
     "I got the string : never ended\nits function is : text\nUNPARSE of FIRST FUNCTION =\n"
     "server: pausing the program\nclient 4 dropped: no request\nmore\tbytes \xe9\r\n\nlast"),
    ("a routine left open is the program's",
     "UNPARSE of FIRST FUNCTION = \n subroutine x\n", "UNPARSE of FIRST FUNCTION = \n subroutine x\n"),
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
