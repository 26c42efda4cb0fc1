/*
 * Builds a wxWidgets window over a TemplateDlg core and runs it modally. The constructor lets the
 * core initialise, then lays out a category choice, name, description, a disabled price combo and
 * a file list in a two-column grid, with labels taken from the core's texts. The Add and Delete
 * buttons call the core and then rebuild the list from m_core.m_rows, so after either button the
 * list matches the core's rows. OK copies the edited fields into the core and closes only when the
 * core's OnOK accepts them.
 */
#include "dialogs/gui/TemplateDlgWx.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/core/TemplateDlg.h"
#include "dialogs/gui/DialogButtons.h"
#include "platform/codepage.h"
#include "platform/ui.h"

namespace {

class TemplateDlgWx : public wxDialog {
 public:
  TemplateDlgWx(wxWindow* parent, TemplateDlg& core) : m_core(core) {
    Create(parent, TemplateDlg::IDD, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // OnInitDialog runs before any control is built, so the caption, categories, selected index
    // and texts read below are the ones it prepared.
    m_core.OnInitDialog();
    SetTitle(wxString(m_core.GetCaption()));

    // The grid has two columns, 8 pixels between rows and 10 between columns. Only column 1, the
    // controls, takes extra width, so the labels keep their natural width.
    auto* fields = new wxFlexGridSizer(2, 8, 10);
    fields->AddGrowableCol(1);
    m_category = new wxChoice(this, TemplateDlg::IDC_CATEGORY);
    for (const TemplateDlg::Category& category : m_core.m_categories) m_category->Append(wxString(category.name));
    // A negative index leaves the choice with nothing selected instead of passing -1 on.
    if (m_core.m_nCategoryIndex >= 0) m_category->SetSelection(m_core.m_nCategoryIndex);
    AddRow(fields, TemplateDlg::IDC_CATEGORY_LABEL, m_category);
    m_name = new wxTextCtrl(this, TemplateDlg::IDC_NAME, wxString(), wxDefaultPosition, wxSize(430, -1));
    AddRow(fields, TemplateDlg::IDC_NAME_LABEL, m_name);
    m_description =
        new wxTextCtrl(this, TemplateDlg::IDC_DESCRIPTION, wxString(), wxDefaultPosition, wxSize(430, 90), wxTE_MULTILINE);
    AddRow(fields, TemplateDlg::IDC_DESCRIPTION_LABEL, m_description);
    auto* price = new wxComboBox(this, TemplateDlg::IDC_PRICE, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                 nullptr, wxCB_DROPDOWN | wxCB_READONLY);
    // The combo has no items and takes no input; it only keeps its row and label in the layout.
    price->Disable();
    AddRow(fields, TemplateDlg::IDC_PRICE_LABEL, price);

    auto* files = new wxBoxSizer(wxVERTICAL);
    m_files = new wxListCtrl(this, TemplateDlg::IDC_FILES, wxDefaultPosition, wxSize(436, 130), wxLC_REPORT);
    // The column widths of 330 and 100 together fit inside the list's 436-pixel width.
    m_files->InsertColumn(0, wxString(m_core.GetColumnText(0)), wxLIST_FORMAT_LEFT, 330);
    m_files->InsertColumn(1, wxString(m_core.GetColumnText(1)), wxLIST_FORMAT_LEFT, 100);
    files->Add(m_files, 1, wxEXPAND);
    auto* fileButtons = new wxBoxSizer(wxHORIZONTAL);
    fileButtons->AddStretchSpacer();
    auto* add = new wxButton(this, TemplateDlg::IDC_ADD_FILES, wxString(m_core.GetText(TemplateDlg::IDC_ADD_FILES)));
    auto* remove =
        new wxButton(this, TemplateDlg::IDC_DELETE_FILES, wxString(m_core.GetText(TemplateDlg::IDC_DELETE_FILES)));
    fileButtons->Add(add, 0, wxRIGHT, 6);
    fileButtons->Add(remove);
    files->Add(fileButtons, 0, wxEXPAND | wxTOP, 6);
    // The list and its button row go into the control column as one sizer, through the wxSizer
    // overload of AddRow.
    AddRow(fields, TemplateDlg::IDC_FILES_LABEL, files);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(fields, 1, wxEXPAND | wxALL, 10);
    top->Add(MakeOkCancelButtons(this, m_core.GetText(pellora::ui::IDOK), m_core.GetText(pellora::ui::IDCANCEL)), 0,
             wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    CentreOnParent();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_core.OnAddFiles(); ShowRows(); }, TemplateDlg::IDC_ADD_FILES);
    // The selected indices are taken before the core deletes, because ShowRows then clears the
    // list and its selection.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_core.OnDeleteFiles(SelectedRows()); ShowRows(); },
         TemplateDlg::IDC_DELETE_FILES);
    // Binding wxID_OK here takes the place of the dialog's own OK handling, so OK closes the
    // window only through OnOk.
    Bind(wxEVT_BUTTON, &TemplateDlgWx::OnOk, this, wxID_OK);
  }

