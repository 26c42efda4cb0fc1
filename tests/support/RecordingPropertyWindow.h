// A property grid window for tests: records what the grid asks of it, and
// acts as the user of the wx grid does (a committed value is stored in its
// row, then the grid notifies its owner).
#pragma once

#include <string>
#include <vector>

#include "panes/core/PropertyCtrl.h"
#include "panes/core/PropertyGridWindow.h"

class RecordingPropertyWindow : public PropertyGridWindow {
 public:
  // Becomes the grid's window until destroyed.
  explicit RecordingPropertyWindow(CPropertyCtrl& grid);
  ~RecordingPropertyWindow() override;

  void RemoveAllRows() override;
  void AppendGroup(CPropertyData& group) override;
  void AppendRow(CPropertyData& row, CPropertyData* group) override;
  void AddRowOption(CPropertyData& row, const std::wstring& option) override;
  void EnableRow(CPropertyData& row, bool enable) override;
  void ExpandAllGroups() override;
  void MarkModified(CPropertyData& row) override;

  // The user's actions on the first row of that name; false when there is
  // none, or it is disabled (the grid lets nobody edit it then), or the
  // grid refused the typed text.
  bool Edit(const std::wstring& name, const std::wstring& typed);
  bool PickColor(const std::wstring& name, COLORREF color);
  bool Select(const std::wstring& name);
  bool ClickButton(const std::wstring& name);

  // What the grid asked, one line per call.
  std::vector<std::wstring> calls;

 private:
  CPropertyData* EditableRow(const std::wstring& name);
  CPropertyCtrl& m_grid;
};

// The grid's rows as text, one line per row in the order added: groups as
// "[name]", value rows as "name = shown value" with the kind, the options,
// the limits, "disabled" and the description.
std::wstring DumpPropertyRows(const CPropertyCtrl& grid);
