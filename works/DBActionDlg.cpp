/*
 * Edits one DB action: its name, a table of the current project and, for each column of that
 * table, where the value comes from, the value itself and a condition check box. OnInitDialog lays
 * out the template controls, fills the table list and builds one row of four controls per column;
 * OnTableSelChange rebuilds the rows and resizes the window whenever the table changes. In edit
 * mode LoadDefinition then puts the stored head and columns back into the rows. OnOK checks every
 * input, assigns a new action its number and writes m_strHead and m_strColumns for the caller to
 * read after the dialog ends.
 */
#include "works/DBActionDlg.h"

#include <algorithm>

#include "appbase/CheckedFormat.h"
#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "works/DBActionDefinition.h"
#include "works/RecordWorks.h"
#include "works/WorkRecord.h"
#include "works/WorkText.h"
#include "xml/ScreenXmlValues.h"

using pellora::gfx::Rect;

namespace {

// Moves a copy of the rect down by dy and lengthens it by extraHeight; the combos use extraHeight
// so that their dropped list has room.
Rect Down(Rect r, int dy, int extraHeight = 0) {
  r.y += dy;
  r.height += extraHeight;
  return r;
}

}  // namespace

DBActionDlg::DBActionDlg() : CoreDialog(IDD) {}

// The message gets two arguments: the whole name and the single character at the split position.
bool DBActionDlg::TellSplitName(UINT messageId, const std::wstring& name, size_t at) {
  if (at == std::wstring::npos) return false;
  ShowDialogMessage(FormatLangString(messageId, {name, name.substr(at, 1)}), L"", pellora::ui::MB_OK);
  return true;
}

void DBActionDlg::SetContext(int projectSeq, int actionType, int versionSeq, int uiSeq) {
  m_nProjectSeq = projectSeq;
  m_nActionType = actionType;
  m_nVersionSeq = versionSeq;
  m_nUiSeq = uiSeq;
  m_controls.SetWindowText(GetActionTypeText(actionType));
}

void DBActionDlg::SetSourceLists(const CStringArray& globals, const CStringArray& locals,
                                 const CStringArray& components) {
  // The lists are appended to, not replaced, so calling this twice gives each name list twice.
  m_globals.insert(m_globals.end(), globals.begin(), globals.end());
  m_locals.insert(m_locals.end(), locals.begin(), locals.end());
  m_components.insert(m_components.end(), components.begin(), components.end());
}

void DBActionDlg::SetDefinition(const std::wstring& head, const std::wstring& columns) {
  m_strHead = head;
  m_strColumns = columns;
  // Edit mode makes OnInitDialog call LoadDefinition and makes OnOK keep the loaded number instead
  // of picking a new one.
  m_bEditMode = true;
}

void DBActionDlg::CreateTemplateControls() {
  m_controls.RemoveAll();
  // Every rectangle is in dialog units and is scaled by the host's base units, so the layout
  // follows the host's font.
  m_controls.Add(IDC_NAME_LABEL, ControlKind::Label, DialogToPixels(7, 8, 62, 10));
  m_controls.Add(IDC_ACTION_NAME, ControlKind::Edit, DialogToPixels(72, 6, 160, 14)).textLimit = 255;
  m_controls.Add(IDC_TABLE_LABEL, ControlKind::Label, DialogToPixels(7, 27, 62, 10));
  m_controls.Add(IDC_TABLE, ControlKind::DropList, DialogToPixels(72, 25, 160, 14));
  m_controls.Add(IDC_COLUMNS_LABEL, ControlKind::Label, DialogToPixels(7, 46, 62, 10));
  // Added hidden; OnInitDialog shows it once its text is set.
  m_controls.Add(IDC_CONDITION_LABEL, ControlKind::Label, DialogToPixels(226, 46, 44, 10)).shown = false;
  // The four placeholders stay hidden and only give row 0's positions; CreateRows copies them down
  // for each column.
  m_controls.Add(IDC_ROW_NAME, ControlKind::Placeholder, DialogToPixels(7, 60, 64, 14));
  m_controls.Add(IDC_ROW_SOURCE, ControlKind::Placeholder, DialogToPixels(75, 60, 60, 14));
  m_controls.Add(IDC_ROW_VALUE, ControlKind::Placeholder, DialogToPixels(139, 60, 80, 14));
  m_controls.Add(IDC_ROW_CONDITION, ControlKind::Placeholder, DialogToPixels(236, 60, 12, 14));
  m_controls.Add(pellora::ui::IDOK, ControlKind::Button, DialogToPixels(150, 82, 50, 14));
  m_controls.Add(pellora::ui::IDCANCEL, ControlKind::Button, DialogToPixels(204, 82, 50, 14));
  m_designedClient = DialogToPixels(0, 0, 290, 102);
  // This is the gap from the top of OK to the bottom of the designed client, which
  // OnTableSelChange keeps when the window grows. With base units 6 and 13, the client is 165
  // pixels high and OK's top is at 133, so the gap is 32.
  m_nOkToBottom = m_designedClient.y + m_designedClient.height - m_controls.GetRect(pellora::ui::IDOK).y;
}

