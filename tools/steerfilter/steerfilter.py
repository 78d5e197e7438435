#!/usr/bin/env python3
"""steerfilter [FILE...]: the lines a steered program printed itself.

Reads the standard output of one process of a steered program (the files
named, else standard input) and writes it without the lines the run time
prints there: at start-up, at a stop, for each value sent to a client and
for each typed statement (README, "The run time's lines"). Every other line
is kept, byte for byte. The routine a typed statement makes and the
statements themselves span several lines; they are dropped up to their
known ends (the routine's "end subroutine" and its two empty lines, the
statements' "nusedvars:N").
"""
import re
import sys

# One line each, matched whole, trailing blanks included.
ONE_LINE = re.compile("|".join([
    # start-up
    r"ME:\d+: OK:I set env-pair : .*",
    r"ME:\d+ : I am getting error during putenv ",
    r"ME:\d+,userdir NULL !!!\. Exiting ",
    r"initializing\.\. \.\.\.",
    r"I got ViriServer host:\S* port:\S*",
    r"before fread_par ",
    r"after passivesock ",
    r"nfiles = -?\d+ fsize = -?\d+",
    # a stop and the values sent
    r"before server ",
    r"return val = -?\d+",
    r"Registration properties for .* : tag=-?\d+ type=-?\d+ ndims=-?\d+ nelems=-?\d+ ",
    r"before copy1ddouble_ ",
    r"after copy1ddouble_ ",
    r"Error no :\d+",
    r"xdr_int error in recv_string ",
    r"xdr_string error in recv_string ",
    r"num\[\d+\] = (-?\d+\.\d{6}|-?inf|-?nan)",
    # typed statements
    r"in generateNewFunction : (1\.\.=\d+|1-1\.\.|2\.\.|3\.\.)",
    r"I could not find file : .*",
    r"I can not open input file : .*",
    r"usedvars\[\d+\] = \S+",
    r"\S+ is appended as parameter ",
    r"system error : -?\d+",
    r"I execute this: .* retval = -?\d+",
    r"After I opened shared object and found variable ",
    r"I couldn't find the var : \S+ in function :\S*",
    r"PARAM : \S+",
    r"After calcIndices nvars=\d+",
    r"After I executed function call ",
]))
# The generated routine: after its header line, or on the same line.
ROUTINE_HEADER = "UNPARSE of FIRST FUNCTION = "
ROUTINE_START = re.compile(r"its function is : \s*subroutine newfunction_\d+\b.*")
ROUTINE_END = re.compile(r" *end subroutine")
# The typed statements, up to the count that follows them.
STRING_START = "I got the string : "
STRING_END = re.compile(r".* nusedvars:\d+")


def own_lines(lines):
    """Yields the lines (without their ends) that the program printed
    itself."""
    for k in kept_indices(lines):
        yield lines[k]


def kept_indices(lines):
    """The indices of the lines the program printed itself. Blocks of
    several processes' output interleaved line by line are followed by
    counting; a line that begins a block no later line ends is the
    program's."""
    last_routine_end = max((k for k, l in enumerate(lines) if ROUTINE_END.fullmatch(l)), default=-1)
    last_string_end = max((k for k, l in enumerate(lines) if STRING_END.fullmatch(l)), default=-1)
    routines = 0  # routine texts begun and not ended
    strings = 0   # typed texts begun and not ended
    empties = 0   # empty lines still due after ended routines
    for k, line in enumerate(lines):
        if (line == ROUTINE_HEADER or ROUTINE_START.fullmatch(line)) and k < last_routine_end:
            routines += 1
            continue
        if line.startswith(STRING_START) and (STRING_END.fullmatch(line) or k < last_string_end):
            if not STRING_END.fullmatch(line):
                strings += 1
            continue
        if routines or strings:
            if routines and ROUTINE_END.fullmatch(line):
                routines -= 1
                empties += 2
            elif strings and STRING_END.fullmatch(line):
                strings -= 1
            continue
        if line == "" and empties:
            empties -= 1
            continue
        empties = 0
        if line == "its function is : " or ONE_LINE.fullmatch(line):
            continue
        yield k


def filter_text(text):
    """text less the run time's lines; each line keeps its end, a last
    line without one stays without."""
    parts = text.split("\n")
    if parts[-1] == "":
        parts.pop()  # text ends with a newline
    ends = ["\n"] * len(parts)
    if parts and not text.endswith("\n"):
        ends[-1] = ""
    return "".join(parts[k] + ends[k] for k in kept_indices(parts))


VERSION = "@PROJECT_VERSION@"
HELP = """usage: steerfilter [FILE...]
Writes the standard output of one process of a steered program without the
lines the run time printed there (at start-up, at stops, for values sent
and for typed statements): what the program printed itself, byte for byte.
Reads the files named (each process's stdout, as mpirun --output-filename
leaves it), else standard input.

options:
  --help      this text
  --version   the version

example:
  steerfilter out/1/rank.0/stdout > rank0.txt
"""
EXPECTED = "the standard output of one process of a steered program"


def main(argv):
    if argv[1:2] == ["--help"]:
        sys.stdout.write(HELP)
        return 0
    if argv[1:2] == ["--version"]:
        sys.stdout.write("steerfilter %s\n" % VERSION)
        return 0
    for name in argv[1:] or ["-"]:
        if name.startswith("-") and name != "-":
            sys.stderr.write("steerfilter: unknown option %s; expected FILE... (%s)\n"
                             "steerfilter: 'steerfilter --help' tells the usage\n" % (name, EXPECTED))
            return 2
        try:
            data = sys.stdin.buffer.read() if name == "-" else open(name, "rb").read()
        except OSError as e:
            sys.stderr.write("steerfilter: %s: %s; expected %s\n"
                             "steerfilter: 'steerfilter --help' tells the usage\n" % (name, e.strerror, EXPECTED))
            return 2
        # Bytes pass unchanged: latin-1 maps each byte to one character.
        sys.stdout.buffer.write(filter_text(data.decode("latin-1")).encode("latin-1"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
