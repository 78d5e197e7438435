#!/usr/bin/env python3
"""Typed statements at a stop, case by case, on 3 processes.

With --chain MODE it runs the second table instead: a program of a module
and several files (modprog/) built through the chain (MODE batch: kettrin;
later: kettrin then steerpass), stopped in its main program and in a
routine of another file. With --host MODE it builds hostprog/ the same way
and, stopped in a routine contained in the main program, gets and sets the
host's variables.

The steered program typedcases stops at its first hook, line 35; each case of the table is
sent through the front-end client; its reply is checked, then the program's
variables as the front end reads them and as every process prints them.
The program then stops in a routine contained in it, in a routine of a
module, and in odd (its file has no parse tree), is resumed and must end
normally, leaving nothing in its temporary folder.

Usage: typed_cases.py [--chain MODE | --host MODE | --ioerror MODE | ...] BINDIR SRCDIR MPIRUN...
"""
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from typed_setup import free_port, ptserver_port, start_ptserver, translate  # noqa: E402

CHAIN = HOST = MISUSE_MODE = STYLE_MODE = F77_MODE = KINDS_MODE = IO_ERROR_MODE = None
if sys.argv[1] == "--kinds":
    KINDS_MODE = sys.argv[2]
    del sys.argv[1:3]
elif sys.argv[1] == "--f77":
    F77_MODE = sys.argv[2]
    del sys.argv[1:3]
elif sys.argv[1] == "--misuse":
    MISUSE_MODE = sys.argv[2]
    del sys.argv[1:3]
elif sys.argv[1] == "--ioerror":
    IO_ERROR_MODE = sys.argv[2]
    del sys.argv[1:3]
elif sys.argv[1] == "--style":
    STYLE_MODE = sys.argv[2]
    del sys.argv[1:3]
elif sys.argv[1] == "--chain":
    CHAIN = sys.argv[2]
    del sys.argv[1:3]
elif sys.argv[1] == "--host":
    HOST = sys.argv[2]
    del sys.argv[1:3]
BIN, SRC = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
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
    ("declaration of a name that exists", "integer :: kk\nkk = kk + 1\n", r"line 1 of the typed text: kk", None),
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


def client(port, *cmds, status=0):
    """steerclient's output; it must end with status (1: a refused eval)."""
    r = subprocess.run([os.path.join(BIN, "steerclient"), "-p", str(port), "-t", "120"] + list(cmds),
                       capture_output=True, text=True, timeout=240)
    if r.returncode != status:
        fail("client %s ended with %d: %s%s" % (cmds[:1], r.returncode, r.stdout, r.stderr))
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


def scratch(prefix, **extra):
    """A private folder for a run, with a TMPDIR of its own inside, and the
    run's environment (the tools on PATH, extra settings added)."""
    work = tempfile.mkdtemp(prefix=prefix)
    tmp = os.path.join(work, "tmp")
    os.mkdir(tmp)
    env = dict(os.environ, TMPDIR=tmp, PATH=BIN + os.pathsep + os.environ.get("PATH", ""), **extra)
    return work, tmp, env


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
            out = client(port, "eval", text, status=0 if reply == "ran" else 1)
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

        # A routine contained in the program sees its host's variables and
        # constant; a routine of a module, the module's.
        # (get reads the stopped routine's own variables: odd's n and the
        # program's end tell these.)
        out = client(port, "step", "where", "eval", "n = n + m + int(t)\ntotal = total + t\n")
        if "stopped at line 47 of inner" not in out or not re.search(r"^eval -1 0$", out, re.M):
            fail("typed text in a contained routine: " + out)
        else:
            state["n"] += 8 + 2
            state["total"] += 2
        out = client(port, "step", "where", "eval", "x = x + gain * mc\n", "get", "x")
        if "stopped at line 14 of scaled" not in out or not re.search(r"^eval -1 0$", out, re.M):
            fail("typed text in a module's routine: " + out)
        else:
            state["total"] += 1.5 * 3
            if values(out, "x") != [state["total"]]:
                fail("the module's names in its routine: " + out)
        state["total"] *= 1.5  # the routine goes on: x = x * gain

        out = client(port, "step", "where", "eval", "n = 5\n", status=1)
        out += client(port, "get", "n")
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


def raw_eval(port, data):
    """An eval request whose text is the bytes given (the client's argument
    vector cannot carry a NUL): kind, status, reason."""
    with socket.create_connection(("127.0.0.1", port), timeout=120) as c:
        pad = b"\0" * (-len(data) % 4)
        c.sendall(struct.pack(">ii", STEER_EVAL, len(data)) + data + pad)
        buf = b""

        def take(n):
            nonlocal buf
            while len(buf) < n:
                more = c.recv(65536)
                if not more:
                    raise OSError("connection closed")
                buf += more
            out, buf = buf[:n], buf[n:]
            return out
        kind, status, n = struct.unpack(">iii", take(12))
        why = take((n + 3) & ~3)[:n].decode(errors="replace")
    return kind, status, why


STEER_EVAL = 9
R7 = "(2,1,2,1,2,1,2)"