BOOL DBActionDlg::OnInitDialog() {
  CreateTemplateControls();
  m_controls.SetWindowText(IDC_NAME_LABEL, LoadLangString(7371));
  m_controls.SetWindowText(IDC_TABLE_LABEL, LoadLangString(7372));
  m_controls.SetWindowText(IDC_COLUMNS_LABEL, LoadLangString(7373));
  m_controls.SetWindowText(IDC_CONDITION_LABEL, LoadLangString(7414));
  m_controls.ShowWindow(IDC_CONDITION_LABEL, true);
  // Both buttons are moved 31 pixels to the right of their template place.
  for (int button : {int(pellora::ui::IDOK), int(pellora::ui::IDCANCEL)}) {
    Rect r = m_controls.GetRect(button);
    r.x += 31;
    m_controls.MoveWindow(button, r);
  }
  m_controls.SetWindowText(pellora::ui::IDOK, LoadLangString(7063));
  m_controls.SetWindowText(pellora::ui::IDCANCEL, LoadLangString(7328));

  // Only the live tables of this app are offered.
  if (CDBManager* db = CDBManager::GetInstance()) {
    for (const DBTableInfo& table : db->m_tables)
      if (table.projectSeq == m_nProjectSeq) m_controls.AddString(IDC_TABLE, AnsiToWide(table.name));
  }
  // With no table in the list nothing is selected, so OnTableSelChange finds no table and builds
  // no rows.
  if (m_controls.GetCount(IDC_TABLE) > 0) m_controls.SetCurSel(IDC_TABLE, 0);
  OnTableSelChange();
  // This runs after the rows for the first table exist, and LoadDefinition may then switch to the
  // stored table.
  if (m_bEditMode) LoadDefinition();
  return TRUE;
}

void DBActionDlg::OnCommand(int id, int code) {
  if (id == IDC_TABLE && code == CBN_SELCHANGE) return OnTableSelChange();
  // A row's source combo has id kRowBase + kRowStep*k + 1; for example, 20121 is row 2's source.
  // The range test keeps ids of other controls out.
  if (id >= kRowBase && id < kRowBase + kRowStep * kMaxColumns && (id - kRowBase) % kRowStep == 1 &&
      code == CBN_SELCHANGE)
    return OnSourceTypeSelChange(id);
  if (id == pellora::ui::IDOK) {
    OnOK();
    return;
  }
  if (id == pellora::ui::IDCANCEL) EndDialog(pellora::ui::IDCANCEL);
}

void DBActionDlg::DestroyRows() {
  // Each row owns four consecutive ids from RowNameId(k): name, source, value and condition.
  for (int k = 0; k < m_nColumnCount; ++k)
    for (int part = 0; part < 4; ++part) m_controls.Remove(RowNameId(k) + part);
  m_columnNames.clear();
  m_nColumnCount = 0;
}

void DBActionDlg::OnTableSelChange() {
  const std::wstring name = m_controls.GetComboText(IDC_TABLE);
  CDBManager* db = CDBManager::GetInstance();
  const DBTableInfo* found = nullptr;
  if (db && !name.empty()) {
    for (const DBTableInfo& table : db->m_tables)
      if (table.projectSeq == m_nProjectSeq && AnsiToWide(table.name) == name) {
        found = &table;
        break;
      }
  }
  // The old rows must go while m_nColumnCount still counts them, because DestroyRows removes only
  // that many rows.
  DestroyRows();
  // No table chosen is no table: an earlier choice does not linger.
  m_nBoardSeq = 0;
  m_strTableName.clear();
  if (found) {
    m_nBoardSeq = found->boardSeq;
    m_strTableName = name;
    for (const std::string& column : found->columnNames)
      if (!column.empty()) m_columnNames.push_back(AnsiToWide(column));
    m_nColumnCount = static_cast<int>(m_columnNames.size());
  }

  // The window grows by one row per column, centred on the screen.
  const int n = m_nColumnCount;
  const Rect& c = m_designedClient;
  const int left = c.x, top = c.y, right = c.x + c.width, bottom = c.y + c.height;
  // With base units 6 and 13, a 1600×1200 screen, 3 columns and a pitch of 30, the client is 435
  // wide and 165+90=255 high, and the window sits at x=(1600-435)/2=582, y=(1200-165-90)/2=472.
  m_windowRect = {(left + m_screenWidth - right) / 2, (top + m_screenHeight - bottom - m_nRowPitch * n) / 2,
                  right - left, bottom + m_nRowPitch * n - top};
  const int clientBottom = m_windowRect.height;
  for (int button : {int(pellora::ui::IDOK), int(pellora::ui::IDCANCEL)}) {
    Rect r = m_controls.GetRect(button);
    // In that example OK moves to y=255-32=223, so the buttons keep their gap to the bottom edge.
    r.y = clientBottom - m_nOkToBottom;
    m_controls.MoveWindow(button, r);
  }
  CreateRows();
}

