// XDR primitives and front-end messages, byte for byte.
#include "wire_fixture.h"

#include <sys/mman.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <thread>
#include <vector>

#include "nodecodes.h"
#include "server_copy.h"
#include "xdr_element.h"

// Plays the front end over a socket pair and compares what the server side sends and accepts with
// exact bytes in hex. Most tests register a variable, call a send function on srv and drain the
// other end with sent(), so each check sees only the bytes since the last one. For the other
// direction, feed() queues the bytes first, because the receiving call runs in the same thread and
// would otherwise wait. The tests share the server's variable table, client count and wire
// deadline, so a deadline set in a test is put back to 0. Many refusals are checked twice: by the
// -1 result and by dropped(), which wants the socket closed and no client left.
TEST_F(WireTest, PrimitivesEncodeAndDecode) {
  struct {
    std::string what, hex;
  } cases[] = {
      {"int -2", "FFFFFFFE"},
      {"int 551", "00000227"},
      {"double 1.5", "3FF8000000000000"},
      {"string abc", "0000000361626300"},
      {"string empty", "00000000"},
      {"string abcd", "0000000461626364"},
      {"string abcde", "000000056162636465000000"},
  };
  // The sends follow the order of the cases, since the loop below cuts the stream by position.
  // "abcde" takes 12 bytes: 4 of length, 5 of text and 3 of zero padding.
  send_int(srv, -2);
  send_int(srv, 551);
  send_double(srv, 1.5);
  send_String(srv, "abc");
  send_String(srv, "");
  send_String(srv, "abcd");
  send_String(srv, "abcde");
  std::string all = hex(sent());
  size_t at = 0;
  for (auto &c : cases) {
    EXPECT_EQ(all.substr(at, c.hex.size()), c.hex) << c.what;
    at += c.hex.size();
  }
  // Nothing may follow the last item: at counts hex digits and ends at 96, for 48 bytes.
  EXPECT_EQ(at, all.size());

  // And back.
  feed(unhex(all));
  int i = 0;
  double d = 0;
  char s[16];
  EXPECT_EQ(recv_int(srv, &i), 0);
  EXPECT_EQ(i, -2);
  recv_int(srv, &i);
  EXPECT_EQ(i, 551);
  EXPECT_EQ(recv_double(srv, &d), 0);
  EXPECT_EQ(d, 1.5);
  for (const char *want : {"abc", "", "abcd", "abcde"}) {
    ASSERT_EQ(recv_String(srv, s, sizeof s), 0);
    EXPECT_STREQ(s, want);
  }
}

TEST_F(WireTest, RegistrationInfo) {
  ASSERT_EQ(send_registration_info_(0, "x", TYPE_INT, 0, 1, nullptr, srv), 0);
  std::string b = sent();
  // Five 4-byte integers (first argument, name length, type, rank, element count) and "x" padded
  // to 4 bytes make 24.
  EXPECT_EQ(b.size(), 24u);
  EXPECT_EQ(hex(b), "00000000" "00000001" "78000000" "00000227" "00000000" "00000001");

  int ext[2] = {10, 20};
  // "grid" fills its four bytes and needs no padding. After the count 200 (C8) come the extents,
  // one integer for each dimension.
  send_registration_info_(7, "grid", TYPE_DOUBLE, 2, 200, ext, srv);
  EXPECT_EQ(hex(sent()), "00000007" "00000004" "67726964" "00000229" "00000002" "000000C8"
                         "0000000A" "00000014");

  std::string huge(WIRE_MAX_STRING + 1, 'n');
  // The name is refused before any field goes out, so the peer never sees half a message.
  EXPECT_EQ(send_registration_info_(0, huge.c_str(), TYPE_INT, 0, 1, nullptr, srv), -1);
  EXPECT_EQ(sent(), "");
}

