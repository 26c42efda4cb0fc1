#include "panes/gui/WxPropertyGrid.h"

#include <algorithm>

#include <wx/propgrid/propgrid.h>

#include "panes/gui/PropertyRowProperties.h"

WxPropertyGrid::WxPropertyGrid(wxWindow* parent, wxWindowID id, CPropertyCtrl& grid)
    : wxPropertyGridManager(parent, id, wxDefaultPosition, wxSize(200, 300),
                            wxPG_BOLD_MODIFIED | wxPG_TOOLTIPS | wxTAB_TRAVERSAL),
      m_grid(grid) {
  // The manager learns its width at its first size event; a description box
  // made before that is laid out at a width of -12345 (GTK complains). So
  // that event comes first, then the box.
  wxSizeEvent sized(GetSize(), GetId());
  sized.SetEventObject(this);
  ProcessWindowEvent(sized);
  SetWindowStyleFlag(GetWindowStyleFlag() | wxPG_DESCRIPTION);
  RegisterPropertyRowEditors();
  wxPropertyGrid::RegisterAdditionalEditors();
  Bind(wxEVT_PG_CHANGING, &WxPropertyGrid::OnChanging, this);
  Bind(wxEVT_PG_CHANGED, &WxPropertyGrid::OnChanged, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    FitNameColumnLater();
  });
  Bind(wxEVT_PG_SELECTED, &WxPropertyGrid::OnSelected, this);
  m_grid.SetWindow(this);
}

WxPropertyGrid::~WxPropertyGrid() {
  if (m_grid.GetWindow() == this) m_grid.SetWindow(nullptr);
}

wxString WxPropertyGrid::NewRowName() { return wxString::Format(wxS("row%u"), ++m_nNextName); }

wxPGProperty* WxPropertyGrid::PropertyOf(const CPropertyData& row) {
  return static_cast<wxPGProperty*>(row.m_pWindowData);
}

CPropertyData* WxPropertyGrid::RowOf(wxPGProperty* property) const {
  auto* row = property ? static_cast<CPropertyData*>(property->GetClientData()) : nullptr;
  return m_grid.Holds(row) ? row : nullptr;
}

void WxPropertyGrid::RemoveAllRows() {
  // Whatever the grid shows goes, the pane's first content included, and
  // with it the description of a row that is no longer there.
  GetGrid()->Clear();
  SetDescription(wxEmptyString, wxEmptyString);
}

wxString WxPropertyGrid::LabelOf(const std::wstring& name) {
  // A name row shows one line: the table's two-line names ("My App" over
  // "Description") are joined with a blank, so neither line is lost.
  wxString label(name);
  label.Replace("\r\n", " ");
  label.Replace("\n", " ");
  label.Replace("\r", " ");
  return label;
}

wxPGProperty* WxPropertyGrid::MakeProperty(CPropertyData& row) {
  const wxString label = LabelOf(row.GetName());
  const wxString name = NewRowName();
  switch (row.GetKind()) {
    case PropertyKind::Group:
      return new wxPropertyCategory(label, name);
    case PropertyKind::String:
      return new wxStringProperty(label, name, wxString(row.GetText()));
    case PropertyKind::Number:
      return new NumberRowProperty(label, name, row.GetNumber());
    case PropertyKind::SpinNumber:
      return new SpinNumberRowProperty(label, name, row.GetNumber(), row.GetMaximum(), row.GetMinimum());
    case PropertyKind::Color:
      return new ColourRowProperty(label, name, row.GetColor(), row.IsTypingAllowed() != FALSE);
    case PropertyKind::DynamicValue: {
      CPropertyCtrl* grid = &m_grid;
      CPropertyData* target = &row;
      return new ButtonRowProperty(label, name, wxString(row.GetText()), [grid, target] {
        // The row may have been rebuilt away before the click is handled.
        if (grid->Holds(target)) static_cast<CDynamicValueProperty*>(target)->OnClickButton();
      });
    }
  }
  return nullptr;
}

void WxPropertyGrid::AppendGroup(CPropertyData& group) { AppendRow(group, nullptr); }

