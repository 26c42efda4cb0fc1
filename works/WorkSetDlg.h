// The work editor: one work of a screen with its name, description, source
// and event, the variables that receive the event's values, up to three
// conditions and up to five actions for each outcome. OK stores the work in
// the works table and saves the screen's regenerated document.
//
// Rows made at run time have computed ids: condition row r column c is
// 20700 + 10 r + c, TRUE action row r 20500 + 10 r + c, FALSE 20600 + ...
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/wintypes.h"
#include "works/CoreDialog.h"
#include "works/DBActionDefinition.h"
#include "works/WorkRecord.h"

class WorkSetDlg : public CoreDialog {
 public:
  enum : int {
    IDD = 337,
    IDC_NAME_LABEL = 1051,
    IDC_NAME = 1037,
    IDC_DESCRIPTION_LABEL = 1052,
    IDC_DESCRIPTION = 1038,
    IDC_SOURCE_LABEL = 1053,
    IDC_SOURCE = 1007,
    IDC_COMPONENTS = 1079,
    IDC_EVENT_LABEL = 1054,
    IDC_EVENT = 1014,
    IDC_PARAM1_CAPTION = 1077,
    IDC_PARAM1_KIND = 1041,
    IDC_PARAM1 = 1015,
    IDC_PARAM2_CAPTION = 1078,
    IDC_PARAM2_KIND = 1042,
    IDC_PARAM2 = 1016,
    IDC_CONDITION_LABEL = 1055,
    IDC_ADD_CONDITION = 1096,
    IDC_ACTION_LABEL = 1056,
    IDC_TRUE_LABEL = 1057,
    IDC_ADD_TRUE = 1094,
    IDC_FALSE_LABEL = 1058,
    IDC_ADD_FALSE = 1095,
  };
  static constexpr int kConditionBase = 20700;
  static constexpr int kTrueBase = 20500;
  static constexpr int kFalseBase = 20600;
  static constexpr int kConditionRows = 3;
  static constexpr int kActionRows = 5;
  static constexpr int kRowPitch = 26;  // pixels between rows, at least
  static constexpr int kRowShift = 20;  // what a hidden row takes off
  static constexpr int kComboList = 100;
  static constexpr int kTimerFit = 1;
  static int ConditionId(int row, int column) { return kConditionBase + 10 * row + column; }
  static int TrueId(int row, int column) { return kTrueBase + 10 * row + column; }
  static int FalseId(int row, int column) { return kFalseBase + 10 * row + column; }

  // The per-type masks of the parameter controls: shown ("1") and slot.
  struct ActionMasks {
    const char* shown;
    const char* slots;
  };
  // Null for a type without masks (3-6, the DB actions, unknown types).
  static const ActionMasks* GetActionMasks(int actionType);
  static int XmlTagToComponentType(const std::wstring& tag);
  static std::wstring GetScreenEventName(int event);

  WorkSetDlg();

  void SetContext(const std::wstring& screenXml, int projectSeq, int versionSeq, int uiSeq, int resolution);
  void SetWorkSeq(int seq) { m_nWorkSeq = seq; }
  void SetPresetSource(const std::wstring& componentId) { m_strPresetSource = componentId; }
  // The host's row pitch (at least 26) and the matching shift of a hidden
  // row (at least 20).
  void SetRowGeometry(int pitch, int shift);
  // The host's button height (at least 23).
  void SetButtonHeight(int height) { m_nButtonHeight = height; }

  BOOL OnInitDialog();
  void OnCommand(int id, int code) override;
  void OnTimer(int id) override;
  void OnDestroy() override;

  // Source, events and event values.
  void FillSourceCombo();
  void ReadScreenComponents();
  void AddComponentProperties(const std::wstring& id, int type);
  void OnSourceSelChange();
  void FillDbResultEvents();
  void OnParamKindSelChange(int kindId);
  void ReadEventParams(int sourceType, WorkRecord& work) const;
  void GetVariableList();
  void GetLocalVariableList();

  // Condition rows.
  void CreateConditionRows();
  void OnConditionComboSelChange(int id);
  void OnConditionCheckClicked(int id);
  void ReadConditionRows(WorkRecord& work) const;
  void LoadConditionRows(const WorkRecord& work);
  void SetOperandControl(int kind, const std::wstring& text, int controlId);
  void LoadWork();
  // The text a source or event that today's lists lack is shown with.
  static std::wstring NotOnScreenText(const std::wstring& stored);

