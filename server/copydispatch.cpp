// Choice of the gather or scatter routine by type code and rank.
#include "server_copy.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "brannock.h"
#include "nodecodes.h"
#include "server_io.h"
#include "server_vars.h"

namespace {

// Calls one copy routine with the two entries' data and descriptors.
typedef void (*copy_fn)(push_data &par, push_data &ser);

// One element type with its routines. Both arrays are indexed by rank minus one, so a rank 3 entry
// takes slot 2; the rank must be known to be 1 to 3 before indexing.
struct copy_row {
  int type;
  size_t size;  // bytes of an element
  copy_fn gather[3];
  copy_fn scatter[3];
};

// The lambda captures nothing, so it converts to a plain copy_fn. The parallel entry comes first
// for gathers and scatters alike: the routine called, not the argument order, sets the direction.
#define COPY_CALL(fn, C)                                                                    \
  [](push_data &p, push_data &s) {                                                          \
    fn(static_cast<C *>(p.buf), static_cast<C *>(s.buf), static_cast<const hpf_desc *>(p.desc), \
       static_cast<const hpf_desc *>(s.desc));                                              \
  }
// The suffix is pasted into the names: int gives hpf_copy1dint_ for the rank 1 gather and
// hpf_pscopy1dint_ for the scatter.
#define ROW(code, T, C)                                                                     \
  {code, sizeof(C),                                                                         \
   {COPY_CALL(hpf_copy1d##T##_, C), COPY_CALL(hpf_copy2d##T##_, C), COPY_CALL(hpf_copy3d##T##_, C)}, \
   {COPY_CALL(hpf_pscopy1d##T##_, C), COPY_CALL(hpf_pscopy2d##T##_, C),                        \
    COPY_CALL(hpf_pscopy3d##T##_, C)}}
const copy_row kRows[] = {
#define COPY_TYPE(name, suffix, ctype, hpf) ROW(TYPE_##name, suffix, ctype),
#include "element_types.def"
};
#undef ROW
#undef COPY_CALL

const copy_row *row_of(int type) {
  for (const copy_row &r : kRows)
    if (r.type == type) return &r;
  return nullptr;
}


// Distributed entries whose whole gathers are owed.
std::vector<int> owed;

// True when index's gather was owed; it no longer is.
bool take_owed(int index) {
  // The first match is enough, since owe_gather enters an index once.
  for (size_t k = 0; k < owed.size(); k++)
    if (owed[k] == index) {
      owed.erase(owed.begin() + (long)k);
      return true;
    }
  return false;
}

// The copy itself, entry and row checked: a whole gather is one streaming
// copy, anything else the routine of the row.
void copy_now(int index, bool gather, const copy_row &row) {
  push_data &e = stack[index], &s = stack[e.localIndex];
  // Zero sends the copy to the row's routine; a scatter takes that path whatever its size.
  size_t whole = gather ? whole_gather_bytes(index) : 0;
  if (whole)
    copy_streaming(s.buf, e.buf, whole);
  else
    (gather ? row.gather : row.scatter)[e.ndims - 1](e, s);
}

// Returns 0, or -1 with a message before anything is copied. A refused call leaves an owed gather
// owed, because the mark is cleared only after the checks.
int dispatch(int index, bool gather) {
  const char *what = gather ? "copy_from_parallel_to_serial" : "copy_from_serial_to_parallel";
  if (!var_index_ok(index)) {
    fprintf(stderr, "%s: no variable %d\n", what, index);
    return -1;
  }
  push_data &e = stack[index];
  if (!var_index_ok(e.localIndex)) {
    fprintf(stderr, "%s: %s has no registered serial copy\n", what, e.name);
    return -1;
  }
  const copy_row *row = row_of(e.type);
  if (!row || e.ndims < 1 || e.ndims > 3) {
    fprintf(stderr, "%s: %s: no copy routine for type %d rank %d\n", what, e.name, e.type,
            e.ndims);
    return -1;
  }
  // A scatter takes the values of an owed gather; a gather is done now.
  if (take_owed(index) && !gather) copy_now(index, true, *row);
  // Only the requested gather is traced here; one made up for a scatter above is not.
  if (gather) gather_trace(index, false);
  copy_now(index, gather, *row);
  if (gather) gather_trace(index, true);
  return 0;
}

} // namespace

// Large copies use stores that bypass the cache, so the data already there is not pushed out. The
// two ranges must not overlap.
void copy_streaming(void *dst, const void *src, size_t n) {
#if defined(__SSE2__)
  char *d = static_cast<char *>(dst);
  const char *q = static_cast<const char *>(src);
  // Bytes up to the next 16-byte boundary, which the streaming stores need: an address ending in
  // hex 5 gives 11, an aligned one gives 16 & 15 = 0.
  size_t head = (16 - (reinterpret_cast<uintptr_t>(d) & 15)) & 15;
  if (n < 4096 || head > n) {
    memcpy(d, q, n);
    return;
  }
  memcpy(d, q, head);
  d += head;
  q += head;
  n -= head;
  // With n = 5000 and head = 11, 4989 bytes remain: 77 blocks (4928 bytes) and a tail of 61.
  size_t blocks = n / 64;
  for (size_t k = 0; k < blocks; k++, d += 64, q += 64) {
    // Only the destination was aligned, so the source needs unaligned loads.
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + 16));
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + 32));
    __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + 48));
    _mm_stream_si128(reinterpret_cast<__m128i *>(d), a);
    _mm_stream_si128(reinterpret_cast<__m128i *>(d + 16), b);
    _mm_stream_si128(reinterpret_cast<__m128i *>(d + 32), c);
    _mm_stream_si128(reinterpret_cast<__m128i *>(d + 48), e);
  }
  // Streaming stores are weakly ordered: the fence puts them ahead of any later store that tells
  // another process the data is there.
  _mm_sfence();
  memcpy(d, q, n % 64);
#else
  memcpy(dst, src, n);
#endif
}

