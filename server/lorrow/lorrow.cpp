// lorrow: the TCP echo test server. Command line: [service or port].
#include "echo.h"
#include "server_control.h"

int main(int argc, char **argv) {
  const char *service = "echo";
  if (argc == 2)
    service = argv[1];
  else if (argc > 2)
    pawley("usage: lorrowd [port]\n");
  echo_serve(passivesock(service, "tcp", 5));
}
