// The .dep record layouts: one table of fields per fixed part and per payload,
// read by the reader, the writer and the dump alike.
#ifndef HPF_DEPFILE_FORMAT_H
#define HPF_DEPFILE_FORMAT_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "nodes.h"

namespace depfmt {

constexpr char MAGIC[8] = {'v', 'i', 'r', 'i', '.', 'd', 'e', 'p'};
constexpr unsigned MARK = 272;
constexpr unsigned PTRSIZE = 32;
constexpr long HEADER_BYTES = 66;  // magic, mark, offsets, preamble
constexpr long LOCS_AT = 10;
constexpr long PREAMBLE_AT = 42;
constexpr int MAX_LIST = 1999;     // longest child list
constexpr long MAX_U16 = 0xffff;

// Record kinds, in section order; K_NONE marks a field that is no reference.
enum Kind : uint8_t { K_NONE, K_BFND, K_LLND, K_SYMB, K_TYPE, K_LABEL, K_CMNT, K_FILE, K_DEP, K_COUNT };

// How a field sits in the file.
enum Enc : uint8_t {
  E_ID,    // the record's own id
  E_REF,   // id of a record of the field's kind, 0 for none
  E_NUM,   // low 16 bits of an int, widened with zeros
  E_SNUM,  // low 16 bits of an int, sign-extended
  E_CHAR,  // a byte, sign-extended to 16 bits; the low byte is kept
  E_STR,   // index into the string table
  E_I32,   // 32-bit int
  E_PAD,   // 16-bit filler, 0
  E_HI,    // high 16 bits of a 32-bit int
  E_LO     // low 16 bits of the same int, joined to the high half
};

// Where the value lives in the record.
enum Store : uint8_t {
  S_NONE,
  S_INT,     // an int member
  S_WORD,    // a pointer member or a word of the variant part
  S_CHAR,    // a char member
  S_LABTYPE  // Label::labtype
};

struct Field {
  const char *name;
  Enc enc;
  Kind kind;
  Store store;
  uint16_t off;
  bool zero_in_global;  // written as 0 for the GLOBAL_STMT
};

struct Layout {
  const Field *f;
  int n;
  int bytes;  // size in the file
};

constexpr int fieldBytes(const Field &f) { return f.enc == E_I32 ? 4 : 2; }

// Fixed part of a record of kind k.
const Layout &fixedLayout(Kind k);
// Payload of a record of kind k and variant code v (empty for kinds without).
const Layout &payloadLayout(Kind k, int variant);

const char *kindName(Kind k);

// Size of one in-memory record of kind k, the id it holds, and member access
// by field: inline, since the reader and the writer call them per field.
// Tables, not switches: the coders look these up for every reference.
inline size_t recordSize(Kind k) {
  static constexpr size_t sizes[K_COUNT] = {0,           sizeof(bfnd),  sizeof(llnd),      sizeof(symb), sizeof(data_type),
                                            sizeof(Label), sizeof(cmnt), sizeof(file_name), sizeof(dep)};
  return k < K_COUNT ? sizes[k] : 0;
}

// Offset of the id in a record of kind k.
inline size_t idOffset(Kind k) {
  static constexpr size_t at[K_COUNT] = {0,
                                         offsetof(bfnd, id),
                                         offsetof(llnd, id),
                                         offsetof(symb, id),
                                         offsetof(data_type, id),
                                         offsetof(Label, id),
                                         offsetof(cmnt, id),
                                         offsetof(file_name, id),
                                         offsetof(dep, id)};
  return k < K_COUNT ? at[k] : 0;
}

inline int recordId(Kind k, const void *r) {
  if (k == K_NONE || k >= K_COUNT) return 0;
  int id;
  std::memcpy(&id, static_cast<const char *>(r) + idOffset(k), sizeof id);
  return id;
}

inline long long getNum(const Field &f, const void *rec) {
  const char *p = static_cast<const char *>(rec) + f.off;
  switch (f.store) {
    case S_INT: {
      int v;
      std::memcpy(&v, p, sizeof v);
      return v;
    }
    case S_WORD: {
      tbw::word_t w;
      std::memcpy(&w, p, sizeof w);
      return static_cast<int>(static_cast<std::intptr_t>(w));
    }
    case S_CHAR: return static_cast<signed char>(*p);
    case S_LABTYPE: return static_cast<const Label *>(rec)->labtype;
    default: return 0;
  }
}

inline void setNum(const Field &f, void *rec, long long v) {
  char *p = static_cast<char *>(rec) + f.off;
  switch (f.store) {
    case S_INT: {
      int i = static_cast<int>(v);
      std::memcpy(p, &i, sizeof i);
      break;
    }
    case S_WORD: {
      tbw::word_t w = static_cast<tbw::word_t>(static_cast<std::intptr_t>(static_cast<int>(v)));
      std::memcpy(p, &w, sizeof w);
      break;
    }
    case S_CHAR: *p = static_cast<char>(v & 0xff); break;
    case S_LABTYPE: static_cast<Label *>(rec)->labtype = static_cast<unsigned>(v) & 3u; break;
    default: break;
  }
}

inline void *getPtr(const Field &f, const void *rec) {
  if (f.store != S_WORD) return nullptr;
  void *q;
  std::memcpy(&q, static_cast<const char *>(rec) + f.off, sizeof q);
  return q;
}

inline void setPtr(const Field &f, void *rec, const void *p) {
  if (f.store != S_WORD) return;
  std::memcpy(static_cast<char *>(rec) + f.off, &p, sizeof p);
}


// Byte order helpers: big-endian, or little-endian when swap is set.
inline unsigned get16(const uint8_t *p, bool swap) {
  return swap ? unsigned(p[0]) | unsigned(p[1]) << 8 : unsigned(p[0]) << 8 | unsigned(p[1]);
}
inline uint32_t get32(const uint8_t *p, bool swap) {
  return swap ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24
              : uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
inline void put16(uint8_t *p, unsigned v) {
  p[0] = uint8_t(v >> 8);
  p[1] = uint8_t(v);
}
inline void put32(uint8_t *p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

}  // namespace depfmt

#endif
