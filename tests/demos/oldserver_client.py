"""Requests of the built-in server's test program. Usage:
oldserver_client.py PORT NPROCS"""
import socket
import struct
import sys
import time


def connect(port):
    for _ in range(200):
        try:
            return socket.create_connection(("127.0.0.1", port), timeout=20)
        except OSError:
            time.sleep(0.1)
    raise SystemExit("no server")


def request(s, name, command=1, line=2):
    raw = name.encode()
    pad = b"\0" * (-len(raw) % 4)
    s.sendall(struct.pack(">iii", command, line, len(raw)) + raw + pad)


def read(s, n):
    data = b""
    while len(data) < n:
        chunk = s.recv(n - len(data))
        if not chunk:
            raise SystemExit("server closed")
        data += chunk
    return data


def nothing_arrives(s):
    s.settimeout(1.0)
    try:
        got = s.recv(1)
    except socket.timeout:
        got = None
    s.settimeout(20)
    assert got is None, "unexpected reply"


port = int(sys.argv[1])
s = connect(port)
surface = [float(i * j) for j in range(1, 17) for i in range(1, 17)]
# the command and line fields do not change the reply
for command, line in ((1, 2), (77, -5)):
    request(s, "Surface", command, line)
    info = read(s, 36)
    assert info == struct.pack(">ii7sxiiiii", 0, 7, b"Surface", 2, 2, 256, 16, 16), info
    values = struct.unpack(">256f", read(s, 1024))
    assert list(values) == surface, values[:20]
# case-sensitive lookup; a distributed entry without a serial copy; an
# unknown name: no reply, and the connection stays usable
for name in ("surface", "Temp", "x" * 255):
    request(s, name)
    nothing_arrives(s)
# a second client is served too
t = connect(port)
request(t, "Surface")
read(t, 36 + 1024)
# a name longer than the server reads drops only that client
request(t, "y" * 300)
t.settimeout(5)
try:
    assert t.recv(1) == b"", "over-long name not refused"
except ConnectionResetError:
    pass
request(s, "Surface")
assert len(read(s, 36 + 1024)) == 1060
print("oldserver replies checked")
