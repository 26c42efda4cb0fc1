// The properties pane's content: from top to bottom the object combo (1),
// the toolbar (183) and the property grid (2), which takes the focus. The
// main frame's docking pane (10031, caption 2002) holds it; the frame's
// dock art draws the caption and handles the close box.
#pragma once

#include <wx/font.h>
#include <wx/panel.h>

#include "panes/core/ObjectComboBox.h"
#include "panes/core/PropertyCtrl.h"

class CPropertiesToolBar;
class WxObjectCombo;
class WxPropertyGrid;

class CPropertiesWnd : public wxPanel {
 public:
  enum : int { IDC_OBJECT_COMBO = 1, IDC_PROPERTY_GRID = 2 };

  explicit CPropertiesWnd(wxWindow* parent, wxWindowID id = wxID_ANY);
  ~CPropertiesWnd() override;

  // The grid and the combo as their owners and the canvas reach them.
  CPropertyCtrl& GetPropertyCtrl() { return m_wndPropList; }
  CObjectComboBox& GetObjectCombo() { return m_wndObjectCombo; }
  // Their controls.
  WxPropertyGrid* GetGridWindow() const { return m_pGrid; }
  WxObjectCombo* GetComboWindow() const { return m_pCombo; }
  CPropertiesToolBar* GetToolBar() const { return m_pToolBar; }

  // The grid's and the combo's font: the system's menu font.
  void UpdateGridFont();
  // The grid's look, and the content it shows until its first fill.
  void InitPropList();
  void AdjustLayout();

 private:
  void OnExpandAllProperties(wxCommandEvent& event);
  void OnSortProperties(wxCommandEvent& event);
  void OnUpdateSortProperties(wxUpdateUIEvent& event);

  // The windows are made before and destroyed after these, so that they
  // never see a missing core.
  CPropertyCtrl m_wndPropList;
  CObjectComboBox m_wndObjectCombo;
  wxFont m_fntPropList;
  WxObjectCombo* m_pCombo = nullptr;
  CPropertiesToolBar* m_pToolBar = nullptr;
  WxPropertyGrid* m_pGrid = nullptr;
};

// The first content of the grid, made with wx's own rows (no grid rows, no
// owner): a few of each kind of row under five groups.
void AddDemonstrationRows(WxPropertyGrid& grid);
