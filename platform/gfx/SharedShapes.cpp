#include "platform/gfx/SharedShapes.h"

#include <functional>
#include <list>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/gfx/LayoutCache.h"

namespace pellora::gfx {

namespace {

constexpr size_t kShards = 16;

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

// One part of the captions kept, behind its own lock.
template <typename Value>
class Shard {
 public:
  std::shared_ptr<const Value> Find(const ShapeKey& key) {
    std::lock_guard lock(m_mutex);
    const auto it = m_index.find(ViewOf(key));
    if (it == m_index.end()) return nullptr;
    m_order.splice(m_order.begin(), m_order, it->second);
    return it->second->value;
  }
  std::shared_ptr<const Value> FindFamily(const ShapeKey& family, int* width) {
    std::lock_guard lock(m_mutex);
    const auto it = m_families.find(ViewOf(family));
    if (it == m_families.end()) return nullptr;
    *width = it->second->width;
    return it->second->value;
  }
  void Keep(const ShapeKey& key, std::shared_ptr<const Value> value, const ShapeKey* family, int width) {
    // What the last entry held is let go of outside the lock.
    std::shared_ptr<const Value> dropped;
    std::lock_guard lock(m_mutex);
    if (m_index.count(ViewOf(key))) return;
    if (m_order.size() >= kMostKeptLayouts / kShards) dropped = DropOldest();
    m_order.push_front(Entry{key.Text(), key.Hash(), std::move(value), family ? family->Text() : std::string(),
                             family ? family->Hash() : 0, width});
    // The views' texts live in the node, which stays where it is.
    const Entry& kept = m_order.front();
    m_index.emplace(HashedView{kept.key, kept.hash}, m_order.begin());
    if (family) {
      m_families.erase(ViewOf(*family));
      m_families.emplace(HashedView{kept.family, kept.familyHash}, m_order.begin());
    }
  }
  void Clear() {
    Order gone;
    std::lock_guard lock(m_mutex);
    m_index.clear();
    m_families.clear();
    gone.swap(m_order);
  }

 private:
  struct Entry {
    std::string key;
    size_t hash = 0;
    std::shared_ptr<const Value> value;
    std::string family;  // empty: of none
    size_t familyHash = 0;
    int width = 0;
  };
  using Order = std::list<Entry>;
  std::shared_ptr<const Value> DropOldest() {
    Entry& oldest = m_order.back();
    std::shared_ptr<const Value> value = std::move(oldest.value);
    m_index.erase(HashedView{oldest.key, oldest.hash});
    if (!oldest.family.empty()) {
      const auto family = m_families.find(HashedView{oldest.family, oldest.familyHash});
      if (family != m_families.end() && family->second == std::prev(m_order.end())) m_families.erase(family);
    }
    m_order.pop_back();
    return value;
  }
  std::mutex m_mutex;
  Order m_order;
  std::unordered_map<HashedView, typename Order::iterator, ByHash> m_index;
  std::unordered_map<HashedView, typename Order::iterator, ByHash> m_families;
};

// The threads drawing a screen at once look captions up all the time: a
// caption's text chooses its shard, so the threads seldom wait on each
// other, and a caption at any width lies in one shard with its family.
template <typename Value>
class Store {
 public:
  Shard<Value>& Of(const ShapeKey& key) { return m_shards[key.TextHash() % kShards]; }
  void Clear() {
    for (Shard<Value>& shard : m_shards) shard.Clear();
  }

 private:
  Shard<Value> m_shards[kShards];
};

Store<ShapedText>& Shapes() {
  static Store<ShapedText>* shapes = new Store<ShapedText>;
  return *shapes;
}

Store<UnwrappedText>& Unwrapped() {
  static Store<UnwrappedText>* unwrapped = new Store<UnwrappedText>;
  return *unwrapped;
}

}  // namespace

ShapeKey::ShapeKey(std::string key) : m_key(std::move(key)) {
  const std::string_view all(m_key);
  const size_t text = all.find('\0');
  m_textHash = std::hash<std::string_view>{}(all.substr(0, text));
  const size_t rest = text == std::string_view::npos ? 0 : std::hash<std::string_view>{}(all.substr(text));
  // Keys of one text differ in the rest only.
  m_hash = m_textHash ^ (rest + 0x9e3779b97f4a7c15ULL + (m_textHash << 6) + (m_textHash >> 2));
}

std::shared_ptr<const ShapedText> FindShaped(const ShapeKey& key) { return Shapes().Of(key).Find(key); }

std::shared_ptr<const ShapedText> FindLatestOfFamily(const ShapeKey& family, int* width) {
  return Shapes().Of(family).FindFamily(family, width);
}

void KeepShaped(const ShapeKey& key, std::shared_ptr<const ShapedText> shaped, const ShapeKey* family, int width) {
  Shapes().Of(key).Keep(key, std::move(shaped), family, width);
}

std::shared_ptr<const UnwrappedText> FindUnwrapped(const ShapeKey& key) { return Unwrapped().Of(key).Find(key); }

void KeepUnwrapped(const ShapeKey& key, std::shared_ptr<const UnwrappedText> unwrapped) {
  Unwrapped().Of(key).Keep(key, std::move(unwrapped), nullptr, 0);
}

void ForgetSharedShapes() {
  Shapes().Clear();
  Unwrapped().Clear();
}

}  // namespace pellora::gfx
