// What the property grid asks of the window that shows its rows: the wx
// grid in the program, a recorder in tests. The grid keeps the rows; the
// window shows them and reports edits back through CPropertyCtrl.
#pragma once

#include <string>

class CPropertyData;

class PropertyGridWindow {
 public:
  virtual ~PropertyGridWindow() = default;

  // Removes every row (and whatever else the window showed).
  virtual void RemoveAllRows() = 0;
  // A top-level group.
  virtual void AppendGroup(CPropertyData& group) = 0;
  // A value row at the end of group (null: the top level).
  virtual void AppendRow(CPropertyData& row, CPropertyData* group) = 0;
  // The row's list of choices gained option.
  virtual void AddRowOption(CPropertyData& row, const std::wstring& option) = 0;
  virtual void EnableRow(CPropertyData& row, bool enable) = 0;
  virtual void ExpandAllGroups() = 0;
  // The row's value was committed: it is drawn as modified.
  virtual void MarkModified(CPropertyData& row) = 0;
};
