#!/usr/bin/env python3
"""damage.py SOURCE SEED: prints SOURCE with a few random changes: bytes
replaced, runs cut, tokens that open or close constructs inserted, pieces
moved. The same seed gives the same text."""
import random
import sys

random.seed(sys.argv[1] + ':' + sys.argv[2])
data = bytearray(open(sys.argv[1], 'rb').read())
pieces = [b'(', b')', b'&\n', b'"', b"'", b'\n', b'!HPF$ ', b'end ', b'::', b'\x00', b'do ', b'if (', b'%',
          b'(/', b'/)', b'select case (', b'contains\n', b'type ', b'     +', b'\t', b'.and.', b';']
for _ in range(random.randint(1, 8)):
    if not data:
        break
    i = random.randrange(len(data))
    op = random.randrange(4)
    if op == 0:
        data[i] = random.randrange(256)
    elif op == 1:
        del data[i:i + random.randint(1, 40)]
    elif op == 2:
        data[i:i] = random.choice(pieces)
    else:
        j = random.randrange(len(data))
        data[i:i] = data[j:j + 20]
sys.stdout.buffer.write(bytes(data))
