#include "platform/gfx/SharedShapes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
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

// The captions of a shard by their keys' hashes, in one array searched
// from where a hash lands on: a lookup reads a slot and the caption it
// names, where a map of nodes reads a bucket and nodes besides.
class CaptionIndex {
 public:
  Caption* Find(std::string_view key, size_t hash) const {
    if (m_slots.empty()) return nullptr;
    for (size_t i = Home(hash);; i = (i + 1) & m_mask) {
      const Slot& slot = m_slots[i];
      if (!slot.caption) return nullptr;
      if (slot.hash == hash && slot.caption->key == key) return slot.caption;
    }
  }
  // One not in it yet.
  void Add(Caption* caption) {
    if (2 * (m_count + 1) > m_slots.size()) Grow();
    Place(caption);
    ++m_count;
  }
  // One in it.
  void Remove(const Caption* caption) {
    size_t hole = Home(caption->hash);
    while (m_slots[hole].caption != caption) hole = (hole + 1) & m_mask;
    // Those after it that would be searched for past the hole move into
    // it, so that no search stops short of them.
    for (size_t i = (hole + 1) & m_mask; m_slots[i].caption; i = (i + 1) & m_mask)
      if (((i - Home(m_slots[i].hash)) & m_mask) >= ((i - hole) & m_mask)) {
        m_slots[hole] = m_slots[i];
        hole = i;
      }
    m_slots[hole] = Slot{};
    --m_count;
  }
  void Clear() {
    m_slots.clear();
    m_mask = m_count = 0;
  }

 private:
  struct Slot {
    size_t hash = 0;
    Caption* caption = nullptr;
  };
  // The hash's top bits, well mixed: keys of a shard share their low bits.
  size_t Home(size_t hash) const { return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ULL) >> m_shift); }
  void Place(Caption* caption) {
    size_t i = Home(caption->hash);
    while (m_slots[i].caption) i = (i + 1) & m_mask;
    m_slots[i] = Slot{caption->hash, caption};
  }
  void Grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.resize(std::max<size_t>(64, 2 * old.size()));
    m_mask = m_slots.size() - 1;
    m_shift = 64 - static_cast<unsigned>(std::countr_zero(m_slots.size()));
    for (const Slot& slot : old)
      if (slot.caption) Place(slot.caption);
  }
  std::vector<Slot> m_slots;  // a power of two of them, at most half taken
  size_t m_mask = 0, m_count = 0;
  unsigned m_shift = 64;
};

// One part of the captions kept, behind its own lock.
class Shard {
 public:
  KeptCaption Find(const ShapeKey& key, int width) {
    KeptCaption found;
    std::lock_guard lock(m_mutex);
    Caption* kept = m_index.Find(key.Text(), key.Hash());
    if (!kept) return found;
    Caption& caption = *kept;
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
    Caption* kept = m_index.Find(key.Text(), key.Hash());
    const bool added = !kept;
    if (added) {
      m_order.emplace_front();
      m_order.front().key = key.Text();
      m_order.front().hash = key.Hash();
      m_order.front().placedAt = m_order.front().usedAt = ++m_clock;
      // A node of the list stays where it is.
      kept = &m_order.front();
      m_index.Add(kept);
      ++m_weight;
    } else {
      kept->usedAt = ++m_clock;
    }
    Caption& caption = *kept;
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
    m_index.Clear();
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
    m_index.Remove(&oldest);
    dropped.splice(dropped.begin(), m_order, std::prev(m_order.end()));
  }
  std::mutex m_mutex;
  std::list<Caption> m_order;  // the one put first last first
  uint64_t m_clock = 0;
  CaptionIndex m_index;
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
