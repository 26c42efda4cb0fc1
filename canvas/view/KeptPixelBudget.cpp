/*
 * Keeps one running total of the pixels held by registered stores, each stamped with a clock value
 * when it joins or paints. Count changes the totals, and RoomFromOthers asks stores behind the
 * front one to give up copies, oldest paint first. It calls GiveUpCopies only outside m_mutex, so
 * that a store can call Count back without blocking on the lock.
 */
#include "canvas/view/KeptPixelBudget.h"

#include <algorithm>

KeptPixelBudget& KeptPixelBudget::Program() {
  // A function-local static, built once on first call with 2^25 = 33,554,432 pixels.
  static KeptPixelBudget budget(kMostPixels);
  return budget;
}

long long KeptPixelBudget::Pixels() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_pixels;
}

// Linear search; callers must already hold m_mutex.
KeptPixelBudget::Member* KeptPixelBudget::Find(const Store* store) {
  for (Member& m : m_members)
    if (m.store == store) return &m;
  return nullptr;
}

void KeptPixelBudget::Join(Store* store) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A second Join of the same store is ignored; a new member counts as just painted.
  if (!Find(store)) m_members.push_back(Member{store, 0, ++m_clock});
}

void KeptPixelBudget::Leave(Store* store) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_front == store) m_front = nullptr;
  for (auto it = m_members.begin(); it != m_members.end(); ++it) {
    if (it->store != store) continue;
    m_pixels -= it->pixels;
    m_members.erase(it);
    return;
  }
}

void KeptPixelBudget::SetFront(const Store* store) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_front = store;
}

void KeptPixelBudget::Painted(const Store* store) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (Member* m = Find(store)) m->painted = ++m_clock;
}

// A store that has not joined changes nothing; negative pixels lower both totals.
void KeptPixelBudget::Count(const Store* store, long long pixels) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (Member* m = Find(store)) {
    m->pixels += pixels;
    m_pixels += pixels;
  }
}

bool KeptPixelBudget::RoomFromOthers(const Store* store, long long pixels) {
  // Copies, so that the sort and the walk run without the lock.
  std::vector<Member> behind;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pixels + pixels <= m_most) return true;
    for (const Member& m : m_members)
      if (m.store != store && m.store != m_front && m.pixels > 0) behind.push_back(m);
  }
  std::sort(behind.begin(), behind.end(), [](const Member& a, const Member& b) { return a.painted < b.painted; });
  // With 33,554,432 pixels the goal is 33,554,432 − 4,194,304 = 29,360,128.
  const long long goal = m_most - m_most / 8;
  for (const Member& m : behind) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_pixels + pixels <= goal) break;
      // Gone meanwhile.
      if (!Find(m.store)) continue;
    }
    // Outside the lock: the store counts what it lets go of.
    m.store->GiveUpCopies();
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  // Checked against the whole budget, not the goal, so reaching the goal is not required.
  return m_pixels + pixels <= m_most;
}