// Every type code: the bytes of VariableData, and decoding them back.
TEST_F(WireTest, VariableDataPerTypeCode) {
  // Items narrower than 4 bytes are widened with their sign: the byte -128 travels as FFFFFF80 and
  // the character E9 as FFFFFFE9. Only doubles and longs take 8 bytes.
  int32_t ints[2] = {1, -1}, bools[2] = {1, 0};
  float f = 1.0f;
  double d[2] = {-2.0, 0.5};
  char chars[2] = {'A', (char)0xE9};
  int64_t longs[2] = {5, -1};
  int16_t shorts[3] = {1, -1, 300};
  int8_t bytes[2] = {-128, 127};
  char text[4] = {'h', 'i', '!', '?'}; // character scalar: first character only
  struct Case {
    int type;
    void *data;
    size_t size;
    std::vector<int> hi;
    std::string hex;
  } cases[] = {
      {TYPE_INT, ints, sizeof ints, {2}, "00000001FFFFFFFF"},
      {TYPE_FLOAT, &f, sizeof f, {}, "3F800000"},
      {TYPE_DOUBLE, d, sizeof d, {2}, "C0000000000000003FE0000000000000"},
      {TYPE_CHAR, chars, sizeof chars, {2}, "00000041FFFFFFE9"},
      {TYPE_CHAR, text, 1, {}, "00000068"},
      {TYPE_BOOL, bools, sizeof bools, {2}, "0000000100000000"},
      {TYPE_LONG, longs, 8, {}, "0000000000000005"},
      {TYPE_LONG, longs, sizeof longs, {2}, "0000000000000005FFFFFFFFFFFFFFFF"},
      {TYPE_SHORT, shorts, sizeof shorts, {3}, "00000001FFFFFFFF0000012C"},
      {TYPE_BYTE, bytes, sizeof bytes, {2}, "FFFFFF800000007F"},
  };
  int n = 0;
  for (Case &c : cases) {
    // Every case stays in the table, so each one needs a name of its own.
    std::string name = "v" + std::to_string(n++);
    // An empty hi gives an empty lo too, which registers a scalar of rank 0.
    std::vector<int> lo(c.hi.size(), 1);
    int i = reg(c.type, c.data, name.c_str(), "S", lo, c.hi);
    ASSERT_EQ(send_data_(i, srv), 0) << name;
    EXPECT_EQ(hex(sent()), c.hex) << name << " type " << c.type;

    std::string before((char *)c.data, c.size);
    // The storage is overwritten with a pattern before decoding, so values left from the encode
    // cannot pass for decoded ones. For the character scalar, size is 1, so only its first
    // character takes part.
    memset(c.data, 0x5A, c.size);
    feed_hex(c.hex);
    ASSERT_EQ(recv_data_(i, srv), 0) << name;
    EXPECT_EQ(std::string((char *)c.data, c.size), before) << name << " decodes back";
  }
  EXPECT_TRUE(srv_open());
}

// Long arrays of every element kind: the same bytes as one XDR item per
// element, and back; a GET sends RegistrationInfo and VariableData together.
// One value as the front end expects it: one XDR item per element.
struct ElementCase {
  int type;
  void *data;
  size_t elsize;
  XdrElementKind kind;
};
// Builds the reference encoding into want, which must already have the full coded size, since the
// memory stream cannot grow it. elsize is the step in host memory, not on the wire: shorts advance
// by 2 here but fill 4 coded bytes each. Returns false as soon as one item cannot be coded.
static bool perElementXdr(const ElementCase &c, int n, std::string &want) {
  XDR x;
  xdrmem_create(&x, &want[0], (unsigned)want.size(), XDR_ENCODE);
  bool ok = true;
  for (int k = 0; k < n && ok; k++) ok = xdr_element_kind(&x, c.kind, static_cast<char *>(c.data) + k * c.elsize);
  xdr_destroy(&x);
  return ok;
}

