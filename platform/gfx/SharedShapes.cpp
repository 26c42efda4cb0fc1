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

// One part of the captions kept, behind its own lock.
template <typename Value>
class Shard {
 public:
  std::shared_ptr<const Value> Find(const std::string& key) {
    std::lock_guard lock(m_mutex);
    const auto it = m_index.find(key);
    if (it == m_index.end()) return nullptr;
    m_order.splice(m_order.begin(), m_order, it->second);
    return it->second->value;
  }
  std::shared_ptr<const Value> FindFamily(const std::string& family, int* width) {
    std::lock_guard lock(m_mutex);
    const auto it = m_families.find(family);
    if (it == m_families.end()) return nullptr;
    *width = it->second->width;
    return it->second->value;
  }
  void Keep(const std::string& key, std::shared_ptr<const Value> value, const std::string& family, int width) {
    // What the last entry held is let go of outside the lock.
    std::shared_ptr<const Value> dropped;
    std::lock_guard lock(m_mutex);
    if (m_index.count(key)) return;
    if (m_order.size() >= kMostKeptLayouts / kShards) dropped = DropOldest();
    m_order.push_front(Entry{key, std::move(value), family, width});
    // The views' texts live in the node, which stays where it is.
    m_index.emplace(m_order.front().key, m_order.begin());
    if (!family.empty()) {
      m_families.erase(family);
      m_families.emplace(m_order.front().family, m_order.begin());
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
    std::shared_ptr<const Value> value;
    std::string family;  // empty: of none
    int width = 0;
  };
  using Order = std::list<Entry>;
  std::shared_ptr<const Value> DropOldest() {
    Entry& oldest = m_order.back();
    std::shared_ptr<const Value> value = std::move(oldest.value);
    m_index.erase(oldest.key);
    if (!oldest.family.empty()) {
      const auto family = m_families.find(oldest.family);
      if (family != m_families.end() && family->second == std::prev(m_order.end())) m_families.erase(family);
    }
    m_order.pop_back();
    return value;
  }
  std::mutex m_mutex;
  Order m_order;
  std::unordered_map<std::string_view, typename Order::iterator> m_index;
  std::unordered_map<std::string_view, typename Order::iterator> m_families;
};

// The threads drawing a screen at once look captions up all the time: a
// caption's text chooses its shard, so the threads seldom wait on each
// other, and a caption at any width lies in one shard with its family.
template <typename Value>
class Store {
 public:
  Shard<Value>& Of(const std::string& key) {
    const size_t text = key.find('\0');
    return m_shards[std::hash<std::string_view>{}(std::string_view(key).substr(0, text)) % kShards];
  }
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

std::shared_ptr<const ShapedText> FindShaped(const std::string& key) { return Shapes().Of(key).Find(key); }

std::shared_ptr<const ShapedText> FindLatestOfFamily(const std::string& family, int* width) {
  return Shapes().Of(family).FindFamily(family, width);
}

void KeepShaped(const std::string& key, std::shared_ptr<const ShapedText> shaped, const std::string& family,
                int width) {
  Shapes().Of(key).Keep(key, std::move(shaped), family, width);
}

std::shared_ptr<const UnwrappedText> FindUnwrapped(const std::string& key) { return Unwrapped().Of(key).Find(key); }

void KeepUnwrapped(const std::string& key, std::shared_ptr<const UnwrappedText> unwrapped) {
  Unwrapped().Of(key).Keep(key, std::move(unwrapped), {}, 0);
}

void ForgetSharedShapes() {
  Shapes().Clear();
  Unwrapped().Clear();
}

}  // namespace pellora::gfx