// Bytes of a gather that can be one block copy, or 0 when it cannot. An array with a zero extent
// also gives 0.
size_t whole_gather_bytes(int index) {
  if (!var_index_ok(index) || !var_index_ok(stack[index].localIndex)) return 0;
  const push_data &e = stack[index], &s = stack[stack[index].localIndex];
  const copy_row *row = row_of(e.type);
  if (!row || e.ndims < 1 || e.ndims > 3 || !e.desc || !s.desc || !e.buf || !s.buf) return 0;
  const hpf_desc *dp = static_cast<const hpf_desc *>(e.desc), *ds = static_cast<const hpf_desc *>(s.desc);
  size_t n = row->size;
  for (int k = 0; k < e.ndims; k++) {
    // A negative extent must stop here, as the cast below would turn it into a huge size.
    if (dp->extent[k] != ds->extent[k] || dp->extent[k] < 0) return 0;
    n *= (size_t)dp->extent[k];
  }
  // The serial entry's own registration must agree too: doubles of 100 by 50 give 40000 bytes, so
  // it must hold 5000 elements of 8 bytes.
  if (s.ndims < 1 || (size_t)s.elsize != row->size || n != (size_t)s.nelems * row->size) return 0;
  return n;
}

// Only notes the debt. The caller must have found the gather whole, since settle_gathers looks up
// the row without a test.
void owe_gather(int index) {
  for (int i : owed)
    if (i == index) return;
  owed.push_back(index);
}

void settle_gathers() {
  // Only whole gathers are owed: each has its row.
  while (!owed.empty()) {
    // The entry leaves the list before its copy, last owed first.
    int index = owed.back();
    owed.pop_back();
    copy_now(index, true, *row_of(stack[index].type));
  }
}

void gather_trace(int index, bool after) {
  // The 1-D double gather announces itself in the server's output.
  if (var_index_ok(index) && stack[index].type == TYPE_DOUBLE && stack[index].ndims == 1)
    rt_printf(server_out(), "%s", after ? "after copy1ddouble_ \n" : "before copy1ddouble_ \n");
}

// The same conditions dispatch tests, so true means it will not refuse this index.
bool copy_routine_exists(int index) {
  return var_index_ok(index) && var_index_ok(stack[index].localIndex) && row_of(stack[index].type) &&
         stack[index].ndims >= 1 && stack[index].ndims <= 3;
}

extern "C" int copy_from_parallel_to_serial(int index) { return dispatch(index, true); }
extern "C" int copy_from_serial_to_parallel(int index) { return dispatch(index, false); }
