#!/usr/bin/env python3
"""steerfilter gives back each process's output byte for byte, from each
form mpirun gives it in, of a program stopped while its records are open.

usage: open_records.py batch|later BIN SRCDIR [MPIRUN...]

openrec.f90 on 3 processes: every process has a record open at the
breakpoint; at its first stop a `get`, and a typed statement that writes
into the open record, at its second a typed statement that prints nothing
(each process prints the typed statements' trace). Run with
--output-filename (each process's file, and mpirun's merged output) and
with --tag-output, each against the plain program changed alike, run with
--output-filename. Before filtering, every line of the run time stands on
a line of its own in each process's output.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

STOP = "    a = a + k\n"
TYPED = "write (*, '(a,i0)', advance='no') ' typed', k"
EDITS = [("openrec.f90", STOP, "    if (k == 1) " + TYPED + "\n" + STOP)]
TAG = re.compile(rb"\[\d+,(\d+)\]<stdout>:")
RUNTIME = re.compile(rb"\x1d\n|\x1e[^\n]*\n")


def rank_bytes(outdir, rank):
    """What process rank wrote on standard output under --output-filename."""
    for base, _, files in os.walk(outdir):
        if base.endswith("rank.%d" % rank) and "stdout" in files:
            return open(os.path.join(base, "stdout"), "rb").read()
    return b""


def pieces(tagged):
    """--tag-output's text as (rank, bytes) in order: a tag stands before
    each piece a process sent and after each newline in it."""
    tags = list(TAG.finditer(tagged))
    return [(int(m.group(1)), tagged[m.end():tags[k + 1].start() if k + 1 < len(tags) else len(tagged)])
            for k, m in enumerate(tags)]


def per_rank(tagged):
    out = {}
    for r, b in pieces(tagged):
        out[r] = out.get(r, b"") + b
    return out


def merged_less_runtime(tagged):
    """The merged output of the same pieces (--tag-output's without its
    tags) less the run time's lines, found in each process's own output."""
    own = per_rank(tagged)
    drop = {r: set(k for m in RUNTIME.finditer(t) for k in range(m.start(), m.end())) for r, t in own.items()}
    at, out = {}, bytearray()
    for r, b in pieces(tagged):
        base = at.get(r, 0)
        out += bytes(c for k, c in enumerate(b) if base + k not in drop[r])
        at[r] = base + len(b)
    return bytes(out)


def session(chain):
    plain = chain.plain_build(EDITS, "plain")
    if chain.sh(chain.mpirun + ["-np", "3", "--output-filename", "plain.out", "./plain"], "plain_run.log",
                cwd=plain) != 0:
        chain.fail("the plain program fails")
    want = [rank_bytes(os.path.join(plain, "plain.out"), r) for r in range(3)]
    if not all(w.count(b"\n") == 3 and w.endswith(b" last\n") for w in want):
        chain.fail("the plain program printed %r" % want)
    chain.build()
    chain.start_ptserver()
    line = chain.line_of("openrec.f90", STOP.strip())

    def steer(tag, options):
        run, port = chain.start(tag, options=options)
        if chain.client(port, ["break", line, "resume", "get", "a", "eval", TYPED + "\n", "resume",
                               "eval", "k = k\n", "unbreak", line, "resume"], tag + "_client.log") != 0:
            chain.fail("%s: the client failed: %s" % (tag, chain.read(tag + "_client.log")))
        chain.ended(run, tag)
        return open(os.path.join(chain.work, tag + ".log"), "rb").read()

    def filtered(data):
        return subprocess.run(["steerfilter"], input=data, env=chain.env, capture_output=True).stdout

    merged = steer("files", ["--output-filename", "files.out"])
    for r in range(3):
        raw = rank_bytes(os.path.join(chain.work, "files.out"), r)
        for text in (b"\x1ebefore server \n", b"\x1eUNPARSE of FIRST FUNCTION = \n"):
            if text not in raw:
                chain.fail("process %d printed no %r:\n%r" % (r, text, raw))
        if re.search(rb"[^\n]\x1e", raw):
            chain.fail("process %d printed the run time's text inside a line:\n%r" % (r, raw))
        got = filtered(raw)
        if got != want[r]:
            chain.fail("--output-filename: process %d gives %r, the plain program %r" % (r, got, want[r]))
    got = filtered(merged)
    if re.search(rb"[\x1d\x1e]", got) or sorted(got) != sorted(b"".join(want)):
        chain.fail("merged: steerfilter gives %r, the plain program's processes %r" % (got, want))

    tagged = steer("tagged", ["--tag-output"])
    got = per_rank(filtered(tagged))
    for r in range(3):
        if got.get(r) != want[r]:
            chain.fail("--tag-output: process %d gives %r, the plain program %r" % (r, got.get(r), want[r]))
    # The same pieces merged: the run time's lines go wherever they landed.
    untagged = TAG.sub(b"", tagged)
    if filtered(untagged) != merged_less_runtime(tagged):
        chain.fail("merged pieces: steerfilter gives %r, the processes' own %r"
                   % (filtered(untagged), merged_less_runtime(tagged)))


def main():
    mode, bin_dir, src = sys.argv[1:4]
    run_test(Chain(bin_dir, src, ["openrec.f90"], mode, sys.argv[4:] or None), session,
             "open_records %s" % mode)


if __name__ == "__main__":
    main()
