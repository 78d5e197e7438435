"""What gfortran makes of each program unit, read from its
`-fdump-fortran-original` output: the units in order, and for each the
type, kind, length, attributes and rank of every name."""
import re
import subprocess

# gfortran's (TYPE, KIND) -> the element type that holds it: its name, the
# batch call set's registration code and the newer set's type code.
ELEMENTS = {
    ("CHARACTER", 1): ("character", 0, 554),
    ("INTEGER", 4): ("integer", 1, 551),
    ("REAL", 4): ("real", 2, 552),
    ("INTEGER", 8): ("integer(8)", 3, 587),
    ("REAL", 8): ("double precision", 4, 553),
    ("LOGICAL", 4): ("logical", 5, 555),
    ("INTEGER", 1): ("integer(1)", 6, 589),
    ("INTEGER", 2): ("integer(2)", 7, 588),
}


class Name:
    """One symbol of a unit as the compiler sees it."""

    def __init__(self, name, symbol, host):
        self.name = name  # the unit's name for it (a rename's local name)
        self.symbol = symbol  # the symbol's own name, as printed
        self.host = host  # the host's symbol, seen from a contained unit
        self.ambiguous = False  # given by two used modules
        self.type = "UNKNOWN"
        self.kind = 0
        self.kind_text = ""  # the kind as printed (a derived type's name ...)
        self.length = None  # characters: a number, '*' (assumed) or None (other)
        self.attrs = set()
        self.rank = 0
        self.shape = "AS_EXPLICIT"
        self.arglist = []

    def element(self):
        """The table's name of the element type, or None."""
        e = ELEMENTS.get((self.type, self.kind))
        return e[0] if e else None

    def is_constant(self):
        return "PARAMETER" in self.attrs

    def is_variable(self):
        return "VARIABLE" in self.attrs

    def left_out(self):
        """Why the variable table holds no entry for this variable (the
        README's list), or None."""
        a = self.attrs
        if "ALLOCATABLE" in a:
            return "allocatable"
        if "POINTER" in a or "CRAY-POINTER" in a or "CRAY-POINTEE" in a:
            return "pointer"
        if "OPTIONAL" in a:
            return "optional"
        if self.shape == "AS_ASSUMED_SIZE":
            return "assumed-size"
        if self.shape in ("AS_DEFERRED", "AS_ASSUMED_RANK"):
            return "deferred"
        if self.type in ("DERIVED", "CLASS"):
            return "derived"
        if self.type == "COMPLEX":
            return "complex"
        if self.element() is None:
            return "kind"
        if self.rank > 7:
            return "rank"
        return None

    def origin(self):
        """Where the name comes from, for a report."""
        a = self.attrs
        if "PARAMETER" in a:
            return "constant"
        if "FUNCTION" in a:
            return "function result"
        if "USE-ASSOC" in a:
            return "module"
        if "IN-COMMON" in a:
            return "common"
        if "DUMMY" in a:
            return "dummy"
        if "IMPLICIT-TYPE" in a:
            return "implicit"
        return "local"


class Unit:
    def __init__(self, proc, depth):
        self.proc = proc  # the procedure name as the dump gives it
        self.name = proc.lower()  # PROGRAM for a main program
        self.depth = depth
        self.names = {}
        self.kind = "procedure"
        self.pure = False
        self.sfun_dummies = set()


# "Ambiguous": a name that two used modules give, which the unit may not
# reference
SYMTREE = re.compile(r"^\s*symtree: '([^']+)'\s*(Ambiguous)?\s*\|\| symbol: '([^']+)'\s*(from namespace)?")
# the dump's type line ("type ... : (REAL 8)") and array line ("Array ...:(1 [0] AS_EXPLICIT ...")
TYPE_LINE = re.compile(r"^\s*type \w+ : \((\w+) ?(.*)\)\s*$")
ATTRS = re.compile(r"^\s*attributes: \((.*)\)\s*$")
ARRAY = re.compile(r"^\s*Array \w+:\((\d+)(?: \[\d+\] (\w+))?")
PROC = re.compile(r"^(\s*)procedure name = (\S+)")
ARGS = re.compile(r"^\s*Formal arglist:(.*)$")
# A unit with ENTRY statements is compiled as "master.N.unit".
MASTER = re.compile(r"^master\.\d+\.")
# the key of a file's main program, named or not
PROGRAM = "%program"


def parse(text, cls=Unit):
    """The units of a -fdump-fortran-original text, in order; each a cls."""
    units = []
    unit = cur = None
    for line in text.splitlines():
        m = PROC.match(line)
        if m:
            unit = cls(MASTER.sub("", m.group(2)), len(m.group(1)))
            units.append(unit)
            cur = None
            continue
        if unit is None:
            continue
        m = SYMTREE.match(line)
        if m:
            cur = Name(m.group(1).lower(), m.group(3), bool(m.group(4)))
            cur.ambiguous = bool(m.group(2))
            unit.names[cur.name] = cur
            continue
        if line.strip() == "code:" or line.strip().startswith("CONTAINS"):
            cur = None
            continue
        if cur is None:
            continue
        m = TYPE_LINE.match(line)
        if m:
            cur.type = m.group(1)
            rest = m.group(2).split()
            if cur.type == "CHARACTER":
                # (CHARACTER 12_8 1), (CHARACTER () 1), (CHARACTER (*) 1)
                if len(rest) >= 2:
                    cur.kind_text = rest[-1]
                    cur.kind = int(rest[-1]) if rest[-1].isdigit() else 0
                    mm = re.match(r"^(\d+)_\d+$", rest[0])
                    cur.length = int(mm.group(1)) if mm else "*"
            elif rest:
                cur.kind_text = rest[0]
                cur.kind = int(rest[0]) if rest[0].isdigit() else 0
            continue
        m = ATTRS.match(line)
        if m:
            cur.attrs = set(m.group(1).split())
            continue
        m = ARRAY.match(line)
        if m:
            cur.rank = int(m.group(1))
            cur.shape = m.group(2) or cur.shape
            continue
        m = ARGS.match(line)
        if m:
            cur.arglist = [a.lower() for a in m.group(1).split()]
    for u in units:
        me = u.names.get(u.name)
        if me is not None:
            if "PROGRAM" in me.attrs:
                u.kind = "program"
                u.names[PROGRAM] = me
                u.name = PROGRAM
            elif "MODULE" in me.attrs:
                u.kind = "module"
            elif "BLOCK-DATA" in me.attrs:
                u.kind = "block data"
            u.pure = "PURE" in me.attrs or "ELEMENTAL" in me.attrs
        for n in u.names.values():
            if "STATEMENT-PROC" in n.attrs:
                u.sfun_dummies.update(n.arglist)
    return units


def dump(sources, cwd, flags=(), cls=Unit):
    """The units of plain source files, compiled together in cwd; raises
    RuntimeError when gfortran refuses them."""
    p = subprocess.run(["gfortran", "-fdump-fortran-original", "-fsyntax-only", "-fallow-argument-mismatch",
                        "-I", cwd] + list(flags) + list(sources), cwd=cwd, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
    if p.returncode != 0:
        raise RuntimeError("gfortran -fsyntax-only %s: %s" % (" ".join(sources), p.stderr.decode("latin-1")[-400:]))
    return parse(p.stdout.decode("latin-1"), cls)
