// The rows of a list control: column 0 the name, column 1 the value. The
// item editor implements it over its list; GetItemText may throw when a
// row cannot be read.
#pragma once

#include <string>

class ListControlRows {
 public:
  virtual ~ListControlRows() = default;
  virtual int GetItemCount() const = 0;
  virtual std::wstring GetItemText(int row, int column) const = 0;
};