void DBActionDlg::CreateRows() {
  const Rect nameRect = m_controls.GetRect(IDC_ROW_NAME);
  const Rect sourceRect = m_controls.GetRect(IDC_ROW_SOURCE);
  const Rect valueRect = m_controls.GetRect(IDC_ROW_VALUE);
  const Rect conditionRect = m_controls.GetRect(IDC_ROW_CONDITION);
  for (int k = 0; k < m_nColumnCount; ++k) {
    const int dy = m_nRowPitch * k;
    ControlState& label = m_controls.Add(RowNameId(k), ControlKind::Label, Down(nameRect, dy));
    label.text = m_columnNames[k];
    label.border = true;
    m_controls.Add(RowSourceId(k), ControlKind::DropList, Down(sourceRect, dy, kListExtra));
    // The four source texts are added in operand-type order, so a row's selection index is its
    // operand type; OnOK, OnSourceTypeSelChange and LoadDefinition all rely on this.
    for (UINT id = 7311; id <= 7314; ++id) m_controls.AddString(RowSourceId(k), LoadLangString(id));
    m_controls.SetCurSel(RowSourceId(k), WORK_OPERAND_COMPONENT);
    m_controls.Add(RowValueId(k), ControlKind::DropDown, Down(valueRect, dy, kListExtra)).textLimit = 255;
    // A new row starts with the component source and the component texts, with none of them
    // selected.
    FillValueCombo(RowValueId(k), WORK_OPERAND_COMPONENT);
    m_controls.Add(RowConditionId(k), ControlKind::CheckBox, Down(conditionRect, dy));
  }
}

void DBActionDlg::FillValueCombo(int valueId, int sourceType) {
  // A component's value is picked by the user, a variable's comes chosen.
  FillOperandList(m_controls, valueId, sourceType, {&m_globals, &m_locals, &m_components},
                  sourceType != WORK_OPERAND_COMPONENT);
}

void DBActionDlg::OnSourceTypeSelChange(int id) {
  // The value combo of a row always has the source combo's id plus one.
  FillValueCombo(id + 1, m_controls.GetCurSel(id));
}

