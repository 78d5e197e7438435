#!/usr/bin/env python3
"""Values a variable cannot hold and names that are no names, on 3 processes.

usage: set_refusals.py batch|later BIN SRCDIR [MPIRUN...]

gauge.f90 goes through the chain with the given call set and stops in its
loop. steerclient, and a client that speaks the protocol itself, then try
values that the variables cannot hold (each refused with its range, nothing
written on any process), and requests whose name holds a NUL or is of any
length (each refused with the reason, the connection going on where it can);
then sets that are taken, with Fortran's D exponent. Every process must at
the end print what the plain program changed the same way prints.
"""
import math
import os
import re
import socket
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, ChainFailure, run_test  # noqa: E402

WHERE, LIST, GET, SET, VIS, BREAK_IN, EVAL = 1, 2, 3, 4, 5, 11, 9
LOOP = "count = count + 1"
MIB = 1 << 20

# steerclient runs that must fail: commands, the pattern of the reason.
REFUSED = [
    (["set", "count", "3000000000"],
     r"set count refused: count cannot hold 3000000000: integer takes -2147483648 to 2147483647"),
    (["set", "big", "9223372036854775808"],
     r"big cannot hold 9223372036854775808: integer\(kind=8\) takes -9223372036854775808 to 9223372036854775807"),
    (["set", "small", "70000"], r"small cannot hold 70000: integer\(kind=2\) takes -32768 to 32767"),
    (["set", "tiny", "300"], r"tiny cannot hold 300: integer\(kind=1\) takes -128 to 127"),
    (["set", "shorts", "1,70000,3"], r"shorts cannot hold 70000 \(element 2\): integer\(kind=2\)"),
    (["set", "rate", "1e39"], r"rate cannot hold 1e39: real takes finite values from -3.4028\d*e\+38 to 3.4028"),
    (["set", "rate", "inf"], r"rate cannot hold inf: real takes finite values"),
    (["set", "rate", "NaN"], r"rate cannot hold NaN: real takes finite values"),
    (["set", "dose", "1d309"], r"dose cannot hold 1d309: double precision takes finite values"),
    (["set", "rates", "1,2,1e39,4"], r"rates cannot hold 1e39 \(element 3\)"),
    (["set", "field", "1,2,3,4,5,1D400"], r"field cannot hold 1D400 \(element 6\)"),
    (["set", "rate", "2.5q0"], r"bad value 2.5q0"),
    (["set", "rate", "1e-46"], r"rate cannot hold 1e-46: real would hold it as 0 \(its smallest non-zero magnitude is 1.4\d*e-45\)"),
    (["set", "rates", "1,-1e-50,3,4"], r"rates cannot hold -1e-50 \(element 2\): real would hold it as 0"),
    (["set", "dose", "1d-400"], r"dose cannot hold 1d-400: double precision would hold it as 0"),
]

# Sets that are taken, and what get then prints; the plain program's edit.
TAKEN = ["set", "rate", "2.5d0", "set", "dose", "1.0D-3", "set", "field", "1.5d0",
         "set", "rates", "1d0,2D0,3.e0,.4D1", "set", "flag", "F", "set", "tiny", "-128",
         "get", "rate", "get", "dose", "get", "field", "get", "rates", "get", "flag", "get", "tiny"]
TAKEN_PRINTS = [r"^rate type 552 = 2.5$", r"^dose type 553 = 0.001$",
                r"^field type 553 \(3,2\) = 1.5 1.5 1.5 1.5 1.5 1.5$", r"^rates type 552 \(4\) = 1 2 3 4$",
                r"^flag type 555 = F$", r"^tiny type 589 = -128$"]
EDIT = ("gauge.f90", "  do k = 1, 2",
        "  rate = 2.5d0\n  dose = 1.0D-3\n  field = 1.5d0\n  rates = (/ 1.0, 2.0, 3.0, 4.0 /)\n"
        "  flag = .false.\n  tiny = -128\n  do k = 1, 2")


def xdr_text(b):
    return struct.pack(">i", len(b)) + b + b"\0" * (-len(b) % 4)


