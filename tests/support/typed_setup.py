"""Set-up shared by the runs of the steered program typedcases (its sources
in tests/dynamic): the case table (typed_cases.py) and the bench
(bench/typed/run.py)."""
import os
import shutil
import subprocess

from runs import free_port, ptserver_port  # noqa: F401


def translate(bin_dir, src, work):
    """Copies the program's sources into work, translates typedcases.hpf and
    tcmod.hpf, and puts the module file the build made beside them, as in the
    folder where a program is built."""
    for f in ("typedcases.hpf", "tcmod.hpf", "odd.hpf"):
        shutil.copy(os.path.join(src, f), work)
    for f in ("typedcases.hpf", "tcmod.hpf"):
        subprocess.run([os.path.join(bin_dir, "glenpar"), f], cwd=work, check=True, capture_output=True)
    shutil.copy(os.path.join(bin_dir, "..", "tests", "dynamic", "tcmod.mod"), work)


def start_ptserver(bin_dir, src, work, procs):
    """Starts the parse-tree server on the program's tables (added to procs);
    its port, or None when it did not say one within 10 s."""
    ptlog = os.path.join(work, "pt.log")
    pt = subprocess.Popen([os.path.join(bin_dir, "ptserver"), os.path.join(src, "typedcases.tables")],
                          cwd=work, stdout=open(ptlog, "w"), stderr=subprocess.STDOUT)
    procs.append(pt)
    return ptserver_port(ptlog, pt)

