#!/usr/bin/env python3
"""Programs that declare names inserted code or the run time use, steered.

    reserved.py MODE BIN SRCDIR [SOURCE ...]

reserved/reserved.f90 declares register_var, configure, ivar_id,
send_filter_reg_info, setjmp, init_hpf_server and ind_0 ... ind_2 as a
module's variables and procedure seen through USE, an external routine,
dummies, locals and COMMON members. reserved/symbols.f90 has external
routines register_var, setjmp and init_hpf_server, and COMMON
blocks named as routines of the run time. reserved/entries.f90 calls
external routines of reserved/entries_own.f90 named as routines the run
time calls itself (distribute_oneitem, distribute_item,
c_distribute_string, copy1dint, java_ser, synchronize), each printing; its
stop gets a distributed array, sets it, calls the program's routines from
typed statements and makes a visualisation call, which must reach the run
time's java_ser. With the call set MODE each instrumented program must
compile and, on 3 processes, every `get` at the
stops give what the program printed of the variable right before the
stop ("probe NAME VALUE ..."); a `set` and a typed statement there change
what the plain program changed alike does, and every process ends as it.
reserved.f90's run is started with settings holding blanks (USERDIR a
folder whose name has one, and HPF_NOTE=a b  c), each taken whole.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from chainrun import Chain, probe_values, run_cases  # noqa: E402

# A program: its source, and its stops: the statement's text, the names to
# get there, the sets and the typed statement made there, and the same
# changes in the plain program.
VIS = 'call java_ser_("w", iv, jv, n, n)'
PROGRAMS = [("reserved.f90",
             [("ivar_id = ivar_id + setjmp",
               ["ivar_id", "setjmp", "register_var", "ind_0", "ind_1", "init_hpf_server", "ind_2"],
               [["set", "setjmp", "40"], ["eval", "init_hpf_server = init_hpf_server + register_var + ind_2"]],
               ["setjmp = 40", "init_hpf_server = init_hpf_server + register_var + ind_2"]),
              ("register_var = register_var + ind_0", ["configure", "register_var", "ind_0", "send_filter_reg_info"],
               [["set", "register_var", "1,2,3"], ["set", "send_filter_reg_info", "-4"]],
               ["register_var = (/ 1, 2, 3 /)", "send_filter_reg_info = -4"])]),
            ("symbols.f90",
             [("n = n + steps", ["n", "hits", "a", "steps", "newcount"],
               [["set", "steps", "4"], ["eval", "call setjmp(n)"], ["eval", "call register_var(a, 4)"],
                ["eval", "newcount = newcount + n"], ["eval", "call newfunction_0(n)"]],
               ["steps = 4", "call setjmp(n)", "call register_var(a, 4)", "newcount = newcount + n",
                "call newfunction_0(n)"]),
              ("k = total + int(rd(1))", ["total", "rd"],
               [["eval", "call init_hpf_server(total)"]], ["call init_hpf_server(total)"]),
              ("k = k * 2", ["k"], [["eval", "k = k + 100"]], ["k = k + 100"])]),
            ("entries.f90",
             [("n = n + 5", ["n", "iv", "jv"],
               [["set", "n", "30"], ["eval", "call distribute_oneitem(n)"], ["set", "iv", "8,7,6,5,4,3,2,1"],
                ["eval", "call synchronize(n)"], ["vis", VIS], ["eval", "call copy1dint(iv, jv)"]],
               ["n = 30", "call distribute_oneitem(n)", "iv = (/ 8, 7, 6, 5, 4, 3, 2, 1 /)",
                "call synchronize(n)", "call copy1dint(iv, jv)"])])]
NOTE = "HPF_NOTE=a b  c"
# Sources built with a program's, beside it.
WITH = {"entries.f90": ["entries_own.f90"]}


def steer(chain, source, stops):
    edits = [(source, "  " + text, "".join("  %s\n" % e for e in changes) + "  " + text)
             for text, _, _, changes in stops]
    plain = chain.plain(edits, "edited")
    want = probe_values(plain, [names[0] for _, names, _, _ in stops])
    chain.build()
    chain.start_ptserver()
    settings = []
    if source == "reserved.f90":
        userdir = os.path.join(chain.work, "user dir")
        os.mkdir(userdir, 0o700)
        settings = ["USERDIR=" + userdir, NOTE]
    run, port = chain.start("steer", settings)

    def changes(k):
        for j, cmd in enumerate(stops[k][2]):
            if chain.client(port, cmd, "change_%d_%d.log" % (k, j)) != 0:
                chain.fail("%s: %s" % (" ".join(cmd), chain.read("change_%d_%d.log" % (k, j)).strip()))

    chain.steer_stops(port, source, [(text, names) for text, names, _, _ in stops], lambda k: want[k], changes)
    if chain.client(port, ["resume"], "end.log") != 0:
        chain.fail("the last resume failed")
    chain.finish(run, "steer", plain, keep=r"^ (probe \w+|end|own \w+) +[-\d.]")
    vis = os.path.join(chain.work, "vis_calls.log")
    if source == "entries.f90" and not (os.path.exists(vis) and re.search(
            r"^1 java_ser_ window=w arrays=(LOCAL_)?iv,jv,n,n$", chain.read("vis_calls.log"), re.M)):
        chain.fail("the visualisation call did not reach the run time's java_ser")
    if settings and "env-pair : " + NOTE + "\n" not in chain.read("steer.log"):
        chain.fail("the setting %r was not taken whole" % NOTE)


def main():
    mode, bin_dir, src = sys.argv[1:4]

    only = sys.argv[4:]
    failed = run_cases(("reserved %s %s" % (mode, source), Chain(bin_dir, src, [source] + WITH.get(source, []), mode),
                        lambda chain, source=source, stops=stops: steer(chain, source, stops))
                       for source, stops in PROGRAMS if not only or source in only)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
