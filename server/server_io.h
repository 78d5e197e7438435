// Output stream of the server's data path.
#ifndef HPF_SERVER_IO_H
#define HPF_SERVER_IO_H

#include <cstdio>

// fpout once start-up has set it, else the standard output.
FILE *server_out();

#endif
