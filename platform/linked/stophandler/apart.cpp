// A variable read and set on each process in its own frame (apart.h).
#include "apart.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "hpfrt.h"
#include "server_wire.h"
#include "wire_text.h"

namespace apart {

namespace {

// Six fixed ints come first (status, type, ndims, items, length of bytes, length of why), then one
// extent per possible dimension, so the header has one size whatever the rank. send_value and
// recv_value index it by position and must change together.
enum { HEAD_INTS = 6 + MAX_VAR_DIMS };

void send_bytes(int to, const void *p, size_t n) {
  // An empty part sends no message. The receiver skips it too, because its length came in the
  // header, so sends and receives stay paired.
  if (n > 0) __hpf_csend(to, p, (int)n, 1, HPF_KIND_BYTE);
}

void recv_bytes(int from, void *p, size_t n) {
  if (n > 0) __hpf_crecv(from, p, (int)n, 1, HPF_KIND_BYTE);
}

}  // namespace

Value of_entry(int i, const char *why, bool with_bytes) {
  Value v;
  // The status stays at its initial -1, which is how callers tell a refusal from a value.
  if (i < 0) {
    v.why = why ? why : "";
    return v;
  }
  const push_data &e = stack[i];
  int w = var_wire_size(e.type);
  v.type = e.type;
  v.ndims = e.ndims < 0 ? 0 : e.ndims > MAX_VAR_DIMS ? MAX_VAR_DIMS : e.ndims;
  for (int k = 0; k < v.ndims; k++) v.extents[k] = e.dim_info[k];
  // Items are counted from the wire length: 40 bytes of a type 4 bytes wide on the wire give 10
  // items.
  v.items = w > 0 ? e.javabuflen / w : 0;
  v.status = 0;
  if (with_bytes && e.javabuflen > 0) {
    v.bytes.resize((size_t)e.javabuflen);
    XDR x;
    xdrmem_create(&x, v.bytes.data(), (unsigned)e.javabuflen, XDR_ENCODE);
    if (XDR_data(i, XDR_ENCODE, &x) != 0) {
      // A failed read becomes a refusal with no bytes, so a half-filled buffer is not passed on as
      // the value.
      v.status = -1;
      v.why = std::string(e.name) + " could not be read";
      v.bytes.clear();
    }
    xdr_destroy(&x);
  }
  return v;
}

void send_ask(int to, int kind, const std::string &name, const std::vector<char> &bytes) {
  int32_t head[3] = {kind, (int32_t)name.size(), (int32_t)bytes.size()};
  send_bytes(to, head, sizeof head);
  send_bytes(to, name.data(), name.size());
  send_bytes(to, bytes.data(), bytes.size());
}

void recv_ask(int *kind, std::string *name, std::vector<char> *bytes) {
  int32_t head[3];
  // Asks come from processor 0 only. The three receives follow the order of send_ask, and the
  // header must come first as it sizes the other two.
  recv_bytes(0, head, sizeof head);
  *kind = head[0];
  name->assign((size_t)(head[1] < 0 ? 0 : head[1]), '\0');
  recv_bytes(0, &(*name)[0], name->size());
  bytes->assign((size_t)(head[2] < 0 ? 0 : head[2]), '\0');
  recv_bytes(0, bytes->data(), bytes->size());
}

void send_value(int to, const Value &v) {
  int32_t head[HEAD_INTS] = {v.status, v.type, v.ndims, v.items, (int32_t)v.bytes.size(), (int32_t)v.why.size()};
  for (int k = 0; k < MAX_VAR_DIMS; k++) head[6 + k] = v.extents[k];
  send_bytes(to, head, sizeof head);
  send_bytes(to, v.why.data(), v.why.size());
  send_bytes(to, v.bytes.data(), v.bytes.size());
}

Value recv_value(int from) {
  int32_t head[HEAD_INTS];
  recv_bytes(from, head, sizeof head);
  Value v;
  v.status = head[0];
  v.type = head[1];
  v.ndims = head[2] < 0 || head[2] > MAX_VAR_DIMS ? 0 : head[2];
  v.items = head[3];
  for (int k = 0; k < MAX_VAR_DIMS; k++) v.extents[k] = head[6 + k];
  v.bytes.assign((size_t)(head[4] < 0 ? 0 : head[4]), '\0');
  v.why.assign((size_t)(head[5] < 0 ? 0 : head[5]), '\0');
  // The reason travels before the bytes, although its length stands after theirs in the header;
  // this matches send_value.
  recv_bytes(from, &v.why[0], v.why.size());
  recv_bytes(from, v.bytes.data(), v.bytes.size());
  return v;
}

int elements_of(const Value &v) {
  // A scalar has no extents and so counts as one element; an extent of zero or less makes the
  // count 0.
  long long n = 1;
  for (int k = 0; k < v.ndims; k++) n *= v.extents[k] < 0 ? 0 : v.extents[k];
  return (int)n;
}

int element_bytes(const Value &v) {
  int n = elements_of(v);
  // A character takes 4 bytes on the wire and items counts the characters of the whole array: 3
  // elements with 30 items are 10 characters each, so 40 bytes.
  if (v.type == TYPE_CHAR) return n > 0 ? v.items / n * 4 : 0;
  return var_wire_size(v.type);
}

bool same_shape(const Value &a, const Value &b) {
  // Equal byte counts let difference compare both buffers with one set of offsets. Values fetched
  // without bytes, as for a set, match here with 0 each.
  if (a.type != b.type || a.ndims != b.ndims || a.items != b.items || a.bytes.size() != b.bytes.size()) return false;
  for (int k = 0; k < a.ndims; k++)
    if (a.extents[k] != b.extents[k]) return false;
  return true;
}

namespace {

std::string element_text(const Value &v, size_t at) {
  const unsigned char *p = reinterpret_cast<const unsigned char *>(v.bytes.data()) + at;
  return v.type == TYPE_CHAR ? wire_chars_text(p, element_bytes(v) / 4) : wire_element_text(v.type, p);
}

}  // namespace

std::string difference(int p, const Value &base, const Value &v) {
  std::string who = "processor " + std::to_string(p) + ": ";
  if (!same_shape(base, v)) {
    std::string shape;
    for (int k = 0; k < v.ndims; k++) shape += (k ? "," : "") + std::to_string(v.extents[k]);
    return who + "another type or shape (type " + std::to_string(v.type) + (shape.empty() ? "" : ", " + shape) + ")";
  }
  size_t w = (size_t)element_bytes(v);
  int n = elements_of(v);
  if (w == 0 || v.bytes == base.bytes) return "";
  int first = -1, differ = 0;
  for (int k = 0; k < n; k++) {
    // Wire bytes are compared, not numbers, so two NaNs with the same bits count as alike.
    if (memcmp(v.bytes.data() + (size_t)k * w, base.bytes.data() + (size_t)k * w, w) == 0) continue;
    if (first < 0) first = k;
    differ++;
  }
  if (first < 0) return "";
  if (v.ndims == 0) return who + element_text(v, 0);
  // Elements are numbered from 1 in storage order, whatever the rank: in a 2 by 3 array, k = 3 is
  // reported as element 4.
  return who + "element " + std::to_string(first + 1) + " is " + element_text(v, (size_t)first * w) + " (" +
         std::to_string(differ) + " of " + std::to_string(n) + " elements differ)";
}

}  // namespace apart
