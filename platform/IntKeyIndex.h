// From int keys to small numbers (row or slot indices) in time that does
// not grow with the number of keys: open addressing over cached blocks, so
// a table of thousands of keys built for one read costs no fresh memory
// when the next read builds one again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/BlockArray.h"

namespace pellora {

class IntKeyIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // Room for expectedKeys without growing. Throws std::bad_alloc when out
  // of memory.
  explicit IntKeyIndex(size_t expectedKeys)
      : m_entries(Blank(CapacityFor(expectedKeys))),
        m_capacity(CapacityFor(expectedKeys)),
        m_shift(ShiftFor(m_capacity)) {}

  // The value kept for key; when the key is new, value is kept first.
  // value must not be kNone.
  std::uint32_t Insert(int key, std::uint32_t value) {
    if ((m_count + 1) * 2 > m_capacity) Grow();
    for (size_t at = Home(key);; at = (at + 1) & (m_capacity - 1)) {
      Entry& entry = m_entries[at];
      if (entry.value == kNone) {
        entry = Entry{key, value};
        ++m_count;
        return value;
      }
      if (entry.key == key) return entry.value;
    }
  }

  // The value kept for key, or kNone.
  std::uint32_t Find(int key) const {
    for (size_t at = Home(key);; at = (at + 1) & (m_capacity - 1)) {
      const Entry& entry = m_entries[at];
      if (entry.value == kNone) return kNone;
      if (entry.key == key) return entry.value;
    }
  }

 private:
  struct Entry {
    int key;
    std::uint32_t value;  // kNone: the entry is free
  };

  static size_t CapacityFor(size_t keys) {
    size_t capacity = 16;
    while (capacity < keys * 2 + 2) capacity *= 2;
    return capacity;
  }

  size_t Home(int key) const {
    // Fibonacci hashing spreads runs of consecutive keys over the table.
    const std::uint64_t mixed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed >> m_shift);
  }

  // Takes the top bits of the product, as many as the capacity needs.
  static int ShiftFor(size_t capacity) {
    int bits = 0;
    while ((size_t{1} << bits) < capacity) ++bits;
    return 64 - bits;
  }

  // Whole blocks, or one run at the start of the first, so that index i
  // is entry i.
  static BlockArray<Entry> Blank(size_t capacity) {
    BlockArray<Entry> entries;
    const size_t run = capacity < BlockArray<Entry>::kPerBlock ? capacity : BlockArray<Entry>::kPerBlock;
    for (size_t made = 0; made < capacity; made += run) {
      Entry* entry = entries.AppendRun(run);
      if (!entry) throw std::bad_alloc();
      for (size_t i = 0; i < run; ++i) entry[i] = Entry{0, kNone};
    }
    return entries;
  }

  void Grow() {
    BlockArray<Entry> old = Blank(m_capacity * 2);
    old.swap(m_entries);
    const size_t oldCapacity = m_capacity;
    m_capacity *= 2;
    m_shift = ShiftFor(m_capacity);
    m_count = 0;
    for (size_t i = 0; i < oldCapacity; ++i)
      if (old[i].value != kNone) Insert(old[i].key, old[i].value);
  }

  BlockArray<Entry> m_entries;
  size_t m_capacity = 0;
  int m_shift = 64;
  size_t m_count = 0;
};

}  // namespace pellora
