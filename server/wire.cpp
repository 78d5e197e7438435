// XDR wire primitives and the front-end messages.
#include "server_wire.h"

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <endian.h>
#include <memory>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "brannock.h"
#include "element_range.h"
#include "element_types.h"
#include "hpfrt.h"
#include "nodecodes.h"
#include "server_copy.h"
#include "server_control.h"
#include "server_io.h"
#include "server_state.h"
#include "server_vars.h"
#include "xdr_element.h"

namespace {

const size_t SEND_PIECE = 1 << 20;  // bytes of VariableData encoded per send

// Reports a failed system call without ending the process.
int report_errno(const char *what) {
  int e = errno;
  perror(what);
  rt_printf(server_out(), "Error no :%d\n", e);
  return -1;
}

// Deadline of this process's socket transfers (monotonic nanoseconds), 0
// for none.
long long deadline_ns = 0;

long long now_ns() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Waits until sock is ready for events or the deadline passes: 0 ready,
// -1 with errno set (ETIMEDOUT at the deadline). Without a deadline the
// transfer itself blocks, so nothing is waited for here.
int wait_ready(int sock, short events) {
  if (deadline_ns == 0) return 0;
  for (;;) {
    long long left = deadline_ns - now_ns();
    if (left <= 0) {
      errno = ETIMEDOUT;
      return -1;
    }
    pollfd p = {sock, events, 0};
    int r = poll(&p, 1, (int)((left + 999999) / 1000000));
    if (r > 0) return 0;
    if (r < 0 && errno != EINTR) return -1;
  }
}

// Waits until sock takes more bytes: under the deadline when there is one,
// else for as long as it takes. 0, or -1 with errno set.
int wait_writable(int sock) {
  if (deadline_ns != 0) return wait_ready(sock, POLLOUT);
  pollfd p = {sock, POLLOUT, 0};
  while (poll(&p, 1, -1) < 0)
    if (errno != EINTR) return -1;
  return 0;
}

// True for the results of a transfer that is simply to be tried again.
bool again(ssize_t r) {
  return r < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK);
}

// Writes all n bytes; SIGPIPE is never raised for a closed peer.
int send_all(int sock, const void *data, size_t n) {
  const char *p = static_cast<const char *>(data);
  int flags = MSG_NOSIGNAL | (deadline_ns ? MSG_DONTWAIT : 0);
  while (n > 0) {
    if (wait_ready(sock, POLLOUT) != 0) return report_errno("send_buffer: nwritten <= 0");
    ssize_t w = send(sock, p, n, flags);
    if (again(w)) continue;
    if (w <= 0) return report_errno("send_buffer: nwritten <= 0");
    p += w;
    n -= (size_t)w;
  }
  return 0;
}

// Time allowed for moving n bytes on top of a request's deadline.
void allow_for_bytes(long long n) {
  if (deadline_ns) deadline_ns += n * WIRE_NS_PER_BYTE;
}

// Kind of the elements of a type code.
XdrElementKind element_kind(int type) {
  switch (type) {
#define ELEMENT_TYPE(name, code, reg, bytes, wire, xdr, ...) \
  case code: return XDR_ELEM_##xdr;
#include "element_types.def"
  default: return XDR_ELEM_NONE;
  }
}

// Bytes of one element of a kind in memory.
size_t element_bytes(XdrElementKind kind) {
  for (const element_type &t : kElementTypes)
    if (kind != XDR_ELEM_NONE && element_kind(t.code) == kind) return (size_t)t.bytes;
  return 4;
}

// Big-endian order of an XDR word; its own inverse.
inline uint32_t be_word(uint32_t v) { return htobe32(v); }
inline uint64_t be_word(uint64_t v) { return htobe64(v); }

// Words of 4 or 8 bytes from src to dst in big-endian order, either way;
// src and dst do not overlap. A clone for wide vector units, chosen at
// load time, swaps many words at a step.
__attribute__((target_clones("avx2", "default"))) void swap_words4(const char *src, char *dst,
                                                                    size_t n) {
  for (size_t k = 0; k < n; k++) {
    uint32_t w;
    memcpy(&w, src + 4 * k, 4);
    w = be_word(w);
    memcpy(dst + 4 * k, &w, 4);
  }
}