def ints(*v):
    return b"".join(struct.pack(">i", x) for x in v)


def floats(*v):
    return b"".join(struct.pack(">f", x) for x in v)


def doubles(*v):
    return b"".join(struct.pack(">d", x) for x in v)


class Raw:
    """A front end that speaks the protocol itself."""

    def __init__(self, port):
        self.s = socket.create_connection(("127.0.0.1", int(port)), timeout=10)

    def take(self, n):
        b = b""
        while len(b) < n:
            c = self.s.recv(n - len(b))
            if not c:
                raise EOFError("connection closed")
            b += c
        return b

    def int(self):
        return struct.unpack(">i", self.take(4))[0]

    def text(self):
        n = self.int()
        return self.take(n + (-n % 4))[:n].decode("latin-1")

    def send(self, b):
        self.s.sendall(b)

    def closed(self):
        try:
            return self.s.recv(1) == b""
        except OSError:
            return True

    def where(self):
        self.send(ints(WHERE))
        line = self.int()
        self.text()
        self.text()
        return line

    def close(self):
        self.s.close()


def raw_set(r, name, data):
    """SET name, then data once the type is announced; the reason of a refusal, or ''."""
    r.send(ints(SET) + xdr_text(name.encode()))
    if r.int() == -1:
        return r.text()
    r.send(data)
    return r.text() if r.int() == -1 else ""


# Values that only a client of its own can send: each refused by the program.
RAW_SETS = [
    ("small", ints(70000), r"small cannot hold 70000: integer\(kind=2\) takes -32768 to 32767"),
    ("tiny", ints(300), r"tiny cannot hold 300: integer\(kind=1\) takes -128 to 127"),
    ("shorts", ints(1, 70000, 3), r"shorts cannot hold 70000 \(element 2\)"),
    ("label", ints(65, 300, 66, 67, 68, 69), r"label cannot hold character code 300 \(character 2\): "
                                             r"a character takes codes 0 to 255"),
    ("label", ints(-200, 32, 32, 32, 32, 32), r"label cannot hold character code -200 \(character 1\)"),
    ("label", ints(32, 32, 32, 32, 32, 321), r"label cannot hold character code 321 \(character 6\)"),
    ("rate", floats(math.inf), r"rate cannot hold inf: real takes finite values"),
    ("rates", floats(1, math.nan, 1, 1), r"rates cannot hold nan \(element 2\)"),
    ("flag", ints(2), r"flag cannot hold 2: a logical takes 1 \(true\) or 0 \(false\)"),
    ("field", doubles(1, 2, 3, math.inf, 5, 6), r"^field cannot hold inf \(element 4\)"),
]

# Requests with a bad name: bytes, the pattern of the refusal. The
# connection goes on after each.
LONG = [(GET, 10240, "the name"), (LIST, 100000, "the scope name"), (BREAK_IN, 20000, "the file name"),
        (SET, 10240, "the name"), (VIS, 65536, "the call"), (GET, MIB, "the name")]
BAD_NAMES = [
    (ints(GET) + xdr_text(b"count\0junk"), r"^the name holds a NUL character$"),
    (ints(SET) + xdr_text(b"count\0junk"), r"^the name holds a NUL character$"),
    (ints(LIST) + xdr_text(b"gauge\0x"), r"^the scope name holds a NUL character$"),
    (ints(BREAK_IN) + xdr_text(b"gauge.f90\0x") + ints(29), r"^the file name holds a NUL character$"),
    (ints(VIS) + xdr_text(b'call java_ser_("w", field, field, field, field)\0'),
     r"^the call holds a NUL character$"),
] + [(ints(cmd) + xdr_text(b"n" * n) + (ints(29) if cmd == BREAK_IN else b""),
      r"^%s is %d bytes long: at most 10239 are taken$" % (what, n)) for cmd, n, what in LONG]


