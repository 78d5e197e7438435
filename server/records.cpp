// Images of the program-table records as they travel: big-endian 32-bit
// integers, NUL-terminated zero-filled texts, pointers as zero.
#include <cstring>

#include "server_tables.h"

namespace {

// Shifts rather than a memory copy fix the byte order whatever the host's own: 554 (0x22A) is
// written as 00 00 02 2A.
void put32(unsigned char *p, uint32_t v) {
  p[0] = (unsigned char)(v >> 24);
  p[1] = (unsigned char)(v >> 16);
  p[2] = (unsigned char)(v >> 8);
  p[3] = (unsigned char)v;
}

uint32_t get32(const unsigned char *p) {
  // Each high byte is widened to unsigned before its shift; as a plain int, a first byte of 0x80
  // or more would be shifted into the sign bit.
  return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

// A negative number travels as its two's complement: -1 is written as FF FF FF FF, and geti turns
// it back into -1.
void puti(unsigned char *p, int v) { put32(p, (uint32_t)v); }
int geti(const unsigned char *p) { return (int)get32(p); }

// Every text field is written NUL-terminated and zero-filled.
void put_text(unsigned char *p, const char *text, size_t size) {
  memset(p, 0, size);
  // Stopping at size - 1 keeps the last byte zero, so a field of 8 holds at most 7 characters and
  // longer text is cut. size must be at least 1.
  size_t n = strnlen(text, size - 1);
  memcpy(p, text, n);
}

// Copies all size bytes, zero fill included, so text needs room for the whole field.
void get_text(const unsigned char *p, char *text, size_t size) { memcpy(text, p, size); }

}  // namespace

extern "C" {

void encode_file_record(const intermediateFiles *f, unsigned char out[FILE_IMAGE_SIZE]) {
  // Bytes 140 to 147 get no field below and go out as zero.
  memset(out, 0, FILE_IMAGE_SIZE);
  put_text(out, f->fileName, FILE_NAME_SIZE);
  put_text(out + 64, f->depFileName, FILE_NAME_SIZE);
  puti(out + 128, f->isIncludeMain);
  puti(out + 132, f->mainFuncIndex);
  puti(out + 136, f->fileSize);
  puti(out + 148, f->nfuncs);
}

// Bytes 140 to 147 are not read, so whatever f holds for them stays as it was.
void decode_file_record(const unsigned char in[FILE_IMAGE_SIZE], intermediateFiles *f) {
  get_text(in, f->fileName, FILE_NAME_SIZE);
  get_text(in + 64, f->depFileName, FILE_NAME_SIZE);
  f->isIncludeMain = geti(in + 128);
  f->mainFuncIndex = geti(in + 132);
  f->fileSize = geti(in + 136);
  f->nfuncs = geti(in + 148);
}

void encode_func_record(const functable *u, unsigned char out[FUNC_IMAGE_SIZE]) {
  puti(out, u->lineNum);
  puti(out + 4, u->fExecStmt);
  puti(out + 8, u->isVisited);
  put_text(out + 12, u->funcName, FUNC_NAME_SIZE);
  put_text(out + 140, u->fileName, FUNC_NAME_SIZE);
}

void decode_func_record(const unsigned char in[FUNC_IMAGE_SIZE], functable *u) {
  u->lineNum = geti(in);
  u->fExecStmt = geti(in + 4);
  u->isVisited = geti(in + 8);
  get_text(in + 12, u->funcName, FUNC_NAME_SIZE);
  get_text(in + 140, u->fileName, FUNC_NAME_SIZE);
}

void encode_line_record(const sourceinfo *s, unsigned char out[LINE_IMAGE_SIZE]) {
  memset(out, 0, LINE_IMAGE_SIZE);
  // The order here is the order in the image, at offsets 0 to 24; decode_line_record's list must
  // match it.
  const int head[] = {s->lineNum, s->stmtID, s->parent, s->isExecutable,
                      s->isInLoop, s->onbreak, s->isReturnPoint};
  for (int k = 0; k < 7; k++) puti(out + 4 * k, head[k]);
  // Copied byte for byte, with no change of byte order, unlike the integers around it.
  memcpy(out + 28, s->jmpbuffer, JMPBUF_SIZE);
  puti(out + 76, s->next);
  puti(out + 80, s->prev);
  puti(out + 88, s->numOfAttachedFcalls);
  uint64_t bits;
  // The time's 8 bytes are taken as one 64-bit number, sent high half first.
  memcpy(&bits, &s->elapsed_time, 8);
  put32(out + 96, (uint32_t)(bits >> 32));
  put32(out + 100, (uint32_t)bits);
  puti(out + 104, s->nexecution);
  puti(out + 108, s->funcIndex);
}

void decode_line_record(const unsigned char in[LINE_IMAGE_SIZE], sourceinfo *s) {
  int *head[] = {&s->lineNum, &s->stmtID, &s->parent, &s->isExecutable,
                 &s->isInLoop, &s->onbreak, &s->isReturnPoint};
  for (int k = 0; k < 7; k++) *head[k] = geti(in + 4 * k);
  memcpy(s->jmpbuffer, in + 28, JMPBUF_SIZE);
  s->next = geti(in + 76);
  s->prev = geti(in + 80);
  s->numOfAttachedFcalls = geti(in + 88);
  // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
  uint64_t bits = ((uint64_t)get32(in + 96) << 32) | get32(in + 100);
  memcpy(&s->elapsed_time, &bits, 8);
  s->nexecution = geti(in + 104);
  s->funcIndex = geti(in + 108);
}

}  // extern "C"
