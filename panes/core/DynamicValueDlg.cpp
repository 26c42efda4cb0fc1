/*
 * A dialog for editing rows of name, type and default value, either for the global variables kept
 * on the service for project m_nData or for the local variables of the active screen. OnInitDialog
 * loads the rows. Add, Delete and row clicks edit them, with the fields mirrored in m_strName,
 * m_strType and m_strValue through UpdateData. OnBnClickedOk writes them back. Global rows are
 * packed into one comma-separated text, saved through a modal service job and then read again;
 * local rows are handed to the screen's document.
 */
#include "panes/core/DynamicValueDlg.h"

#include <algorithm>

#include "appbase/AppGlobals.h"
#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "document/ActiveCanvas.h"
#include "document/VerraneDoc.h"
#include "platform/log.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"
#include "xml/DynamicValue.h"
#include "xml/ScreenData.h"

namespace {

// These indices follow the order of the InsertColumn calls in OnInitDialog.
enum : int { COLUMN_NAME = 0, COLUMN_TYPE = 1, COLUMN_VALUE = 2 };

bool HoldsComma(const std::wstring& text) { return text.find(L',') != std::wstring::npos; }

}  // namespace

CDynamicValueDlg::CDynamicValueDlg(int kind, int data) : m_nKind(kind), m_nData(data) {}

void CDynamicValueDlg::UpdateData(BOOL save) {
  ComboControl& types = Combo(IDC_TYPE);
  if (save) {
    m_strName = GetDlgItemText(IDC_NAME);
    m_strType = types.GetLBText(types.GetCurSel());
    m_strValue = GetDlgItemText(IDC_VALUE);
  } else {
    SetDlgItemText(IDC_NAME, m_strName);
    types.SetCurSel(types.FindStringExact(m_strType));
    SetDlgItemText(IDC_VALUE, m_strValue);
  }
}

void CDynamicValueDlg::InsertRow(const std::wstring& name, const std::wstring& type, const std::wstring& value) {
  ListControl& list = List(IDC_LIST);
  // Each row is inserted at index 0, so rows loaded in order end up reversed and a newly added row
  // appears at the top.
  const int row = list.InsertItem(0, name);
  list.SetItemText(row, COLUMN_TYPE, type);
  list.SetItemText(row, COLUMN_VALUE, value);
}

BOOL CDynamicValueDlg::OnInitDialog() {
  // The combo is sorted: "File" comes first.
  ComboControl& types = Combo(IDC_TYPE);
  types.ResetContent();
  types.AddString(L"File");
  types.AddString(L"String");
  // Given the sorted order, index 1 is "String", so String is the preselected type.
  types.SetCurSel(1);

  ListControl& list = List(IDC_LIST);
  list.InsertColumn(L"Name", 100);
  list.InsertColumn(L"Type", 100);
  list.InsertColumn(L"Default Value", 250);

  SetDlgItemText(IDC_ADD, LoadLangString(7384));
  SetDlgItemText(IDC_DELETE, LoadLangString(7385));
  SetDlgItemText(pellora::ui::IDOK, LoadLangString(7257));
  SetDlgItemText(pellora::ui::IDCANCEL, LoadLangString(7004));

  if (m_nKind == KIND_GLOBAL) {
    SetWindowText(LoadLangString(2005));
    // If the read fails, the dialog ends before any row exists, so nothing can be saved over the
    // stored list.
    if (!GetGlobalVariableList()) {
      if (g_pDBManager) g_pDBManager->ShowErrorMessage();
      EndDialog(pellora::ui::IDCANCEL);
      return TRUE;
    }
    if (g_pDBManager) {
      // The rows come from the cache that GetGlobalVariableList has just filled.
      for (const DBGlobalVariableInfo& variable : g_pDBManager->m_globalVariables)
        InsertRow(AnsiToWide(variable.name), AnsiToWide(variable.type), AnsiToWide(variable.value));
    }
  } else if (m_nKind == KIND_LOCAL) {
    SetWindowText(LoadLangString(2006));
    ActiveCanvas* canvas = GetActiveCanvas();
    CScreenData* screen = canvas ? canvas->GetScreenData() : nullptr;
    // With no active screen, the list stays empty.
    if (screen) {
      for (const CDynamicValue* variable : screen->m_arrLocalVariables)
        if (variable) InsertRow(variable->GetName(), variable->GetType(), variable->GetValue());
    }
  }
  GotoDlgCtrl(IDC_NAME);
  return TRUE;
}

