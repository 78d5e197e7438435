#!/usr/bin/env python3
"""Each tool's --help, --version and wrong-first-argument answers.

usage: tools_cli.py BINDIR VERSION

--help: status 0, nothing on standard error, and on standard output the
usage, the options and an example. --version: "NAME VERSION". A wrong first
argument (a missing file, a Fortran source where a list, project or parse
tree is wanted): a non-zero status and, on standard error, what the tool
expected. Every program in BINDIR is a tool of the table or named below as
no tool (tests, their helpers, demonstrations): a new program gets a row.
"""
import os
import re
import subprocess
import sys
import tempfile

SOURCE = "program heat\n  print *, 'heat'\nend program heat\n"

# tool, a wrong first argument's arguments ({d}: a scratch folder holding
# heat.f90), a pattern of its standard error.
WRONG = [
    ("kettrin", ["{d}/heat.f90"], r"heat\.f90 is a Fortran source; expected a list file naming the HPF sources"),
    ("kettrin", ["{d}/none.list"], r"none\.list: No such file or directory; expected a list file"),
    ("kettrin", [], r"expected a list file"),
    ("mabery", ["{d}/heat.f90"], r"heat\.f90 is a Fortran source; expected a list file naming parse-tree files"),
    ("mabery", ["{d}/none.list"], r"none\.list: No such file or directory; expected a list file"),
    ("steerpass", ["{d}/heat.f90"], r"heat\.f90 is a Fortran source; expected a project file \(\.prj\)"),
    ("steerpass", ["{d}/none.prj"], r"none\.prj: No such file or directory; expected a project file"),
    ("steerpass", ["{d}/heat.dep"], r"heat\.dep is a parse-tree file; expected a project file"),
    ("glenpar", ["{d}/none.f90"], r"none\.f90: No such file or directory; expected a Fortran or HPF source"),
    ("glenpar", ["{d}/heat.dep"], r"heat\.dep is a parse-tree or project file; expected a Fortran or HPF source"),
    ("indent", ["{d}/heat.f90"], r"heat\.f90 is a Fortran source; expected a parse-tree file \(\.dep\)"),
    ("indent", ["{d}/none.dep"], r"none\.dep: No such file or directory; expected a parse-tree file"),
    ("unparse", ["{d}/heat.f90"], r"heat\.f90 is a Fortran source; expected a parse-tree file \(\.dep\)"),
    ("unparse", ["{d}/none.dep"], r"none\.dep: No such file or directory; expected a parse-tree file"),
    ("depdump", ["{d}/heat.f90"], r"heat\.f90 is a Fortran source; expected a parse-tree file \(\.dep\)"),
    ("hpflex", ["{d}/none.f90"], r"none\.f90: No such file or directory; expected an HPF source"),
    ("nettlen", ["{d}/none.dep", "m", "1"], r"none\.dep: No such file or directory; expected the generated routine's"),
    ("ptserver", ["{d}/heat.f90"], r"heat\.f90 is a Fortran source; expected a project file \(\.prj\)"),
    ("ptserver", ["{d}/none.prj"], r"none\.prj: No such file or directory; expected a project file"),
    ("pghpf", ["{d}/none.f90"], r"cannot read .*none\.f90: No such file or directory; expected a Fortran or HPF source"),
    ("steerfilter", ["{d}/none.out"], r"none\.out: No such file or directory; expected the standard output of one"),
    ("steerfilter", ["-x"], r"unknown option -x; expected FILE"),
    ("steerclient", ["-p", "1", "-t", "1", "where"], r"^steerclient: nothing is listening on 127\.0\.0\.1:1 "),
    ("steerclient", [], r"^usage: steerclient .*\ncommands, run in order on one connection:\n  where "),
    ("lorrow", ["1", "2"], r"usage: lorrowd \[port\]"),
]

# Programs in the folder that are no tool a user runs.
NOT_TOOLS = {
    # the demonstration programs, steered with PORT HOST PTPORT, and the
    # libraries' demonstrations
    "dornby", "halvor", "halvor_other", "laplace", "morvash", "pellick", "saffrel", "steertest", "quennet",
    "beps1k", "treedemo", "unparsedemo",
    # tests and their programs
    "broadcast_check", "copy_roundtrip", "dlopen_check", "evaltest", "hpfrt_check", "idle_wait_check",
    "module_load", "pghpf_rewrite_test", "pic_kernels_test", "server_err_test", "server_set_range_test",
    "server_state_check", "serverdata_mpi", "steerfault", "treeshape", "typed_hostile", "typed_run", "typedcases",
}
# tests, and benchmarks (HPF_BENCH)
NOT_TOOL_PATTERN = re.compile(r".*_tests?$|.*_bench$|.*_once$|steerbench")


def run(args, cwd):
    p = subprocess.run(args, cwd=cwd, capture_output=True, stdin=subprocess.DEVNULL, timeout=60)
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")


def main():
    bin_dir, version = os.path.abspath(sys.argv[1]), sys.argv[2]
    tools = sorted({t for t, _, _ in WRONG})
    failures = []
    progs = [f for f in os.listdir(bin_dir) if os.path.isfile(os.path.join(bin_dir, f)) and
             os.access(os.path.join(bin_dir, f), os.X_OK)]
    for f in sorted(progs):
        if f not in tools and f not in NOT_TOOLS and not NOT_TOOL_PATTERN.fullmatch(f):
            failures.append("%s: a program in %s that is neither a tool of the table nor named as no tool" %
                            (f, bin_dir))
    with tempfile.TemporaryDirectory(prefix="toolscli.") as d:
        open(os.path.join(d, "heat.f90"), "w").write(SOURCE)
        open(os.path.join(d, "heat.dep"), "wb").write(b"\0" * 16)
        for t in tools:
            exe = os.path.join(bin_dir, t)
            st, out, err = run([exe, "--help"], d)
            if st != 0 or err or not re.search(r"^usage: %s\b" % t, out, re.M) or \
                    not re.search(r"^options:\n  ", out, re.M) or not re.search(r"^example:\n  \S", out, re.M) or \
                    not re.search(r"^  --version ", out, re.M):
                failures.append("%s --help: status %d, stdout %r, stderr %r" % (t, st, out, err))
            st, out, err = run([exe, "--version"], d)
            if st != 0 or err or out != "%s %s\n" % (t, version):
                failures.append("%s --version: status %d, stdout %r, stderr %r" % (t, st, out, err))
        for t, args, pattern in WRONG:
            st, out, err = run([os.path.join(bin_dir, t)] + [a.format(d=d) for a in args], d)
            if st == 0 or not re.search(pattern, err, re.M):
                failures.append("%s %s: status %d, stderr %r, wanted %s" % (t, " ".join(args), st, err, pattern))
            if "--help' tells the usage" not in err and t not in ("steerclient", "lorrow"):
                failures.append("%s %s: no word of --help: %r" % (t, " ".join(args), err))
    for f in failures:
        print("FAIL: " + f)
    print("%d checked, %d failed" % (len(tools) * 2 + len(WRONG) + len(progs), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