__attribute__((target_clones("avx2", "default"))) void swap_words8(const char *src, char *dst,
                                                                    size_t n) {
  for (size_t k = 0; k < n; k++) {
    uint64_t w;
    memcpy(&w, src + 8 * k, 8);
    w = be_word(w);
    memcpy(dst + 8 * k, &w, 8);
  }
}

// Codes n integers stored as Mem (shorter than a word) at p to or from XDR
// words at q, sign-extended on the way out.
template <typename Mem>
void code_short_words(char *p, unsigned char *q, size_t n, bool dec) {
  for (size_t k = 0; k < n; k++) {
    Mem m;
    uint32_t w;
    if (dec) {
      memcpy(&w, q + 4 * k, 4);
      m = (Mem)be_word(w);
      memcpy(p + sizeof m * k, &m, sizeof m);
    } else {
      memcpy(&m, p + sizeof m * k, sizeof m);
      w = be_word((uint32_t)(int32_t)m);
      memcpy(q + 4 * k, &w, 4);
    }
  }
}

// Codes count elements of a kind at p through the stream's own buffer in one
// pass, the same bytes as one XDR item per element. False when the elements
// are not laid out as the kind says or the stream cannot hand out the room
// in one piece; nothing is coded then.
bool xdr_bulk(XDR *x, XdrElementKind kind, char *p, int count, int elsize) {
  size_t mem = element_bytes(kind);
  size_t wire = mem == 8 ? 8 : 4;
  if (count <= 0 || (size_t)elsize != mem || (size_t)count * wire > 0x7fffffffu) return false;
  unsigned char *q = reinterpret_cast<unsigned char *>(xdr_inline(x, (u_int)((size_t)count * wire)));
  if (!q) return false;
  bool dec = x->x_op == XDR_DECODE;
  size_t n = (size_t)count;
  char *w = reinterpret_cast<char *>(q);
  switch (kind) {
  case XDR_ELEM_INT: case XDR_ELEM_FLOAT:
    dec ? swap_words4(w, p, n) : swap_words4(p, w, n);
    return true;
  case XDR_ELEM_DOUBLE: case XDR_ELEM_HYPER:
    dec ? swap_words8(w, p, n) : swap_words8(p, w, n);
    return true;
  case XDR_ELEM_SHORT: code_short_words<int16_t>(p, q, n, dec); return true;
  case XDR_ELEM_BYTE: code_short_words<int8_t>(p, q, n, dec); return true;
  default:
    return false;
  }
}

// XDR items of entry e's value: one per element, one per character of a
// CHARACTER variable.
int wire_items(const push_data &e) {
  int n = e.ndims > 0 ? e.nelems : 1;
  return e.type == TYPE_CHAR ? n * e.elsize : n;
}

// Codes count items of entry e from item first on through stream; 0, or -1
// after a message.
int code_elements(const push_data &e, int first, int count, XDR *stream) {
  // A text of no characters, or an array of no elements: nothing is coded,
  // and nothing of its storage (which may be anywhere) is touched.
  if (count == 0) return 0;
  int size = e.type == TYPE_CHAR ? 1 : e.elsize;  // bytes of one item in memory
  char *p = static_cast<char *>(e.buf) + (size_t)first * (size_t)size;
  XdrElementKind kind = element_kind(e.type);
  // A logical leaves as 1 (true) or 0 (false), whatever its bytes: any
  // nonzero value is true.
  if (e.type == TYPE_BOOL && stream->x_op == XDR_ENCODE) {
    for (int k = 0; k < count; k++, p += size) {
      int32_t v;
      memcpy(&v, p, 4);
      int t = v != 0;
      if (!xdr_int(stream, &t)) {
        fprintf(stderr, "XDR_data: %s: element %d could not be encoded\n", e.name, first + k);
        return -1;
      }
    }
    return 0;
  }
  if (xdr_bulk(stream, kind, p, count, size)) return 0;
  for (int k = 0; k < count; k++, p += size)
    if (!xdr_element_kind(stream, kind, p)) {
      fprintf(stderr, "XDR_data: %s: element %d could not be %s\n", e.name, first + k,
              stream->x_op == XDR_DECODE ? "decoded" : "encoded");
      return -1;
    }
  return 0;
}

// Reason of the last refused set, the same on every process.
char refusal[2 * VAR_NAME_SIZE];

