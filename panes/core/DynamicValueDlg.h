// The variables editor (template 318): the app's global variables (kind 0,
// kept on the service) or the active screen's local variables (kind 1,
// kept in its document). Rows are name, type and default value; the list
// shows them newest first.
#pragma once

#include <string>

#include "appbase/DialogControls.h"
#include "platform/wintypes.h"

class CDynamicValueDlg : public DialogControls {
 public:
  enum : int {
    IDD = 318,
    IDC_NAME = 1020,
    IDC_TYPE = 1021,
    IDC_VALUE = 1022,
    IDC_ADD = 1023,
    IDC_DELETE = 1024,
    IDC_LIST = 1025,
  };
  enum : int { KIND_GLOBAL = 0, KIND_LOCAL = 1 };

  // data: the app's projectSeq for kind 0; not read for kind 1.
  CDynamicValueDlg(int kind, int data);

  // The type entries, the columns, the texts and the rows of the kind. A
  // global list that cannot be read is told and the dialog ends: saving
  // the emptied list would replace the app's stored variables.
  BOOL OnInitDialog();
  // Reads the app's variables from the service into the cache (job 1026).
  BOOL GetGlobalVariableList();

  // Enter anywhere.
  void OnBnClickedAdd();
  // The Delete key in the list too.
  void OnBnClickedDelete();
  // A click on a row: when it is selected, its texts go into the fields.
  void OnClickList(int row);
  // A click on a column header: sorted by it, the order flipping each time.
  void OnColumnClick(int column);
  // Escape anywhere too: it stores, it does not cancel.
  void OnBnClickedOk();
  void OnCancel();
  // A name or value field was edited: the global list's text format has no
  // room for a comma, so none is kept there.
  void OnFieldEdited(int id);

  // The fields into the members (TRUE) or back into the fields (FALSE).
  void UpdateData(BOOL save);

  int m_nKind;
  int m_nData;
  bool m_bSortDescending = false;
  int m_nSortColumn = 0;
  std::wstring m_strName;
  std::wstring m_strType;
  std::wstring m_strValue;

 private:
  void InsertRow(const std::wstring& name, const std::wstring& type, const std::wstring& value);
  void SaveGlobalVariables();
  void SaveLocalVariables();
};
