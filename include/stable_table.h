// A table indexed like an array that grows as it is used: entries live in
// blocks that never move, so an index and a pointer to an entry stay valid
// while the table grows. New entries are value-initialised (zero for plain
// records).
#ifndef HPF_STABLE_TABLE_H
#define HPF_STABLE_TABLE_H

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

template <class T, int BlockBits = 8> class stable_table {
 public:
  static constexpr size_t kBlock = size_t(1) << BlockBits;

  // Entry i, made (with the blocks before it) when it is not there yet.
  T &operator[](size_t i) {
    if (i >= blocks_.size() * kBlock) grow(i);
    return get(i);
  }
  // Entry i, which reserve or operator[] made.
  T &get(size_t i) const { return blocks_[i >> BlockBits][i & (kBlock - 1)]; }
  // Makes entries up to i; false (the table as it was) when memory runs out.
  bool reserve(size_t i) noexcept {
    try {
      if (i >= blocks_.size() * kBlock) grow(i);
      return true;
    } catch (const std::bad_alloc &) {
      return false;
    }
  }
  // Entries made so far (a multiple of the block size).
  size_t room() const { return blocks_.size() * kBlock; }
  // Every entry made so far back to its initial value; nothing moves.
  void clear() {
    for (auto &b : blocks_)
      for (size_t k = 0; k < kBlock; k++) b[k] = T();
  }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;

  void grow(size_t i) {
    size_t need = (i >> BlockBits) + 1;
    blocks_.reserve(need);
    while (blocks_.size() < need) blocks_.emplace_back(new T[kBlock]());
  }
};

#endif
