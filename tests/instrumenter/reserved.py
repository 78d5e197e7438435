#!/usr/bin/env python3
"""A program that declares the names inserted code once used, steered.

    reserved.py MODE BIN SRCDIR

reserved/reserved.f90 declares register_var, configure, ivar_id,
send_filter_reg_info, setjmp, init_hpf_server and ind_0 ... ind_2 as a
module's variables and procedure seen through USE, an external routine,
dummies, locals and COMMON members. With the call set MODE the
instrumented program must compile and, on 3 processes, every `get` at the
two stops give what the program printed of the variable right before the
stop ("probe NAME VALUE ..."); a `set` and a typed statement there change
what the plain program changed alike does, and every process ends as it.
The run is started with settings holding blanks (USERDIR a folder whose
name has one, and HPF_NOTE=a b  c), each taken whole.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

SOURCE = "reserved.f90"
# A stop: the statement's text, the names to get there, the sets and the
# typed statement made there, and the same changes in the plain program.
STOPS = [("ivar_id = ivar_id + setjmp", ["ivar_id", "setjmp", "register_var", "ind_0", "ind_1", "init_hpf_server",
                                          "ind_2"],
          [["set", "setjmp", "40"], ["eval", "init_hpf_server = init_hpf_server + register_var + ind_2"]],
          ["setjmp = 40", "init_hpf_server = init_hpf_server + register_var + ind_2"]),
         ("register_var = register_var + ind_0", ["configure", "register_var", "ind_0", "send_filter_reg_info"],
          [["set", "register_var", "1,2,3"], ["set", "send_filter_reg_info", "-4"]],
          ["register_var = (/ 1, 2, 3 /)", "send_filter_reg_info = -4"])]
GET = re.compile(r"^(\w+) type (\d+)(?: \([\d,]+\))? = (.*)$")
NOTE = "HPF_NOTE=a b  c"


def probes(out, k):
    """The probes printed before stop k: NAME -> values."""
    got, stop = {}, -1
    for l in out:
        w = l.split()
        if len(w) >= 3 and w[0] == "probe":
            if any(w[1] == s[1][0] for s in STOPS):  # each stop's first probe
                stop += 1
            if stop == k:
                got[w[1]] = w[2:]
    return got


def same(got, want):
    try:
        return abs(float(got) - float(want)) <= 1e-6 * max(1.0, abs(float(want)))
    except ValueError:
        return False


def main():
    mode, bin_dir, src = sys.argv[1:4]

    def steer(chain):
        edits = [(SOURCE, "  " + text, "".join("  %s\n" % e for e in changes) + "  " + text)
                 for text, _, _, changes in STOPS]
        plain = chain.plain(edits, "edited")
        chain.build()
        chain.start_ptserver()
        userdir = os.path.join(chain.work, "user dir")
        os.mkdir(userdir, 0o700)
        run, port = chain.start("steer", ["USERDIR=" + userdir, NOTE])
        breaks = [w for text, _, _, _ in STOPS for w in ("break", chain.line_of(SOURCE, text))]
        for k, (text, names, cmds, _) in enumerate(STOPS):
            if chain.client(port, (breaks if k == 0 else []) + ["resume"], "go%d.log" % k) != 0:
                chain.fail("stop at %r not reached: %s" % (text, chain.read("go%d.log" % k)))
            want = probes(plain, k)
            for n in names:
                log = "get_%d_%s.log" % (k, n)
                st = chain.client(port, ["get", n], log)
                out = chain.read(log)
                m = [x for x in (GET.match(l) for l in out.splitlines()) if x and x.group(1) == n]
                if st != 0 or not m:
                    chain.fail("at %r get %s refused: %s" % (text, n, out.strip()))
                got = m[0].group(3).split()
                if len(got) != len(want[n]) or not all(same(g, w) for g, w in zip(got, want[n])):
                    chain.fail("at %r get %s = %s; the program holds %s" % (text, n, got, want[n]))
            for j, cmd in enumerate(cmds):
                if chain.client(port, cmd, "change_%d_%d.log" % (k, j)) != 0:
                    chain.fail("%s: %s" % (" ".join(cmd), chain.read("change_%d_%d.log" % (k, j)).strip()))
        if chain.client(port, ["resume"], "end.log") != 0:
            chain.fail("the last resume failed")
        chain.finish(run, "steer", plain, keep=r"^ (probe \w+|end) +[-\d.]")
        if "env-pair : " + NOTE + "\n" not in chain.read("steer.log"):
            chain.fail("the setting %r was not taken whole" % NOTE)

    run_test(Chain(bin_dir, src, [SOURCE], mode), steer, "reserved " + mode)


if __name__ == "__main__":
    main()
