#include "panes/gui/PropertiesWnd.h"

#include <wx/settings.h>
#include <wx/sizer.h>

#include "appbase/LangString.h"
#include "panes/gui/PropertiesToolBar.h"
#include "panes/gui/WxObjectCombo.h"
#include "panes/gui/WxPropertyGrid.h"

namespace {
// The smallest pane whose combo, toolbar, grid and description box fit.
constexpr int kSmallestWidth = 40;
constexpr int kSmallestHeight = 120;
}  // namespace

CPropertiesWnd::CPropertiesWnd(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
  m_pCombo = new WxObjectCombo(this, IDC_OBJECT_COMBO, m_wndObjectCombo);
  m_wndObjectCombo.AddString(LoadLangString(7620));
  m_wndObjectCombo.AddString(LoadLangString(7637));
  m_wndObjectCombo.SetCurSel(0);
  m_pGrid = new WxPropertyGrid(this, IDC_PROPERTY_GRID, m_wndPropList);
  InitPropList();
  m_pToolBar = new CPropertiesToolBar(this);

  Bind(wxEVT_TOOL, &CPropertiesWnd::OnExpandAllProperties, this, CPropertiesToolBar::ID_EXPAND_ALL);
  Bind(wxEVT_TOOL, &CPropertiesWnd::OnSortProperties, this, CPropertiesToolBar::ID_SORTPROPERTIES);
  Bind(wxEVT_UPDATE_UI, &CPropertiesWnd::OnUpdateSortProperties, this, CPropertiesToolBar::ID_SORTPROPERTIES);
  // 152 and 153 have no command; their buttons stay enabled.
  // A frame lays its panes out once before it has its own size: at a few
  // pixels the grid would give its description box a negative size, so the
  // pane keeps its last layout until a size its children fit arrives.
  Bind(wxEVT_SIZE, [](wxSizeEvent& event) {
    if (event.GetSize().GetWidth() >= kSmallestWidth && event.GetSize().GetHeight() >= kSmallestHeight) event.Skip();
  });
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_pGrid->SetFocus(); });
  Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
    event.Skip();
    UpdateGridFont();
  });
  AdjustLayout();
}

CPropertiesWnd::~CPropertiesWnd() {
  // The windows go before the cores they show.
  DestroyChildren();
}

void CPropertiesWnd::AdjustLayout() {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_pCombo, 0, wxEXPAND);
  column->Add(m_pToolBar, 0, wxEXPAND);
  column->Add(m_pGrid, 1, wxEXPAND);
  SetSizer(column);
  Layout();
}

void CPropertiesWnd::UpdateGridFont() {
  m_fntPropList = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  m_pGrid->SetFont(m_fntPropList);
  m_pCombo->SetFont(m_fntPropList);
}

void CPropertiesWnd::InitPropList() {
  UpdateGridFont();
  AddDemonstrationRows(*m_pGrid);
}

void CPropertiesWnd::OnExpandAllProperties(wxCommandEvent&) { m_pGrid->ExpandAllGroups(); }

void CPropertiesWnd::OnSortProperties(wxCommandEvent&) {
  m_pGrid->SetAlphabetic(!m_pGrid->IsAlphabetic());
  m_pToolBar->ToggleTool(CPropertiesToolBar::ID_SORTPROPERTIES, m_pGrid->IsAlphabetic());
}

void CPropertiesWnd::OnUpdateSortProperties(wxUpdateUIEvent& event) { event.Check(m_pGrid->IsAlphabetic()); }
