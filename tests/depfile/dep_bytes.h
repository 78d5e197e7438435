// Test-side builder of .dep bytes, written from the file layout alone: it
// shares no code with the library's reader and writer.
#ifndef TESTS_DEP_BYTES_H
#define TESTS_DEP_BYTES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct DepBytes {
  // Sections in file order; the string table is kept apart.
  enum Section { STMT, LLND, SYMB, TYPE, LABS, CMNT, FILES, DEPS, NSECT };

  struct Item {
    uint32_t v;
    int width;  // 1, 2 or 4 bytes
  };

  std::vector<Item> sect[NSECT];
  std::vector<std::string> strings;
  // ptrsize, language, blobs, bfnds, llnds, symbs, types, labels, deps, cmnts, files, global
  unsigned pre[12] = {32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::string magic = "viri.dep";
  unsigned mark = 272;
  Section cur = STMT;
  std::map<std::string, std::pair<int, size_t>> marks;  // name -> section (NSECT: header), byte offset

  DepBytes &in(Section s) {
    cur = s;
    return *this;
  }
  DepBytes &u16(unsigned v) {
    sect[cur].push_back({v & 0xffffu, 2});
    return *this;
  }
  DepBytes &words(std::initializer_list<unsigned> vs) {
    for (unsigned v : vs) u16(v);
    return *this;
  }
  DepBytes &i32(int32_t v) {
    sect[cur].push_back({uint32_t(v), 4});
    return *this;
  }
  // Names the position of the next item of the current section.
  DepBytes &mark_here(const std::string &name) {
    size_t off = 0;
    for (const Item &it : sect[cur]) off += size_t(it.width);
    marks[name] = {cur, off};
    return *this;
  }
  unsigned str(const std::string &s) {
    strings.push_back(s);
    return unsigned(strings.size() - 1);
  }

  static size_t size_of(const std::vector<Item> &v) {
    size_t n = 0;
    for (const Item &it : v) n += size_t(it.width);
    return n;
  }
  static void emit(std::vector<uint8_t> &out, const Item &it, bool little) {
    for (int i = 0; i < it.width; i++) {
      int shift = little ? 8 * i : 8 * (it.width - 1 - i);
      out.push_back(uint8_t(it.v >> shift));
    }
  }

  size_t section_start(int s) const {
    size_t off = 66;
    for (int i = 0; i < s; i++) off += size_of(sect[i]);
    return off;
  }
  size_t offset_of(const std::string &name) const {
    auto m = marks.at(name);
    return section_start(m.first) + m.second;
  }

  std::vector<uint8_t> bytes(bool little = false) const {
    std::vector<uint8_t> out(magic.begin(), magic.end());
    emit(out, {mark, 2}, little);
    for (int s = LLND; s <= NSECT; s++) emit(out, {uint32_t(section_start(s)), 4}, little);
    for (unsigned w : pre) emit(out, {w, 2}, little);
    for (int s = 0; s < NSECT; s++)
      for (const Item &it : sect[s]) emit(out, it, little);
    emit(out, {uint32_t(strings.size()), 2}, little);
    for (const std::string &s : strings) {
      emit(out, {uint32_t(s.size()), 2}, little);
      out.insert(out.end(), s.begin(), s.end());
    }
    return out;
  }
};

#endif
