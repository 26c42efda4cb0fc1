// One budget of kept pixels for every canvas of the program: five open
// tabs keep no more pictures of their components than one. The canvas in
// front keeps its copies longest; when the budget runs short, the canvases
// behind it give theirs up first, the one painted longest ago first, and a
// canvas that goes gives its pixels back.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

class KeptPixelBudget {
 public:
  // What one store of kept copies does for the budget.
  class Store {
   public:
    // Lets go of every copy it keeps (it is not painting now); the pixels
    // it counted are then none.
    virtual void GiveUpCopies() = 0;

   protected:
    ~Store() = default;
  };

  // The program's: all kept pixels of all canvases stay under this.
  static constexpr long long kMostPixels = 1LL << 25;
  static KeptPixelBudget& Program();

  explicit KeptPixelBudget(long long most) : m_most(most) {}
  KeptPixelBudget(const KeptPixelBudget&) = delete;
  KeptPixelBudget& operator=(const KeptPixelBudget&) = delete;

  long long Most() const { return m_most; }
  // All pixels the stores keep now.
  long long Pixels() const;

  void Join(Store* store);
  // The store's pixels go back to the budget with it.
  void Leave(Store* store);
  // The store of the canvas shown in front (null: none).
  void SetFront(const Store* store);
  // The store painted a frame: the stores behind give up theirs in the
  // order they were painted last.
  void Painted(const Store* store);
  // A change of what the store keeps, in pixels.
  void Count(const Store* store, long long pixels);
  // Whether pixels more fit, once the stores behind the front one other
  // than store (the one painted longest ago first) have given up their
  // copies as far as needed to leave an eighth of the budget free; the
  // store itself then makes its own room. Called on the thread that paints.
  bool RoomFromOthers(const Store* store, long long pixels);

 private:
  struct Member {
    Store* store;
    long long pixels = 0;
    std::uint64_t painted = 0;
  };
  Member* Find(const Store* store);

  mutable std::mutex m_mutex;
  const long long m_most;
  long long m_pixels = 0;
  const Store* m_front = nullptr;
  std::uint64_t m_clock = 0;
  std::vector<Member> m_members;
};
