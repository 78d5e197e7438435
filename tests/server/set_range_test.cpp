// A set whose value some element cannot hold is refused whole, with the
// range in the reason, and the connection goes on; a logical leaves as 1
// or 0 whatever its bytes.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "../serverdata/wire_fixture.h"
#include "nodecodes.h"

namespace {

// Feeds encoded values to set_variable and compares its result, the refusal text and the target
// memory with a table of cases, then sends logicals out and reads the words back as hex. The free
// functions build the incoming bytes, and the fixture carries them and collects what the server
// side sends. A value is fed before the call that reads it, and the output is taken after that
// call.
class SetRangeTest : public WireTest {};

// The XDR words of 4-byte integers, and of a float and a double by bits.
std::string words(std::initializer_list<long long> v) {
  std::string r;
  for (long long x : v) {
    // The cast keeps the low 32 bits, so a negative value goes out in two's complement, high byte
    // first: -200 becomes ff ff ff 38.
    uint32_t w = (uint32_t)x;
    for (int b = 3; b >= 0; b--) r += (char)(w >> (8 * b));
  }
  return r;
}
std::string float_word(float f) {
  uint32_t w;
  memcpy(&w, &f, 4);
  return words({(long long)w});
}
std::string double_words(double d) {
  uint64_t w;
  memcpy(&w, &d, 8);
  // The high word goes first, as XDR orders a double: 0.5 gives 3fe00000, then 00000000.
  return words({(long long)(w >> 32), (long long)(w & 0xffffffffu)});
}

struct Case {
  const char *what;
  int type;
  int elements;  // 0: a scalar
  int elsize;    // bytes of an element in memory
  std::string value;
  const char *reason;  // nullptr: accepted
  std::string stored;  // accepted: the bytes in memory afterwards
};

TEST_F(SetRangeTest, ValuesAnElementCannotHoldAreRefusedWhole) {
  const float inf = std::numeric_limits<float>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const float fmax = FLT_MAX;
  // Stored bytes are little-endian: -32768 is 0x8000, kept as 00 80, with an explicit length
  // because the leading NUL would end a C string. Codes 321 and -200 have low bytes 41 and 38, so
  // a check made after narrowing to a byte would let them through.
  Case cases[] = {
      {"integer(2) over", TYPE_SHORT, 0, 2, words({70000}), "v cannot hold 70000: integer(kind=2) takes -32768 to 32767", ""},
      {"integer(2) under", TYPE_SHORT, 0, 2, words({-32769}), "integer(kind=2) takes -32768 to 32767", ""},
      {"integer(2) edge", TYPE_SHORT, 0, 2, words({-32768}), nullptr, std::string("\x00\x80", 2)},
      {"integer(1) over", TYPE_BYTE, 0, 1, words({300}), "v cannot hold 300: integer(kind=1) takes -128 to 127", ""},
      {"integer(1) edge", TYPE_BYTE, 0, 1, words({127}), nullptr, "\x7f"},
      {"integer(2) array, one bad element", TYPE_SHORT, 3, 2, words({1, 70000, 3}),
       "v cannot hold 70000 (element 2): integer(kind=2)", ""},
      {"character code 300", TYPE_CHAR, 3, 1, words({65, 300, 66}),
       "v cannot hold character code 300 (character 2): a character takes codes 0 to 255", ""},
      {"character code -200", TYPE_CHAR, 1, 1, words({-200}), "character code -200", ""},
      {"character code 321", TYPE_CHAR, 1, 1, words({321}), "character code 321", ""},
      {"character codes 255 and -56 (200 as sent)", TYPE_CHAR, 2, 1, words({255, -56}), nullptr, "\xff\xc8"},
      {"logical 2", TYPE_BOOL, 0, 4, words({2}), "v cannot hold 2: a logical takes 1 (true) or 0 (false)", ""},
      {"logical -1", TYPE_BOOL, 0, 4, words({-1}), "a logical takes 1", ""},
      {"real infinity", TYPE_FLOAT, 0, 4, float_word(inf), "v cannot hold inf: real takes finite values from -3.40282347e+38 to 3.40282347e+38", ""},
      {"real NaN", TYPE_FLOAT, 2, 4, float_word(1.0f) + float_word(std::nanf("")), "(element 2): real takes finite", ""},
      {"real largest", TYPE_FLOAT, 0, 4, float_word(FLT_MAX), nullptr, std::string((const char *)&fmax, 4)},
      {"double NaN", TYPE_DOUBLE, 0, 8, double_words(nan), "double precision takes finite values", ""},
      {"double -infinity", TYPE_DOUBLE, 0, 8, double_words(-HUGE_VAL), "v cannot hold -inf", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The framework runs SetUp and TearDown once around the whole test, so each case ends the
    // current fixture state and starts anew, keeping the calls paired.
    TearDown();
    SetUp();
    int n = c.elements ? c.elements : 1;
    // A filler other than zero makes a partial write show: in the array case 1, 70000, 3 the first
    // element fits, yet must still read QQ afterwards.
    std::vector<char> mem((size_t)n * (size_t)c.elsize, 'Q');
    std::vector<char> before = mem;
    int i = c.elements ? reg(c.type, mem.data(), "v", "S", {1}, {c.elements}) : reg(c.type, mem.data(), "v", "S");
    feed(c.value);
    int r = set_variable(srv, i);
    std::string announced = sent();
    EXPECT_EQ(announced.size(), 4u);
    if (c.reason) {
      EXPECT_EQ(r, -1);
      EXPECT_NE(std::string(wire_refusal()).find(c.reason), std::string::npos) << wire_refusal();
      EXPECT_EQ(mem, before) << "an element was written";
      EXPECT_FALSE(dropped()) << "the client goes on after a refused value";
    } else {
      EXPECT_EQ(r, 0) << wire_refusal();
      EXPECT_EQ(std::string(mem.data(), mem.size()), c.stored);
    }
  }
}

TEST_F(SetRangeTest, LogicalLeavesAsOneOrZeroWhateverItsBytes) {
  int32_t flags[4] = {0, -1, 7, 1};
  int i = reg(TYPE_BOOL, flags, "flags", "S", {1}, {4});
  ASSERT_EQ(send_data_(i, srv), 0);
  EXPECT_EQ(hex(sent()), "00000000000000010000000100000001");
  int32_t odd = 5;
  int j = reg(TYPE_BOOL, &odd, "odd", "S");
  ASSERT_EQ(send_registered_data("odd", j, srv), 0);
  std::string got = sent();
  // Other words come before the value here, so only the last four bytes are compared.
  EXPECT_EQ(hex(got.substr(got.size() - 4)), "00000001");
  EXPECT_EQ(odd, 5) << "sending changes nothing";
}

}  // namespace
