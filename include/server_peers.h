// Who is at the other end of a front-end connection.
#ifndef HPF_SERVER_PEERS_H
#define HPF_SERVER_PEERS_H

#include <stddef.h>

// For each of the n connected TCP sockets, the user id that owns the
// client's socket when that socket is on this machine (found in the
// kernel's tables /proc/net/tcp and /proc/net/tcp6), else -1. One pass over
// the tables serves all n.
void peer_uids(const int *socks, long *uids, int n);

// True when the peer's address is a loopback address.
bool peer_is_loopback(int sock);

// True when the connection sock, whose peer_uids result is uid, belongs to
// another local user (or to a local user that cannot be found); why then
// says so. A peer on another machine is not refused here.
bool peer_refused(int sock, long uid, char *why, size_t size);

#endif