BOOL CDynamicValueDlg::GetGlobalVariableList() {
  CDBManagerProgress job;
  job.m_nRequestCode = DBREQ_GLOBAL_VARIABLES_LOAD;
  job.InitParams();
  job.AddParamInt(m_nData);
  // DoModal runs the job to completion; a result of 1 is the only success.
  job.DoModal();
  if (job.m_nResult != 1) {
    PLOG(1, "[%s:%d] global variables of %d not read\n", m_nData);
    return FALSE;
  }
  return TRUE;
}

void CDynamicValueDlg::OnFieldEdited(int id) {
  // Only the global dialog strips commas, since only its rows are packed with commas; typing "a,b"
  // leaves "ab".
  if (m_nKind != KIND_GLOBAL || (id != IDC_NAME && id != IDC_VALUE)) return;
  std::wstring text = GetDlgItemText(id);
  if (!HoldsComma(text)) return;
  text.erase(std::remove(text.begin(), text.end(), L','), text.end());
  SetDlgItemText(id, text);
}

void CDynamicValueDlg::OnBnClickedAdd() {
  UpdateData(TRUE);
  // The checks run in the order name, type, script name and value text; the first failure focuses
  // its field and adds nothing.
  if (m_strName.empty()) {
    MessageBox(LoadLangString(8135), L"", pellora::ui::MB_ICONINFORMATION);
    GotoDlgCtrl(IDC_NAME);
    return;
  }
  if (m_strType.empty()) {
    MessageBox(LoadLangString(8136), L"", pellora::ui::MB_ICONINFORMATION);
    GotoDlgCtrl(IDC_TYPE);
    return;
  }
  // The works name a variable in the script ("page." + name), and the
  // screen's HEAD carries both texts.
  if (!AcceptScriptName(m_strName, LoadLangString(9096))) {
    GotoDlgCtrl(IDC_NAME);
    return;
  }
  if (!AcceptTextsOf(TextPlace::VariableValue, {{IDC_VALUE, LoadLangString(9097)}})) return;
  ListControl& list = List(IDC_LIST);
  bool exists = false;
  // Names are compared exactly against every row, and the loop stops at the first match.
  for (int row = 0; row < list.GetItemCount() && !exists; ++row) exists = list.GetItemText(row, COLUMN_NAME) == m_strName;
  if (exists) {
    MessageBox(LoadLangString(8113), L"", pellora::ui::MB_OK);
    // On a duplicate only the name is cleared, so the type and value stay for another try.
    m_strName.clear();
  } else {
    InsertRow(m_strName, m_strType, m_strValue);
    m_strName.clear();
    m_strValue.clear();
  }
  UpdateData(FALSE);
  GotoDlgCtrl(IDC_NAME);
}

void CDynamicValueDlg::OnBnClickedDelete() {
  ListControl& list = List(IDC_LIST);
  const std::vector<int> selected = list.GetSelectedRows();
  // Rows are deleted from the back so earlier indices stay valid: with rows 1 and 3 selected, row
  // 3 goes first and row 1 is still row 1.
  for (auto row = selected.rbegin(); row != selected.rend(); ++row) list.DeleteItem(*row);
  // The fields are read first, so clearing the name keeps the type and value as typed.
  UpdateData(TRUE);
  m_strName.clear();
  UpdateData(FALSE);
  GotoDlgCtrl(IDC_NAME);
}