bool DBActionDlg::OnOK() {
  const std::wstring actionName = m_controls.GetWindowText(IDC_ACTION_NAME);
  if (actionName.empty()) {
    ShowDialogMessage(LoadLangString(7374), L"", pellora::ui::MB_OK);
    return false;
  }
  // The name and the typed values stand between the stored definition's
  // separators, as they are, in the works section; the script escapes them.
  if (!AcceptText(actionName, TextPlace::DbActionText, LoadLangString(9094))) return false;
  // Without its table the action would be stored with a head that names
  // no board and calls nothing on the phone.
  if (m_strTableName.empty()) {
    ShowDialogMessage(LoadLangString(8147), L"", pellora::ui::MB_OK);
    return false;
  }
  // A name the definition would split makes the action act on another
  // table or column on the phone, and reads back as another.
  if (TellSplitName(9140, m_strTableName, FindTableNameSeparator(m_strTableName))) return false;
  // For insert and delete, only the checked columns go into the definition; for select and update,
  // every column does.
  const bool checkedOnly = m_nActionType == WORK_ACTION_DB_INSERT || m_nActionType == WORK_ACTION_DB_DELETE;
  std::vector<std::wstring> values(m_nColumnCount);
  for (int k = 0; k < m_nColumnCount; ++k) {
    // The separator check covers only the columns that will be written, but every row's value is
    // read and checked by AcceptText.
    const bool written = !checkedOnly || m_controls.GetCheck(RowConditionId(k));
    if (written && TellSplitName(9141, m_columnNames[k], FindColumnNameSeparator(m_columnNames[k]))) return false;
    const int type = m_controls.GetCurSel(RowSourceId(k));
    // A typed value comes from the edit text. Any other source takes the selected list item, which
    // is empty when nothing is selected.
    values[k] = type == WORK_OPERAND_VALUE ? m_controls.GetWindowText(RowValueId(k))
                                           : m_controls.GetLBText(RowValueId(k), m_controls.GetCurSel(RowValueId(k)));
    // A refused value is told with its column, as the service named it.
    if (!AcceptText(values[k], TextPlace::DbActionText, m_columnNames[k], 9082)) return false;
  }

  if (!m_bEditMode) {
    CDBManager* db = CDBManager::GetInstance();
    // Without a database manager, the type's base number counts as the highest number used so far.
    const int highest = db ? RecordWorks(*db).GetNextDbActionNumber(GetTitle()) : GetDbActionBase(m_nActionType);
    // The number goes above both the cached works and the caller's unsaved rows. For example, with
    // a highest of 500 and an open number of 503, the new action gets 504.
    const int number = std::max(highest, m_nHighestOpenNumber) + 1;
    // The number must lie above the type's base and at most at its last number; otherwise the
    // action is refused and the dialog stays open.
    if (number <= GetDbActionBase(m_nActionType) || number > GetDbActionLast(m_nActionType)) {
      ShowDialogMessage(LoadLangString(8106), L"", pellora::ui::MB_OK);
      return false;
    }
    m_nDbActionNumber = number;
  }
  // The head is rebuilt even in edit mode, so a changed name or table is stored under the number
  // that was kept.
  m_strHead = DBActionDefinition::MakeHead(m_strTableName, m_nBoardSeq, actionName, m_nDbActionNumber);
  DBActionDefinition definition;
  for (int k = 0; k < m_nColumnCount; ++k) {
    const bool checked = m_controls.GetCheck(RowConditionId(k));
    if (checkedOnly && !checked) continue;
    // The condition is stored as 1 for checked and 0 otherwise; LoadDefinition checks a box only
    // for "1".
    definition.AddColumn(m_columnNames[k], m_controls.GetCurSel(RowSourceId(k)), values[k], checked ? 1 : 0);
  }
  m_strColumns = definition.columns;
  EndDialog(pellora::ui::IDOK);
  return true;
}

void DBActionDlg::LoadDefinition() {
  DBActionHeadFields head;
  if (ReadDBActionHead(m_strHead, &head)) {
    m_controls.SetWindowText(IDC_ACTION_NAME, head.actionName);
    m_nDbActionNumber = ReadXmlInt(head.number);
    // If the stored table is not in the list, the current selection stays and the rows are those
    // of that table.
    const int index = m_controls.FindStringExact(IDC_TABLE, head.table);
    if (index >= 0) m_controls.SetCurSel(IDC_TABLE, index);
    OnTableSelChange();
    // Stored so by an older editor: told now, and OK refuses it while it
    // stays chosen, so the stored action is never rewritten onto another.
    TellSplitName(9142, head.table, FindTableNameSeparator(head.table));
  }

  bool splitColumnTold = false;
  // Columns are matched to rows by exact name. Stored columns the table no longer has are skipped,
  // and only the first split name is reported.
  for (const DBColumnField& part : ReadDBColumnFields(m_strColumns, m_columnNames)) {
    if (!splitColumnTold) splitColumnTold = TellSplitName(9143, part.name, FindColumnNameSeparator(part.name));
    auto column = std::find(m_columnNames.begin(), m_columnNames.end(), part.name);
    if (column == m_columnNames.end()) continue;
    const int k = static_cast<int>(column - m_columnNames.begin());
    const int type = ReadXmlInt(part.sourceType);
    // A source type outside the four known ones leaves the row at its defaults.
    if (type < WORK_OPERAND_GLOBAL || type > WORK_OPERAND_VALUE) continue;
    m_controls.SetCurSel(RowSourceId(k), type);
    FillValueCombo(RowValueId(k), type);
    if (type == WORK_OPERAND_VALUE) {
      m_controls.SetWindowText(RowValueId(k), part.value);
    } else {
      // If the stored value is no longer in the list, FindStringExact gives -1 and the row is left
      // with nothing selected.
      m_controls.SetCurSel(RowValueId(k), m_controls.FindStringExact(RowValueId(k), part.value));
    }
    if (part.condition == L"1") m_controls.SetCheck(RowConditionId(k), true);
  }
}

// Removes the run-time rows so that only the template controls remain in m_controls.
void DBActionDlg::OnDestroy() { DestroyRows(); }
