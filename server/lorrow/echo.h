// The echo test server: one select loop over any number of TCP clients.
#ifndef LORROW_ECHO_H
#define LORROW_ECHO_H

enum { ECHO_BUF_SIZE = 1024 };

// Serves one ready client once: reads at most ECHO_BUF_SIZE bytes and writes
// them back. Returns the bytes read, 0 at end of stream, or -1 when the
// client failed (reset, broken pipe); the caller then drops it.
int echo(int fd);

// Serves clients on the listening socket msock until an error ends the
// program (through pawley, status 1).
[[noreturn]] void echo_serve(int msock);

#endif