TEST_F(WireTest, ArraysCodeAsOneItemPerElement) {
  const int n = 1000;
  std::vector<int32_t> ints(n);
  std::vector<float> floats(n);
  std::vector<double> doubles(n);
  std::vector<int64_t> longs(n);
  std::vector<int16_t> shorts(n);
  std::vector<int8_t> bytes(n);
  for (int k = 0; k < n; k++) {
    // The unsigned product wraps and spreads over all 32 bits, which gives negative values too.
    // The short and byte products below are cut down in the same way: k = 19 gives 133, stored as
    // the byte -123.
    ints[k] = k * 2654435761u;
    floats[k] = k * -0.37f;
    doubles[k] = k * 1e-3 - 1e9;
    longs[k] = (int64_t)k * -987654321987LL;
    shorts[k] = (int16_t)(k * 977);
    bytes[k] = (int8_t)(k * 7);
  }
  ElementCase cases[] = {{TYPE_INT, ints.data(), 4, XDR_ELEM_INT},         {TYPE_FLOAT, floats.data(), 4, XDR_ELEM_FLOAT},
               {TYPE_DOUBLE, doubles.data(), 8, XDR_ELEM_DOUBLE}, {TYPE_LONG, longs.data(), 8, XDR_ELEM_HYPER},
               {TYPE_SHORT, shorts.data(), 2, XDR_ELEM_SHORT},   {TYPE_BYTE, bytes.data(), 1, XDR_ELEM_BYTE}};
  for (ElementCase &c : cases) {
    std::string name = "big" + std::to_string(c.type);
    int i = reg(c.type, c.data, name.c_str(), "S", {1}, {n});
    // javabuflen is the coded size, not the host size: 1000 shorts occupy 2000 bytes here and 4000
    // on the wire.
    std::string want(stack[i].javabuflen, '\0');
    ASSERT_TRUE(perElementXdr(c, n, want)) << name;

    ASSERT_EQ(send_registered_data(name.c_str(), i, srv), 0);
    // The 24 is six integers: the five fixed ones and a single extent. The name is rounded up to a
    // multiple of 4, so "big551" takes 8 bytes and info is 32.
    size_t info = 24 + ((name.size() + 3) & ~size_t(3));  // RegistrationInfo of rank 1
    std::string got = sent();
    ASSERT_EQ(got.size(), info + want.size()) << name;
    EXPECT_EQ(got.substr(info), want) << name;

    std::string before((char *)c.data, n * c.elsize);
    memset(c.data, 0x5A, n * c.elsize);
    feed(want);
    ASSERT_EQ(recv_data_(i, srv), 0) << name;
    EXPECT_EQ(std::string((char *)c.data, n * c.elsize), before) << name << " decodes back";
  }
}

// Values larger than the socket holds go out in pieces while the front end
// reads: the same bytes as one XDR item per element, request after request
// through the client's one buffer, with and without a deadline.
TEST_F(WireTest, LargeValuesCrossPiecesWhileThePeerReads) {
  const int n = 400001;  // a few pieces of 1 MB, the last one short
  std::vector<double> doubles(n);
  std::vector<int16_t> shorts(n);
  ElementCase cases[] = {{TYPE_DOUBLE, doubles.data(), 8, XDR_ELEM_DOUBLE},
               {TYPE_SHORT, shorts.data(), 2, XDR_ELEM_SHORT}};
  // Round 0 runs without a deadline and round 1 with 20 seconds. The values depend on round, so
  // bytes left in a reused buffer from the first pass would not match in the second.
  for (int round = 0; round < 2; round++) {
    for (int k = 0; k < n; k++) {
      doubles[k] = k * 0.25 - round;
      shorts[k] = (int16_t)(k * 31 - round);
    }
    // Sent as it is, then distributed and read through its serial copy,
    // which holds the array's values once the gather it owes is done.
    for (int through_copy = 0; through_copy < 2; through_copy++)
    for (ElementCase &c : cases) {
      std::string name = (through_copy ? "LOCAL_v" : "v") + std::to_string(c.type);
      // The copy starts as 0x5A bytes, so sending it without a gather would show up in the
      // comparison.
      std::vector<char> copy(through_copy ? (size_t)n * c.elsize : 0, 0x5A);
      // Skipping six characters drops "LOCAL_", so "LOCAL_v553" registers its array as "v553". The
      // array must come before its copy, or the two are not linked; i then moves on to the copy,
      // which is the variable requested.
      int i = reg(c.type, c.data, name.c_str() + (through_copy ? 6 : 0), "S", {1}, {n}, through_copy);
      if (through_copy) i = reg(c.type, copy.data(), name.c_str(), "S", {1}, {n});
      std::string want(stack[i].javabuflen, '\0');
      ASSERT_TRUE(perElementXdr(c, n, want)) << name;
      size_t info = 24 + ((name.size() + 3) & ~size_t(3));
      std::string got;
      // The doubles alone code to 3,200,008 bytes, more than the socket holds, so the send can
      // finish only while another thread reads. No lock guards got; the main thread looks at it
      // only after join().
      std::thread reader([&] {
        char b[65536];
        while (got.size() < info + want.size()) {
          ssize_t r = recv(fe, b, sizeof b, 0);
          if (r <= 0) break;
          got.append(b, (size_t)r);
        }
      });
      wire_set_deadline(round == 0 ? 0 : 20000);
      EXPECT_EQ(send_registered_data(name.c_str(), i, srv), 0) << name;
      wire_set_deadline(0);
      reader.join();
      ASSERT_EQ(got.size(), info + want.size()) << name << " round " << round;
      // Compared as a bool, so a mismatch does not print megabytes of binary text.
      EXPECT_TRUE(got.substr(info) == want) << name << " round " << round;
      // The copy's own memory may be compared only once the gather is settled. It also has to
      // happen inside this pass, as copy is freed at the end of it.
      settle_gathers();
      if (through_copy) {
        EXPECT_EQ(memcmp(copy.data(), c.data, copy.size()), 0) << name;
      }
    }
  }
}