int refuse_set(const char *format, ...) __attribute__((format(printf, 1, 2)));
int refuse_set(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  vsnprintf(refusal, sizeof refusal, format, ap);
  va_end(ap);
  fprintf(stderr, "server: %s\n", refusal);
  return -1;
}

// The first element of a wire value of reals (big-endian words) that the
// variable's kind cannot hold, with its text in value; -1 when all fit.
template <class Real, class Word>
int first_real_misfit(int type, const char *bytes, int n, char *value, size_t size) {
  for (int k = 0; k + (int)sizeof(Word) <= n; k += (int)sizeof(Word)) {
    Word w;
    Real f;
    memcpy(&w, bytes + k, sizeof w);
    w = be_word(w);
    memcpy(&f, &w, sizeof f);
    if (!element_real_fits(type, f)) {
      snprintf(value, size, "%g", (double)f);
      return k / (int)sizeof(Word);
    }
  }
  return -1;
}

// Index of the first of the n wire bytes of entry e's value that its
// elements cannot hold (an integer or character code out of range, a
// logical other than 0 or 1, a real that is not finite or too large for
// its kind), with its text in value; -1 when all fit.
int first_misfit(const push_data &e, const char *bytes, int n, char *value, size_t size) {
  switch (e.type) {
  case TYPE_BYTE: case TYPE_SHORT: case TYPE_CHAR: case TYPE_BOOL:
    for (int k = 0; k + 4 <= n; k += 4) {
      uint32_t w;
      memcpy(&w, bytes + k, 4);
      int v = (int)be_word(w);
      if (!element_int_fits(e.type, v)) {
        snprintf(value, size, "%d", v);
        return k / 4;
      }
    }
    return -1;
  case TYPE_FLOAT:
    return first_real_misfit<float, uint32_t>(e.type, bytes, n, value, size);
  case TYPE_DOUBLE:
    return first_real_misfit<double, uint64_t>(e.type, bytes, n, value, size);
  default:  // 4- and 8-byte integers hold every wire value
    return -1;
  }
}

// A variable the wire can carry: a valid index and an encodable type.
bool transferable(int index, const char *what) {
  if (!var_index_ok(index)) {
    fprintf(stderr, "%s: no variable %d\n", what, index);
    return false;
  }
  if (var_wire_size(stack[index].type) == 0) {
    fprintf(stderr, "%s: %s has type %d, which has no encoding\n", what,
            stack[index].name, stack[index].type);
    return false;
  }
  char why[3 * VAR_NAME_SIZE];
  if (var_refusal(index, why, sizeof why)) {
    fprintf(stderr, "%s: %s\n", what, why);
    return false;
  }
  return true;
}

// Serial copy of distributed entry index, or -1 (reason printed).
int serial_copy_of(int index, const char *what) {
  int l = stack[index].localIndex;
  if (!var_index_ok(l)) {
    fprintf(stderr, "%s: %s is distributed and its serial copy was never registered\n",
            what, stack[index].name);
    return -1;
  }
  return l;
}

bool me_zero() { return pghpf_myprocnum_() == 0; }

// Processor 0's send buffer of each client, kept across requests and grown
// when a request needs more; released when the client is dropped. The last
// slot serves sockets outside the descriptor set.
struct WireBuffer {
  std::unique_ptr<char[]> data;
  size_t size = 0;
};
WireBuffer send_buffers[FD_SETSIZE + 1];

WireBuffer &buffer_of(int sock) {
  return send_buffers[sock >= 0 && sock < FD_SETSIZE ? sock : FD_SETSIZE];
}

// Every process's buffer of received values, kept across requests.
WireBuffer recv_buffer;

// At least n bytes of b, grown when needed and kept.
char *room_in(WireBuffer &b, size_t n) {
  if (b.size < n) {
    b.data.reset(new char[n]);
    b.size = n;
  }
  return b.data.get();
}

