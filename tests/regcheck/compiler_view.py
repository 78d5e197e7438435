"""What gfortran makes of each program unit (tests/support/gfdump.py) and
which of its names the registration rule counts; and what the
instrumented sources register, read from their register_var calls (both
call sets).
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
import gfdump  # noqa: E402
from gfdump import ELEMENTS, PROGRAM  # noqa: E402,F401

BY_BATCH = {v[1]: v[0] for v in ELEMENTS.values()}
BY_NEWER = {v[2]: v[0] for v in ELEMENTS.values()}
BY_NEWER[561] = BY_BATCH[8] = "derived"
ATTR_CONSTANT = 0x200


class Unit(gfdump.Unit):
    def visible(self):
        """Names the registration rule counts: variables and named
        constants of the table's types, less what the README leaves out;
        [(Name, why left out or None)]."""
        out = []
        own_args = set()
        me = self.names.get(self.name)
        if me is not None:
            own_args = set(me.arglist)
        for n in self.names.values():
            if n.name.startswith("__") or n.name in self.sfun_dummies or n.ambiguous:
                continue
            if n.is_constant():
                out.append((n, n.left_out()))
            elif n.is_variable():
                why = n.left_out()
                if not why and self.depth > 0 and "IMPLICIT-TYPE" in n.attrs and not n.rank and \
                        not n.attrs & {"DUMMY", "IN-COMMON", "USE-ASSOC"}:
                    # a name a contained procedure uses undeclared may be
                    # its host's: the README leaves it out
                    why = "undeclared in a contained procedure"
                if not why and "DUMMY" in n.attrs and me is not None and n.name not in own_args:
                    why = "entry dummy"
                out.append((n, why))
            elif n.name == self.name and "FUNCTION" in n.attrs and n.type != "UNKNOWN" and \
                    not any("RESULT" in m.attrs for m in self.names.values()):
                # a function without RESULT: its name is its result variable
                why = n.left_out()
                out.append((n, why))
        return out


def dump(path, cwd, flags=()):
    """The units of one plain source file; raises on a compiler failure."""
    return gfdump.dump([path], cwd, flags, Unit)


# ---------------------------------------------------------------------------
# The instrumented sources (fixed form, as the unparser prints them)

UNIT_HEAD = re.compile(
    r"^(?:(?:recursive|pure|elemental|impure|integer|real|logical|character|complex|double\s*precision"
    r"|double\s*complex|type\s*\(\s*\w+\s*\))(?:\s*(?:\*\s*\d+|\([^)]*\)))?\s+)*"
    r"(program|subroutine|function|module(?!\s+procedure)|block\s*data)\s+(\w+)", re.I)
UNIT_END = re.compile(r"^end\s*((program|subroutine|function|module|block\s*data)\b\s*\w*)?\s*$", re.I)
IFACE = re.compile(r"^(abstract\s+)?interface\b", re.I)
IFACE_END = re.compile(r"^end\s*interface\b", re.I)
# (a module ALLOCATABLE or POINTER: 'name module name-there')
BATCH_REG = re.compile(r"^call hpf_register_var \((\d+),hpf_ivar_id,([\w%]+),'(\w+)(?: \w+ \w+)?',(\d+),", re.I)
NEWER_REG = re.compile(r"^call hpf_register_var \((\d+),\w+,([\w%]+),\"(\w+)(?: \w+ \w+)?\"//hpf_char\(0\),(\d+),\"(\w+)\"//hpf_char\(0\),"
                       r"(\d+),", re.I)
HOOK = re.compile(r"^call hpf_server \((\d+),(?:\"(\w+)\"//hpf_char\(0\),\"([^\"]+)\"//hpf_char\(0\))?", re.I)


def fixed_statements(text):
    """(first line number, statement text, label) of a fixed-form source:
    continuation lines joined, comments left out."""
    out = []
    for k, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line[:1] in "cC*!" or line.lstrip().startswith("!"):
            continue
        if len(line) > 5 and line[:5].strip() == "" and line[5] not in " 0" and out:
            out[-1][1] += line[6:].rstrip()
            continue
        out.append([k, line[6:].strip() if len(line) > 6 else "", line[:5].strip()])
    return out


class Registration:
    def __init__(self, unit, name, code, ndims, attr, line):
        self.unit, self.name, self.code, self.ndims, self.attr, self.line = unit, name, code, ndims, attr, line


def instrumented(text, newer):
    """The registrations of an instrumented source, [Registration], and
    its hooks {line: (unit, file or None)}, units told apart by the unit
    headers and ENDs around them."""
    regs, hooks = [], {}
    stack = []
    iface = 0
    for line, st, _ in fixed_statements(text):
        s = st.strip()
        if IFACE.match(s):
            iface += 1
            continue
        if IFACE_END.match(s):
            iface = max(0, iface - 1)
            continue
        if iface:
            continue
        m = UNIT_HEAD.match(s)
        if m and not s.lower().startswith("end"):
            stack.append(PROGRAM if m.group(1).lower() == "program" else m.group(2).lower())
            continue
        if UNIT_END.match(s):
            if stack:
                stack.pop()
            continue
        unit = stack[-1] if stack else None
        m = (NEWER_REG if newer else BATCH_REG).match(s)
        if m:
            if m.group(2) == "0":
                continue  # a dummy the entry does not pass: a stand-in, refused
            if newer:
                regs.append(Registration(unit, m.group(3).lower(), int(m.group(1)), int(m.group(4)),
                                         int(m.group(6)), line))
            else:
                regs.append(Registration(unit, m.group(3).lower(), int(m.group(1)), int(m.group(4)), 0, line))
            continue
        m = HOOK.match(s)
        if m:
            hooks[int(m.group(1))] = (unit, m.group(3))
    return regs, hooks