# Stopped in the main program: name, typed text (str, or
# bytes sent as they are), reply ("ran" or a pattern of the refusal's
# reason), the variables then read with get and their expected readings.
MAIN_CASES = [
    ("module constant in a declaration", "real :: w(np)\nw = np\ncount = count + np\n", "ran",
     {"w": "(4) = 4 4 4 4", "count": "= 5"}),
    ("arrays of rank 1, 2, 3 and 7",
     "integer :: r1(3), r2(0:1,3), r3(2,2,-1:0), r7%s\n" % R7 +
     "r1 = (/1, 2, 3/)\nr2 = reshape((/1, 2, 3, 4, 5, 6/), (/2, 3/))\n"
     "r3 = reshape((/1, 2, 3, 4, 5, 6, 7, 8/), (/2, 2, 2/))\n"
     "r7 = reshape((/(i, i = 1, 16)/), shape(r7))\n", "ran",
     {"r1": "(3) = 1 2 3", "r2": "(2,3) = 1 2 3 4 5 6", "r3": "(2,2,2) = 1 2 3 4 5 6 7 8",
      "r7": R7 + " = " + " ".join(str(v) for v in range(1, 17))}),
    ("the arrays' bounds in later text", "r1(1) = r2(0,3) + r3(2,2,0) + r7(2,1,2,1,2,1,2) + lbound(r3, 3)\n",
     "ran", {"r1": "(3) = 28 2 3"}),
    ("a NUL in the text", b"count = 1\0 + 2\n", r"NUL", {"count": "= 5"}),
    ("a letter outside the character set", "c\u00f6unt = 1\n", r"line 1: .*\u00f6", {"count": "= 5"}),
    ("text that ends the routine and opens another",
     "count = 7\nend subroutine\nsubroutine other()\n  count = 9\nend subroutine other\n", r"line 2:",
     {"count": "= 5"}),
    ("text that opens a function", "count = 7\n\ninteger function f(x)\n", r"line 3:", {"count": "= 5"}),
    ("translator's reason on its line", "count = 7\ncount = = 2\n", r"line 2 of the typed text",
     {"count": "= 5"}),
    ("compiler's reason on its line", "count = 7\n\ncount = nowhere + 1\n", r"line 3 of the typed text",
     {"count": "= 5"}),
]

# Then stopped in sweep, in the second file: its module constants come by
# USE with ONLY and a rename.
SWEEP_CASES = [
    ("renamed module constant", "count = count + lim * 10 + np\n", "ran", {"count": "= 39"}),
    ("declared array sized by module constants", "real :: v(np, lim)\nv = field(2)\n", "ran",
     {"v": "(4,3) = " + " ".join(["2"] * 12)}),
]

OUT_OF_BOUNDS = "do k = 13, 40\n  field(k) = 777.0\nend do\n"


def run_cases(port, cases, k0):
    for k, (name, text, reply, reads) in enumerate(cases):
        if isinstance(text, bytes):
            kind, status, why = raw_eval(port, text)
        else:
            out = client(port, "eval", text, status=0 if reply == "ran" else 1)
            m = re.search(r"^eval (-?\d+) (-?\d+)$", out, re.M)
            if not m:
                fail("%s: no reply: %s" % (name, out))
                continue
            kind, status = int(m.group(1)), int(m.group(2))
            why = "\n".join(re.findall(r"^eval: (.*)$", out, re.M))
        if reply == "ran":
            if (kind, status) != (-1, 0):
                fail("%s: answered %d %d, not success: %s" % (name, kind, status, why))
        elif kind != -2 or status == 0 or not re.search(reply, why):
            fail("%s: answered %d %d with reason %r" % (name, kind, status, why))
        gets = []
        for v in reads:
            gets += ["get", v]
        out = client(port, *gets)
        for v, want in reads.items():
            if not re.search(r"^%s type \d+ ?%s$" % (re.escape(v), re.escape(want)), out, re.M):
                fail("%s: %s reads %r, expected %r" % (name, v, re.findall(r"^%s type .*$" % v, out, re.M), want))
        # Every process prints what it holds.
        out = client(port, "eval", "print '(a,1x,i0)', 'CHECK%d', count\n" % (k0 + k))
        if not re.search(r"^eval -1 0$", out, re.M):
            fail("%s: the check print did not run: %s" % (name, out))


def instrumented(f):
    return "instrumented_" + os.path.splitext(os.path.basename(f))[0] + ".hpf"


