#!/usr/bin/env python3
"""Steers programs of the corpus (gcc's gfortran run tests) line by line.

    steerall.py MODE BIN PROGRAM... [-- MPIRUN...]

Each program goes through the chain with call set MODE (batch: kettrin;
later: kettrin then steerpass), pghpf, the parse-tree server and MPIRUN (3
processes). Its plain twin is the instrumented source with the hooks turned
into prints of the unit's registered variables (`print *, 'at', LINE,
v1, ...`), built without the run time and run alone. Then:
- a breakpoint on every line of the program's units that gets no hook is
  refused (the client ends with status 1 and "break ... refused");
- a breakpoint on every hooked line is accepted, and the steered run stops
  at every hook the plain twin passes, in the same order: at each stop
  `where` names the twin's line and `get` of every registered variable gives
  the values the twin prints there;
- the steered run ends with the twin's status.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
from runs import free_port, ptserver_port  # noqa: E402

HOOK = re.compile(r"^(\s*\d*\s*)call hpf_server \((\d+),", re.I)
JMP = re.compile(r"^(\s*\d*)\s*call hpf_setjmp \(\d+\)\s*$", re.I)
REG = re.compile(r"^\s*\d*\s*call hpf_register_var \(\d+,\w+,\w+,['\"](\w+)[ '\"]", re.I)
DROP = re.compile(r"^\s*(use hpf_batch_calls|call (hpf_configure|hpf_start_server|hpf_send_filter_reg_info) )", re.I)
HEADER = re.compile(r"^\s*(\w+(\s*\([^)]*\))?\s+)*(program|subroutine|function)\s+\w+", re.I)
STOP = re.compile(r"^stopped at line (\d+) ")
VALUE = re.compile(r"^(\w+) type -?\d+( \([^)]*\))? =(.*)$")


# Bounds that hold on a loaded machine (sanitized tools, other tests beside):
# a build step, a reply to the client, the parse-tree server's start.
STEP_LIMIT = 600
REPLY_LIMIT = 120
START_LIMIT = 60


def run(args, cwd, env, limit=STEP_LIMIT):
    """(status, output); status 'timeout' past limit seconds."""
    try:
        p = subprocess.run(args, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=limit)
    except subprocess.TimeoutExpired:
        return "timeout", "(no end within %d s)" % limit
    return p.returncode, p.stdout.decode("latin-1")


def start_program(mpirun, work, env, ptport):
    """The steered program on 3 processes, stopped at its first hook, its
    output in a file (a pipe nobody reads while it is steered could fill and
    hold it up): (process, port, output path, None) or (..., why). A port
    found free that another program takes before this one binds it: the
    program starts again on another."""
    for attempt in range(3):
        port = str(free_port())
        log = os.path.join(work, "prog.%d.log" % attempt)
        with open(log, "w") as out:
            prog = subprocess.Popen(mpirun + ["-np", "3", "./prog", port, "127.0.0.1", ptport, "USERDIR=" + work],
                                    cwd=work, env=env, stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=subprocess.STDOUT, start_new_session=True)
        st, out = run(["steerclient", "-t", str(REPLY_LIMIT), "-p", port, "where"], work, env)
        if st == 0:
            return prog, port, log, None
        stop(prog)
        if "Address already in use" not in open(log, encoding="latin-1").read():
            break
    return prog, port, log, "the program did not start: %s %s" % (out[-300:], open(log, encoding="latin-1").read()[-500:])


def stop(proc):
    if proc is not None and proc.poll() is None:
        os.killpg(proc.pid, signal.SIGKILL)
    if proc is not None:
        proc.wait()


def statements(path):
    """The source's statements, continuation lines joined."""
    out = []
    for line in open(path).read().splitlines():
        if len(line) > 5 and line[:5].strip() == "" and line[5] not in " 0" and out:
            out[-1] += line[6:]
        else:
            out.append(line)
    return out


def twin(path):
    """The plain twin's text, the hooked lines (in source order) and the
    registered variables of the unit of each hooked line."""
    text, hooked, names, unit_vars = [], [], {}, []
    for st in statements(path):
        if HEADER.match(st) and not st.lstrip().lower().startswith("end"):
            unit_vars = []
        m = REG.match(st)
        if m:
            unit_vars.append(m.group(1))
            continue
        if DROP.match(st):
            continue
        m = JMP.match(st)
        if m:
            text.append(m.group(1).ljust(6) + "continue")
            continue
        m = HOOK.match(st)
        if m:
            line = int(m.group(2))
            hooked.append(line)
            names[line] = list(unit_vars)
            text.append(m.group(1).ljust(6) + "print *, 'at', " + ", ".join([str(line)] + unit_vars))
            continue
        text.append(st)
    return "\n".join(text) + "\n", sorted(set(hooked)), names


def number(t):
    try:
        return float(t)
    except ValueError:
        return None


def same(a, b):
    x, y = number(a), number(b)
    if x is None or y is None:
        return a == b
    return abs(x - y) <= 1e-6 * max(1.0, abs(x), abs(y))


