#!/usr/bin/env python3
"""Typed statements at a stop, case by case, on 3 processes.

The steered program typedcases stops at its first hook, line 35; each case of the table is
sent through the front-end client; its reply is checked, then the program's
variables as the front end reads them and as every process prints them.
The program then stops in odd (its file has no parse tree), is
resumed and must end normally, leaving nothing in its temporary folder.

Usage: typed_cases.py BINDIR SRCDIR MPIRUN...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from typed_setup import free_port, start_ptserver, translate

BIN, SRC = sys.argv[1], sys.argv[2]
MPIRUN = sys.argv[3:]
NPROCS = 3

LONG = "total = " + " + ".join("a(%d)" % (i % 8 + 1) for i in range(160))
LONG_NAMES = ("a_rather_long_name_for_a_spare_variable = n\n"
              "another_long_spare = a_rather_long_name_for_a_spare_variable + total + n + "
              "a_rather_long_name_for_a_spare_variable * 2\n"
              "n = n + int(another_long_spare - another_long_spare)\n")

# name, typed text, reply ("ran" or a pattern the refusal's reason matches),
# change of the state when it ran.
CASES = [
    ("declared array", "double precision :: w(4)\nw = 1.0d0\n", "ran",
     lambda s: s.update(w=[1.0] * 4)),
    ("routine that exists nowhere", "call tally(n)\n", r"tally", None),
    ("misspelt name", "totl = -1\n", r"totl", None),
    ("comment ending with &", "total = 1.0d0 ! first step &\nn = 99\n", "ran",
     lambda s: s.update(total=1.0, n=99)),
    ("comment of 1,000 characters", "n = 7 ! " + "c" * 1000 + "\n", "ran",
     lambda s: s.update(n=7)),
    ("declared scalar", "integer :: kk\nkk = 42\n", "ran", lambda s: s.update(kk=42)),
    ("declaration used later", "kk = kk + n\nw(2) = kk\n", "ran",
     lambda s: s.update(kk=49, w=[1.0, 49.0, 1.0, 1.0])),
    ("line longer than the scanner's statement", LONG + "\n", "ran",
     lambda s: s.update(total=sum(s["a"][i % 8] for i in range(160)))),
    ("long names and continued lines",
     "n = n + &\n  1\n" + LONG_NAMES, "ran", lambda s: s.update(n=8)),
    ("named constant", "n = m + 1\n", "ran", lambda s: s.update(n=9)),
    ("array section", "a(2:4) = -1.0d0\n", "ran",
     lambda s: s["a"].__setitem__(slice(1, 4), [-1.0] * 3)),
    ("loop over the distributed array", "do i = 1, m\n  a(i) = a(i) + i\nend do\n", "ran",
     lambda s: s.update(a=[v + i + 1 for i, v in enumerate(s["a"])])),
    ("syntax error", "a(1) = = 2\n", r"\S", None),
    ("unfinished construct", "select case (n)\ncase (9)\n  n = 1\n", r"\S", None),
    ("declaration of a name that exists", "integer :: kk\nkk = kk + 1\n", "ran",
     lambda s: s.update(kk=50)),
    ("fourteen new variables", "integer :: %s\n" % ", ".join("v%d" % i for i in range(1, 15)), "ran",
     lambda s: None),
    ("more variables than a call passes", "v1 = %s\n" % " + ".join("v%d" % i for i in range(2, 15)) +
     "n = n + v1\n", r"variables", None),
    ("routine of the program", "call bump(n)\n", "ran", lambda s: s.update(n=10)),
    ("statement after a refusal", "total = total + 0.5d0\n", "ran",
     lambda s: s.update(total=s["total"] + 0.5)),
]

failures = []


def fail(msg):
    failures.append(msg)
    print("FAIL: " + msg, flush=True)


def client(port, *cmds):
    r = subprocess.run([os.path.join(BIN, "steerclient"), "-p", str(port), "-t", "120"] + list(cmds),
                       capture_output=True, text=True, timeout=240)
    if r.returncode != 0:
        fail("client %s: %s%s" % (cmds[:1], r.stdout, r.stderr))
    return r.stdout


def values(out, name):
    m = re.search(r"^%s type \d+(?: \([\d,]+\))? =(.*)$" % re.escape(name), out, re.M)
    return [float(v) for v in m.group(1).split()] if m else None


def print_check(tag, state):
    """Typed text that prints the watched variables on every process."""
    names = ["n", "total"] + [v for v in ("kk",) if v in state]
    arrays = ["a"] + [v for v in ("w",) if v in state]
    items = ", ".join("dble(%s)" % v for v in names) + "".join(", " + v for v in arrays)
    return "print '(a,1x,i0,100(1x,f0.1))', '%s', pghpf_myprocnum(), %s\n" % (tag, items)


def expected_line(tag, state):
    vals = [state["n"], state["total"]] + ([state["kk"]] if "kk" in state else [])
    vals += state["a"] + (state["w"] if "w" in state else [])
    return vals


def parse_prints(log, tag):
    out = {}
    for line in log.splitlines():
        f = line.split()
        if len(f) > 2 and f[0] == tag:
            out[int(f[1])] = [float(v) for v in f[2:]]
    return out


def main():
    work = tempfile.mkdtemp(prefix="typedcases.")
    tmp = os.path.join(work, "tmp")
    os.mkdir(tmp)
    procs = []
    try:
        translate(BIN, SRC, work)
        env = dict(os.environ, HPF_PROGRAM_DEP=os.path.join(work, "typedcases.dep"), TMPDIR=tmp)
        ptport = start_ptserver(BIN, SRC, work, procs)
        if not ptport:
            fail("ptserver did not start")
            return
        port = free_port()
        proglog = open(os.path.join(work, "prog.log"), "w")
        prog = subprocess.Popen(MPIRUN + ["-np", str(NPROCS), os.path.join(BIN, "typedcases"), str(port),
                                          "127.0.0.1", ptport, "USERDIR=" + work],
                                cwd=work, env=env, stdout=proglog, stderr=subprocess.STDOUT)
        procs.append(prog)

        out = client(port, "where")
        if "stopped at line 35 of typedcases" not in out:
            fail("no stop at line 35: " + out)
            return
        state = {"n": 8, "total": 0.0, "a": [float(i) for i in range(1, 9)]}
        checks = []
        for k, (name, text, reply, change) in enumerate(CASES):
            if prog.poll() is not None:
                fail("the program ended before the case %r" % name)
                break
            before = {key: (list(v) if isinstance(v, list) else v) for key, v in state.items()}
            gets = ["get", "n", "get", "total", "get", "a"]
            out = client(port, "eval", text)
            m = re.search(r"^eval (-?\d+) (-?\d+)$", out, re.M)
            reason = "\n".join(re.findall(r"^eval: (.*)$", out, re.M))
            if not m:
                fail("%s: no reply: %s" % (name, out))
                continue
            kind, status = int(m.group(1)), int(m.group(2))
            if reply == "ran":
                if (kind, status) != (-1, 0):
                    fail("%s: answered %d %d, not success: %s" % (name, kind, status, reason))
                    continue
                change(state)
            elif kind != -2 or status == 0 or not re.search(reply, reason):
                fail("%s: answered %d %d with reason %r" % (name, kind, status, reason))
                state = before
            for v in ("kk", "w"):
                if v in state:
                    gets += ["get", v]
            out = client(port, *gets)
            for v in ["n", "total", "a"] + [v for v in ("kk", "w") if v in state]:
                want = state[v] if isinstance(state[v], list) else [state[v]]
                got = values(out, v)
                if got != want:
                    fail("%s: %s reads %s, expected %s" % (name, v, got, want))
            tag = "CHECK%d" % k
            out = client(port, "eval", print_check(tag, state))
            if not re.search(r"^eval -1 0$", out, re.M):
                fail("%s: the check print did not run: %s" % (name, out))
            checks.append((name, tag, expected_line(tag, state)))

        out = client(port, "step", "where", "eval", "n = 5\n", "get", "n")
        if "stopped at line 7 of odd" not in out:
            fail("no stop in odd: " + out)
        elif not re.search(r"^eval -2 -?[1-9]\d*$", out, re.M) or not re.search(r"^eval: .*odd", out, re.M):
            fail("a stop in a routine the translator cannot take: " + out)
        elif values(out, "n") != [float(state["n"])]:
            fail("n changed in odd: " + out)
        client(port, "resume")

        try:
            rc = prog.wait(timeout=120)
        except subprocess.TimeoutExpired:
            rc = None
        if rc != 0:
            fail("the program did not end normally: %s" % rc)
        log = open(os.path.join(work, "prog.log")).read()
        for name, tag, want in checks:
            got = parse_prints(log, tag)
            for p in range(NPROCS):
                if got.get(p) != want:
                    fail("%s: processor %d prints %s, expected %s" % (name, p, got.get(p), want))
        finals = dict((int(p), (int(n), float(t))) for p, n, t in
                      re.findall(r"^final (\d+) n=(-?\d+) total=(-?[\d.]+)", log, re.M))
        for p in range(NPROCS):
            if finals.get(p) != (state["n"], state["total"]):
                fail("processor %d ends with %s, expected %s" % (p, finals.get(p), (state["n"], state["total"])))
        left = os.listdir(tmp)
        if left:
            fail("left in the temporary folder: %s" % left)
    finally:
        for p in procs:
            if p.poll() is None:
                p.kill()
        if failures:
            for f in ("prog.log", "pt.log"):
                path = os.path.join(work, f)
                if os.path.exists(path):
                    print("== " + f)
                    print(open(path).read()[-20000:])
        shutil.rmtree(work, ignore_errors=True)
    print("typed_cases: %s" % ("FAILED" if failures else "ok"))


main()
sys.exit(1 if failures else 0)
