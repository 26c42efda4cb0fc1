/*
 * Fills a property grid with fixed sample rows built from stock wx property classes, with every
 * label taken from the language strings. There are four top-level groups, plus a top-level text
 * row whose children are two spin rows. A shared add helper attaches an optional help text and
 * appends each row under a parent or at the top. Every row gets a fresh internal name from the
 * window. The nested group at the end is collapsed once it is filled.
 */
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>

#include "appbase/LangString.h"
#include "panes/gui/PropertiesWnd.h"
#include "panes/gui/WxPropertyGrid.h"

namespace {

wxString Text(UINT id) { return wxString(LoadLangString(id)); }

}  // namespace

void AddDemonstrationRows(WxPropertyGrid& window) {
  wxPropertyGrid* grid = window.GetGrid();
  // A description of 0 means no help text; a null parent appends the row at the grid's top level.
  auto add = [&](wxPGProperty* parent, wxPGProperty* row, UINT description) {
    if (description) row->SetHelpString(Text(description));
    return parent ? grid->AppendIn(parent, row) : grid->Append(row);
  };

  wxPGProperty* shape = add(nullptr, new wxPropertyCategory(Text(7070), window.NewRowName()), 0);
  add(shape, new wxBoolProperty(Text(7613), window.NewRowName(), false), 7640);
  wxPGChoices frames;
  for (const wchar_t* frame : {L"None", L"Thin", L"Resizable", L"Dialog Frame"}) frames.Add(frame);
  // The initial value 3 selects the fourth choice.
  add(shape, new wxEnumProperty(Text(7614), window.NewRowName(), frames, 3), 7641);
  add(shape, new wxStringProperty(Text(7204), window.NewRowName(), Text(7618)), 7639);

  // A row whose value lists those of its children, beside the groups.
  wxPGProperty* size =
      add(grid->GetRoot(), new wxStringProperty(Text(7615), window.NewRowName(), wxS("<composed>")), 0);
  // Spin rows go under the size row, each with a spin editor and limits; e.g. the first starts at
  // 250 within 50 to 300.
  auto spin = [&](UINT name, int value, int minimum, int maximum, UINT description) {
    wxPGProperty* row = add(size, new wxIntProperty(Text(name), window.NewRowName(), value), description);
    row->SetEditor(wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, minimum);
    row->SetAttribute(wxPG_ATTR_MAX, maximum);
  };
  spin(7208, 250, 50, 300, 7636);
  spin(7207, 150, 50, 200, 7635);

  wxPGProperty* fonts = add(nullptr, new wxPropertyCategory(Text(7169), window.NewRowName()), 0);
  // Only the face name changes on a copy of the default GUI font, so size and style follow the
  // system.
  wxFont verdana = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  verdana.SetFaceName(wxS("Verdana"));
  add(fonts, new wxFontProperty(Text(7169), window.NewRowName(), verdana), 7634);
  add(fonts, new wxBoolProperty(Text(7616), window.NewRowName(), true), 7638);

  wxPGProperty* etc = add(nullptr, new wxPropertyCategory(Text(7617), window.NewRowName()), 0);
  wxPGProperty* name =
      add(etc, new wxStringProperty(wxString::Format(wxS("(%s)"), Text(7619)), window.NewRowName(), Text(7620)), 0);
  // The row is shown greyed and cannot be edited.
  name->Enable(false);
  add(etc, new wxColourProperty(Text(7621), window.NewRowName(), wxColour(210, 192, 254)), 7633);
  wxPGProperty* icon = add(etc, new wxFileProperty(Text(7628), window.NewRowName(), wxString()), 7629);
  // The wildcard lists description and pattern pairs, separated by bars, for the file dialog.
  icon->SetAttribute(wxPG_FILE_WILDCARD, wxS("Icon Files(*.ico)|*.ico|All Files(*.*)|*.*"));
  add(etc, new wxDirProperty(Text(7266), window.NewRowName(), wxS("c:\\")), 0);

  wxPGProperty* layer = add(nullptr, new wxPropertyCategory(Text(7622), window.NewRowName()), 0);
  wxPGProperty* first = add(layer, new wxPropertyCategory(Text(7624), window.NewRowName()), 0);
  wxPGProperty* second = add(first, new wxPropertyCategory(Text(7625), window.NewRowName()), 0);
  for (int i = 1; i <= 3; ++i)
    add(second,
        new wxStringProperty(Text(7623) + wxString::Format(wxS(" %d"), i), window.NewRowName(),
                             Text(7626) + wxString::Format(wxS(" %d"), i)),
        7627);
  // Collapsing the outer group also hides the two nested groups and their three rows until they
  // are expanded.
  grid->Collapse(layer);
}
