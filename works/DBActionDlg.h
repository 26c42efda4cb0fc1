// The editor of one DB action of a work (insert, select, update, delete):
// its name, its data table, and for each column of the table where the
// value comes from and whether the column is a condition. The result is a
// DBActionDefinition: the head and the column conditions.
#pragma once

#include <string>
#include <vector>

#include "platform/wintypes.h"
#include "works/CoreDialog.h"

class DBActionDlg : public CoreDialog {
 public:
  enum : int {
    IDD = 342,
    IDC_ACTION_NAME = 1037,
    IDC_TABLE = 1007,
    IDC_NAME_LABEL = 1049,
    IDC_TABLE_LABEL = 1075,
    IDC_COLUMNS_LABEL = 1076,
    IDC_CONDITION_LABEL = 1081,
    IDC_ROW_NAME = 1072,  // the four placeholders of the first column row
    IDC_ROW_SOURCE = 1073,
    IDC_ROW_VALUE = 1074,
    IDC_ROW_CONDITION = 1077,
  };
  // Column row k: its name, source type, value and condition controls.
  static constexpr int kRowBase = 20100;
  static constexpr int kRowStep = 10;
  static constexpr int kRowPitch = 30;      // pixels between rows, at least
  static constexpr int kListExtra = 130;    // a combo's dropped list
  static constexpr int kMaxColumns = 30;
  static int RowNameId(int k) { return kRowBase + kRowStep * k; }
  static int RowSourceId(int k) { return RowNameId(k) + 1; }
  static int RowValueId(int k) { return RowNameId(k) + 2; }
  static int RowConditionId(int k) { return RowNameId(k) + 3; }

  DBActionDlg();

  // Tells the message about the name when a stored definition would split
  // it at the character found (npos: nothing to tell); true when told.
  static bool TellSplitName(UINT messageId, const std::wstring& name, size_t at);

  void SetContext(int projectSeq, int actionType, int versionSeq, int uiSeq);
  void SetSourceLists(const CStringArray& globals, const CStringArray& locals, const CStringArray& components);
  // An existing definition: the dialog edits it and keeps its number.
  void SetDefinition(const std::wstring& head, const std::wstring& columns);
  // The highest number of this type in the calling editor's other rows, not
  // yet in the cached works; a new action's number goes above it too.
  void SetHighestOpenNumber(int number) { m_nHighestOpenNumber = number; }
  // The distance between column rows: the host's row height, never less
  // than kRowPitch.
  void SetRowPitch(int pitch) { m_nRowPitch = pitch < kRowPitch ? kRowPitch : pitch; }

  BOOL OnInitDialog();
  void OnCommand(int id, int code) override;
  void OnTableSelChange();
  void OnSourceTypeSelChange(int id);
  // True when the dialog ended with IDOK.
  bool OnOK();
  void OnDestroy() override;
  void LoadDefinition();

  const std::wstring& GetHead() const { return m_strHead; }
  const std::wstring& GetColumnConditions() const { return m_strColumns; }
  int GetDbActionNumber() const { return m_nDbActionNumber; }
  int GetColumnCount() const { return m_nColumnCount; }
  int GetRowPitch() const { return m_nRowPitch; }
  const pellora::gfx::Rect& GetDesignedClient() const { return m_designedClient; }

 private:
  void CreateTemplateControls();
  void DestroyRows();
  void CreateRows();
  void FillValueCombo(int valueId, int sourceType);

  int m_nProjectSeq = 0;
  int m_nActionType = 0;
  int m_nVersionSeq = 0;
  int m_nUiSeq = 0;
  CStringArray m_globals;
  CStringArray m_locals;
  CStringArray m_components;
  int m_nBoardSeq = 0;
  std::wstring m_strTableName;
  std::vector<std::wstring> m_columnNames;
  int m_nColumnCount = 0;
  int m_nDbActionNumber = -1;
  int m_nHighestOpenNumber = -1;
  std::wstring m_strHead;
  std::wstring m_strColumns;
  bool m_bEditMode = false;
  pellora::gfx::Rect m_designedClient;  // left, top, width, height
  int m_nOkToBottom = 0;
  int m_nRowPitch = kRowPitch;
};
