#!/usr/bin/env python3
"""A chain step past its limit ends with everything it started: a driver's
children (kettrin's indent, pghpf's gfortran) do not run on.

usage: limit_kills.py BIN
"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, ChainFailure  # noqa: E402


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # a child of ours not yet reaped, or reparented and gone
    try:
        return open("/proc/%d/stat" % pid).read().split()[2] != "Z"
    except OSError:
        return False


def main():
    src = tempfile.mkdtemp(prefix="limit_kills.")
    open(os.path.join(src, "p.f90"), "w").write("end\n")
    c = Chain(sys.argv[1], src, ["p.f90"], "batch")
    pidfile = os.path.join(c.work, "child.pid")
    try:
        # a driver whose child outlives it unless its group is killed
        c.sh(["sh", "-c", "sleep 600 & echo $! > %s; wait" % pidfile], "driver.log", limit=1)
        print("FAIL: the step was not stopped at its limit")
        sys.exit(1)
    except ChainFailure as e:
        if "did not end within" not in str(e):
            print("FAIL: " + str(e))
            sys.exit(1)
    try:
        child = int(open(pidfile).read())
        end = time.time() + 30
        while alive(child) and time.time() < end:
            time.sleep(0.05)
        if alive(child):
            os.kill(child, 9)
            print("FAIL: the driver's child ran on past the limit")
            sys.exit(1)
        print("ok")
    finally:
        c.close()
        os.remove(os.path.join(src, "p.f90"))
        os.rmdir(src)


if __name__ == "__main__":
    main()
