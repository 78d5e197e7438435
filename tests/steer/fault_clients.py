#!/usr/bin/env python3
"""Misbehaving peers of a steered program, for the fault runs.

    fault_clients.py hold            listen on a free loopback port, print it, wait
    fault_clients.py silent          accept connections and never answer; print the port
    fault_clients.py never_reader P  send many GET big requests, read nothing
    fault_clients.py trickle P       send a WHERE request one byte every 2 s
    fault_clients.py idle P N        open N connections and keep them open
    fault_clients.py probe P         send WHERE; print the first integer or "closed"
    fault_clients.py tables P        ask a parse-tree server for its tables; print
                                     the bytes received before it closed or fell silent
The background kinds run until killed (at most 120 s).
"""
import resource
import socket
import struct
import sys
import time

WHERE, GET = 1, 3


def xdr_text(t):
    b = t.encode()
    return struct.pack(">i", len(b)) + b + b"\0" * (-len(b) % 4)


def connect(port):
    for _ in range(100):
        try:
            return socket.create_connection(("127.0.0.1", port), timeout=30)
        except OSError:
            time.sleep(0.1)
    raise SystemExit("cannot connect")


def listener():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    print(s.getsockname()[1], flush=True)
    return s


def main(argv):
    kind = argv[1]
    if kind == "hold":
        s = listener()
        time.sleep(120)
    elif kind == "silent":
        s = listener()
        held = []
        s.settimeout(120)
        end = time.time() + 120
        while time.time() < end:
            try:
                held.append(s.accept()[0])
            except socket.timeout:
                break
    elif kind == "never_reader":
        c = connect(int(argv[2]))
        c.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        req = struct.pack(">i", GET) + xdr_text("big")
        c.settimeout(60)
        try:
            for _ in range(200):
                c.sendall(req)
        except OSError:
            pass
        time.sleep(120)
    elif kind == "trickle":
        c = connect(int(argv[2]))
        try:
            for b in struct.pack(">i", WHERE):
                c.sendall(bytes([b]))
                time.sleep(2)
        except OSError:
            pass
        time.sleep(120)
    elif kind == "idle":
        n = int(argv[3])
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        if soft < n + 64:
            resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, n + 64), hard))
        held = [connect(int(argv[2])) for _ in range(n)]
        print("%d connections open" % len(held), flush=True)
        time.sleep(120)
    elif kind == "probe":
        c = connect(int(argv[2]))
        c.sendall(struct.pack(">i", WHERE))
        c.settimeout(30)
        try:
            b = c.recv(4)
        except OSError:
            b = b""
        print(struct.unpack(">i", b)[0] if len(b) == 4 else "closed", flush=True)
    elif kind == "tables":
        c = connect(int(argv[2]))
        c.sendall(struct.pack(">i", 2) + xdr_text("project"))
        c.settimeout(3)
        n = 0
        try:
            while True:
                b = c.recv(65536)
                if not b:
                    break
                n += len(b)
        except OSError:
            pass
        print(n, flush=True)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