// Sends head (hlen bytes, may be 0) and the VariableData of entry d. The
// values are coded in pieces of at most SEND_PIECE bytes straight from the
// variable into the two halves of sock's send buffer: while the socket
// cannot take more of one piece, the next is coded into the other half.
// The head leaves with the first piece. 0, or -1 after a message.
int send_value(int sock, const char *head, size_t hlen, const push_data &d) {
  int count = wire_items(d), wire = var_wire_size(d.type);
  if (wire == 0) {
    fprintf(stderr, "send_data: %s has type %d, which has no encoding\n", d.name, d.type);
    return -1;
  }
  size_t piece = std::min((size_t)count * (size_t)wire, SEND_PIECE);
  int per_piece = piece ? (int)(piece / (size_t)wire) : 0;
  char *half[2];
  half[0] = room_in(buffer_of(sock), hlen + 2 * piece);
  half[1] = half[0] + hlen + piece;
  if (hlen) memcpy(half[0], head, hlen);
  allow_for_bytes((long long)hlen + (long long)count * wire);
  int done = 0;  // elements coded so far
  // Codes the next piece at p; its bytes, or -1.
  auto code_piece = [&](char *p) -> long long {
    int m = std::min(count - done, per_piece);
    XDR x;
    xdrmem_create(&x, p, (u_int)((size_t)m * (size_t)wire), XDR_ENCODE);
    int r = code_elements(d, done, m, &x);
    xdr_destroy(&x);
    done += m;
    return r == 0 ? (long long)m * wire : -1;
  };
  long long n = code_piece(half[0] + hlen);
  if (n < 0) return -1;
  const char *p = half[0];  // bytes being sent
  size_t left = hlen + (size_t)n;
  int cur = 0;
  long long next = -1;  // bytes coded in the other half, -1: none yet
  while (left > 0) {
    ssize_t w = send(sock, p, left, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (w > 0) {
      p += w;
      left -= (size_t)w;
      if (left > 0) continue;
      if (next < 0 && done < count && (next = code_piece(half[1 - cur])) < 0) return -1;
      if (next >= 0) {
        cur = 1 - cur;
        p = half[cur];
        left = (size_t)next;
        next = -1;
      }
      continue;
    }
    if (!again(w)) return report_errno("send_buffer: nwritten <= 0");
    if (errno == EINTR) continue;
    // The socket is full: code ahead, or wait for room.
    if (next < 0 && done < count) {
      if ((next = code_piece(half[1 - cur])) < 0) return -1;
    } else if (wait_writable(sock) != 0) {
      return report_errno("send_buffer: nwritten <= 0");
    }
  }
  return 0;
}

// decode_recv_data; a refusal names the variable shown (null: the entry's
// own name), so that a distributed array set through its serial copy is
// named as the client named it.
int decode_value(int index, const char *bytes, int n, int direction, const char *shown) {
  if (!transferable(index, "decode_recv_data")) return -1;
  if (n != stack[index].javabuflen) {
    fprintf(stderr, "decode_recv_data: %s: %d bytes, %d expected\n", stack[index].name,
            n, stack[index].javabuflen);
    return -1;
  }
  // A value that some element cannot hold is refused whole, before any
  // element is written; the bytes, and so the answer, are the same on
  // every process.
  const push_data &e = stack[index];
  char value[64];
  int bad = direction == XDR_DECODE ? first_misfit(e, bytes, n, value, sizeof value) : -1;
  if (bad >= 0) {
    char why[sizeof refusal];
    element_range_reason(why, sizeof why, shown ? shown : e.name, e.type, wire_items(e) > 1 ? bad : -1, value);
    return refuse_set("%s", why);
  }
  // Decoding only reads the bytes: the stream runs over them in place.
  XDR x;
  xdrmem_create(&x, const_cast<char *>(bytes), (unsigned)n, (xdr_op)direction);
  int r = XDR_data(index, direction, &x);
  xdr_destroy(&x);
  return r;
}

// Collective receive of one VariableData into entry index. Processor 0
// reads unless p0_failed; what it got is broadcast, so every process takes
// the same decision.
int recv_data(int index, int sock, bool p0_failed, const char *shown = nullptr) {
  refusal[0] = '\0';
  bool ok = transferable(index, "recv_data");
  int len = ok ? stack[index].javabuflen : 0;
  char *buf = room_in(recv_buffer, (size_t)len + 1);
  int n = -1;
  if (me_zero() && ok && !p0_failed) {
    allow_for_bytes(len);
    n = recv_raw_data(sock, buf, len);
  }
  hpf_distribute_oneitem_(&n);
  if (n != len || !ok) {
    if (me_zero()) {
      if (ok && !p0_failed)
        fprintf(stderr, "recv_data: %s: %d of %d bytes received%s\n", stack[index].name,
                n < 0 ? 0 : n, len, n < 0 && errno == ETIMEDOUT ? " (timed out)" : "");
      drop_client(sock, "VariableData refused");
    }
    return -1;
  }
  distribute_bytes(buf, n);
  return decode_value(index, buf, n, XDR_DECODE, shown);
}

// Refuses a set of entry index that the table forbids; same answer on every process.
bool settable(int index, const char *what) {
  refusal[0] = '\0';
  if (!transferable(index, what)) return false;
  if (stack[index].attributes & ATTR_NAMED_CONSTANT) {
    refuse_set("%s: %s is a named constant and cannot be set", what, stack[index].name);
    return false;
  }
  return true;
}

// One value in its XDR form of N bytes, sent or read whole.
template <size_t N, class T> int send_xdr(int sock, T value, bool_t (*codec)(XDR *, T *)) {
  char b[N];
  XDR x;
  xdrmem_create(&x, b, sizeof b, XDR_ENCODE);
  codec(&x, &value);
  xdr_destroy(&x);
  return send_all(sock, b, sizeof b);
}

template <size_t N, class T> int recv_xdr(int sock, T *out, bool_t (*codec)(XDR *, T *)) {
  char b[N];
  if (recv_raw_data(sock, b, (int)N) != (int)N) return -1;
  XDR x;
  xdrmem_create(&x, b, sizeof b, XDR_DECODE);
  T v = 0;
  codec(&x, &v);
  xdr_destroy(&x);
  *out = v;
  return 0;
}

} // namespace

