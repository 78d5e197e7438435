// The test program's built-in server: a table of registered variables, a
// listening socket on processor 0 and a service loop that answers each
// request (a CommandRecord naming a variable) with the variable's value in
// XDR; a distributed variable is gathered into its serial copy (the entry
// registered right after it) and sent with its RegistrationInfo first.
#include <rpc/xdr.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "brannock.h"
#include "element_types.h"
#include "hpfrt.h"
#include "xdr_element.h"

// Serves current values of program variables to TCP clients, one request at a time. Registration
// fills matching slots of stack and descs; a request then leads from the socket through a name
// lookup to an optional gather, XDR encoding and the write. Processor 0 owns the sockets and keeps
// the watched ones in afds. init_hpf_server_ must run before hpf_server_, which loops without
// returning, so variables have to be registered before the loop is entered. Failed socket calls
// and encoding errors end the process, while unknown names are only logged.
extern "C" int passivesock(const char *service, const char *protocol, int queueLength);
// Gather of a 16 x 16 REAL array with its progress lines (oldcopy.hpf).
extern "C" void oldserver_copy2dfloat_(float *par, float *ser, const hpf_desc *dpar,
                                       const hpf_desc *dser);

namespace {

enum { MAX_ENTRIES = 256, NAME_SIZE = 256, MAX_DIMS = 7, REG_INFO_SIZE = 5012 };

// One registered variable. buf points at the program's own storage, which is neither copied nor
// freed here, so it must outlive the server and a reply carries the value at request time.
struct push_data {
  int type;
  char name[NAME_SIZE];
  int ndims;
  int dim_info[MAX_DIMS];
  int sockfd;
  int port;
  int sizeof_data;
  void *buf;
  int elsize;
  int connected;
  int nelems;
  int tind;
  // Total size on the wire, which can differ from sizeof_data, the total size in memory, because
  // an element's XDR form may be wider than its stored form.
  int javabuflen;
  int client_addr;
  int scopeId;
  void *desc;
  int isDistributed;
  // Entry number of the serial copy for a distributed variable, -1 for a local one.
  int localIndex;
};

push_data stack[MAX_ENTRIES];
hpf_desc descs[MAX_ENTRIES];
// Both the number of entries in use and the next free slot. Entries are not removed, so an index
// handed out stays valid.
int max_push_id = 0;
char portnum[64] = "3335";
int msock = -1;
// Stays 0 off processor 0, which keeps the service loop there from touching a descriptor.
int nfds = 0;
fd_set afds;

// Element size in memory and on the wire (bytes per element of
// javabuflen) by type code; 0 for codes without an encoding.
int elsize_of(int type) {
  const element_type *t = element_by_reg(type);
  return t ? t->bytes : 0;
}
int wire_of(int type) {
  const element_type *t = element_by_reg(type);
  return t ? t->wire : 0;
}

bool me_zero() { return pghpf_myprocnum_() == 0; }

[[noreturn]] void err(const char *message) {
  // errno is saved first because perror and printf may change it.
  int e = errno;
  perror(message);
  printf("Error no :%d\n", e);
  fflush(stdout);
  hpfrt_exit_failure(1);
}

// Name and scope must both match exactly. register_var_ refuses a pair that is already present, so
// the first hit is the only one.
int find_var(int scope, const char *name) {
  for (int i = 0; i < max_push_id; i++)
    if (stack[i].scopeId == scope && strcmp(stack[i].name, name) == 0) return i;
  return -1;
}

// One element at p, encoded or decoded by the wire item of its type.
bool xdr_item(XDR *x, int type, char *p) {
  switch (type) {
#define ELEMENT_TYPE(name, code, reg, bytes, wire, xdr, ...) \
  case reg: return xdr_element_kind(x, XDR_ELEM_##xdr, p);
#include "element_types.def"
  default: return false;
  }
}

}  // namespace

extern "C" {

// The direction argument is unused because the stream carries its own operation, so the same loop
// encodes and decodes. p moves by the size in memory while the stream moves by the size on the
// wire.
void XDR_data(int index, int /*direction*/, XDR *stream) {
  push_data &e = stack[index];
  char *p = static_cast<char *>(e.buf);
  for (int k = 0; k < e.nelems; k++, p += e.elsize)
    if (!xdr_item(stream, e.type, p)) {
      printf("There is error while encoding send data  with type=%d\n", e.type);
      fflush(stdout);
      hpfrt_exit_failure(1);
    }
}

// The buffer of javabuflen bytes is released by send_data_.
char *encode_send_data(int index, int direction) {
  push_data &e = stack[index];
  // The extra byte keeps the request above zero for an empty array; malloc(0) may return null,
  // which would be taken for lack of memory.
  char *sendbuf = static_cast<char *>(malloc((size_t)e.javabuflen + 1));
  if (!sendbuf) err("encode_send_data: out of memory");
  XDR x;
  xdrmem_create(&x, sendbuf, (unsigned)e.javabuflen, (xdr_op)direction);
  XDR_data(index, direction, &x);
  xdr_destroy(&x);
  return sendbuf;
}

void decode_recv_data(int index, char *bytes, int n, int direction) {
  XDR x;
  // n limits the stream, so after a short read the decoding fails at the first incomplete element
  // and XDR_data ends the process.
  xdrmem_create(&x, bytes, (unsigned)n, (xdr_op)direction);
  XDR_data(index, direction, &x);
  xdr_destroy(&x);
}

// Bytes read, fewer than n when the peer closed or failed.
int read_raw_data(int sock, char *buf, int n) {
  int got = 0;
  while (got < n) {
    // A stream socket may deliver a message in pieces: for n of 8, reads of 3 and 5 bytes take two
    // turns.
    ssize_t r = read(sock, buf + got, (size_t)(n - got));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += (int)r;
  }
  return got;
}

void send_raw_data(int sock, const char *data, int n) {
  for (int sent = 0; sent < n;) {
    ssize_t w = write(sock, data + sent, (size_t)(n - sent));
    if (w < 0 && errno == EINTR) continue;
    // Zero counts as failure too, since retrying without progress could loop forever.
    if (w <= 0) err("send_buffer: nwritten <= 0");
    sent += (int)w;
  }
  printf("I send raw data \n");
}

void send_data_(int index, int sock) {
  push_data &e = stack[index];
  char *sendbuf = encode_send_data(index, XDR_ENCODE);
  for (int sent = 0; sent < e.javabuflen;) {
    ssize_t w = write(sock, sendbuf + sent, (size_t)(e.javabuflen - sent));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) err("send_buffer: nwritten <= 0");
    sent += (int)w;
  }
  free(sendbuf);
  printf("I send data for id=%d\n", index);
}

void recv_data_(int index, int sock) {
  push_data &e = stack[index];
  std::vector<char> buffer((size_t)e.javabuflen + 1);
  int n = read_raw_data(sock, buffer.data(), e.javabuflen);
  decode_recv_data(index, buffer.data(), n, XDR_DECODE);
  printf("%d bytes read for var =%d original = %d\n", n, index, e.javabuflen);
}

void send_registration_info_(int tag, const char *name, int type, int ndims, int nelems,
                             const int *extents, int sock) {
  // Far larger than needed: the longest name takes 260 bytes with its length word, the four
  // integers 16 and seven extents 28, together 304.
  std::vector<char> b(REG_INFO_SIZE);
  XDR x;
  xdrmem_create(&x, b.data(), REG_INFO_SIZE, XDR_ENCODE);
  // xdr_string takes a modifiable pointer because it also decodes; when encoding it only reads the
  // text.
  char *t = const_cast<char *>(name);
  bool ok = xdr_int(&x, &tag) && xdr_string(&x, &t, NAME_SIZE) && xdr_int(&x, &type) &&
            xdr_int(&x, &ndims) && xdr_int(&x, &nelems);
  for (int k = 0; ok && k < ndims; k++) {
    int v = extents[k];
    ok = xdr_int(&x, &v);
  }
  // Only the used part is sent. A name of 3 characters with rank 2 takes 4 for the tag, 8 for the
  // padded name, 12 for the next three integers and 8 for the extents: 32 bytes.
  int n = (int)xdr_getpos(&x);
  xdr_destroy(&x);
  if (!ok) {
    printf("There is error while encoding the registration info of %s\n", name);
    fflush(stdout);
    hpfrt_exit_failure(1);
  }
  send_raw_data(sock, b.data(), n);
}

void register_var_(const int *type, int *index, void *data, const char *name, const int *ndims,
                   const int *extents, const int *scope, const int *isDistributed,
                   size_t nameLen) {
  char vname[NAME_SIZE];
  // Called in the Fortran manner, with the name's length passed last. The text may lack a
  // terminator, so the scan is bounded by that length.
  size_t n = strnlen(name, nameLen);
  if (n >= NAME_SIZE) {
    printf("register_var: a name of %zu characters is refused\n", n);
    return;
  }
  memcpy(vname, name, n);
  vname[n] = '\0';
  printf("I will register -%s- \n", vname);
  // A repeated registration keeps the first entry. On this and the other refusals *index is left
  // as it was.
  if (find_var(*scope, vname) >= 0) {
    printf("We registered... before ...this var=%s scope=%d\n", vname, *scope);
    return;
  }
  if (*ndims < 0 || *ndims > MAX_DIMS || max_push_id >= MAX_ENTRIES ||
      elsize_of(*type) == 0) {
    printf("register_var: %s refused (type %d, rank %d, %d entries)\n", vname, *type, *ndims,
           max_push_id);
    return;
  }
  long long nelems = 1;
  int lower[MAX_DIMS], upper[MAX_DIMS];
  for (int k = 0; k < *ndims; k++) {
    // An extent of zero or less makes the array empty. Rank 0 skips the loop and leaves one
    // element, a scalar.
    nelems *= extents[k] > 0 ? extents[k] : 0;
    lower[k] = 1;
    upper[k] = extents[k];
  }
  // Byte totals are stored as int, so the count is limited for elements of up to 8 bytes:
  // 268435455 elements pass, one more gives 2147483648 and is refused.
  if (nelems * 8 > INT32_MAX) {
    printf("register_var: %s refused: too large\n", vname);
    return;
  }
  int i = max_push_id++;
  *index = i;
  push_data &e = stack[i];
  memset(&e, 0, sizeof e);
  // The serial copy need not exist yet; it takes slot i + 1 only if it is the very next variable
  // registered. send_registered_data checks this when it is used.
  e.localIndex = *isDistributed ? i + 1 : -1;
  e.type = *type;
  e.ndims = *ndims;
  strcpy(e.name, vname);
  e.buf = data;
  e.elsize = elsize_of(*type);
  for (int k = 0; k < *ndims; k++) e.dim_info[k] = extents[k];
  e.sockfd = -1;
  e.nelems = (int)nelems;
  e.sizeof_data = e.nelems * e.elsize;
  e.javabuflen = e.nelems * wire_of(*type);
  e.scopeId = *scope;
  hpf_desc_init(&descs[i], *type, *ndims, *isDistributed, lower, upper);
  e.desc = &descs[i];
  e.isDistributed = *isDistributed;
  printf("variable =%s with scope = %d id= %d was registered totalsize=%d javalen = %d \n", vname,
         *scope, i, e.sizeof_data, e.javabuflen);
}

// localIndex is used without a test here, so the caller must have checked it.
void copy_from_parallel_to_serial(int i) {
  push_data &e = stack[i];
  printf("li = %d type = %d ndims=%d\n", e.localIndex, e.type, e.ndims);
  void *par = e.buf, *ser = stack[e.localIndex].buf;
  auto *dp = static_cast<const hpf_desc *>(e.desc);
  auto *ds = static_cast<const hpf_desc *>(stack[e.localIndex].desc);
  typedef void (*copy_fn)(void *, void *, const hpf_desc *, const hpf_desc *);
#define C3(a, b, c) {reinterpret_cast<copy_fn>(a), reinterpret_cast<copy_fn>(b), reinterpret_cast<copy_fn>(c)}
  // Type codes select the row and rank minus one the column: type 2 with rank 2 gives
  // oldserver_copy2dfloat_. Row 0 is empty so that codes need no shifting.
  static const copy_fn table[8][3] = {
      {nullptr, nullptr, nullptr},
      C3(copy1dint_, copy2dint_, copy3dint_),
      C3(copy1dfloat_, oldserver_copy2dfloat_, copy3dfloat_),
      C3(copy1dlong_, copy2dlong_, copy3dlong_),
      C3(copy1ddouble_, copy2ddouble_, copy3ddouble_),
      C3(copy1dboolean_, copy2dboolean_, copy3dboolean_),
      C3(copy1dbyte_, copy2dbyte_, copy3dbyte_),
      C3(copy1dshort_, copy2dshort_, copy3dshort_)};
#undef C3
  if (e.type < 1 || e.type > 7 || e.ndims < 1 || e.ndims > 3) return;
  fflush(stdout);
  table[e.type][e.ndims - 1](par, ser, dp, ds);
  fflush(stdout);
}

void send_registered_data(int scope, const char *name, int sock) {
  printf("before find_var \n");
  int i = find_var(scope, name);
  printf("before find_var id = %d\n", i);
  if (i < 0) {
    printf("I could'nt find the variable = %s with scope=%d in send_registered_       data\n", name,
           scope);
    return;
  }
  push_data &e = stack[i];
  if (me_zero() && !e.isDistributed) {
    printf("Before send the local data \n");
    send_data_(i, sock);
    printf("I send the local variable =%s with scope=%d\n", name, scope);
    return;
  }
  // The serial copy must be a registered entry of the same type and size.
  int li = e.localIndex;
  // Equal type and element count ensure that the gather fits the serial buffer and that the header
  // built from e describes the data sent from li.
  if (li < 0 || li >= max_push_id || stack[li].type != e.type || stack[li].nelems != e.nelems) {
    printf("%s has no serial copy at entry %d; nothing sent\n", name, li);
    return;
  }
  printf("before  copy_from_parallel_to_serial \n");
  copy_from_parallel_to_serial(i);
  printf("after copy_from_parallel_to_serial \n");
  if (stack[li].type == REG_TYPE_FLOAT) {
    const float *items = static_cast<const float *>(stack[li].buf);
    // Only the log is limited to 256 values; the reply carries the whole array.
    for (int k = 0; k < 256 && k < stack[li].nelems; k++) printf("item[%d] = %f\n", k, (double)items[k]);
  }
  if (!me_zero()) return;
  send_registration_info_(0, name, e.type, e.ndims, e.nelems, e.dim_info, sock);
  printf("after send the registration info. \n");
  send_data_(li, sock);
}

// False when the client closed or sent a name that is too long.
bool read_cmnd(int sock, int *command, int *line, char *name) {
  // lenb holds the length word plus the longest padded name: 255 characters round up to 256.
  char head[8], lenb[4 + NAME_SIZE];
  if (read_raw_data(sock, head, 8) != 8) return false;
  XDR x;
  xdrmem_create(&x, head, 8, XDR_DECODE);
  bool ok = xdr_int(&x, command) && xdr_int(&x, line);
  xdr_destroy(&x);
  if (!ok || read_raw_data(sock, lenb, 4) != 4) return false;
  int len = 0;
  xdrmem_create(&x, lenb, 4, XDR_DECODE);
  ok = xdr_int(&x, &len);
  xdr_destroy(&x);
  if (!ok || len < 0 || len > NAME_SIZE - 1) {
    printf("request refused: name length %d\n", len);
    return false;
  }
  // XDR pads text to a multiple of four, so a length of 5 occupies 8 bytes and a length of 8 stays
  // 8. The padding must be read too, or the next request would start in the middle of it.
  int padded = (len + 3) & ~3;
  if (read_raw_data(sock, lenb + 4, padded) != padded) return false;
  // Decoding restarts at the length word because xdr_string reads the length itself.
  xdrmem_create(&x, lenb, (unsigned)(4 + padded), XDR_DECODE);
  ok = xdr_string(&x, &name, (unsigned)len);
  xdr_destroy(&x);
  return ok;
}

void server(int sock) {
  int command = 0, line = 0;
  char buf[NAME_SIZE] = "";
  if (!read_cmnd(sock, &command, &line, buf)) {
    printf("client %d closed\n", sock);
    close(sock);
    // Without this, select would be given a closed descriptor and fail, which ends the server.
    FD_CLR(sock, &afds);
    return;
  }
  for (int k = 0; k < 2; k++) printf("command = %d ln = %d varname=%s\n", command, line, buf);
  // Requests carry no scope, so only variables registered with scope 0 can be reached.
  send_registered_data(0, buf, sock);
  fflush(stdout);
}

// The listening service is HPF_OLDSERVER_PORT when set, else 3335.
void init_hpf_server_() {
  if (!me_zero()) return;
  const char *p = getenv("HPF_OLDSERVER_PORT");
  if (p && *p) snprintf(portnum, sizeof portnum, "%s", p);
  msock = passivesock(portnum, "tcp", 5);
  nfds = getdtablesize();
  // An fd_set cannot represent descriptors from FD_SETSIZE upward.
  if (nfds > FD_SETSIZE) nfds = FD_SETSIZE;
  FD_ZERO(&afds);
  FD_SET(msock, &afds);
  fflush(stdout);
}

void hpf_server_(const int * /*line*/) {
  for (;;) {
    fd_set rfds;
    FD_ZERO(&rfds);
    if (me_zero()) {
      // select overwrites the set it is given, so each turn works on a copy and afds keeps the
      // full list. A client accepted in this turn is therefore served from the next one.
      memcpy(&rfds, &afds, sizeof rfds);
      if (select(nfds, &rfds, nullptr, nullptr, nullptr) < 0) {
        if (errno == EINTR) continue;
        err("select: error \n");
      }
      printf("after select ..\n");
      if (FD_ISSET(msock, &rfds)) {
        int c = accept(msock, nullptr, nullptr);
        if (c < 0) err("accept error\n");
        printf("It is accepted \n");
        if (c < nfds)
          FD_SET(c, &afds);
        else
          close(c);
      }
    } else {
      usleep(100000);  // nothing to serve off processor 0
    }
    for (int d = 0; d < nfds; d++)
      if (d != msock && FD_ISSET(d, &rfds)) server(d);
    fflush(stdout);
  }
}

}  // extern "C"