def build_and_start(mode, folder, sources, work, env, procs, logs, run_dir=None, extra=(), apart=False):
    """Builds the program of folder's sources through the chain (MODE batch:
    kettrin; later: kettrin then steerpass) in work and starts it on NPROCS
    processes (in run_dir, default work) with its parse-tree server; (port,
    process), or None. apart: the sources (and their parse trees) in
    work/src, built in work/build (the module files there), the program
    written to work/bin."""
    build = os.path.join(work, "build") if apart else work
    where_src = os.path.join(work, "src") if apart else work
    if apart:
        for d in (build, where_src, os.path.join(work, "bin")):
            os.mkdir(d)

    def step(args, log):
        logs.append(log)
        with open(os.path.join(work, log), "w") as f:
            r = subprocess.run(args, cwd=build, env=env, stdout=f, stderr=subprocess.STDOUT)
        if r.returncode != 0:
            fail("%s failed" % " ".join(args[:2]))
        return r.returncode == 0
    for f in list(sources) + list(extra):
        to = os.path.join(where_src, f) if apart else where_src
        os.makedirs(os.path.dirname(to) if apart else to, exist_ok=True)
        shutil.copy(os.path.join(SRC, folder, f), to)
    with open(os.path.join(build, folder + ".list"), "w") as f:
        f.write("\n".join(os.path.join(where_src, f) if apart else f for f in sources) + "\n")
    if not step(["kettrin", folder + ".list"], "kettrin.log"):
        return None
    if mode == "later" and not step(["steerpass", folder + ".list.prj"], "steerpass.log"):
        return None
    program = os.path.join(work, "bin", folder) if apart else os.path.join(work, folder)
    if not step(["pghpf", "-o", program] + [instrumented(f) for f in sources] +
                ["-lbrisel", "-lquorlis"], "pghpf.log"):
        return None
    ptlog = open(os.path.join(work, "pt.log"), "w")
    pt = subprocess.Popen([os.path.join(BIN, "ptserver"), folder + ".list.prj"], cwd=build, stdout=ptlog,
                          stderr=subprocess.STDOUT)
    procs.append(pt)
    ptport = ptserver_port(os.path.join(work, "pt.log"), pt)
    if not ptport:
        fail("ptserver did not start")
        return None
    logs.append("pt.log")
    return launch(program, ptport, build, run_dir or work, work, env, procs, logs)


def launch(program, ptport, build, cwd, work, env, procs, logs, log="prog.log"):
    """Starts program on NPROCS processes in cwd, its output in work/log;
    (port, process)."""
    port = free_port()
    prog = subprocess.Popen(MPIRUN + ["-np", str(NPROCS), program, str(port), "127.0.0.1",
                                      ptport, "USERDIR=" + build],
                            cwd=cwd, env=env, stdout=open(os.path.join(work, log), "w"),
                            stderr=subprocess.STDOUT)
    procs.append(prog)
    logs.append(log)
    return port, prog


def finish(procs, logs, work):
    """Ends what is still running; prints the logs after a failure."""
    for p in procs:
        if p.poll() is None:
            p.kill()
    if failures:
        for f in logs:
            path = os.path.join(work, f)
            if os.path.exists(path):
                print("== " + f)
                print(open(path, errors="replace").read()[-20000:])
    shutil.rmtree(work, ignore_errors=True)


def chain(mode):
    work, tmp, env = scratch("typedchain.")
    procs = []
    logs = []
    try:
        started = build_and_start(mode, "modprog", ["consts.f90", "modmain.f90", "sweep.f90"], work, env, procs, logs)
        if not started:
            return
        port, prog = started
        # Stopped before the call of sweep, its arguments set.
        out = client(port, "break", "11", "resume", "where")
        if "stopped at line 11 of modmain" not in out:
            fail("no stop in the main program: " + out)
            return
        run_cases(port, MAIN_CASES, 0)
        for _ in range(12):
            out = client(port, "step", "where")
            if "of sweep" in out:
                break
        else:
            fail("no stop in sweep: " + out)
            return
        run_cases(port, SWEEP_CASES, len(MAIN_CASES))
        # A store out of bounds ends the program with the compiler's message.
        subprocess.run([os.path.join(BIN, "steerclient"), "-p", str(port), "-t", "120", "eval", OUT_OF_BOUNDS],
                       capture_output=True, text=True, timeout=240)
        try:
            rc = prog.wait(timeout=120)
        except subprocess.TimeoutExpired:
            rc = None
        log = open(os.path.join(work, "prog.log")).read()
        if rc == 0 or rc is None:
            fail("the program went on after a store out of bounds: %s" % rc)
        if not re.search(r"Fortran runtime error: Index '13' of dimension 1 of array 'field' above upper bound",
                         log):
            fail("no run-time message for the store out of bounds")
        for k, (name, _, _, reads) in enumerate(MAIN_CASES + SWEEP_CASES):
            want = re.search(r"= (-?\d+)$", reads.get("count", ""))
            lines = re.findall(r"^CHECK%d (-?\d+)$" % k, log, re.M)
            if len(lines) != NPROCS or (want and set(lines) != {want.group(1)}):
                fail("%s: the processes print %s" % (name, lines))
    finally:
        finish(procs, logs, work)
    print("typed_cases chain %s: %s" % (mode, "FAILED" if failures else "ok"))