  // Action rows.
  void CreateActionRows(int plusId, int firstId);
  void ApplyActionLayout(int rowId);
  void ApplyActionMasks(int rowId, const ActionMasks& masks);
  void FillActionRow(int rowId);
  void FillScreenCombo(int id);
  void FillCallWorkCombo(int id);
  void FillTableCombo(int id);
  void FillColumnCombo(int tableId, int columnId);
  // The names and non-empty columns of this app's tables.
  std::vector<DBTableColumns> AppTableColumns() const;
  void OnActionComboSelChange(int id);
  void OnActionParamChange(int id);
  void OnActionButtonClicked(int id);
  void ReadActionRows(WorkRecord& work) const;
  void ReadActionRow(int rowId, WorkAction& action) const;
  void LoadActionRows(const WorkRecord& work);
  void LoadActionRow(int rowId, const WorkAction& action);
  // False, told, when a checked DB read names a table or a column its
  // stored form would split.
  bool AcceptDbReadRows() const;
  void OnAddConditionRow();
  void OnAddTrueRow();
  void OnAddFalseRow();
  void SaveLayout();
  void RelayoutRows();
  void FitDialogHeight();

  // Saving. True when the dialog ended with IDOK.
  bool OnOK();

  // The type a row's type combo shows (0 without a selection).
  int GetRowActionType(int rowId) const;
  int GetVisibleConditionRows() const { return m_nVisibleConditions; }
  int GetVisibleTrueRows() const { return m_nVisibleTrue; }
  int GetVisibleFalseRows() const { return m_nVisibleFalse; }
  int GetSavedDialogHeight() const { return m_savedLayout[0].height; }
  const CStringArray& GetComponentProperties() const { return m_componentProperties; }
  const CStringArray& GetLocalVariables() const { return m_localVariables; }
  const CStringArray& GetGlobalVariables() const { return m_globalVariables; }

 private:
  void CreateTemplateControls();
  // Empties the control and fills it with the list of the operand kind
  // (the first selected); a typed value leaves it empty.
  void FillByKind(int id, int kind);
  // The kind combo's value: a typed literal escaped, else the selected text.
  std::wstring ReadKindValue(int kindId, int valueId) const;
  // Shows the next hidden row of an action list, laid out for its first type.
  void AddActionRow(int base, int& visible);
  void EnableRow(int firstId, int lastColumn, bool enable);
  void ShowRow(int firstId, int lastColumn, bool show);
  int HighestOpenDbNumber(int actionType, int exceptRowId) const;
  // The edited work's source and event selected as stored: a source or a
  // DB action that the lists lack gets an entry of its own.
  void SelectStoredSource(const WorkRecord& work);
  void SelectStoredEvent(const WorkRecord& work);
  // OK's source and event: what the lists give, or the stored ones where
  // the user left the stored choice.
  void ReadSourceAndEvent(int source, int event, WorkRecord& work) const;

  std::wstring m_strScreenXml;
  int m_nWorkSeq = -1;
  int m_nProjectSeq = -1;
  int m_nVersionSeq = -1;
  int m_nUiSeq = -1;
  int m_nResolution = 0;
  int m_nVisibleConditions = 1;
  int m_nVisibleTrue = 1;
  int m_nVisibleFalse = 1;
  CStringArray m_componentProperties;
  CStringArray m_localVariables;
  CStringArray m_globalVariables;
  std::array<pellora::gfx::Rect, 10> m_savedLayout{};
  std::wstring m_strPresetSource;
  // The edited work as it was stored, and the source and event entries
  // that show it (-1: a new work).
  WorkRecord m_stored;
  int m_nStoredSource = -1;
  int m_nStoredEvent = -1;
  // DB reads stored with a name that splits their form, which the tables
  // do not place: by row, the stored text, kept until the row's table or
  // column is chosen again.
  std::map<int, std::wstring> m_keptDbReads;
  int m_nRowPitch = kRowPitch;
  int m_nRowShift = kRowShift;
  int m_nButtonHeight = 23;
};
