#include "platform/gfx/SharedShapes.h"

#include <algorithm>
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

// One caption: its widths, the one kept last at the back.
struct Caption {
  std::string key;
  size_t hash = 0;
  std::vector<std::pair<int, std::shared_ptr<const ShapedText>>> widths;
  std::shared_ptr<const UnwrappedText> unwrapped;
  // When it was put first in the shard's order, and last used.
  uint64_t placedAt = 0, usedAt = 0;
  // How much of the shard's room it takes: one for each width kept (and
  // one for its text unwrapped alone).
  size_t Weight() const { return std::max<size_t>(1, widths.size()); }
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
    for (const auto& [kept, shaped] : caption.widths)
      if (kept == width) {
        found.shaped = shaped;
        return found;
      }
    if (!caption.widths.empty()) {
      found.latestWidth = caption.widths.back().first;
      found.latest = caption.widths.back().second;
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
      m_order.push_front(Caption{std::string(key.Text()), key.Hash(), {}, nullptr});
      m_order.front().placedAt = m_order.front().usedAt = ++m_clock;
      // The view's text lives in the node, which stays where it is.
      it = m_index.emplace(HashedView{m_order.front().key, key.Hash()}, m_order.begin()).first;
      ++m_weight;
    } else {
      it->second->usedAt = ++m_clock;
    }
    Caption& caption = *it->second;
    if (unwrapped && !caption.unwrapped) caption.unwrapped = std::move(unwrapped);
    const auto same = std::find_if(caption.widths.begin(), caption.widths.end(),
                                   [&](const auto& kept) { return kept.first == width; });
    // Another thread shaped it first: theirs stays, the latest all the same.
    if (same != caption.widths.end()) {
      std::rotate(same, same + 1, caption.widths.end());
    } else {
      const size_t before = caption.Weight();
      if (caption.widths.size() >= kWidthsOfOneCaption) {
        droppedWidth = std::move(caption.widths.front().second);
        caption.widths.erase(caption.widths.begin());
      }
      caption.widths.emplace_back(width, std::move(shaped));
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
