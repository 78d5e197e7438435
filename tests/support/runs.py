"""Running the chain's programs, shared by the tests and the benchmarks:
programs run without a shell under a time limit, what a steered program
printed less the run time's own lines, what one process of an mpirun wrote,
and the ports of the servers a run starts."""
import os
import re
import signal
import struct
import subprocess
import sys
import time

from free_port import free_port  # noqa: F401

# The run time's lines on standard output go by the project's filter.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "steerfilter"))
from steerfilter import filter_text  # noqa: E402

# Time limits and waits of the tests grow by HPF_TEST_TIME_SCALE (a factor,
# default 1) where the machine is loaded.
try:
    TIME_SCALE = max(1.0, float(os.environ.get("HPF_TEST_TIME_SCALE") or 1))
except ValueError:
    TIME_SCALE = 1.0


def scaled(seconds):
    """seconds, as long as a loaded machine needs."""
    return seconds * TIME_SCALE


# What the run time writes on standard error in the runs of the tests: the
# notice of a variable of a kind it has no element type for, a client
# dropped, the handler's refusals and pauses.
RUNTIME_ERR = re.compile(r"register_var: \S+ in \S+: type -?\d+(, rank \d+)? refused.*"
                         r"|client \d+ dropped: .*|server: .*")


def run(args, cwd, limit, env=None, stdout_file=None, stdin=None):
    """Runs args without a shell (standard input from the file stdin);
    returns (status, output). status is the exit status, -SIG for a
    signal, or 'timeout'. limit is scaled."""
    limit = scaled(limit)
    out = open(stdout_file, "wb") if stdout_file else subprocess.PIPE
    inp = open(stdin, "rb") if stdin else subprocess.DEVNULL
    try:
        p = subprocess.Popen(args, cwd=cwd, env=env, stdin=inp, stdout=out,
                             stderr=subprocess.STDOUT if not stdout_file else subprocess.DEVNULL,
                             start_new_session=True)
        try:
            data, _ = p.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            p.communicate()
            return "timeout", b""
        return p.returncode, data or b""
    finally:
        if stdout_file:
            out.close()
        if stdin:
            inp.close()


def real_text(v, double=True):
    """A real as steerclient prints it: the fewest digits (6-9 for REAL,
    15-17 for DOUBLE PRECISION) that read back as the value."""
    if not double:
        v = struct.unpack("f", struct.pack("f", v))[0]
    for prec in range(15, 18) if double else range(6, 10):
        text = "%.*g" % (prec, v)
        back = float(text)
        if not double:
            back = struct.unpack("f", struct.pack("f", back))[0]
        if back == v or v != v:
            break
    return text


def lines(text, strip=True):
    """What a process printed on standard output less the run time's lines
    (steerfilter), each without its trailing blanks unless strip is False."""
    parts = filter_text(text).split("\n")
    if parts[-1] == "":
        parts.pop()
    return [l.rstrip() if strip else l for l in parts]


def merged_lines(text, strip=True):
    """The same of output that holds the standard error too."""
    return [l for l in lines(text, strip) if not RUNTIME_ERR.fullmatch(l.rstrip())]


def rank_output(outdir, rank, stream):
    """What one process of an mpirun --output-filename run wrote."""
    for base, _, files in os.walk(outdir):
        if base.endswith("rank.%d" % rank) and stream in files:
            return open(os.path.join(base, stream), encoding="latin-1").read()
    return ""


def ptserver_port(log_path, proc=None, seconds=30.0):
    """The port that the parse-tree server writing log_path says it listens
    on; None when it has said none within seconds (scaled), or proc has
    ended."""
    end = time.time() + scaled(seconds)
    while True:
        m = re.search(r"^ptserver: port (\d+)", open(log_path).read(), re.M)
        if m:
            return m.group(1)
        if (proc is not None and proc.poll() is not None) or time.time() > end:
            return None
        time.sleep(0.05)