// A serial copy read by its own name holds its array's values at that
// moment; one that can never be filled is refused.
TEST_F(WireTest, SerialCopyIsGatheredBeforeItIsSent) {
  double a[6] = {1, 2, 3, 4, 5, 6}, la[6];
  memset(la, 0x5A, sizeof la);  // what the copy held before any gather
  reg(TYPE_DOUBLE, a, "a", "S", {1, 1}, {2, 3}, 1);
  int il = reg(TYPE_DOUBLE, la, "LOCAL_a", "S", {1, 1}, {2, 3});
  const std::string info = "00000000" "00000007" "4C4F43414C5F6100" "00000229" "00000002"
                           "00000006" "00000002" "00000003";
  // The doubles 1 to 5, which both requests share; the sixth element is given apart because it
  // changes from 6 to -1 between them.
  const std::string head = "3FF0000000000000" "4000000000000000" "4008000000000000"
                           "4010000000000000" "4014000000000000";
  ASSERT_EQ(send_registered_data("LOCAL_a", il, srv), 0);
  EXPECT_EQ(hex(sent()), info + head + "4018000000000000");
  // No copy is asked for after this write, yet the next request must show it: the earlier gather
  // does not count as current.
  a[5] = -1;
  ASSERT_EQ(send_registered_data("LOCAL_a", il, srv), 0);
  EXPECT_EQ(hex(sent()), info + head + "BFF0000000000000");
  settle_gathers();
  EXPECT_EQ(memcmp(la, a, sizeof a), 0);

  // LOCAL_z copies nothing that is distributed: sent as it is.
  int z = 7;
  int iz = reg(TYPE_INT, &z, "LOCAL_z", "S");
  // The LOCAL_ prefix alone does not make a serial copy; with no distributed z in the table there
  // is no array behind it.
  EXPECT_EQ(var_copied_array(iz), NO_INDEX);
  ASSERT_EQ(send_registered_data("LOCAL_z", iz, srv), 0);
  std::string got = hex(sent());
  EXPECT_EQ(got.substr(got.size() - 8), "00000007");

  // LOCAL_c registered before c is never linked, so never filled.
  int c[2] = {1, 2}, lc[2] = {0, 0};
  int ilc = reg(TYPE_INT, lc, "LOCAL_c", "S", {1}, {2});
  reg(TYPE_INT, c, "c", "S", {1}, {2}, 1);
  EXPECT_EQ(var_copied_array(ilc), VAR_STALE_COPY);
  // Refused before the RegistrationInfo, so the front end gets no header without data, and the
  // client is dropped.
  EXPECT_EQ(send_registered_data("LOCAL_c", ilc, srv), -1);
  EXPECT_EQ(sent(), "");
  EXPECT_TRUE(dropped());
}

TEST_F(WireTest, EmptyDimensionSendsNoData) {
  int a[1] = {42};
  // Bounds 1:0 give extent 0, so the element count is 0 although the second extent is 3. The
  // message ends after the extents.
  int i = reg(TYPE_INT, a, "e", "S", {1, 1}, {0, 3});
  EXPECT_EQ(send_registered_data("e", i, srv), 0);
  EXPECT_EQ(hex(sent()), "00000000" "00000001" "65000000" "00000227" "00000002" "00000000"
                         "00000000" "00000003");
  // Nothing was fed, so this returns only because an empty array asks for no bytes.
  EXPECT_EQ(recv_data_(i, srv), 0);
  EXPECT_EQ(a[0], 42);
}

// A text of no characters (a CHARACTER*(*) dummy bound to '') may sit at
// any address, even one that cannot be read: a GET sends its count 0 and no
// data, and a SET of the empty value reads no byte and writes none.
TEST_F(WireTest, ZeroLengthTextTouchesNoStorage) {
  // Any read or write of a PROT_NONE page faults, so a single touched byte would end the test
  // process.
  void *page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(page, MAP_FAILED);
  int i = reg(TYPE_CHAR, page, "t", "S");
  var_set_char_length(i, 0);
  EXPECT_EQ(send_registered_data("t", i, srv), 0);
  EXPECT_EQ(hex(sent()), "00000000" "00000001" "74000000" "0000022A" "00000000" "00000000");
  // The type code is still announced, but no value is awaited: nothing was fed and the call
  // returns.
  EXPECT_EQ(set_variable(srv, i), 0);
  EXPECT_EQ(hex(sent()), "0000022A");
  EXPECT_TRUE(srv_open());
  munmap(page, 4096);
}

