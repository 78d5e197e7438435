// Choice of the gather or scatter routine by type code and rank.
#include "server_copy.h"

#include <cstdint>
#include <cstdio>

#include "brannock.h"
#include "nodecodes.h"
#include "server_io.h"
#include "server_vars.h"

namespace {

// Calls one copy routine with the two entries' data and descriptors.
typedef void (*copy_fn)(push_data &par, push_data &ser);

struct copy_row {
  int type;
  copy_fn gather[3];
  copy_fn scatter[3];
};

#define COPY_CALL(fn, C)                                                                    \
  [](push_data &p, push_data &s) {                                                          \
    fn(static_cast<C *>(p.buf), static_cast<C *>(s.buf), static_cast<const hpf_desc *>(p.desc), \
       static_cast<const hpf_desc *>(s.desc));                                              \
  }
#define ROW(code, T, C)                                                                     \
  {code,                                                                                    \
   {COPY_CALL(copy1d##T##_, C), COPY_CALL(copy2d##T##_, C), COPY_CALL(copy3d##T##_, C)},    \
   {COPY_CALL(pscopy1d##T##_, C), COPY_CALL(pscopy2d##T##_, C), COPY_CALL(pscopy3d##T##_, C)}}
const copy_row kRows[] = {
    ROW(TYPE_INT, int, int32_t),      ROW(TYPE_FLOAT, float, float),
    ROW(TYPE_DOUBLE, double, double), ROW(TYPE_BOOL, boolean, int32_t),
    ROW(TYPE_LONG, long, int64_t),    ROW(TYPE_SHORT, short, int16_t),
    ROW(TYPE_BYTE, byte, int8_t),
};
#undef ROW
#undef COPY_CALL

int dispatch(int index, bool gather) {
  const char *what = gather ? "copy_from_parallel_to_serial" : "copy_from_serial_to_parallel";
  if (!var_index_ok(index)) {
    fprintf(server_out(), "%s: no variable %d\n", what, index);
    return -1;
  }
  push_data &e = stack[index];
  if (!var_index_ok(e.localIndex)) {
    fprintf(server_out(), "%s: %s has no registered serial copy\n", what, e.name);
    return -1;
  }
  const copy_row *row = nullptr;
  for (const copy_row &r : kRows)
    if (r.type == e.type) row = &r;
  if (!row || e.ndims < 1 || e.ndims > 3) {
    fprintf(server_out(), "%s: %s: no copy routine for type %d rank %d\n", what, e.name, e.type,
            e.ndims);
    return -1;
  }
  push_data &s = stack[e.localIndex];
  copy_fn fn = (gather ? row->gather : row->scatter)[e.ndims - 1];
  bool trace = gather && e.type == TYPE_DOUBLE && e.ndims == 1;
  if (trace) fputs("before copy1ddouble_ \n", server_out());
  fn(e, s);
  if (trace) fputs("after copy1ddouble_ \n", server_out());
  return 0;
}

} // namespace

extern "C" int copy_from_parallel_to_serial(int index) { return dispatch(index, true); }
extern "C" int copy_from_serial_to_parallel(int index) { return dispatch(index, false); }