def host(mode):
    """Stopped in a routine contained in the main program: get and set see
    the host's variables, a module variable by its local name and the
    routine's own, and so does typed text; a name visible nowhere is still
    refused."""
    work, tmp, env = scratch("typedhost.")
    procs, logs = [], []
    try:
        started = build_and_start(mode, "hostprog", ["hostvars.f90"], work, env, procs, logs)
        if not started:
            return
        port, prog = started
        # The tables mark no breakpoint lines in a contained routine: steps
        # from the call lead into it, to the line after its first statement.
        src = open(os.path.join(SRC, "hostprog", "hostvars.f90")).read().splitlines()
        call, line = 1 + src.index("  call inner()"), 1 + src.index("    call twice(total)")
        out = client(port, "break", str(call), "resume")
        for _ in range(6):
            out = client(port, "step", "where")
            if "stopped at line %d " % line in out:
                break
        else:
            fail("no stop at line %d in inner: %s" % (line, out))
            return
        # Typed text reaches the module variable through the host's USE.
        out = client(port, "get", "rate", "get", "total", "get", "lvl", "get", "steps", "set", "total", "7",
                     "set", "rate", "1.25", "get", "total", "get", "rate", "eval", "lvl = lvl + total\n",
                     "get", "lvl")
        got = re.findall(r"^(\w+) type \d+ = (\S+)$", out, re.M)
        want = [("rate", 0.5), ("total", 3), ("lvl", 5), ("steps", 1), ("total", 7), ("rate", 1.25),
                ("lvl", 12)]
        if [(n, float(v)) for n, v in got] != want:
            fail("get and set in inner: %s" % out)
        r = subprocess.run([os.path.join(BIN, "steerclient"), "-p", str(port), "-t", "60", "get", "nowhere"],
                           capture_output=True, text=True, timeout=120)
        if r.returncode == 0 or "no variable nowhere" not in r.stdout + r.stderr:
            fail("a name visible nowhere: %d %s%s" % (r.returncode, r.stdout, r.stderr))
        client(port, "resume")
        rc = prog.wait(timeout=120)
        finals = re.findall(r"^final .*$", open(os.path.join(work, "prog.log")).read(), re.M)
        if rc != 0 or finals != ["final 14 1.25 12"] * NPROCS:
            fail("status %s, the processes print %s" % (rc, finals))
    finally:
        finish(procs, logs, work)
    print("typed_cases host %s: %s" % (mode, "FAILED" if failures else "ok"))

# Typed statements misused, stop by stop (misuse/): each row is an action
# at the stop the program has reached: ("to", ROUTINE) steps until the
# program stops in ROUTINE; ("eval", TEXT, REPLY) with REPLY "ran" (TEXT is
# then also put into the plain program before the stop's line) or a pattern
# of the refusal's reason; ("get", NAME, READING or None when refused).
LONG_TEXT = "total = total" + " + 0" * 2600 + "\n"
MISUSE = [
    # A refused request leaves nothing behind that later ones trip on.
    ("get", "nosuch", None),
    # At the first stop, stepping: the called routine's hooks do not stop.
    # (total has no value yet: the program sets it next.)
    ("eval", "call longer(total)\n", "ran"),
    ("to", "advance"),
    # A dummy bound to the caller's named constant.
    ("eval", "inc = 3.0d0\n", r"inc"),
    ("eval", "call longer(n)\ninc = inc + 1\n", r"inc"),
    # A declaration of a name the routine has.
    ("eval", "real(8) :: grid(2)\ngrid = 0\n", r"line 1 of the typed text: grid"),
    ("get", "nosuch", None),
    ("eval", "grid(1,1) = grid(1,1) + 1.0d0\n", "ran"),
    ("eval", "grid(2,2) = grid(2,2) + inc\n", "ran"),
    ("to", "mmain"),
    ("eval", "integer :: total\ntotal = 5\n", r"total"),
    ("get", "total", "= 0"),
    ("eval", "q%i = 42\ng = g + 0.5d0\n", "ran"),
    ("eval", "real(8), allocatable :: dyn(:)\nallocate(dyn(3))\ndyn = 1\n", "ran"),
    ("get", "dyn", None),
    ("eval", "real(8) :: dd(4)\n!hpf$ distribute dd(block)\ndd = 2\n", "ran"),
    ("get", "dd", "(4) = 2 2 2 2"),
    ("eval", "integer :: dd2\ndd2 = 1\ncon&\n  &tains\n", r"line 3:"),
    ("eval", "ent&\n&ry zz\n", r"line 1:"),
    ("eval", LONG_TEXT, r"10[0-9,]* bytes long: at most 10239"),
    ("eval", "call longer(total)\n", "ran"),
    ("long",),
    ("eval", "total = total + 10\n", "ran"),
    ("usr1",),
    ("eval", "word = 'ZZZZZZZZ'\n", "ran"),
    # A substring past the variable's end, its bound a variable: ended
    # before the store (the declaration before it ran).
    ("eval", "integer :: e12\ne12 = 12\nword(7:e12) = 'xxxxxx'\n",
     r"ended:upper bound \(12\) of 'word' exceeds its length \(8\)", "integer :: e12\ne12 = 12\n"),
    ("to", "own"),
    ("eval", "c%v = 5\n", r"\bc\b"),
    ("eval", "k = k + 100\n", "ran"),
    ("to", "mproc"),
    ("eval", "x = x + 1.0d0\n", "ran"),
]
EVAL_LIMIT_S = 8


