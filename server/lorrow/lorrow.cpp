// lorrow: the TCP echo test server. Command line: [service or port].
#include "echo.h"
#include "server_control.h"
#include "tool_usage.h"

static const char kHelp[] =
    "usage: lorrow [PORT]\n"
    "The TCP echo test server: sends every byte a client sends back to it.\n"
    "PORT is a port number or a service name (by default \"echo\").\n"
    "\n"
    "options:\n";
static const char kExample[] =
    "  lorrow 7007 &   # then: printf 'hello' | nc 127.0.0.1 7007\n";

int main(int argc, char **argv) {
  // A true result ends the program with status 0 before any socket is opened.
  if (tool_info(argc, argv, "lorrow", kHelp, kExample)) return 0;
  const char *service = "echo";
  if (argc == 2)
    service = argv[1];
  else if (argc > 2)
    pawley("usage: lorrowd [port]\n");
  // passivesock returns only a usable socket, because its failures exit through pawley. The 5 is
  // the listen backlog, not a limit on connected clients.
  echo_serve(passivesock(service, "tcp", 5));
}
