// Attribute names that share one hash under the unkeyed hash the name table
// of a wide tag once used (32-bit FNV-1a over the units, then a fixed
// mix): the fixture a hostile or unlucky screen gives that table. Built as
// a multicollision: at each of a few stages two blocks of letters that
// lead from the stage's hash to one same hash are found by a birthday
// search; a name picks one block of each pair, so k stages give 2^k names
// of one hash. Only letters and digits: any XML reader reads them as names.
// Header only: the xml tests and the xml benchmark both build them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace collidingnames {

// The hash the table used before it took a key.
inline std::uint32_t OldUnkeyedHash(std::wstring_view name) {
  std::uint32_t h = 2166136261u;
  for (const wchar_t c : name) h = (h ^ static_cast<std::uint32_t>(c)) * 16777619u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  return h ^ (h >> 12);
}

// The FNV state after the units, from state h.
inline std::uint32_t Step(std::uint32_t h, std::wstring_view units) {
  for (const wchar_t c : units) h = (h ^ static_cast<std::uint32_t>(c)) * 16777619u;
  return h;
}

// Two different blocks of kBlock letters that lead from h to one state,
// written to the pair, and that state.
inline std::uint32_t CollidingBlocks(std::uint32_t h, std::pair<std::wstring, std::wstring>& pair) {
  constexpr int kBlock = 5;
  static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr std::uint64_t kAlphabet = 62;
  // Blocks numbered through the space in a fixed order: the same names
  // every run.
  auto blockOf = [](std::uint64_t n) {
    std::wstring block(kBlock, L'A');
    std::uint64_t v = n * 2654435761u % 916132832u;  // 62^5
    for (int k = 0; k < kBlock; ++k, v /= kAlphabet) block[static_cast<size_t>(k)] = kLetters[v % kAlphabet];
    return block;
  };
  std::unordered_map<std::uint32_t, std::uint64_t> seen;
  seen.reserve(1 << 18);
  for (std::uint64_t n = 0;; ++n) {
    std::wstring block = blockOf(n);
    const std::uint32_t after = Step(h, block);
    const auto [it, added] = seen.emplace(after, n);
    if (added) continue;
    std::wstring other = blockOf(it->second);
    if (other == block) continue;
    pair = {std::move(other), std::move(block)};
    return after;
  }
}

// count names (count at most 2^20), all of one old hash, all different,
// each the same length.
inline std::vector<std::wstring> NamesOfOneOldHash(size_t count) {
  int stages = 0;
  while ((size_t{1} << stages) < count) ++stages;
  std::vector<std::pair<std::wstring, std::wstring>> pairs(static_cast<size_t>(stages));
  std::uint32_t h = Step(2166136261u, L"C");
  for (auto& pair : pairs) h = CollidingBlocks(h, pair);
  std::vector<std::wstring> names;
  names.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    std::wstring name = L"C";
    for (int s = 0; s < stages; ++s) {
      const auto& pair = pairs[static_cast<size_t>(s)];
      name += (i >> s & 1) ? pair.second : pair.first;
    }
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace collidingnames