def descendants(pid):
    """pid and the process ids of its descendants."""
    todo, seen = [pid], []
    while todo:
        p = todo.pop()
        seen.append(p)
        try:
            kids = open("/proc/%d/task/%d/children" % (p, p)).read().split()
        except OSError:
            kids = []
        todo += [int(k) for k in kids]
    return seen


def alive(pid):
    """Whether pid runs still (an ended process not yet reaped does not)."""
    try:
        stat = open("/proc/%d/stat" % pid).read()
    except OSError:
        return False
    return stat[stat.rindex(")") + 2] not in "ZX"


def rank0_pid(mpirun_pid):
    """Process id of processor 0 among mpirun's descendants."""
    for p in descendants(mpirun_pid):
        try:
            env = open("/proc/%d/environ" % p, "rb").read().split(b"\0")
        except OSError:
            continue
        if b"OMPI_COMM_WORLD_RANK=0" in env:
            return p
    return None


def where(port):
    m = re.search(r"stopped at line (\d+) of (\w+) in (\S+)", client(port, "where"))
    return (int(m.group(1)), m.group(2), m.group(3)) if m else None


def step_to(port, routine):
    """Steps until the program stops in routine: where it stopped, or None
    (after a failure) when it does not within 20 steps."""
    for _ in range(20):
        client(port, "step")
        at = where(port)
        if at and at[1] == routine:
            return at
    fail("no stop in %s: %s" % (routine, at))
    return None


