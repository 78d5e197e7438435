// What a get says of processes whose values differ: scalars, arrays (the
// first element that differs and how many do), characters, and values of
// another type or shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../../platform/linked/stophandler/apart.h"
#include "nodecodes.h"

namespace {

// A value of type with the given extents (none: a scalar) whose elements
// are the 4-byte XDR words w (characters: one word each).
apart::Value value(int type, std::vector<int> extents, std::vector<int32_t> w) {
  apart::Value v;
  v.status = 0;
  v.type = type;
  v.ndims = (int)extents.size();
  for (size_t k = 0; k < extents.size(); k++) v.extents[k] = extents[k];
  v.items = (int)w.size();
  for (int32_t x : w)
    for (int b = 3; b >= 0; b--) v.bytes.push_back((char)((uint32_t)x >> (8 * b)));
  return v;
}

apart::Value real8(double d) {
  uint64_t bits;
  memcpy(&bits, &d, 8);
  return value(TYPE_DOUBLE, {}, {(int32_t)(bits >> 32), (int32_t)(bits & 0xffffffffu)});
}

TEST(Apart, DifferenceNamesTheProcessAndItsValue) {
  struct Case {
    const char *what;
    apart::Value base, other;
    const char *said;
  } cases[] = {
      {"same scalar", value(TYPE_INT, {}, {7}), value(TYPE_INT, {}, {7}), ""},
      {"scalar", value(TYPE_INT, {}, {7}), value(TYPE_INT, {}, {-9}), "processor 2: -9"},
      {"real", real8(1.5), real8(2.25), "processor 2: 2.25"},
      {"logical", value(TYPE_BOOL, {}, {0}), value(TYPE_BOOL, {}, {1}), "processor 2: T"},
      {"array", value(TYPE_INT, {6}, {1, 2, 3, 4, 5, 6}), value(TYPE_INT, {6}, {1, 2, 30, 4, 50, 6}),
       "processor 2: element 3 is 30 (2 of 6 elements differ)"},
      {"same array", value(TYPE_INT, {2, 2}, {1, 2, 3, 4}), value(TYPE_INT, {2, 2}, {1, 2, 3, 4}), ""},
      {"text", value(TYPE_CHAR, {}, {'a', 'b', 'c'}), value(TYPE_CHAR, {}, {'a', 'b', 'd'}), "processor 2: 'abd'"},
      {"texts", value(TYPE_CHAR, {2}, {'a', 'b', 'c', 'd'}), value(TYPE_CHAR, {2}, {'a', 'b', 'c', 'x'}),
       "processor 2: element 2 is 'cx' (1 of 2 elements differ)"},
      {"shape", value(TYPE_INT, {4}, {1, 2, 3, 4}), value(TYPE_INT, {2, 2}, {1, 2, 3, 4}),
       "processor 2: another type or shape (type 551, 2,2)"},
      {"type", value(TYPE_INT, {}, {1}), value(TYPE_FLOAT, {}, {1}), "processor 2: another type or shape (type 552)"},
  };
  for (const Case &c : cases) EXPECT_EQ(apart::difference(2, c.base, c.other), c.said) << c.what;
}

TEST(Apart, SameShapeTellsWhetherAValueFits) {
  EXPECT_TRUE(apart::same_shape(value(TYPE_INT, {3}, {1, 2, 3}), value(TYPE_INT, {3}, {4, 5, 6})));
  EXPECT_FALSE(apart::same_shape(value(TYPE_INT, {3}, {1, 2, 3}), value(TYPE_INT, {1, 3}, {4, 5, 6})));
  EXPECT_FALSE(apart::same_shape(value(TYPE_CHAR, {}, {'a'}), value(TYPE_CHAR, {}, {'a', 'b'})));
}

}  // namespace