void CDynamicValueDlg::OnClickList(int row) {
  ListControl& list = List(IDC_LIST);
  // A click that leaves the row unselected does not touch the fields.
  if (!list.IsSelected(row)) return;
  m_strName = list.GetItemText(row, COLUMN_NAME);
  m_strType = list.GetItemText(row, COLUMN_TYPE);
  m_strValue = list.GetItemText(row, COLUMN_VALUE);
  UpdateData(FALSE);
}

void CDynamicValueDlg::OnColumnClick(int column) {
  // The direction flips on every header click, even when the column changes.
  m_bSortDescending = !m_bSortDescending;
  m_nSortColumn = column;
  const bool descending = m_bSortDescending;
  List(IDC_LIST).SortItems([column, descending](const ListControl::Row& lhs, const ListControl::Row& rhs) {
    const auto cell = [column](const ListControl::Row& row) {
      // A column past the end of a row's cells compares as empty text.
      return column >= 0 && static_cast<size_t>(column) < row.cells.size() ? row.cells[static_cast<size_t>(column)]
                                                                          : std::wstring();
    };
    const int order = CompareCodeUnits(cell(lhs), cell(rhs));
    // A descending sort negates the comparison result.
    return descending ? -order : order;
  });
}

void CDynamicValueDlg::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_nKind == KIND_GLOBAL)
    SaveGlobalVariables();
  else
    SaveLocalVariables();
}

void CDynamicValueDlg::SaveGlobalVariables() {
  ListControl& list = List(IDC_LIST);
  std::wstring packed;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    const std::wstring name = list.GetItemText(row, COLUMN_NAME);
    const std::wstring type = list.GetItemText(row, COLUMN_TYPE);
    const std::wstring value = list.GetItemText(row, COLUMN_VALUE);
    // A comma would split the row in the packed text: such a row (it came
    // from the service) is shown and nothing is sent.
    if (HoldsComma(name) || HoldsComma(type) || HoldsComma(value)) {
      // Only the offending row is left selected, so the row that blocks the save is shown.
      for (int other = 0; other < list.GetItemCount(); ++other) list.SetSelected(other, other == row);
      MessageBox(LoadLangString(8079), L"", pellora::ui::MB_OK | pellora::ui::MB_ICONWARNING);
      return;
    }
    // Each row becomes "type,name,value,"; for example, String, title and Hello give
    // "String,title,Hello,", and the last row ends with a comma too.
    packed += type + L"," + name + L"," + value + L",";
  }
  const std::string text = WideToAnsi(packed);

  CDBManagerProgress save;
  save.m_nRequestCode = DBREQ_GLOBAL_VARIABLES_SAVE;
  save.InitParams();
  save.AddParamInt(m_nData);
  save.AddParamString(text.c_str());
  save.DoModal();
  // After a failed save the dialog stays open with its rows.
  if (save.m_nResult != 1) {
    PLOG(1, "[%s:%d] global variables of %d not saved\n", m_nData);
    return;
  }
  // After a good save the cache is read again, and the dialog closes only if that read succeeds.
  if (!GetGlobalVariableList()) return;
  EndDialog(pellora::ui::IDOK);
}

void CDynamicValueDlg::SaveLocalVariables() {
  ActiveCanvas* canvas = GetActiveCanvas();
  if (canvas) {
    // Rows are copied only when the screen data is a CVerraneDoc; either way the dialog ends with
    // IDOK.
    if (auto* document = dynamic_cast<CVerraneDoc*>(canvas->GetScreenData())) {
      document->FillDynamicValue(&List(IDC_LIST));
      canvas->SetModifiedFlag(TRUE);
    }
  }
  EndDialog(pellora::ui::IDOK);
}

void CDynamicValueDlg::OnCancel() { EndDialog(pellora::ui::IDCANCEL); }
