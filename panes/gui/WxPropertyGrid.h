// The property grid's window: a wx property grid manager with a
// description box under the rows and modified values drawn bold. It shows
// the rows of its CPropertyCtrl and reports edits and selection back to it;
// the wx rows get generated names, so that labels may repeat.
#pragma once

#include <wx/propgrid/manager.h>

#include "panes/core/PropertyCtrl.h"
#include "panes/core/PropertyGridWindow.h"

class WxPropertyGrid : public wxPropertyGridManager, public PropertyGridWindow {
 public:
  WxPropertyGrid(wxWindow* parent, wxWindowID id, CPropertyCtrl& grid);
  ~WxPropertyGrid() override;

  void RemoveAllRows() override;
  void AppendGroup(CPropertyData& group) override;
  void AppendRow(CPropertyData& row, CPropertyData* group) override;
  void AddRowOption(CPropertyData& row, const std::wstring& option) override;
  void EnableRow(CPropertyData& row, bool enable) override;
  void ExpandAllGroups() override;
  void MarkModified(CPropertyData& row) override;

  // Rows sorted by label without their groups, or grouped as added.
  void SetAlphabetic(bool alphabetic);
  bool IsAlphabetic() const { return m_bAlphabetic; }

  // A name no row of this grid has had yet.
  wxString NewRowName();
  // The wx row of a grid row (null when it has none).
  static wxPGProperty* PropertyOf(const CPropertyData& row);
  // What the row of that name shows as its label: one line.
  static wxString LabelOf(const std::wstring& name);

 private:
  wxPGProperty* MakeProperty(CPropertyData& row);
  CPropertyData* RowOf(wxPGProperty* property) const;
  void OnChanging(wxPropertyGridEvent& event);
  void OnChanged(wxPropertyGridEvent& event);
  void OnSelected(wxPropertyGridEvent& event);
  // The names' column as wide as the longest name, within two thirds.
  void FitNameColumn();
  void FitNameColumnLater();

  CPropertyCtrl& m_grid;
  unsigned m_nNextName = 0;
  bool m_bAlphabetic = false;
  bool m_bFitPending = false;
  // Room after the longest name, in pixels.
  static constexpr int kNamePadding = 8;
};
