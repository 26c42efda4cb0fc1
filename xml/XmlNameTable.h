// Names numbered in the order they are added (0, 1, ...), the first number
// of each name found again through a table of hashes: a tag of thousands of
// attributes is read and looked up without comparing every name with every
// other. The names themselves stay where they lie; nameOf(number) gives the
// name of a number added, so the table holds no pointer into a text that an
// edit may move.
// The names come from outside (a stored or downloaded screen), so the hash
// takes a key drawn once per process: without the key no set of names can
// be chosen to share one hash and turn every lookup into a walk past all
// of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Up to this many names a tag's names are compared in turn, behind masks of
// short keys; a tag of more is looked up through XmlFirstNames.
constexpr std::size_t XML_NAMES_COMPARED_IN_TURN = 64;

// The key of the names' hash.
struct XmlNameHashKey {
  std::uint64_t k0 = 0, k1 = 0;
};
// This process's key, drawn from the system's random source on first use.
const XmlNameHashKey& XmlProcessNameHashKey();
// SipHash-1-3 of the name's units (each as 32 bits, two to a word) under
// the key: a keyed function whose outputs tell nothing of the key.
std::uint64_t XmlNameHash(std::wstring_view name, const XmlNameHashKey& key);

class XmlNameTable {
 public:
  XmlNameTable() : m_key(XmlProcessNameHashKey()) {}
  void Clear() {
    m_slots.clear();
    m_count = 0;
    m_kept = 0;
    m_comparisons = 0;
  }
  // Room for that many names, made at once; only before the first Add.
  void Reserve(std::size_t names) {
    if (m_count != 0) return;
    std::size_t slots = 64;
    while (slots < names * 2) slots *= 2;
    m_slots.assign(slots, Slot{0, 0});
  }
  // The numbers added so far are 0 .. Count() - 1.
  std::uint32_t Count() const { return m_count; }
  // Whole names compared since the last Clear, by Find and Add: with the
  // key, about one per lookup that finds its name, whatever the names.
  std::size_t Comparisons() const { return m_comparisons; }

  // The first number of a name equal to name, else -1.
  template <class NameOf>
  int Find(std::wstring_view name, const NameOf& nameOf) const {
    if (m_slots.empty()) return -1;
    const std::uint32_t hash = Hash(name);
    for (std::size_t at = hash & (m_slots.size() - 1);; at = (at + 1) & (m_slots.size() - 1)) {
      const Slot& slot = m_slots[at];
      if (slot.numberPlusOne == 0) return -1;
      if (slot.hash == hash && Same(nameOf(slot.numberPlusOne - 1), name))
        return static_cast<int>(slot.numberPlusOne - 1);
    }
  }

  // Adds name as the number Count(): the first number of an equal name
  // added before, else -1 (and the name is kept as the first of its kind).
  template <class NameOf>
  int Add(std::wstring_view name, const NameOf& nameOf) {
    const std::uint32_t number = m_count++;
    if ((m_kept + 1) * 2 > m_slots.size()) Grow();
    const std::uint32_t hash = Hash(name);
    for (std::size_t at = hash & (m_slots.size() - 1);; at = (at + 1) & (m_slots.size() - 1)) {
      Slot& slot = m_slots[at];
      if (slot.numberPlusOne == 0) {
        slot = {hash, number + 1};
        ++m_kept;
        return -1;
      }
      if (slot.hash == hash && Same(nameOf(slot.numberPlusOne - 1), name))
        return static_cast<int>(slot.numberPlusOne - 1);
    }
  }

 private:
  struct Slot {
    std::uint32_t hash;
    std::uint32_t numberPlusOne;  // 0: empty
  };

  std::uint32_t Hash(std::wstring_view name) const {
    return static_cast<std::uint32_t>(XmlNameHash(name, m_key));
  }
  bool Same(std::wstring_view kept, std::wstring_view name) const {
    ++m_comparisons;
    return kept == name;
  }

  // Twice the slots (64 at first), the names kept put in again by their
  // hashes alone.
  void Grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{0, 0});
    for (const Slot& slot : old) {
      if (slot.numberPlusOne == 0) continue;
      std::size_t at = slot.hash & (m_slots.size() - 1);
      while (m_slots[at].numberPlusOne != 0) at = (at + 1) & (m_slots.size() - 1);
      m_slots[at] = slot;
    }
  }

  XmlNameHashKey m_key;
  std::vector<Slot> m_slots;  // a power of two of them, at most half taken
  std::uint32_t m_count = 0;
  std::size_t m_kept = 0;  // slots taken: the distinct names
  mutable std::size_t m_comparisons = 0;
};

// The first of a name among names numbered 0 .. count - 1 in order: found
// by comparing the names in turn until the comparisons have cost about as
// much as a table of them would, then through the table. A reader asks a
// wide tag for a few names, or for every one: neither costs more than a few
// passes over the names.
class XmlFirstNames {
 public:
  void Clear() {
    m_table.Clear();
    m_compared = 0;
  }
  // The number of the first name equal to name, else -1. The count never
  // falls between two calls until Clear.
  template <class NameOf>
  int Find(std::wstring_view name, std::uint32_t count, const NameOf& nameOf) {
    if (m_table.Count() == 0 && m_compared < 2 * static_cast<std::size_t>(count)) {
      for (std::uint32_t i = 0; i < count; ++i)
        if (nameOf(i) == name) {
          m_compared += i + 1;
          return static_cast<int>(i);
        }
      m_compared += count;
      return -1;
    }
    if (m_table.Count() == 0) m_table.Reserve(count);
    while (m_table.Count() < count) m_table.Add(nameOf(m_table.Count()), nameOf);
    return m_table.Find(name, nameOf);
  }
  // Whole names compared since the last Clear, in turn and through the table.
  std::size_t Comparisons() const { return m_compared + m_table.Comparisons(); }

 private:
  XmlNameTable m_table;
  std::size_t m_compared = 0;  // names compared in turn so far
};