def check(mode, bin_dir, corpus, name, mpirun, env):
    work = tempfile.mkdtemp(prefix="steerall.")
    pt = prog = None
    try:
        shutil.copy(os.path.join(corpus, name), work)
        with open(os.path.join(work, "prog.list"), "w") as f:
            f.write(name + "\n")
        steps = [["kettrin", "prog.list"]] + ([["steerpass", "prog.list.prj"]] if mode == "later" else [])
        for s in steps:
            st, out = run(s, work, env)
            if st != 0:
                return "%s: %s failed: %s" % (name, s[0], out[-500:])
        hpf = [f for f in os.listdir(work) if f.startswith("instrumented_") and f.endswith(".hpf")]
        # Both builds start every local at zero: an unset variable prints alike.
        st, out = run(["pghpf", "-finit-local-zero", "-o", "prog"] + hpf + ["-lbrisel", "-lquorlis"], work, env)
        if st != 0:
            return "%s: does not compile: %s" % (name, out[-800:])
        text, hooked, names = twin(os.path.join(work, hpf[0]))
        with open(os.path.join(work, "twin.hpf"), "w") as f:
            f.write(text)
        st, out = run(["pghpf", "-finit-local-zero", "-o", "twin", "twin.hpf"], work, env)
        if st != 0:
            return "%s: the twin does not compile: %s" % (name, out[-800:])
        twin_status, out = run(["./twin"], work, env)
        prints = [l.split()[1:] for l in out.splitlines() if l.split()[:1] == ["at"]]
        if not prints:
            return "%s: the twin passes no hook" % name

        pt_log = os.path.join(work, "pt.log")
        pt = subprocess.Popen(["ptserver", "prog.list.prj"], cwd=work, env=env, stdout=open(pt_log, "w"),
                              stderr=subprocess.STDOUT, start_new_session=True)
        ptport = ptserver_port(pt_log, pt, START_LIMIT)
        if not ptport:
            return "%s: ptserver did not start" % name
        prog, port, prog_log, why = start_program(mpirun, work, env, ptport)
        if why:
            return "%s: %s" % (name, why)
        client = lambda cmds: run(["steerclient", "-t", str(REPLY_LIMIT), "-p", port] + cmds, work, env)
        src = open(os.path.join(work, name), encoding="latin-1").read().splitlines()
        first = min(hooked)
        # Lines of the units without a hook: from the first hooked line to
        # the end of the file (declarations before it are refused alike).
        for line in range(first, len(src) + 1):
            if line in hooked:
                continue
            st, out = client(["break", str(line)])
            if st == 0 or "refused" not in out:
                return "%s: a breakpoint on line %d (no hook) was not refused: %s" % (name, line, out)
        cmds = []
        for line in hooked:
            cmds += ["break", str(line)]
        for p in prints:
            cmds += ["where"]
            for v in names[int(p[0])]:
                cmds += ["get", v]
            cmds += ["resume"]
        st, out = client(cmds)
        if st != 0:
            return "%s: steering failed (status %s): %s" % (name, st, out[-800:])
        stops, k = [], -1
        for l in out.splitlines():
            m = STOP.match(l)
            if m:
                stops.append((m.group(1), []))
            m = VALUE.match(l)
            if m and stops:
                stops[-1][1].extend(m.group(3).split())
        if len(stops) != len(prints):
            return "%s: %d stops, the twin passes %d hooks" % (name, len(stops), len(prints))
        for (line, values), p in zip(stops, prints):
            if line != p[0] or len(values) != len(p) - 1 or not all(map(same, values, p[1:])):
                return "%s: stop at line %s with %s; the twin prints line %s with %s" % (
                    name, line, " ".join(values), p[0], " ".join(p[1:]))
        try:
            prog.wait(timeout=STEP_LIMIT)
        except subprocess.TimeoutExpired:
            return "%s: the steered run did not end" % name
        if prog.returncode != twin_status:
            return "%s: steered status %d, twin %d: %s" % (name, prog.returncode, twin_status,
                                                           open(prog_log, encoding="latin-1").read()[-500:])
        print("%s (%s): %d hooked lines, %d stops, values alike" % (name, mode, len(hooked), len(stops)))
        return None
    finally:
        # a failure leaves the program stopped: end it with the server
        stop(prog)
        stop(pt)
        shutil.rmtree(work, ignore_errors=True)


def main():
    argv = sys.argv[1:]
    mpirun = ["mpirun", "--allow-run-as-root", "--oversubscribe"]
    if "--" in argv:
        k = argv.index("--")
        argv, mpirun = argv[:k], argv[k + 1:]
    if len(argv) < 3:
        sys.exit(__doc__)
    mode, bin_dir, progs = argv[0], os.path.abspath(argv[1]), argv[2:]
    p = subprocess.run(["bash", os.path.join(ROOT, "scripts", "fetch_corpus.sh"), "gfortran-tests"],
                       stdout=subprocess.PIPE, text=True)
    if p.returncode != 0 or not p.stdout.strip():
        sys.exit("steerall: the corpus could not be fetched")
    corpus = p.stdout.strip().splitlines()[-1]
    env = dict(os.environ)
    env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    env["LC_ALL"] = "C"
    bad = [e for e in (check(mode, bin_dir, corpus, n, mpirun, env) for n in progs) if e]
    for e in bad:
        print("FAIL: " + e)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