def misuse(mode, folder="misuse", sources=("mmod.f90", "mext.f90", "mmain.f90"), table=None, compared="final",
           extra=(), apart=False):
    """The cases of table (MISUSE) on 3 processes, the program run from
    another folder than its own; then every process's output (its lines
    that begin with a word of compared) is compared with the plain
    program's with the texts that ran put in."""
    table = MISUSE if table is None else table
    sources = list(sources)
    work, tmp, env = scratch("typed%s." % folder, HPF_EVAL_SECONDS=str(EVAL_LIMIT_S))
    # A folder of generated files that a killed run left: the next run's
    # first typed statement removes it.
    stale = os.path.join(tmp, "hpfdyn.stale1")
    os.mkdir(stale, 0o700)
    open(os.path.join(stale, "lock"), "w").write("%s %d\n" % (socket.gethostname(), 4194000))
    procs, logs = [], []
    inserts = {}
    try:
        # Run from another folder: the parse trees are found from the
        # program's.
        elsewhere = os.path.join(work, "elsewhere")
        os.mkdir(elsewhere)
        started = build_and_start(mode, folder, sources, work, env, procs, logs, elsewhere, extra, apart)
        if not started:
            return
        port, prog = started
        at = where(port)
        for row in table:
            if prog.poll() is not None:
                fail("the program ended before %r" % (row,))
                return
            if row[0] == "to":
                at = step_to(port, row[1])
                if not at:
                    return
            elif row[0] == "eval":
                text, reply = row[1], row[2]
                out = client(port, "eval", text, status=0 if reply == "ran" else 1)
                m = re.search(r"^eval (-?\d+) (-?\d+)$", out, re.M)
                why = "\n".join(re.findall(r"^eval: (.*)$", out, re.M))
                got = (int(m.group(1)), int(m.group(2))) if m else None
                if reply == "ran":
                    if got != (-1, 0):
                        fail("%r at %s: answered %s: %s" % (text[:40], at, got, why))
                    # (The plain program's form of the text, when it differs.)
                    inserts.setdefault((at[2], at[0]), []).append(row[3] if len(row) > 3 else text)
                elif reply.startswith("ended:"):
                    # Ended while running: answered -1 and a status of failure.
                    if not got or got[0] != -1 or got[1] == 0 or not re.search(reply[6:], why):
                        fail("%r at %s: answered %s with reason %r" % (text[:40], at, got, why))
                    if len(row) > 3:
                        inserts.setdefault((at[2], at[0]), []).append(row[3])
                elif not got or got[0] != -2 or not re.search(reply, why):
                    fail("%r at %s: answered %s with reason %r" % (text[:40], at, got, why))
            elif row[0] == "get":
                r = subprocess.run([os.path.join(BIN, "steerclient"), "-p", str(port), "-t", "60", "get", row[1]],
                                   capture_output=True, text=True, timeout=120)
                if row[2] is None:
                    if r.returncode == 0:
                        fail("get %s was not refused: %s" % (row[1], r.stdout))
                elif r.returncode != 0 or not re.search(r"^%s type \d+ ?%s$" % (row[1], re.escape(row[2])),
                                                        r.stdout, re.M):
                    fail("get %s: %s%s" % (row[1], r.stdout, r.stderr))
            elif row[0] == "step":
                client(port, "step")
                at = where(port)
            elif row[0] == "at":
                # ("at", FILE:LINE): a breakpoint there, then resumed to it.
                client(port, "break", row[1], "resume")
                at = where(port)
                if not at or "%s:%d" % (os.path.basename(at[2]).replace("instrumented_", "").split(".")[0],
                                        at[0]) != os.path.splitext(row[1].split(":")[0])[0] + ":" + \
                        row[1].split(":")[1]:
                    fail("no stop at %s: %s" % (row[1], at))
                    return
            elif row[0] == "unbreak":
                client(port, "unbreak", row[1])
            elif row[0] == "set":
                # ("set", NAME, VALUE, PLAIN): PLAIN is the plain program's
                # form of the change.
                r = subprocess.run([os.path.join(BIN, "steerclient"), "-p", str(port), "-t", "60", "set", row[1],
                                    row[2]], capture_output=True, text=True, timeout=120)
                if r.returncode != 0:
                    fail("set %s %s at %s: %s%s" % (row[1], row[2], at, r.stdout, r.stderr))
                inserts.setdefault((at[2], at[0]), []).append(row[3])
            elif row[0] == "long":
                # A statement that never ends is ended at the limit; another
                # client's where and pause are answered meanwhile.
                slow = subprocess.Popen([os.path.join(BIN, "steerclient"), "-p", str(port), "-t", "60", "eval",
                                         "print '(a)', 'LONGSTART'\ncall flush(6)\ndo while (.true.)\nend do\n"],
                                        stdout=subprocess.PIPE, text=True)
                log = os.path.join(work, "prog.log")
                end = time.time() + 60
                while open(log).read().count("LONGSTART") < NPROCS and time.time() < end:
                    time.sleep(0.05)
                quick = client(port, "where", "pause")
                if slow.poll() is not None:
                    fail("the long statement ended before where and pause were answered")
                # SIGUSR1 meanwhile does no harm (it asks for a pause).
                pid = rank0_pid(prog.pid)
                if pid:
                    os.kill(pid, signal.SIGUSR1)
                out = slow.communicate(timeout=120)[0]
                if "stopped at line %d" % at[0] not in quick or "paused" not in quick:
                    fail("where and pause during a long statement: %r" % quick)
                if not re.search(r"^eval -1 -3$", out, re.M) or not re.search(r"^eval: .*longer than", out, re.M):
                    fail("the long statement was not ended: %s" % out)
            elif row[0] == "usr1":
                # SIGUSR1 after typed statements pauses the program.
                pid = rank0_pid(prog.pid)
                if not pid:
                    fail("no processor 0 found")
                    return
                os.kill(pid, signal.SIGUSR1)
                time.sleep(0.5)
                client(port, "resume")
                at = where(port)
                # (The batch call set names inner's host in where.)
                if not at or at[1] not in ("inner", "mmain") or not 20 <= at[0] <= 23:
                    fail("SIGUSR1 did not pause the program in inner: %s" % (at,))
                    return
            if row[0] == "eval" and len([f for f in os.listdir(tmp) if f.startswith("hpfdyn.")]) != 1:
                fail("the temporary folder holds %s" % os.listdir(tmp))
        client(port, "resume")
        rc = prog.wait(timeout=120)
        pattern = r"^(?:%s) .*$" % compared
        got = sorted(re.findall(pattern, open(os.path.join(work, "prog.log")).read(), re.M))
        want = plain_output(work, folder, sources, inserts, env, pattern, extra)
        if rc != 0 or got != sorted(want) or len(re.findall(r"^final ", "\n".join(got), re.M)) != NPROCS:
            fail("status %s; the processes print %s, the plain program changed alike %s" % (rc, got, want))
        left = [f for f in os.listdir(tmp) if f.startswith("hpfdyn.")]
        if left:
            fail("left in the temporary folder: %s" % left)
    finally:
        finish(procs, logs, work)
    print("typed_cases %s %s: %s" % (folder, mode, "FAILED" if failures else "ok"))


# Run-time errors inside a typed statement's own output statement, stopped
# in advance (grid is n by n, n = 4): text, the compiler's message.
IO_ERRORS = [
    ("print *, 'IOERR', grid(n + 5, 1)\n",
     r"Fortran runtime error: Index '9' of dimension 1 of array 'grid' above upper bound of 4"),
    ("write(*, '(i2)') 'IOERR'\n", r"Fortran runtime error: Expected INTEGER for item 1 in formatted transfer"),
]