def raw_cases(chain, port, failures):
    loop = int(chain.line_of("gauge.f90", LOOP))
    r = Raw(port)

    def attempt(what, case):
        """Runs case(r); a broken connection is a failure, and the next
        case gets a new one."""
        nonlocal r
        try:
            case(r)
        except (OSError, EOFError, struct.error) as e:
            failures.append("%s: %s" % (what, e))
            r.close()
            r = Raw(port)

    def set_case(name, data, pat):
        def case(r):
            why = raw_set(r, name, data)
            if not re.search(pat, why):
                failures.append("raw set %s: %r, not %s" % (name, why, pat))
        return case

    def get_flag(r):
        # A logical whose bytes hold 5 travels as 1.
        r.send(ints(GET) + xdr_text(b"flag"))
        if r.int() != 0:
            failures.append("raw get flag refused: " + r.text())
            return
        r.int()
        r.text()
        head = [r.int() for _ in range(3)]
        value = r.int()
        if head != [555, 0, 1] or value != 1:
            failures.append("raw get flag: %r, value %d, not 1" % (head, value))

    def name_case(req, pat):
        def case(r):
            r.send(req)
            code = r.int()
            why = r.text() if code == -1 else ""
            if code != -1 or not re.search(pat, why):
                failures.append("%r...: answer %d %r, not a refusal %s" % (req[:24], code, why[:80], pat))
            if r.where() != loop:
                failures.append("%r...: the connection did not go on" % req[:24])
        return case

    for name, data, pat in RAW_SETS:
        attempt("raw set " + name, set_case(name, data, pat))
    attempt("raw get flag", get_flag)
    for req, pat in BAD_NAMES:
        attempt("%r..." % req[:24], name_case(req, pat))
    r.close()
    # A text longer than can be read in time, or of a negative length: the
    # refusal, then the connection closes. Typed statements answer in their
    # own form.
    for req, answer, pat in [
            (ints(GET, 2 ** 31 - 1) + b"name", [-1], r"^the name is 2147483647 bytes long: at most 10239 are "
                                                     r"taken, and more than 1048576 are not read$"),
            (ints(LIST, -4), [-1], r"^the scope name has a negative length, -4$"),
            (ints(EVAL, MIB + 1) + b"x = 1", [-2, -1], r"^the statements are 1048577 bytes long")]:
        r = Raw(port)
        try:
            r.send(req)
            got = [r.int() for _ in answer]
            why = r.text()
            if got != answer or not re.search(pat, why) or not r.closed():
                failures.append("%r: answer %r %r, not %r %s then closed" % (req[:12], got, why, answer, pat))
        except (OSError, EOFError, struct.error) as e:
            failures.append("%r: %s" % (req[:12], e))
        finally:
            r.close()


def steer(chain):
    want = chain.plain([EDIT])
    chain.build()
    chain.start_ptserver()
    run, port = chain.start("gauge")
    failures = []

    def client(cmds, ok, pats, log):
        status = chain.client(port, cmds, log)
        out = chain.read(log)
        if (status == 0) != ok:
            failures.append("%s: status %d: %s" % (" ".join(cmds), status, out[-400:]))
        for pat in pats:
            if not re.search(pat, out, re.M):
                failures.append("%s: no %s in %s" % (" ".join(cmds), pat, out[-400:]))

    loop = chain.line_of("gauge.f90", LOOP)
    client(["break", loop, "resume", "where", "get", "flag"], True,
           [r"^stopped at line %s of gauge in gauge.f90$" % loop, r"^flag type 555 = T$"], "stop.log")
    for k, (cmds, pat) in enumerate(REFUSED):
        client(cmds, False, [pat], "refused_%d.log" % k)
    raw_cases(chain, port, failures)
    client(["where", "get", "small", "get", "label"], True,
           [r"^small type 588 = 2$", r"^label type 554 = 'start '$"], "after.log")
    client(TAKEN + ["resume", "resume"], True, TAKEN_PRINTS, "taken.log")
    try:
        chain.finish(run, "gauge", want)
    except ChainFailure as e:
        failures.append(str(e))
    if failures:
        chain.fail("\n".join(failures))


def main():
    mode, bin_dir, src = sys.argv[1:4]
    run_test(Chain(bin_dir, src, ["gauge.f90"], mode, sys.argv[4:]), steer, "set refusals " + mode)


if __name__ == "__main__":
    main()
