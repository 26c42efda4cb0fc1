// Blocks of one fixed size for containers of many small records. A block
// given back is kept for the next container on the same thread, up to a
// bound, so building and dropping a large structure again and again reuses
// the same memory instead of asking the system for fresh pages each time.
#pragma once

#include <cstddef>
#include <memory>

namespace pellora {

inline constexpr size_t kCachedBlockBytes = 64 * 1024;

// A block of kCachedBlockBytes, aligned for any record; null when out of
// memory.
void* TakeCachedBlock() noexcept;
// Keeps the block for the thread's next TakeCachedBlock, or frees it when the
// thread already keeps enough. Null is ignored.
void GiveBackCachedBlock(void* block) noexcept;

struct CachedBlockDeleter {
  void operator()(void* block) const noexcept { GiveBackCachedBlock(block); }
};
using CachedBlock = std::unique_ptr<void, CachedBlockDeleter>;

}  // namespace pellora
