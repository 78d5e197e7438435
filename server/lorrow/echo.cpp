// The echo test server loop.
#include "echo.h"

#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "server_control.h"

namespace {

// accept errors after which the server goes on.
bool transient(int e) {
  // These leave the listening socket usable: the call was interrupted, that one client was lost,
  // or resources ran short. Any other error makes echo_serve exit.
  return e == EINTR || e == ECONNABORTED || e == EAGAIN || e == EWOULDBLOCK || e == EPROTO ||
         e == EMFILE || e == ENFILE || e == ENOBUFS || e == ENOMEM || e == EPERM;
}

}  // namespace

int echo(int fd) {
  char buf[ECHO_BUF_SIZE];
  printf("File num = %d\n", fd);
  ssize_t n;
  // A signal that interrupts the read before data arrives gives EINTR, which says nothing about
  // the client, so the read is repeated.
  do n = read(fd, buf, sizeof buf);
  while (n < 0 && errno == EINTR);
  if (n < 0) {
    // A client that resets ends its own connection, not the server.
    fprintf(stderr, "echo read: %s\n", strerror(errno));
    return -1;
  }
  // send may take only part of the data. With n = 1000 and a first send of 600, done becomes 600
  // and the next call sends the 400 bytes from buf + 600. At end of stream n is 0, the loop is
  // skipped and 0 is returned.
  for (ssize_t done = 0; done < n;) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and by default kill
    // the server; with it the call fails with EPIPE.
    ssize_t w = send(fd, buf + done, (size_t)(n - done), MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      fprintf(stderr, "echo write: %s\n", strerror(errno));
      return -1;
    }
    done += w;
  }
  return (int)n;
}

void echo_serve(int msock) {
  int n = getdtablesize();
  // An fd_set has room only for descriptors below FD_SETSIZE, so n bounds both the scans and the
  // clients accepted.
  if (n > FD_SETSIZE) n = FD_SETSIZE;
  fd_set afds, rfds;
  FD_ZERO(&afds);
  FD_SET(msock, &afds);
  for (;;) {
    // select overwrites the set it is given, so it gets a copy and afds keeps the full list of
    // open sockets.
    memcpy(&rfds, &afds, sizeof rfds);
    for (int fd = 0; fd < n; fd++)
      if (FD_ISSET(fd, &rfds)) printf("Are you selected fd = %d \n", fd);
    int nd = select(n, &rfds, nullptr, nullptr, nullptr);
    if (nd < 0) {
      if (errno == EINTR) continue;
      pawley("select: %s\n", strerror(errno));
    }
    for (int fd = 0; fd < n; fd++)
      if (FD_ISSET(fd, &rfds)) printf("YOu selected ....fd = %d  \n", fd);
    printf("OK....ND = %d  \n", nd);
    if (FD_ISSET(msock, &rfds)) {
      int c = accept(msock, nullptr, nullptr);
      if (c < 0) {
        if (!transient(errno)) pawley("accept: %s\n", strerror(errno));
        fprintf(stderr, "accept: %s\n", strerror(errno));
      } else if (c >= n) {
        fprintf(stderr, "refused client %d: descriptor outside the set\n", c);
        close(c);
      } else {
        FD_SET(c, &afds);
      }
    }
    // A client accepted above is in afds but not in rfds, so it is first read after a later
    // select.
    for (int fd = 0; fd < n; fd++) {
      if (fd == msock || !FD_ISSET(fd, &rfds)) continue;
      if (echo(fd) <= 0) {
        printf("I am clearing %d\n", fd);
        close(fd);
        // A closed descriptor left in afds would make the next select fail with EBADF, which ends
        // the program.
        FD_CLR(fd, &afds);
      }
    }
    fflush(stdout);
  }
}