void WxPropertyGrid::AppendRow(CPropertyData& row, CPropertyData* group) {
  wxPGProperty* property = MakeProperty(row);
  if (!property) return;
  property->SetClientData(&row);
  if (!row.GetDescription().empty()) property->SetHelpString(wxString(row.GetDescription()));
  wxPGProperty* parent = group ? PropertyOf(*group) : nullptr;
  if (parent)
    GetGrid()->AppendIn(parent, property);
  else
    GetGrid()->Append(property);
  row.m_pWindowData = property;
  if (!row.IsEnabled()) GetGrid()->EnableProperty(property, false);
  if (m_bAlphabetic) GetGrid()->Sort();
  FitNameColumnLater();
}

void WxPropertyGrid::FitNameColumnLater() {
  // Once the fill or the resize has ended.
  if (m_bFitPending) return;
  m_bFitPending = true;
  CallAfter([this] {
    m_bFitPending = false;
    FitNameColumn();
  });
}

void WxPropertyGrid::FitNameColumn() {
  wxPropertyGrid* grid = GetGrid();
  if (!grid) return;
  int needed = 0;
  for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
    if ((*it)->IsCategory()) continue;
    // A row's name starts after the margin, indented by its depth.
    const int indent = grid->GetMarginWidth() + static_cast<int>((*it)->GetDepth() - 1) * grid->GetFontHeight();
    needed = std::max(needed, indent + grid->GetTextExtent((*it)->GetLabel()).GetWidth() + kNamePadding);
  }
  if (needed == 0) return;
  // The values keep at least a third of the width; a longer name is cut
  // there, and the grid's tooltip shows it whole.
  const int widest = grid->GetClientSize().GetWidth() * 2 / 3;
  grid->SetSplitterPosition(widest > 0 ? std::min(needed, widest) : needed);
}

void WxPropertyGrid::AddRowOption(CPropertyData& row, const std::wstring& option) {
  wxPGProperty* property = PropertyOf(row);
  if (!property) return;
  const bool first = property->GetChoices().GetCount() == 0;
  // wx moves a row's value to a choice it adds; the row keeps its own.
  const wxString value = property->GetValueAsString();
  property->AddChoice(wxString(option));
  // Rows with choices are drop-down lists that can still be typed in.
  if (first) property->SetEditor(wxPGEditor_ComboBox);
  property->SetValue(wxVariant(value));
}

void WxPropertyGrid::EnableRow(CPropertyData& row, bool enable) {
  if (wxPGProperty* property = PropertyOf(row)) GetGrid()->EnableProperty(property, enable);
}

void WxPropertyGrid::ExpandAllGroups() { GetGrid()->ExpandAll(true); }

void WxPropertyGrid::MarkModified(CPropertyData& row) {
  wxPGProperty* property = PropertyOf(row);
  if (!property) return;
  property->SetModifiedStatus(true);
  GetGrid()->RefreshProperty(property);
}

void WxPropertyGrid::SetAlphabetic(bool alphabetic) {
  m_bAlphabetic = alphabetic;
  GetGrid()->EnableCategories(!alphabetic);
  if (alphabetic) GetGrid()->Sort();
}

void WxPropertyGrid::OnChanging(wxPropertyGridEvent& event) {
  CPropertyData* row = RowOf(event.GetProperty());
  if (!row || m_grid.AcceptEditedText(*row, event.GetValue().GetString().ToStdWstring())) return;
  // The grid has told the user; the editor stays with the typed text.
  event.Veto();
  event.SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL);
}

void WxPropertyGrid::OnChanged(wxPropertyGridEvent& event) {
  CPropertyData* row = RowOf(event.GetProperty());
  if (!row) return;
  row->StoreEditedText(event.GetProperty()->GetValueAsString().ToStdWstring());
  // Nothing of the row is touched after this: the owner may rebuild.
  m_grid.OnPropertyChanged(row);
}

void WxPropertyGrid::OnSelected(wxPropertyGridEvent& event) {
  m_grid.OnChangeSelection(RowOf(event.GetProperty()), m_grid.GetSelectedRow());
}
