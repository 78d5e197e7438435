// XDR wire primitives and the front-end messages of the steering server.
// Results: 0 (or a count) on success, -1 when the item could not be sent or
// was refused; every refusal prints why.
#ifndef HPF_SERVER_WIRE_H
#define HPF_SERVER_WIRE_H

#include <csignal>
#include <cstddef>
#include <rpc/xdr.h>

constexpr int WIRE_BUF_SIZE = 20480;                // string and RegistrationInfo buffer
constexpr int WIRE_MAX_STRING = WIRE_BUF_SIZE - 4;  // longest string text
constexpr long long WIRE_NS_PER_BYTE = 1000;        // time a value's bytes add to a deadline

extern "C" {

typedef struct send_buf {
  char *buffer;
  int length; // bytes encoded
  XDR xdrs;
} send_buf;
typedef send_buf SBUF;

// Deadline of this process's socket transfers, ms from now (0: none, every
// transfer may block). Sends and receives that do not finish by then fail
// with errno ETIMEDOUT; a VariableData adds 1 ms per kilobyte to it.
void wire_set_deadline(int ms);
bool wire_deadline_passed();

int send_raw_data(int sock, const void *data, int n);
int recv_raw_data(int sock, void *buf, int n);
int send_int(int sock, int value);
int recv_int(int sock, int *out);
int send_double(int sock, double value);
int recv_double(int sock, double *out);
int send_String(int sock, const char *text);
// Receives one XDR string into out (outsize bytes, NUL included). A length
// that is negative, over WIRE_MAX_STRING or over outsize - 1, or a stream
// that ends early, is refused: out is left empty and the client dropped.
int recv_String(int sock, char *out, size_t outsize);
// Nonzero when the last string recv_String read held a NUL byte before its
// end (the C string in out then ends early).
extern int recvStringHeldNul;
int sendrecv_string(const char *text, int sock, int direction);

int XDR_data(int index, int direction, XDR *stream);
int encode_send_data(int index, send_buf *sendbuf, int direction);
int send_data_(int index, int sock);
int decode_recv_data(int index, const char *bytes, int n, int direction);

// Collective operations: every process calls them with the same arguments.
int recv_data_(int index, int sock);
int set_variable(int sock, int index);
int set_ParallelVar(int sock, int index);
// Why the last set_variable or set_ParallelVar was refused ("" when it was
// not); the same text on every process.
const char *wire_refusal();
int send_registered_data(const char *name, int index, int sock);

// Processor 0 only.
int send_registration_info_(int tag, const char *name, int type, int ndims, int nelems,
                            const int *extents, int sock);
int send_localVars(int sock, const char *scope);

void print_doubel_array(const double *values, int n);
void mask_three_signals(sigset_t *saved);
void unmask_three_signals(const sigset_t *saved);

// Closes a front-end client after a refused or broken message: removes it
// from the active set and the client count. Sockets that are not active
// front-end clients are left open. Processor 0 only.
void drop_client(int sock, const char *why);

} // extern "C"

#endif