 private:
  // The label gets the label's own ID and a 4-pixel top border so that it lines up with its
  // control. The second overload does the same for a sizer.
  void AddRow(wxFlexGridSizer* fields, UINT labelId, wxWindow* control) {
    fields->Add(new wxStaticText(this, static_cast<int>(labelId), wxString(m_core.GetText(labelId))), 0, wxTOP, 4);
    fields->Add(control, 1, wxEXPAND);
  }
  void AddRow(wxFlexGridSizer* fields, UINT labelId, wxSizer* controls) {
    fields->Add(new wxStaticText(this, static_cast<int>(labelId), wxString(m_core.GetText(labelId))), 0, wxTOP, 4);
    fields->Add(controls, 1, wxEXPAND);
  }

  // Starting from -1, before the first item, GetNextItem is asked for selected items until it
  // returns -1. ShowRows inserts row i at index i, so these indices are indices into
  // m_core.m_rows.
  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (long item = m_files->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = m_files->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
      rows.push_back(static_cast<int>(item));
    return rows;
  }

  // Row paths are held as UTF-8 and are converted to wide text for display. Column 1 shows
  // sizeText as given.
  void ShowRows() {
    m_files->DeleteAllItems();
    for (size_t i = 0; i < m_core.m_rows.size(); ++i) {
      const TemplateDlg::FileRow& row = m_core.m_rows[i];
      const long item = m_files->InsertItem(static_cast<long>(i), wxString(pellora::codepage::Utf8ToWide(row.path)));
      m_files->SetItem(item, 1, wxString(row.sizeText));
    }
  }

  // The controls' values reach the core only here. A choice with nothing selected gives
  // wxNOT_FOUND (-1). When OnOK refuses, the window stays open with the edits still in place.
  void OnOk(wxCommandEvent&) {
    m_core.m_strName = m_name->GetValue().ToStdWstring();
    m_core.m_strDescription = m_description->GetValue().ToStdWstring();
    m_core.m_nCategoryIndex = m_category->GetSelection();
    if (m_core.OnOK()) EndModal(wxID_OK);
  }

  // The core is referenced, not owned. It outlives the window because RunTemplateDialog builds the
  // window on its stack.
  TemplateDlg& m_core;
  wxChoice* m_category = nullptr;
  wxTextCtrl* m_name = nullptr;
  wxTextCtrl* m_description = nullptr;
  wxListCtrl* m_files = nullptr;
};

}  // namespace

// Any end other than wxID_OK is reported as IDCANCEL.
int RunTemplateDialog(TemplateDlg& dialog, wxWindow* parent) {
  TemplateDlgWx window(parent, dialog);
  return window.ShowModal() == wxID_OK ? pellora::ui::IDOK : pellora::ui::IDCANCEL;
}
