#!/usr/bin/env python3
"""Each object that pghpf compiles during the build has one rule, in one
target: a rule that two targets carry runs twice at once in a parallel
build, and one program may link while the other rewrites the object.
Reads the Makefiles of the build tree (other generators: nothing to check).

    one_rule_per_object.py BUILD_DIR
"""
import os
import re
import sys


def main(build):
    owners = {}
    makefiles = 0
    for root, _, names in os.walk(build):
        if "build.make" not in names:
            continue
        makefiles += 1
        target = os.path.relpath(root, build)
        with open(os.path.join(root, "build.make"), errors="replace") as f:
            for line in f:
                m = re.search(r"/pghpf\s.*\s-c\s(?:.*\s)?-o\s+(\S+)", line)
                if m:
                    owners.setdefault(m.group(1), set()).add(target)
    if makefiles == 0:
        print("no Makefiles under %s: nothing to check" % build)
        return 0
    shared = {obj: sorted(t) for obj, t in owners.items() if len(t) > 1}
    for obj, targets in sorted(shared.items()):
        print("FAIL: %s is compiled by %d targets: %s" % (obj, len(targets), ", ".join(targets)))
    print("%d objects compiled by pghpf, %d of them by more than one target" % (len(owners), len(shared)))
    return 1 if shared or not owners else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