FILE *server_out() { return fpout ? fpout : stdout; }

const char *wire_refusal() { return refusal; }

extern "C" {

void drop_client(int sock, const char *why) {
  if (sock >= 0 && sock < FD_SETSIZE && sock != msock && FD_ISSET(sock, &afds)) {
    fprintf(stderr, "client %d dropped: %s\n", sock, why);
    clients_lock();  // (processor 0's timer thread may be peeking at it)
    FD_CLR(sock, &afds);
    close(sock);
    clients_unlock();
    buffer_of(sock) = WireBuffer();
    if (nclients > 0) nclients--;
  } else {
    fprintf(stderr, "socket %d: %s\n", sock, why);
  }
}

int send_raw_data(int sock, const void *data, int n) {
  if (n < 0) return -1;
  return send_all(sock, data, (size_t)n);
}

bool wire_deadline_passed() { return deadline_ns != 0 && now_ns() >= deadline_ns; }

void wire_set_deadline(int ms) { deadline_ns = ms > 0 ? now_ns() + (long long)ms * 1000000LL : 0; }

int recv_raw_data(int sock, void *buf, int n) {
  char *p = static_cast<char *>(buf);
  int got = 0;
  int flags = deadline_ns ? MSG_DONTWAIT : 0;
  while (got < n) {
    if (wait_ready(sock, POLLIN) != 0) return -1;
    ssize_t r = recv(sock, p + got, (size_t)(n - got), flags);
    if (again(r)) continue;
    if (r < 0) return -1;
    if (r == 0) break;
    got += (int)r;
  }
  return got;
}

int send_int(int sock, int value) { return send_xdr<4>(sock, value, xdr_int); }

int recv_int(int sock, int *out) { return recv_xdr<4>(sock, out, xdr_int); }

int send_double(int sock, double value) { return send_xdr<8>(sock, value, xdr_double); }

int recv_double(int sock, double *out) { return recv_xdr<8>(sock, out, xdr_double); }

int send_String(int sock, const char *text) {
  size_t len = strlen(text);
  if (len > (size_t)WIRE_MAX_STRING) {
    fprintf(stderr, "send_String: text of %zu bytes refused (at most %d)\n", len,
            WIRE_MAX_STRING);
    return -1;
  }
  std::vector<char> b(WIRE_BUF_SIZE);
  XDR x;
  xdrmem_create(&x, b.data(), WIRE_BUF_SIZE, XDR_ENCODE);
  char *t = const_cast<char *>(text);
  bool ok = xdr_string(&x, &t, WIRE_MAX_STRING);
  unsigned n = xdr_getpos(&x);
  xdr_destroy(&x);
  if (!ok) return -1;
  return send_all(sock, b.data(), n);
}

int recvStringHeldNul = 0;

int recv_String(int sock, char *out, size_t outsize) {
  recvStringHeldNul = 0;
  if (!out || outsize == 0) return -1;
  out[0] = '\0';
  std::vector<char> b(WIRE_BUF_SIZE);
  if (recv_raw_data(sock, b.data(), 4) != 4) {
    drop_client(sock, "connection ended inside a string length");
    return -1;
  }
  XDR x;
  xdrmem_create(&x, b.data(), 4, XDR_DECODE);
  int len = 0;
  bool ok = xdr_int(&x, &len);
  xdr_destroy(&x);
  if (!ok) {
    rt_printf(server_out(), "xdr_int error in recv_string \n");
    drop_client(sock, "bad string length");
    return -1;
  }
  if (len < 0 || len > WIRE_MAX_STRING || (size_t)len >= outsize) {
    fprintf(stderr, "recv_String: length %d refused (buffer of %zu)\n", len, outsize);
    drop_client(sock, "string length out of range");
    return -1;
  }
  int padded = (len + 3) & ~3;
  if (recv_raw_data(sock, b.data() + 4, padded) != padded) {
    drop_client(sock, "connection ended inside a string");
    return -1;
  }
  std::vector<char> text((size_t)len + 1);
  char *t = text.data();
  xdrmem_create(&x, b.data(), (unsigned)(4 + padded), XDR_DECODE);
  ok = xdr_string(&x, &t, (unsigned)len);
  xdr_destroy(&x);
  if (!ok) {
    rt_printf(server_out(), "xdr_string error in recv_string \n");
    drop_client(sock, "bad string");
    return -1;
  }
  memcpy(out, text.data(), (size_t)len);
  out[len] = '\0';
  recvStringHeldNul = memchr(out, 0, (size_t)len) != nullptr;
  return 0;
}

int sendrecv_string(const char *text, int sock, int direction) {
  if (direction != XDR_ENCODE) {
    fputs("sendrecv_string: only the encoding direction is served\n", stderr);
    return -1;
  }
  return send_String(sock, text);
}

int XDR_data(int index, int /*direction*/, XDR *stream) {
  if (!transferable(index, "XDR_data")) return -1;
  const push_data &e = stack[index];
  return code_elements(e, 0, wire_items(e), stream);
}

int encode_send_data(int index, send_buf *sendbuf, int direction) {
  if (!var_index_ok(index)) return -1;
  xdrmem_create(&sendbuf->xdrs, sendbuf->buffer, (unsigned)stack[index].javabuflen,
                (xdr_op)direction);
  int r = XDR_data(index, direction, &sendbuf->xdrs);
  sendbuf->length = (int)xdr_getpos(&sendbuf->xdrs);
  return r;
}

int send_data_(int index, int sock) {
  if (!transferable(index, "send_data")) return -1;
  return send_value(sock, nullptr, 0, stack[index]);
}

int decode_recv_data(int index, const char *bytes, int n, int direction) {
  return decode_value(index, bytes, n, direction, nullptr);
}

int recv_data_(int index, int sock) { return recv_data(index, sock, false); }

int set_variable(int sock, int index) {
  if (!settable(index, "set_variable")) {
    if (me_zero()) drop_client(sock, "set_variable refused");
    return -1;
  }
  bool failed = me_zero() && send_int(sock, stack[index].type) != 0;
  return recv_data(index, sock, failed);
}

int set_ParallelVar(int sock, int index) {
  int local = -1;
  if (settable(index, "set_ParallelVar")) local = serial_copy_of(index, "set_ParallelVar");
  if (local < 0) {
    if (me_zero()) drop_client(sock, "set_ParallelVar refused");
    return -1;
  }
  int r = recv_data(local, sock, false, stack[index].name);
  if (r != 0) return r;
  return copy_from_serial_to_parallel(index);
}

// Encodes one RegistrationInfo into b (WIRE_BUF_SIZE bytes); its length, or
// -1 after a message.
int encode_registration_info(char *b, int tag, const char *name, int type, int ndims,
                             int nelems, const int *extents) {
  if (ndims < 0 || ndims > MAX_VAR_DIMS) {
    fprintf(stderr, "send_registration_info: rank %d refused\n", ndims);
    return -1;
  }
  XDR x;
  xdrmem_create(&x, b, WIRE_BUF_SIZE, XDR_ENCODE);
  char *t = const_cast<char *>(name);
  bool ok = xdr_int(&x, &tag) && xdr_string(&x, &t, WIRE_MAX_STRING) && xdr_int(&x, &type) &&
            xdr_int(&x, &ndims) && xdr_int(&x, &nelems);
  for (int k = 0; ok && k < ndims; k++) {
    int v = extents[k];
    ok = xdr_int(&x, &v);
  }
  unsigned n = xdr_getpos(&x);
  xdr_destroy(&x);
  if (!ok) {
    fprintf(stderr, "send_registration_info: name of %zu bytes refused\n", strlen(name));
    return -1;
  }
  return (int)n;
}

void print_registration(int tag, const char *name, int type, int ndims, int nelems) {
  rt_printf(stdout, "Registration properties for %s : tag=%d type=%d ndims=%d nelems=%d \n", name, tag,
         type, ndims, nelems);
}

int send_registration_info_(int tag, const char *name, int type, int ndims, int nelems,
                            const int *extents, int sock) {
  std::vector<char> b(WIRE_BUF_SIZE);
  int n = encode_registration_info(b.data(), tag, name, type, ndims, nelems, extents);
  if (n < 0 || send_all(sock, b.data(), (size_t)n) != 0) return -1;
  print_registration(tag, name, type, ndims, nelems);
  return 0;
}

int send_registered_data(const char *name, int index, int sock) {
  // The value sent, and the distributed array gathered into it first: a
  // serial copy read by its own name is gathered as its array would be.
  int src = -1, gather = NO_INDEX;
  if (transferable(index, "send_registered_data")) {
    if (stack[index].isDistributed) {
      src = serial_copy_of(index, "send_registered_data");
      gather = index;
    } else {
      gather = var_copied_array(index);
      if (gather != VAR_STALE_COPY) src = index;
    }
  }
  // A whole-array gather puts the array's own bytes into the serial copy:
  // they are sent from the array, and the copy is owed until something can
  // read the serial copy.
  push_data value{};
  if (src >= 0) value = stack[src];
  if (src >= 0 && gather >= 0 && stack[gather].localIndex == src && whole_gather_bytes(gather) > 0) {
    owe_gather(gather);
    value.buf = stack[gather].buf;
    gather_trace(gather, false);
    gather_trace(gather, true);
  } else if (src >= 0 && gather >= 0 && copy_from_parallel_to_serial(gather) != 0) {
    src = -1;
  }
  if (!me_zero()) return src >= 0 ? 0 : -1;
  if (src < 0) {
    drop_client(sock, "send_registered_data refused");
    return -1;
  }
  // The count of a CHARACTER variable is that of its characters.
  const push_data &e = stack[index];
  int items = wire_items(e);
  char head[WIRE_BUF_SIZE];
  int n = encode_registration_info(head, 0, name, e.type, e.ndims, items, e.dim_info);
  if (n < 0 || send_value(sock, head, (size_t)n, value) != 0) {
    drop_client(sock, "send_registered_data failed");
    return -1;
  }
  print_registration(0, name, e.type, e.ndims, items);
  return 0;
}

int send_localVars(int sock, const char *scope) {
  if (!me_zero()) return 0;
  std::vector<const char *> names;
  for (int i = 0; i < max_push_id; i++) {
    const push_data &e = stack[i];
    if (strcasecmp(e.funcName, scope) != 0 && !isModuleVar(i)) continue;
    if (strstr(e.name, "LOCAL_") || (e.attributes & ATTR_UNREGISTERED)) continue;
    names.push_back(e.name);
  }
  int n = (int)names.size();
  int r = send_int(sock, n);
  for (int k = 0; r == 0 && k < n; k++) r = send_String(sock, names[k]);
  if (r != 0) drop_client(sock, "send_localVars failed");
  return r;
}

void print_doubel_array(const double *values, int n) {
  for (int k = 0; k < n; k++) rt_printf(stdout, "num[%d] = %f\n", k, values[k]);
}

void mask_three_signals(sigset_t *saved) {
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, SIGALRM);
  sigaddset(&s, SIGPIPE);
  sigaddset(&s, SIGPOLL);
  sigprocmask(SIG_BLOCK, &s, saved);
}

void unmask_three_signals(const sigset_t *saved) { sigprocmask(SIG_SETMASK, saved, nullptr); }

} // extern "C"
