"""What the benchmark scripts share: a program run timed, and the parse-tree
servers of steered builds started and ended."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from runs import ptserver_port  # noqa: E402


def run_timed(args, cwd, env, stdin=None, out=None, err=None, limit=600):
    """Runs args without a shell, standard output to the file out and
    standard error to the file err (open files), each when given; killed
    after limit seconds. (exit status, wall seconds, rusage of it and its
    children)."""
    inp = open(stdin, "rb") if stdin else subprocess.DEVNULL
    p = subprocess.Popen(args, cwd=cwd, env=env, stdin=inp, stdout=out or subprocess.DEVNULL,
                         stderr=err or subprocess.DEVNULL, start_new_session=True)
    t0 = time.time()
    while True:
        pid, status, ru = os.wait4(p.pid, os.WNOHANG)
        if pid:
            break
        if time.time() - t0 > limit:
            os.killpg(p.pid, 9)
            pid, status, ru = os.wait4(p.pid, 0)
            break
        time.sleep(0.002)
    wall = time.time() - t0
    if inp is not subprocess.DEVNULL:
        inp.close()
    return os.waitstatus_to_exitcode(status), wall, ru


def start_ptserver(d, env):
    """Starts the parse-tree server of the project prog.list.prj in the
    folder d (its log: d/pt.log); (the server, its port). RuntimeError when
    it names no port within 60 s."""
    log = os.path.join(d, "pt.log")
    with open(log, "w") as logf:
        pt = subprocess.Popen(["ptserver", "prog.list.prj"], cwd=d, env=env, stdout=logf,
                              stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, start_new_session=True)
    port = ptserver_port(log, pt, 60)
    if not port:
        stop_servers([pt])
        raise RuntimeError("ptserver did not start in %s" % d)
    return pt, port


def stop_servers(servers):
    """Ends servers started by start_ptserver and waits for them."""
    for pt in servers:
        try:
            os.killpg(pt.pid, 9)
        except ProcessLookupError:
            pass
        pt.wait()
