// A growing array of plain records kept in cached blocks: appending never
// moves what is there (no copy on growth, addresses stay), and dropping the
// array gives its blocks back for the next one on the thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/BlockCache.h"

namespace pellora {

template <typename T>
class BlockArray {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "records are copied and dropped as bytes");
  static_assert(sizeof(T) <= kCachedBlockBytes, "a record fits a block");

 public:
  static constexpr size_t kPerBlock = kCachedBlockBytes / sizeof(T);

  BlockArray() = default;
  BlockArray(BlockArray&& other) noexcept { swap(other); }
  BlockArray& operator=(BlockArray&& other) noexcept {
    if (this != &other) {
      clear();
      swap(other);
    }
    return *this;
  }
  ~BlockArray() { clear(); }

  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T& operator[](size_t i) { return m_blocks[i / kPerBlock][i % kPerBlock]; }
  const T& operator[](size_t i) const { return m_blocks[i / kPerBlock][i % kPerBlock]; }

  // A new last record holding value; null when out of memory.
  T* Append(const T& value) {
    T* run = AppendRun(1);
    if (run) *run = value;
    return run;
  }

  // count records after the last one, side by side in one block (what is
  // left of the last block is skipped when they do not fit there), left
  // as they were; null when out of memory or count is more than a block.
  T* AppendRun(size_t count) {
    if (count == 0 || count > kPerBlock) return nullptr;
    size_t start = m_size;
    if (start % kPerBlock + count > kPerBlock) start += kPerBlock - start % kPerBlock;
    const size_t end = start + count;
    while (m_blocks.size() * kPerBlock < end)
      if (!AddBlock()) return nullptr;
    m_size = end;
    return &(*this)[start];
  }

  // The index of a record of this array, or npos for any other address.
  static constexpr size_t npos = static_cast<size_t>(-1);
  size_t IndexOf(const T* record) const {
    const std::less<const T*> before;
    auto it = std::upper_bound(
        m_byAddress.begin(), m_byAddress.end(), record,
        [&](const T* at, const std::pair<T*, size_t>& block) { return before(at, block.first); });
    if (it == m_byAddress.begin()) return npos;
    --it;
    const T* first = it->first;
    if (!before(record, first + kPerBlock)) return npos;
    const size_t index = it->second * kPerBlock + static_cast<size_t>(record - first);
    return index < m_size ? index : npos;
  }

  // Keeps the first count records (no more than there are) and gives back
  // the blocks past them.
  void Truncate(size_t count) {
    if (count >= m_size) return;
    const size_t kept = (count + kPerBlock - 1) / kPerBlock;
    while (m_blocks.size() > kept) {
      T* block = m_blocks.back();
      m_blocks.pop_back();
      m_byAddress.erase(std::find_if(m_byAddress.begin(), m_byAddress.end(),
                                     [&](const std::pair<T*, size_t>& entry) { return entry.first == block; }));
      GiveBackCachedBlock(block);
    }
    m_size = count;
  }

  void clear() {
    for (T* block : m_blocks) GiveBackCachedBlock(block);
    m_blocks.clear();
    m_byAddress.clear();
    m_size = 0;
  }

  void swap(BlockArray& other) noexcept {
    m_blocks.swap(other.m_blocks);
    m_byAddress.swap(other.m_byAddress);
    std::swap(m_size, other.m_size);
  }

 private:
  bool AddBlock() {
    void* raw = TakeCachedBlock();
    if (!raw) return false;
    try {
      if (m_blocks.size() == m_blocks.capacity()) {
        m_blocks.reserve(std::max<size_t>(8, m_blocks.size() * 2));
        m_byAddress.reserve(m_blocks.capacity());
      }
    } catch (const std::bad_alloc&) {
      GiveBackCachedBlock(raw);
      return false;
    }
    T* block = static_cast<T*>(raw);
    const std::pair<T*, size_t> entry{block, m_blocks.size()};
    m_blocks.push_back(block);
    const std::less<const T*> before;
    m_byAddress.insert(std::upper_bound(m_byAddress.begin(), m_byAddress.end(), entry,
                                        [&](const auto& a, const auto& b) { return before(a.first, b.first); }),
                       entry);
    return true;
  }

  std::vector<T*> m_blocks;
  std::vector<std::pair<T*, size_t>> m_byAddress;  // for IndexOf
  size_t m_size = 0;
};

}  // namespace pellora