def io_error(mode):
    """Each error of IO_ERRORS, on a run of its own, ends the program on
    every process with the error's status (2) and message, though the
    statement holds its unit's lock when the error ends it."""
    work, tmp, env = scratch("typedioerror.")
    procs, logs = [], []
    try:
        started = build_and_start(mode, "misuse", ["mmod.f90", "mext.f90", "mmain.f90"], work, env, procs, logs)
        if not started:
            return
        port, prog = started
        for k, (text, message) in enumerate(IO_ERRORS):
            log = "prog.log"
            if k:
                log = "prog%d.log" % k
                port, prog = launch(os.path.join(work, "misuse"), ptserver_port(os.path.join(work, "pt.log")),
                                    work, work, work, env, procs, logs, log)
            if not step_to(port, "advance"):
                return
            ranks = descendants(prog.pid)
            r = subprocess.run([os.path.join(BIN, "steerclient"), "-p", str(port), "-t", "120", "eval", text],
                               capture_output=True, text=True, timeout=240)
            try:
                rc = prog.wait(timeout=120)
            except subprocess.TimeoutExpired:
                fail("%r: the program did not end within 120 s" % text)
                for p in ranks:
                    if alive(p):
                        os.kill(p, signal.SIGKILL)
                return
            # (a process the launcher's abort killed may end just after it)
            until = time.time() + 10
            while any(alive(p) for p in ranks) and time.time() < until:
                time.sleep(0.05)
            left = [p for p in ranks if alive(p)]
            out = open(os.path.join(work, log)).read()
            if rc != 2 or left or not re.search(message, out) or "longer than" in r.stdout:
                fail("%r: status %s, processes left %s, reply %r" % (text, rc, left, r.stdout))
    finally:
        finish(procs, logs, work)
    print("typed_cases io_error %s: %s" % (mode, "FAILED" if failures else "ok"))


def plain_output(work, folder, sources, inserts, env, pattern, extra=()):
    """The final lines of the plain program with each text that ran put
    before the line it was typed at, on NPROCS processes."""
    plain = os.path.join(work, "plain")
    os.mkdir(plain)
    for f in extra:
        shutil.copy(os.path.join(SRC, folder, f), plain)
    for f in sources:
        lines = open(os.path.join(SRC, folder, f)).read().splitlines(True)
        # (Typed text in a fixed-form file: its lines begin in column 7.)
        margin = "      " if f.endswith(".f") else ""
        for (name, line), texts in sorted(inserts.items(), key=lambda kv: -kv[0][1]):
            if os.path.basename(name) in (os.path.basename(f), instrumented(f)):
                # A block of its own: typed declarations stand among statements.
                lines[line - 1:line - 1] = [margin + "block\n" + "".join(margin + t for t in t0.splitlines(True)) +
                                            margin + "end block\n" for t0 in texts]
        os.makedirs(os.path.dirname(os.path.join(plain, f)), exist_ok=True)
        open(os.path.join(plain, f), "w").writelines(lines)
    free = [] if any(f.endswith(".f") for f in sources) else ["-Mfree"]
    r = subprocess.run(["pghpf"] + free + ["-o", "plain"] + sources, cwd=plain, env=env,
                       capture_output=True, text=True)
    if r.returncode != 0:
        fail("the plain program does not build: %s" % (r.stdout + r.stderr))
        return []
    r = subprocess.run(MPIRUN + ["-np", str(NPROCS), "./plain"], cwd=plain, env=env, capture_output=True,
                       text=True, timeout=120)
    return re.findall(pattern, r.stdout, re.M)


# Fortran 90 as people write it (styleprog/): named kinds, OPTIONAL,
# derived-type and named-kind dummies, SAVE with initial values, a RESULT
# function, a typed CALL of the routine the program is stopped in. Rows as
# in MISUSE; ("step",) steps once; ("set", NAME, VALUE, PLAIN) sets NAME
# (PLAIN does the same in the plain program); a reply "ended:PATTERN"
# expects statements ended while running (-1 and a failure status).
STYLE = [
    ("to", "work"),
    ("step",),
    # The stopped routine called again: its frame keeps its registrations.
    ("eval", "call work(big, n - 1, 7)\n", "ran", "if (n == 6) call work(big, n - 1, 7)\n"),
    ("get", "k", "= 6"),
    ("get", "step", "= 3"),
    ("set", "step", "4", "if (n == 6) step = 4\n"),
    ("set", "k", "4", "if (n == 6) k = 4\n"),
    ("get", "k", "= 4"),
    # Called again on the same storage with other extents (the third call
    # with no typed statements since the second).
    ("to", "smain"),
    ("to", "work"),
    ("to", "smain"),
    ("to", "work"),
    ("get", "big", "(4) = 1 1 1 5"),
    ("to", "mixed"),
    ("step",),
    ("step",),
    ("step",),
    # Dummies the table does not hold (derived type, OPTIONAL, named kinds)
    # do not keep typed text from running.
    ("eval", "w = w * 2\n", "ran"),
    ("eval", "acc = acc + 1\nw = w + acc\n", "ran"),
    # A local sized by a dummy the table does not hold, its shape from the table.
    ("eval", "tmp(2) = 4\nw = w + sum(tmp)\n", "ran"),
    ("eval", "v%x(2) = 1\n", r"^v is not registered .*derived type"),
    ("eval", "w = w + tol\n", r"^tol is not registered .*optional"),
    ("eval", "label(2:3) = 'zz'\nlabel(e12-4:) = 'q'\n", "ran"),
    ("eval", "w = w + 1\nlabel(7:e12) = 'xxxxxx'\n", r"ended:substring out of bounds: upper bound \(12\) of 'label'",
     "w = w + 1\n"),
    ("eval", "label(0:2) = 'xy'\n", r"ended:lower bound \(0\) of 'label'"),
    ("get", "label", "= 'azzdefgq'"),
    # An assumed-length dummy gets the length of what it is bound to.
    ("to", "named"),
    ("eval", "s = 'xy'\ns(5:) = 'zw'\n", "ran"),
    ("get", "s", "= 'xy  zw'"),
    ("eval", "s(3:7) = 'q'\n", r"ended:upper bound \(7\) of 's' exceeds its length \(6\)"),
    # Called again on the same storage with other lengths (the third call
    # with no typed statements since the second).
    ("to", "smain"),
    ("to", "named"),
    ("get", "s", "= 'xy  '"),
    ("to", "smain"),
    ("to", "named"),
    ("get", "s", "= 'xy '"),
    ("eval", "s(3:4) = 'q'\n", r"ended:upper bound \(4\) of 's' exceeds its length \(3\)"),
    ("to", "tick"),
    ("eval", "ncalls = ncalls + m\n", "ran", "if (m == 4) ncalls = ncalls + m\n"),
]


