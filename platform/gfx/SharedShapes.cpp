#include "platform/gfx/SharedShapes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gfx/LayoutCache.h"

namespace pellora::gfx {

namespace {

constexpr size_t kShards = 16;

// What a shard keeps, and how far past it the widths of captions kept may
// take it before any caption is let go of: a step of captions being sized
// then lets go of none (letting go of a caption's shapings is no small
// part of a step), and those unused longest go when new captions come.
constexpr size_t kMostOfShard = kMostKeptLayouts / kShards;
constexpr size_t kMostWhileSized = kMostOfShard + kMostOfShard / 4;

// A key's text with its hash: the tables hash nothing again.
struct HashedView {
  std::string_view text;
  size_t hash;
  bool operator==(const HashedView& other) const { return hash == other.hash && text == other.text; }
};
struct ByHash {
  size_t operator()(const HashedView& key) const { return key.hash; }
};

HashedView ViewOf(const ShapeKey& key) { return HashedView{key.Text(), key.Hash()}; }

// One caption: its widths, the one kept last at the back. What a lookup
// reads comes first, the widths in the caption itself: a step of captions
// being sized looks up thousands, each seldom still in the cache.
struct Caption {
  // When it was put first in the shard's order, and last used.
  uint64_t placedAt = 0, usedAt = 0;
  size_t count = 0;
  std::array<int, kWidthsOfOneCaption> widths{};
  std::array<std::shared_ptr<const ShapedText>, kWidthsOfOneCaption> shapings;
  std::string key;
  size_t hash = 0;
  std::shared_ptr<const UnwrappedText> unwrapped;
  // How much of the shard's room it takes: one for each width kept (and
  // one for its text unwrapped alone).
  size_t Weight() const { return std::max<size_t>(1, count); }
  // The one kept at width, or count.
  size_t IndexOf(int width) const {
    return static_cast<size_t>(std::find(widths.begin(), widths.begin() + count, width) - widths.begin());
  }
  // The one at index put last, those after it moved down.
  void PutLast(size_t index) {
    std::rotate(widths.begin() + index, widths.begin() + index + 1, widths.begin() + count);
    std::rotate(shapings.begin() + index, shapings.begin() + index + 1, shapings.begin() + count);
  }
};

// One part of the captions kept, behind its own lock.
class Shard {
 public:
  KeptCaption Find(const ShapeKey& key, int width) {
    KeptCaption found;
    std::lock_guard lock(m_mutex);
    const auto it = m_index.find(ViewOf(key));
    if (it == m_index.end()) return found;
    Caption& caption = *it->second;
    caption.usedAt = ++m_clock;
    const size_t at = caption.IndexOf(width);
    if (at < caption.count) {
      found.shaped = caption.shapings[at];
      return found;
    }
    if (caption.count > 0) {
      found.latestWidth = caption.widths[caption.count - 1];
      found.latest = caption.shapings[caption.count - 1];
    }
    found.unwrapped = caption.unwrapped;
    return found;
  }
  void Keep(const ShapeKey& key, int width, std::shared_ptr<const ShapedText> shaped,
            std::shared_ptr<const UnwrappedText> unwrapped) {
    // What is let go of is let go of outside the lock (declared before it).
    std::shared_ptr<const ShapedText> droppedWidth;
    std::list<Caption> dropped;
    std::lock_guard lock(m_mutex);
    auto it = m_index.find(ViewOf(key));
    const bool added = it == m_index.end();
    if (added) {
      m_order.emplace_front();
      m_order.front().key = key.Text();
      m_order.front().hash = key.Hash();
      m_order.front().placedAt = m_order.front().usedAt = ++m_clock;
      // The view's text lives in the node, which stays where it is.
      it = m_index.emplace(HashedView{m_order.front().key, key.Hash()}, m_order.begin()).first;
      ++m_weight;
    } else {
      it->second->usedAt = ++m_clock;
    }
    Caption& caption = *it->second;
    if (unwrapped && !caption.unwrapped) caption.unwrapped = std::move(unwrapped);
    const size_t same = caption.IndexOf(width);
    // Another thread shaped it first: theirs stays, the latest all the same.
    if (same < caption.count) {
      caption.PutLast(same);
    } else {
      const size_t before = caption.Weight();
      if (caption.count >= kWidthsOfOneCaption) {
        caption.PutLast(0);
        droppedWidth = std::move(caption.shapings[--caption.count]);
      }
      caption.widths[caption.count] = width;
      caption.shapings[caption.count++] = std::move(shaped);
      m_weight += caption.Weight() - before;
    }
    if (added || m_weight > kMostWhileSized)
      while (m_weight > kMostOfShard && m_order.size() > 1) DropOldest(dropped);
  }
  void Clear() {
    std::list<Caption> gone;
    std::lock_guard lock(m_mutex);
    m_index.clear();
    m_weight = 0;
    gone.swap(m_order);
  }

 private:
  // The one put first longest ago goes, unless used since: that one is
  // put first instead (moving a caption in the order each time it is
  // found would cost more than finding it).
  void DropOldest(std::list<Caption>& dropped) {
    while (m_order.back().usedAt > m_order.back().placedAt) {
      m_order.splice(m_order.begin(), m_order, std::prev(m_order.end()));
      m_order.front().placedAt = m_order.front().usedAt = ++m_clock;
    }
    const Caption& oldest = m_order.back();
    m_weight -= oldest.Weight();
    m_index.erase(HashedView{oldest.key, oldest.hash});
    dropped.splice(dropped.begin(), m_order, std::prev(m_order.end()));
  }
  std::mutex m_mutex;
  std::list<Caption> m_order;  // the one put first last first
  uint64_t m_clock = 0;
  std::unordered_map<HashedView, std::list<Caption>::iterator, ByHash> m_index;
  size_t m_weight = 0;
};

// The threads drawing a screen at once look captions up all the time: a
// caption's text chooses its shard, so the threads seldom wait on each
// other.
class Store {
 public:
  Shard& Of(const ShapeKey& key) { return m_shards[key.TextHash() % kShards]; }
  void Clear() {
    for (Shard& shard : m_shards) shard.Clear();
  }

 private:
  Shard m_shards[kShards];
};

Store& Captions() {
  static Store* captions = new Store;
  return *captions;
}

}  // namespace

ShapeKey::ShapeKey(std::string_view key) : m_key(key) {
  const size_t text = key.find('\0');
  m_textHash = std::hash<std::string_view>{}(key.substr(0, text));
  const size_t rest = text == std::string_view::npos ? 0 : std::hash<std::string_view>{}(key.substr(text));
  // Keys of one text differ in the rest only.
  m_hash = m_textHash ^ (rest + 0x9e3779b97f4a7c15ULL + (m_textHash << 6) + (m_textHash >> 2));
}

KeptCaption FindCaption(const ShapeKey& key, int width) { return Captions().Of(key).Find(key, width); }

void KeepShaped(const ShapeKey& key, int width, std::shared_ptr<const ShapedText> shaped,
                std::shared_ptr<const UnwrappedText> unwrapped) {
  Captions().Of(key).Keep(key, width, std::move(shaped), std::move(unwrapped));
}

void ForgetSharedShapes() { Captions().Clear(); }

}  // namespace pellora::gfx