TEST_F(WireTest, LocalVariableList) {
  int v;
  reg(TYPE_INT, &v, "a", "Sub", {1}, {1}, 1);
  reg(TYPE_INT, &v, "LOCAL_a", "Sub", {1}, {1});
  reg(TYPE_INT, &v, "c", "Other");
  reg(TYPE_INT, &v, "b", "Sub");
  // The reply is a count followed by the names. The function name matches regardless of case, and
  // LOCAL_a is left out, so "SUB" yields a and b.
  EXPECT_EQ(send_localVars(srv, "SUB"), 0);
  EXPECT_EQ(hex(sent()), "00000002" "0000000161000000" "0000000162000000");

  // Variables registered under newfunction_1 are listed along with those of the function asked
  // for, so Other now yields c and z.
  reg(TYPE_INT, &v, "z", "newfunction_1");
  send_localVars(srv, "Other");
  EXPECT_EQ(hex(sent()), "00000002" "0000000163000000" "000000017A000000");
}

TEST_F(WireTest, SetVariableAnnouncesTypeThenReads) {
  int16_t s = 0;
  int i = reg(TYPE_SHORT, &s, "s", "S");
  // The value is queued before the call, which sends the type code and then reads in this same
  // thread. FFFFFF85 is -123 as a 4-byte integer.
  feed_hex("FFFFFF85");
  ASSERT_EQ(set_variable(srv, i), 0);
  EXPECT_EQ(s, -123);
  EXPECT_EQ(hex(sent()), "0000024C");
}

TEST_F(WireTest, NamedConstantIsNotSet) {
  int k = 7;
  int i = reg(TYPE_INT, &k, "k", "S", {}, {}, 0, ATTR_NAMED_CONSTANT);
  // A valid new value is waiting, so the refusal comes from the constant attribute and not from
  // missing data.
  feed_hex("00000009");
  EXPECT_EQ(set_variable(srv, i), -1);
  EXPECT_EQ(k, 7);
  EXPECT_TRUE(dropped());
}

TEST_F(WireTest, RecvIntOnClosedConnection) {
  // Only the front end's sending side is shut, so the server reads end of file instead of waiting,
  // and out keeps its old value.
  hang_up();
  int out = 77;
  EXPECT_EQ(recv_int(srv, &out), -1);
  EXPECT_EQ(out, 77);
}

// Hostile string lengths: refused, the client dropped, nothing written past out.
TEST_F(WireTest, HostileStringLengthsAreRefused) {
  // 4FFD is 20477, below the 30000 bytes of out, so the buffer's size is not what refuses it.
  // "longer than out" brings 8 characters for 8 bytes, which leaves no room for the terminator.
  struct {
    const char *what;
    std::string bytes;
    size_t outsize;
  } cases[] = {
      {"negative", unhex("FFFFFFFF"), 64},
      {"one over the limit", unhex("00004FFD"), 30000},
      {"huge", unhex("7FFFFFFF"), 64},
      {"longer than out", unhex("00000008") + "abcdefgh", 8},
      {"truncated text", unhex("0000000A") + "abc", 64},
      {"truncated length", unhex("0000"), 64},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case dropped its client, so each one starts with a new socket pair and client
    // count.
    TearDown();
    SetUp();
    feed(c.bytes);
    // Ends the stream, so the truncated cases meet end of file instead of waiting for the rest.
    hang_up();
    // Eight guard bytes lie past the size passed in; the first of them must still be 'Q'
    // afterwards. On refusal out becomes an empty string.
    std::vector<char> out(c.outsize + 8, 'Q');
    EXPECT_EQ(recv_String(srv, out.data(), c.outsize), -1);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(out[c.outsize], 'Q');
    EXPECT_TRUE(dropped());
  }
  // The largest string that fits is still taken.
  TearDown();
  SetUp();
  // Seven characters and the terminator fill out exactly; the extra zero byte fed here is the XDR
  // padding.
  feed(unhex("00000007") + "abcdefg" + std::string(1, '\0'));
  char out[8];
  EXPECT_EQ(recv_String(srv, out, sizeof out), 0);
  EXPECT_STREQ(out, "abcdefg");
}

