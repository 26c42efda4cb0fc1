#include "platform/BlockCache.h"

#include <cstdlib>
#include <vector>

namespace pellora {

namespace {

// Enough for a project tree of tens of thousands of items on the thread
// that builds it; what lies beyond goes back to the system.
constexpr size_t kKeptBlocks = 32;

// Set once the thread's list is gone: a container destroyed after it (a
// static one, at exit) frees its blocks at once.
thread_local bool t_listGone = false;

struct KeptBlocks {
  std::vector<void*> blocks;
  KeptBlocks() { blocks.reserve(kKeptBlocks); }
  ~KeptBlocks() {
    t_listGone = true;
    for (void* block : blocks) std::free(block);
  }
};

KeptBlocks& Kept() {
  thread_local KeptBlocks kept;
  return kept;
}

}  // namespace

void* TakeCachedBlock() noexcept {
  if (t_listGone) return std::malloc(kCachedBlockBytes);
  std::vector<void*>& blocks = Kept().blocks;
  if (!blocks.empty()) {
    void* block = blocks.back();
    blocks.pop_back();
    return block;
  }
  return std::malloc(kCachedBlockBytes);
}

void GiveBackCachedBlock(void* block) noexcept {
  if (!block) return;
  if (t_listGone) {
    std::free(block);
    return;
  }
  std::vector<void*>& blocks = Kept().blocks;
  if (blocks.size() < kKeptBlocks) {
    // Room for every kept block was made with the list: this cannot throw.
    blocks.push_back(block);
    return;
  }
  std::free(block);
}

}  // namespace pellora
