// The server record's row a node points at, or null when the index lies
// outside the list (a list read again may be shorter).
#pragma once

#include <cstddef>
#include <vector>

template <typename T>
T* RecordAt(std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}