# Fortran 77 as working codes are written (f77prog/): COMMON and PARAMETER
# from an include, IMPLICIT DOUBLE PRECISION, a DIMENSION-only array, blank
# COMMON, a statement function, a routine of many dummies.
F77 = [
    ("at", "fsub.f:11"),
    ("eval", "fmax = f(3, 1) + 1.0d0\n", "ran"),
    ("eval", "f(2, 2) = f(2, 2) + n * m\n", "ran"),
    ("at", "fsub.f:16"),
    ("eval", "work(1) = work(1) + 2.5\n", "ran"),
    ("at", "fsub.f:24"),
    ("eval", "alpha = alpha + nx\nfield(1, 2) = halfv(2.0d0)\n", "ran"),
    ("eval", "field(2, 2) = field(2, 2) + k + ny\n", "ran"),
    ("at", "fsub.f:42"),
    # A statement function over a dummy the table does not hold.
    ("eval", "work2 = twice(1.0)\n", r"twice is a statement function .* uses a\b"),
    ("at", "fsub.f:35"),
    ("eval", "rro = rro + i2\n", "ran"),
]


# A module procedure whose module takes its kinds and a variable from
# other modules through USE (ONLY lists, a rename) and keeps private
# entities (kindprog/), built apart from its sources and run from a third
# folder. inner is called twice: the plain program's form runs on the
# first call only.
KINDS = [
    ("at", "kinner.f90:23"),
    ("unbreak", "kinner.f90:23"),
    ("eval", "epsi = epsi * 2\nnseen = nseen + nmax + iproc\n", "ran",
     "if (nseen == 0) then\nepsi = epsi * 2\nnseen = nseen + nmax + iproc\nend if\n"),
    ("get", "nseen", "= 7"),
    ("eval", "integer(i_knd) :: extra\nextra = nmax + iproc\nepsi = epsi + real(extra, rk) * 1.0e-5_rk * one\n"
             "f(2) = f(2) + extra\n", "ran",
     "integer(i_knd) :: extra\nif (nseen == 7) then\nextra = nmax + iproc\n"
     "epsi = epsi + real(extra, rk) * 1.0e-5_rk * one\nf(2) = f(2) + extra\nend if\n"),
    # A typed variable of a kind a module names is registered.
    ("get", "extra", "= 7"),
    ("get", "epsi", "= 0.00027"),
    # The routine's own nproc, not the one its module takes from kplib.
    ("eval", "nseen = nseen + nproc\n", "ran", "if (nseen == 7) nseen = nseen + nproc\n"),
    ("get", "nseen", "= 15"),
    # A private ALLOCATABLE not allocated yet: no storage to store into.
    # A constant and a COMMON variable of the routine's INCLUDE.
    ("eval", "nseen = nseen + nbig + ncalls\n", "ran", "if (nseen == 15) nseen = nseen + nbig + ncalls\n"),
    ("get", "nseen", "= 115"),
    ("eval", "work(1) = 1\n", r"\bwork\b"),
    # A private variable of a derived type: the table holds none.
    ("eval", "cell%v = 3\n", r"^cell is a PRIVATE variable of the module that is not registered"),
    # IMPLICIT NONE of the module still refuses a misspelt name.
    ("eval", "nsen = 1\n", r"nsen"),
]


if KINDS_MODE:
    misuse(KINDS_MODE, "kindprog", ("kkinds.f90", "lib/kplib.f90", "kinner.f90", "kmain.f90"), KINDS, "final|field",
           extra=("kpar.h",), apart=True)
elif F77_MODE:
    misuse(F77_MODE, "f77prog", ("fmain.f", "fsub.f"), F77, "final|out", extra=("fcom.h",))
elif STYLE_MODE:
    misuse(STYLE_MODE, "styleprog", ("skinds.f90", "smain.f90"), STYLE, "final|mixedlabel")
elif CHAIN:
    chain(CHAIN)
elif HOST:
    host(HOST)
elif MISUSE_MODE:
    misuse(MISUSE_MODE)
elif IO_ERROR_MODE:
    io_error(IO_ERROR_MODE)
else:
    main()
sys.exit(1 if failures else 0)