TEST_F(WireTest, ShortVariableDataIsRefused) {
  double d[2] = {1, 2};
  int i = reg(TYPE_DOUBLE, d, "d", "S", {1}, {2});
  // Seven bytes arrive where two doubles need sixteen.
  feed_hex("3FF00000000000");
  hang_up();
  EXPECT_EQ(recv_data_(i, srv), -1);
  EXPECT_EQ(d[0], 1);
  EXPECT_EQ(d[1], 2);
  EXPECT_TRUE(dropped());
}

TEST_F(WireTest, UnencodableTypeIsRefused) {
  char rec[16] = {};
  int i = reg(TYPE_RECORD, rec, "r", "S");
  // A record has no encoding here, and this is found before the RegistrationInfo is sent.
  EXPECT_EQ(send_registered_data("r", i, srv), -1);
  EXPECT_EQ(sent(), "");
  EXPECT_TRUE(dropped());
}

TEST_F(WireTest, ClosedPeerDoesNotKillTheProcess) {
  // With the default action, a SIGPIPE from writing to the closed peer would end the process, so
  // the sends themselves must keep it from being raised.
  signal(SIGPIPE, SIG_DFL);
  close(fe);
  // Keeps TearDown from closing the same descriptor again.
  fe = -1;
  EXPECT_EQ(send_int(srv, 1), -1);
  EXPECT_EQ(send_String(srv, "abc"), -1);
  int x = 1;
  int i = reg(TYPE_INT, &x, "x", "S");
  EXPECT_EQ(send_registered_data("x", i, srv), -1);
  // dropped() wants nclients to be exactly 0, so repeated failures on one client must lower the
  // count just once.
  EXPECT_TRUE(dropped());
}

TEST_F(WireTest, OverlongTextIsNotSent) {
  std::string t(WIRE_MAX_STRING + 1, 't');
  EXPECT_EQ(send_String(srv, t.c_str()), -1);
  EXPECT_EQ(sent(), "");
  std::string fits(WIRE_MAX_STRING, 't');
  // The limit is inclusive, and the refused text before it did not cost the client its connection.
  EXPECT_EQ(send_String(srv, fits.c_str()), 0);
}

// With a deadline, a silent, trickling or never-reading peer costs the
// deadline and no more; without one, transfers block as before.
TEST_F(WireTest, DeadlineBoundsSilentTricklingAndNeverReadingPeers) {
  auto ms_since = [](std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t)
        .count();
  };
  char buf[8];
  auto t = std::chrono::steady_clock::now();
  wire_set_deadline(200);
  EXPECT_EQ(recv_raw_data(srv, buf, 4), -1);
  EXPECT_EQ(errno, ETIMEDOUT);
  EXPECT_TRUE(wire_deadline_passed());
  // The lower bound shows that the call really waited; it leaves 10 ms for timer rounding.
  EXPECT_GE(ms_since(t), 190);
  EXPECT_LT(ms_since(t), 2000);

  // Eight bytes at 100 ms intervals need about 700 ms, so a 300 ms deadline ends before the last
  // one arrives.
  std::thread trickle([&] {
    for (int k = 0; k < 8; k++) {
      if (write(fe, "x", 1) != 1) break;
      usleep(100000);
    }
  });
  t = std::chrono::steady_clock::now();
  wire_set_deadline(300);
  EXPECT_EQ(recv_raw_data(srv, buf, 8), -1) << "a byte now and then does not extend the deadline";
  EXPECT_LT(ms_since(t), 2000);
  // Joined before going on, so no late byte can reach the receives further down.
  trickle.join();

  // 16 MiB is more than the socket buffers take, and nobody reads fe, so the send stalls until the
  // deadline.
  std::vector<char> big(16 << 20);
  t = std::chrono::steady_clock::now();
  wire_set_deadline(200);
  EXPECT_EQ(send_raw_data(srv, big.data(), (int)big.size()), -1);
  EXPECT_LT(ms_since(t), 2000);

  wire_set_deadline(0);
  EXPECT_FALSE(wire_deadline_passed());
  char rest[64];  // what is left of the trickle
  // Leftover bytes would satisfy the next receive at once, and it would then not show any waiting.
  while (recv(srv, rest, sizeof rest, MSG_DONTWAIT) > 0) {
  }
  std::thread late([&] {
    usleep(100000);
    EXPECT_EQ(write(fe, "efgh", 4), 4);
  });
  // The four bytes are written about 100 ms later; a full receive returns the number of bytes
  // read.
  EXPECT_EQ(recv_raw_data(srv, buf, 4), 4) << "without a deadline a receive waits";
  late.join();
}
