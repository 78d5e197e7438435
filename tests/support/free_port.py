"""A port for a server a test starts: free now, below the range the kernel
hands out to outgoing connections (one of those, say of a launcher's, could
take a port from that range before the server binds it), and chosen at
random so that tests running at the same time do not pick the same one.
Run as a script, prints one."""
import random
import socket

FIRST = 10000


def _ephemeral_start():
    try:
        with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return 32768


def _binds(port):
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", port))
        return True
    except OSError:
        return False
    finally:
        s.close()


def free_port():
    end = _ephemeral_start()
    pick = random.SystemRandom()
    if end > FIRST + 100:
        for _ in range(200):
            port = pick.randrange(FIRST, end)
            if _binds(port):
                return port
    # No room below the range: a port the kernel picks.
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


if __name__ == "__main__":
    print(free_port())
