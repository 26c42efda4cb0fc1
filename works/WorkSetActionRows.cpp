// The TRUE and FALSE action rows of the work editor, the "+" buttons and
// the fitting of the dialog to the rows shown.
#include <algorithm>

#include "appbase/CheckedFormat.h"
#include "appbase/DisplayTexts.h"
#include "appbase/LangString.h"
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "works/CachedDbTables.h"
#include "works/DBActionDefinition.h"
#include "works/DBActionDlg.h"
#include "works/RecordWorks.h"
#include "works/WorkSetDlg.h"
#include "works/WorkSource.h"
#include "xml/ScreenXmlValues.h"

using pellora::gfx::Rect;

namespace {

// Relies on the DB action types from INSERT to DELETE being numbered as one unbroken range.
bool IsDbAction(int type) { return type >= WORK_ACTION_DB_INSERT && type <= WORK_ACTION_DB_DELETE; }

// Types whose column 3 (5) takes the value of the kind chosen in 2 (4).
bool RefillsByKind(int type) {
  // Lists the types whose column 3 or 5 is refilled when the operand kind in column 2 or 4
  // changes; OnActionParamChange uses it.
  switch (type) {
    case WORK_ACTION_CALL: case WORK_ACTION_SETGV: case WORK_ACTION_SETLV: case WORK_ACTION_URL:
    case WORK_ACTION_SETPROPERTY: case WORK_ACTION_URL_MOVE: case WORK_ACTION_RADIO_GET_DATA:
    case WORK_ACTION_RADIO_GET_VALUE:
      return true;
    default: return false;
  }
}

// A slot's left edge is typeRect right + kSlotGap + kSlotPitch * k. The pitch is the 150 width
// plus 2 pixels, so neighbouring slots never overlap.
constexpr int kSlotGap = 7;
constexpr int kSlotPitch = 152;
constexpr int kSlotWidth = 150;

}  // namespace

// Each mask has one character per column 2..5. In `shown`, '1' makes the column visible. In
// `slots`, a digit gives its horizontal position. Example kKindValue "1011"/"0112": column 2 sits
// at position 0, column 3 is hidden, and columns 4 and 5 take positions 1 and 2, so no gap is left
// for the hidden column. Types with no mask return nullptr and keep every slot hidden.
const WorkSetDlg::ActionMasks* WorkSetDlg::GetActionMasks(int actionType) {
  static const ActionMasks kOne{"1000", "0123"}, kKindValue{"1011", "0112"}, kUrl{"1100", "0123"},
      kControl{"1010", "0110"}, kAll{"1111", "0123"};
  switch (actionType) {
    case WORK_ACTION_PAGEMOVE: case WORK_ACTION_CALLBYWORK: case WORK_ACTION_POPUP: return &kOne;
    case WORK_ACTION_CALL: case WORK_ACTION_SETGV: case WORK_ACTION_SETLV: case WORK_ACTION_SETPROPERTY:
    case WORK_ACTION_URL_MOVE: case WORK_ACTION_RADIO_GET_DATA: case WORK_ACTION_RADIO_GET_VALUE:
      return &kKindValue;
    case WORK_ACTION_URL: return &kUrl;
    case WORK_ACTION_AUDIO_CONTROL: case WORK_ACTION_VIDEO_CONTROL: return &kControl;
    case WORK_ACTION_DB_GET_DATA: case WORK_ACTION_DB_SELECT_DATA: return &kAll;
    default: return nullptr;
  }
}

// Lays out kActionRows rows to the right of the "+" button. Row r uses ids firstId + 10*r +
// column: 0 is the check box, 1 the type list, 2..5 the operand slots and 6 the Settings button.
void WorkSetDlg::CreateActionRows(int plusId, int firstId) {
  const Rect plus = m_controls.GetRect(plusId);
  const int R = plus.x + plus.width;
  for (int r = 0; r < kActionRows; ++r) {
    const int row = firstId + 10 * r;
    const int top = plus.y + m_nRowPitch * r;
    // The check box starts 5 pixels right of the "+" button. The type list starts at R+62 and is
    // 180 wide, so slots start at R+62+180+kSlotGap = R+249.
    m_controls.Add(row, ControlKind::CheckBox, {R + 5, top, 55, 21}).text = LoadLangString(7265);
    m_controls.Add(row + 1, ControlKind::DropList, {R + 62, top, 180, kComboList});
    // Each item's data is its action type; GetRowActionType reads the type back from this data
    // rather than from the list index.
    for (int type = WORK_ACTION_PAGEMOVE; type < kWorkActionTypeCount; ++type)
      m_controls.AddString(row + 1, GetActionTypeText(type), type);
    m_controls.SetCurSel(row + 1, 0);
    for (int k = 0; k < 4; ++k) {
      // Columns 2 and 4 (k even) are fixed lists. Columns 3 and 5 are editable drop-downs, so they
      // also take typed text of at most 255 characters.
      const ControlKind kind = (k % 2 == 1) ? ControlKind::DropDown : ControlKind::DropList;
      ControlState& s = m_controls.Add(row + 2 + k, kind, {R + 249 + kSlotPitch * k, top, kSlotWidth, kComboList});
      if (kind == ControlKind::DropDown) s.textLimit = 255;
    }
    // The Settings button stands at slot position 0, one pixel higher and 23 high, and is shown
    // only for DB actions.
    m_controls.Add(row + 6, ControlKind::Button, {R + 249, top - 1, kSlotWidth, 23}).text = LoadLangString(7031);
    ApplyActionLayout(row);
    FillActionRow(row);
  }
}

int WorkSetDlg::GetRowActionType(int rowId) const {
  const int sel = m_controls.GetCurSel(rowId + 1);
  // With nothing selected, the row reads as type 0.
  return sel < 0 ? 0 : static_cast<int>(m_controls.GetItemData(rowId + 1, sel));
}

// Puts every slot back at its default position and hides it, along with the button. A DB action
// then shows only its Settings button. Other types show the slots their mask names. Types with no
// mask end with all slots hidden.
void WorkSetDlg::ApplyActionLayout(int rowId) {
  const Rect typeRect = m_controls.GetRect(rowId + 1);
  for (int k = 0; k < 4; ++k) {
    m_controls.ShowWindow(rowId + 2 + k, false);
    m_controls.MoveWindow(rowId + 2 + k, {typeRect.x + typeRect.width + kSlotGap + kSlotPitch * k, typeRect.y,
                                          kSlotWidth, typeRect.height});
  }
  m_controls.ShowWindow(rowId + 6, false);
  const int type = GetRowActionType(rowId);
  if (IsDbAction(type)) {
    m_controls.ShowWindow(rowId + 6, true);
    return;
  }
  if (const ActionMasks* masks = GetActionMasks(type)) ApplyActionMasks(rowId, *masks);
}

void WorkSetDlg::ApplyActionMasks(int rowId, const ActionMasks& masks) {
  const std::string shown = masks.shown, slots = masks.slots;
  // A mask of the wrong length changes nothing, so the slots stay hidden as ApplyActionLayout left
  // them.
  if (shown.size() != 4 || slots.size() != 4) return;
  const Rect typeRect = m_controls.GetRect(rowId + 1);
  for (int i = 0; i < 4; ++i) {
    m_controls.ShowWindow(rowId + 2 + i, shown[i] == '1');
    // A slot digit outside '1'..'3' counts as position 0.
    const int k = (slots[i] >= '1' && slots[i] <= '3') ? slots[i] - '0' : 0;
    m_controls.MoveWindow(rowId + 2 + i, {typeRect.x + typeRect.width + kSlotGap + kSlotPitch * k, typeRect.y,
                                          kSlotWidth, typeRect.height});
  }
}

// Empties columns 2..5 and refills them for the row's current type. Selections made earlier are
// lost, so LoadActionRow must run after this call, not before.
void WorkSetDlg::FillActionRow(int rowId) {
  DialogControls& c = m_controls;
  const int c2 = rowId + 2, c3 = rowId + 3, c4 = rowId + 4, c5 = rowId + 5;
  for (int id : {c2, c3, c4, c5}) c.ResetContent(id);
  auto kinds = [&](int id, bool withValue) {
    // The kind entries are added in operand-type order, so a list index equals a WorkOperandType.
    // With withValue false the last entry is left out, so WORK_OPERAND_VALUE cannot be chosen
    // there.
    for (UINT s = 7311; s <= (withValue ? 7314u : 7313u); ++s) c.AddString(id, LoadLangString(s));
    c.SetCurSel(id, WORK_OPERAND_COMPONENT);
  };
  auto list = [&](int id, const CStringArray& texts) {
    for (const std::wstring& t : texts) c.AddString(id, t);
    if (!texts.empty()) c.SetCurSel(id, 0);
  };
  // Copies the entries of IDC_COMPONENTS whose item data equals componentType, keeping their text
  // only.
  auto componentsOf = [&](int id, int componentType) {
    for (int i = 0; i < c.GetCount(IDC_COMPONENTS); ++i)
      if (c.GetItemData(IDC_COMPONENTS, i) == componentType) c.AddString(id, c.GetLBText(IDC_COMPONENTS, i));
    if (c.GetCount(id) > 0) c.SetCurSel(id, 0);
  };
  auto strings = [&](int id, std::initializer_list<UINT> ids) {
    for (UINT s : ids) c.AddString(id, LoadLangString(s));
    c.SetCurSel(id, 0);
  };
  auto kindValue = [&](int kindId, int valueId, bool withValue) {
    kinds(kindId, withValue);
    FillByKind(valueId, WORK_OPERAND_COMPONENT);
  };
  switch (GetRowActionType(rowId)) {
    case WORK_ACTION_PAGEMOVE: FillScreenCombo(c2); break;
    case WORK_ACTION_CALL: strings(c2, {7302, 7303}); kindValue(c4, c5, true); break;
    case WORK_ACTION_SETGV: list(c2, m_globalVariables); kindValue(c4, c5, true); break;
    case WORK_ACTION_SETLV: list(c2, m_localVariables); kindValue(c4, c5, true); break;
    case WORK_ACTION_URL: kindValue(c2, c3, true); break;
    case WORK_ACTION_CALLBYWORK: FillCallWorkCombo(c2); break;
    case WORK_ACTION_SETPROPERTY: list(c2, m_componentProperties); kindValue(c4, c5, true); break;
    case WORK_ACTION_POPUP: componentsOf(c2, 35); break;
    case WORK_ACTION_URL_MOVE: componentsOf(c2, 26); kindValue(c4, c5, true); break;
    case WORK_ACTION_AUDIO_CONTROL: componentsOf(c2, 28); strings(c4, {7319, 7320, 7321, 7322}); break;
    case WORK_ACTION_VIDEO_CONTROL: componentsOf(c2, 30); strings(c4, {7323, 7324, 7325, 7326}); break;
    case WORK_ACTION_RADIO_GET_DATA:
    case WORK_ACTION_RADIO_GET_VALUE: componentsOf(c2, 32); kindValue(c4, c5, false); break;
    case WORK_ACTION_DB_GET_DATA:
    case WORK_ACTION_DB_SELECT_DATA:
      kindValue(c2, c3, false);
      FillTableCombo(c4);
      FillColumnCombo(c4, c5);
      break;
    default: break;
  }
}

void WorkSetDlg::FillScreenCombo(int id) {
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  // Only screens of the current project and version with kind "V" are listed. The item data holds
  // uiNumber, which ReadActionRow stores as text.
  for (const DBUIInfo& ui : db->m_tempUis)
    if (ui.projectSeq == m_nProjectSeq && ui.versionSeq == m_nVersionSeq && ui.kind == "V")
      m_controls.AddString(id, AnsiToWide(ui.name), ui.uiNumber);
  if (m_controls.GetCount(id) > 0) m_controls.SetCurSel(id, 0);
}

void WorkSetDlg::FillCallWorkCombo(int id) {
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  // Deleted works (seq -1) and works of other screens are skipped. The item data holds the work's
  // seq.
  for (const WorkRecord& w : WorksOf(*db))
    if (w.seq != -1 && w.projectSeq == m_nProjectSeq && w.versionSeq == m_nVersionSeq && w.uiSeq == m_nUiSeq &&
        IsCalledWork(w))
      m_controls.AddString(id, w.name, w.seq);
  if (m_controls.GetCount(id) > 0) m_controls.SetCurSel(id, 0);
}

void WorkSetDlg::FillTableCombo(int id) {
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  // Only the live tables of this app.
  for (const DBTableInfo& t : db->m_tables)
    if (t.projectSeq == m_nProjectSeq) m_controls.AddString(id, AnsiToWide(t.name));
  if (m_controls.GetCount(id) > 0) m_controls.SetCurSel(id, 0);
}

std::vector<DBTableColumns> WorkSetDlg::AppTableColumns() const { return CachedDbTables(m_nProjectSeq); }

bool WorkSetDlg::AcceptDbReadRows() const {
  // Checks the checked DB read rows of both lists. If TellSplitName reports that a chosen table or
  // column name holds the "#" separator, this returns false so OK can refuse. Rows whose stored
  // text is kept in m_keptDbReads are not checked, because they are saved unchanged.
  for (int base : {int(kTrueBase), int(kFalseBase)})
    for (int r = 0; r < kActionRows; ++r) {
      const int row = base + 10 * r;
      const int type = GetRowActionType(row);
      if (!m_controls.GetCheck(row) || (type != WORK_ACTION_DB_GET_DATA && type != WORK_ACTION_DB_SELECT_DATA) ||
          m_keptDbReads.count(row))
        continue;
      const std::wstring table = m_controls.GetLBText(row + 4, m_controls.GetCurSel(row + 4));
      const std::wstring column = m_controls.GetLBText(row + 5, m_controls.GetCurSel(row + 5));
      // Stored as "table#column", such a name reads another column.
      if (DBActionDlg::TellSplitName(9140, table, FindDBReadNameSeparator(table)) ||
          DBActionDlg::TellSplitName(9141, column, FindDBReadNameSeparator(column)))
        return false;
    }
  return true;
}

void WorkSetDlg::FillColumnCombo(int tableId, int columnId) {
  CDBManager* db = CDBManager::GetInstance();
  const int sel = m_controls.GetCurSel(tableId);
  // Without a selected table, a manager or any tables, the method returns before ResetContent, so
  // the column list keeps its old entries.
  if (sel < 0 || !db || db->m_tables.empty()) return;
  m_controls.ResetContent(columnId);
  const std::wstring name = m_controls.GetLBText(tableId, sel);
  for (const DBTableInfo& t : db->m_tables) {
    // Uses the first table of this project whose name matches and skips empty column names.
    if (t.projectSeq != m_nProjectSeq || AnsiToWide(t.name) != name) continue;
    for (const std::string& column : t.columnNames)
      if (!column.empty()) m_controls.AddString(columnId, AnsiToWide(column));
    break;
  }
  if (m_controls.GetCount(columnId) > 0) m_controls.SetCurSel(columnId, 0);
}

void WorkSetDlg::OnActionComboSelChange(int id) {
  // Splits a control id into row and column. This relies on each row's base id being a multiple of
  // 10; for example, id 1234 gives column 4 and row 1230.
  const int column = id % 10;
  const int row = id - column;
  // A read chosen again is stored as chosen.
  if (column == 1 || column == 4 || column == 5) m_keptDbReads.erase(row);
  if (column == 1) {
    ApplyActionLayout(row);
    FillActionRow(row);
  } else if (column == 2 || column == 4) {
    OnActionParamChange(id);
  }
}

void WorkSetDlg::OnActionParamChange(int id) {
  const int column = id % 10;
  const int type = GetRowActionType(id - column);
  // Reads the kind index from column 2 or 4 and refills the next column. For DB reads, column 4 is
  // instead the table, whose change reloads the column names in column 5.
  if (RefillsByKind(type)) {
    FillByKind(id + 1, m_controls.GetCurSel(id));
  } else if (type == WORK_ACTION_DB_GET_DATA || type == WORK_ACTION_DB_SELECT_DATA) {
    if (column == 2) FillByKind(id + 1, m_controls.GetCurSel(id));
    else FillColumnCombo(id, id + 1);
  }
}

// Returns the largest number found in the DB action heads of other rows of the same type across
// both lists, or -1 if no head parses. The editor receives it through SetHighestOpenNumber.
int WorkSetDlg::HighestOpenDbNumber(int actionType, int exceptRowId) const {
  int highest = -1;
  for (int base : {int(kTrueBase), int(kFalseBase)})
    for (int r = 0; r < kActionRows; ++r) {
      const int row = base + 10 * r;
      if (row == exceptRowId || GetRowActionType(row) != actionType) continue;
      DBActionHeadFields head;
      if (ReadDBActionHead(m_controls.GetWindowText(row + 3), &head)) highest = std::max(highest, ReadXmlInt(head.number));
    }
  return highest;
}

void WorkSetDlg::OnActionButtonClicked(int id) {
  const int column = id % 10;
  const int row = id - column;
  if (column == 0) {
    // The first row of each list is never enabled or disabled by its check box.
    if (row != kTrueBase && row != kFalseBase) EnableRow(row, 6, m_controls.GetCheck(row));
    return;
  }
  if (column != 6) return;
  const int type = GetRowActionType(row);
  if (!IsDbAction(type)) return;
  const std::wstring head = m_controls.GetWindowText(row + 3);
  DBActionDlg dlg;
  dlg.SetContext(m_nProjectSeq, type, m_nVersionSeq, m_nUiSeq);
  // The existing definition is handed to the editor only when column 3 holds a "#"; otherwise the
  // editor opens empty.
  if (head.find(L'#') != std::wstring::npos) dlg.SetDefinition(head, m_controls.GetWindowText(row + 5));
  dlg.SetSourceLists(m_globalVariables, m_localVariables, m_componentProperties);
  dlg.SetHighestOpenNumber(HighestOpenDbNumber(type, row));
  // On cancel the row is left untouched. On OK, column 3 gets the head and column 5 the column
  // conditions, and the button caption becomes the action name.
  if (dlg.DoModal() != pellora::ui::IDOK) return;
  m_controls.SetWindowText(row + 3, dlg.GetHead());
  m_controls.SetWindowText(row + 5, dlg.GetColumnConditions());
  DBActionHeadFields edited;
  if (ReadDBActionHead(dlg.GetHead(), &edited)) m_controls.SetWindowText(row + 6, edited.actionName);
}

void WorkSetDlg::ReadActionRows(WorkRecord& work) const {
  // Checked rows are packed to the front, so unchecked rows leave no gaps and n can reach
  // kActionRows, which must not exceed kMaxActions. With no row checked the count is left
  // unchanged, not set to 0.
  auto readList = [&](int base, std::array<WorkAction, WorkRecord::kMaxActions>& actions, int& count) {
    int n = 0;
    for (int r = 0; r < kActionRows; ++r) {
      const int row = base + 10 * r;
      if (m_controls.GetCheck(row)) ReadActionRow(row, actions[n++]);
    }
    if (n > 0) count = n;
  };
  readList(kTrueBase, work.trueActions, work.trueCount);
  readList(kFalseBase, work.falseActions, work.falseCount);
}

void WorkSetDlg::ReadActionRow(int rowId, WorkAction& action) const {
  const DialogControls& c = m_controls;
  // The action is marked in use even when no type is selected. In that case it keeps its earlier
  // type and parameters.
  action.bUseAction = 1;
  if (c.GetCurSel(rowId + 1) < 0) return;
  const int type = GetRowActionType(rowId);
  action.uiActionType = type;
  // Types from WORK_ACTION_EXITAPP to WORK_ACTION_CAMERA carry no parameters. This relies on those
  // types being numbered together.
  action.useParameter = (type >= WORK_ACTION_EXITAPP && type <= WORK_ACTION_CAMERA) ? 0 : 1;
  const int c2 = rowId + 2, c3 = rowId + 3, c4 = rowId + 4, c5 = rowId + 5;
  auto selectedText = [&](int id) { return c.GetLBText(id, c.GetCurSel(id)); };
  auto readKind = [&](int kindId, int valueId, WorkActionParam& param) {
    if (c.GetCurSel(kindId) < 0) return;
    // The kind's list index is stored as the WorkOperandType; see the order built in
    // FillActionRow.
    param.type = c.GetCurSel(kindId);
    param.value = ReadKindValue(kindId, valueId);
  };
  auto seqText = [&](int id) {
    const int sel = c.GetCurSel(id);
    // An empty selection is stored as "-1"; otherwise the stored value is the screen number or
    // work seq held in the item data.
    return sel < 0 ? std::wstring(L"-1") : std::to_wstring(c.GetItemData(id, sel));
  };
  WorkActionParam& p1 = action.params[0];
  WorkActionParam& p2 = action.params[1];
  // Fields that a case does not set keep what the record already held, because the action is
  // written in place.
  switch (type) {
    case WORK_ACTION_PAGEMOVE: case WORK_ACTION_CALLBYWORK: p1.value = seqText(c2); break;
    case WORK_ACTION_CALL:
      if (c.GetCurSel(c2) >= 0) p1.type = c.GetCurSel(c2);
      readKind(c4, c5, p2);
      break;
    case WORK_ACTION_SETGV: case WORK_ACTION_SETLV: case WORK_ACTION_SETPROPERTY: case WORK_ACTION_URL_MOVE:
    case WORK_ACTION_RADIO_GET_DATA: case WORK_ACTION_RADIO_GET_VALUE:
      p1.value = selectedText(c2);
      readKind(c4, c5, p2);
      break;
    case WORK_ACTION_URL: readKind(c2, c3, p1); break;
    case WORK_ACTION_POPUP: p1.value = selectedText(c2); break;
    case WORK_ACTION_AUDIO_CONTROL: case WORK_ACTION_VIDEO_CONTROL:
      p1.value = selectedText(c2);
      if (c.GetCurSel(c4) >= 0) p2.type = c.GetCurSel(c4);
      break;
    case WORK_ACTION_DB_INSERT: case WORK_ACTION_DB_SELECT: case WORK_ACTION_DB_UPDATE: case WORK_ACTION_DB_DELETE:
      // Only a definition the DB action editor wrote.
      if (c.GetWindowText(c3).find(L'#') != std::wstring::npos) {
        p1.value = c.GetWindowText(c3);
        p2.value = c.GetWindowText(c5);
      }
      break;
    case WORK_ACTION_DB_GET_DATA: case WORK_ACTION_DB_SELECT_DATA: {
      readKind(c2, c3, p1);
      const auto kept = m_keptDbReads.find(rowId);
      // A kept split text wins over the lists. Otherwise the read is stored as "table#column",
      // which LoadActionRow parses back with ReadDBReadSource.
      p2.value = kept != m_keptDbReads.end() ? kept->second : selectedText(c4) + L"#" + selectedText(c5);
      break;
    }
    default: break;
  }
}

// Loads all kActionRows entries of each list by their bUseAction flag, not by the stored counts.
// An unused row other than the first is disabled.
void WorkSetDlg::LoadActionRows(const WorkRecord& work) {
  auto loadList = [&](int base, const std::array<WorkAction, WorkRecord::kMaxActions>& actions) {
    for (int k = 0; k < kActionRows; ++k) {
      const int row = base + 10 * k;
      if (actions[k].bUseAction) {
        EnableRow(row, 6, true);
        m_controls.SetCheck(row, true);
        // Selects by index uiActionType - 1. This equals the type's item only when the first
        // listed type, WORK_ACTION_PAGEMOVE, is 1.
        m_controls.SetCurSel(row + 1, actions[k].uiActionType - 1);
        // The layout and fill must come first, because LoadActionRow selects inside the freshly
        // filled lists.
        ApplyActionLayout(row);
        FillActionRow(row);
        LoadActionRow(row, actions[k]);
      } else if (k != 0) {
        EnableRow(row, 6, false);
      }
    }
  };
  loadList(kTrueBase, work.trueActions);
  loadList(kFalseBase, work.falseActions);
}

void WorkSetDlg::LoadActionRow(int rowId, const WorkAction& action) {
  DialogControls& c = m_controls;
  const int c2 = rowId + 2, c3 = rowId + 3, c4 = rowId + 4, c5 = rowId + 5;
  const WorkActionParam& p1 = action.params[0];
  const WorkActionParam& p2 = action.params[1];
  // A stored text that is no longer listed leaves the default selection in place.
  auto selectEqual = [&](int id, const std::wstring& text) {
    const int index = c.FindStringExact(id, text);
    if (index >= 0) c.SetCurSel(id, index);
  };
  // Restores the kind, refills the value list for a valid kind (0..3) and then sets the stored
  // value. An out-of-range kind skips the refill.
  auto kindBack = [&](int kindId, int valueId, const WorkActionParam& p) {
    c.SetCurSel(kindId, p.type);
    if (p.type >= WORK_OPERAND_GLOBAL && p.type <= WORK_OPERAND_VALUE) FillByKind(valueId, p.type);
    SetOperandControl(p.type, p.value, valueId);
  };
  switch (GetRowActionType(rowId)) {
    case WORK_ACTION_PAGEMOVE: case WORK_ACTION_CALLBYWORK: {
      // Finds the entry whose item data equals the stored number. If no entry matches, the default
      // selection stays.
      const int number = ReadXmlInt(p1.value);
      for (int i = 0; i < c.GetCount(c2); ++i)
        if (c.GetItemData(c2, i) == number) {
          c.SetCurSel(c2, i);
          break;
        }
      break;
    }
    case WORK_ACTION_CALL:
      c.SetCurSel(c2, p1.type);
      kindBack(c4, c5, p2);
      break;
    case WORK_ACTION_SETGV: case WORK_ACTION_SETLV: case WORK_ACTION_SETPROPERTY: case WORK_ACTION_URL_MOVE:
    case WORK_ACTION_RADIO_GET_DATA: case WORK_ACTION_RADIO_GET_VALUE:
      selectEqual(c2, p1.value);
      kindBack(c4, c5, p2);
      break;
    case WORK_ACTION_URL: kindBack(c2, c3, p1); break;
    case WORK_ACTION_POPUP: selectEqual(c2, p1.value); break;
    case WORK_ACTION_AUDIO_CONTROL: case WORK_ACTION_VIDEO_CONTROL:
      selectEqual(c2, p1.value);
      c.SetCurSel(c4, p2.type);
      break;
    case WORK_ACTION_DB_INSERT: case WORK_ACTION_DB_SELECT: case WORK_ACTION_DB_UPDATE: case WORK_ACTION_DB_DELETE: {
      c.SetWindowText(c3, p1.value);
      c.SetWindowText(c5, p2.value);
      DBActionHeadFields head;
      if (ReadDBActionHead(p1.value, &head)) c.SetWindowText(rowId + 6, head.actionName);
      break;
    }
    case WORK_ACTION_DB_GET_DATA: case WORK_ACTION_DB_SELECT_DATA: {
      c.SetCurSel(c2, p1.type);
      if (p1.type >= WORK_OPERAND_GLOBAL && p1.type <= WORK_OPERAND_VALUE) FillByKind(c3, p1.type);
      selectEqual(c3, p1.value);
      DBReadSource source;
      if (ReadDBReadSource(p2.value, AppTableColumns(), &source)) {
        selectEqual(c4, source.table);
        // The column list must be refilled for the restored table before its column can be
        // selected.
        FillColumnCombo(c4, c5);
        selectEqual(c5, source.column);
        // Stored so by an older editor: told now, and OK refuses it while
        // it stays chosen, so the read is never stored onto another column.
        if (!DBActionDlg::TellSplitName(9142, source.table, FindDBReadNameSeparator(source.table)))
          DBActionDlg::TellSplitName(9143, source.column, FindDBReadNameSeparator(source.column));
      } else if (IsDBReadSplit(p2.value)) {
        // Which name holds "#" the tables no longer tell: kept as stored.
        m_keptDbReads[rowId] = p2.value;
        ShowDialogMessage(FormatLangString(9144, {p2.value}), L"", pellora::ui::MB_OK);
      }
      break;
    }
    default: break;
  }
}

void WorkSetDlg::OnAddConditionRow() {
  // Condition row 0 is always shown. Each click reveals the next row up to kConditionRows, then
  // moves everything below it and resizes the dialog.
  if (m_nVisibleConditions >= kConditionRows) return;
  ++m_nVisibleConditions;
  for (int r = 1; r < kConditionRows; ++r) ShowRow(ConditionId(r, 0), 5, r < m_nVisibleConditions);
  RelayoutRows();
  FitDialogHeight();
}

void WorkSetDlg::AddActionRow(int base, int& visible) {
  // A new row takes index `visible`, so rows become visible strictly in order. Its type is reset
  // to the first entry and its slots are refilled.
  if (visible >= kActionRows) return;
  const int row = base + 10 * visible;
  ShowRow(row, 5, true);  // the Settings button stays hidden
  ++visible;
  m_controls.SetCurSel(row + 1, 0);
  ApplyActionLayout(row);
  FillActionRow(row);
  RelayoutRows();
  FitDialogHeight();
}

void WorkSetDlg::OnAddTrueRow() { AddActionRow(kTrueBase, m_nVisibleTrue); }

void WorkSetDlg::OnAddFalseRow() { AddActionRow(kFalseBase, m_nVisibleFalse); }

void WorkSetDlg::SaveLayout() {
  const DialogControls& c = m_controls;
  // m_savedLayout must keep this order: 0 the window, 1..5 the true section, 6..9 the false
  // section. RelayoutRows and FitDialogHeight read it by index, so this must run before either of
  // them.
  m_savedLayout = {m_windowRect,          c.GetRect(IDC_ACTION_LABEL), c.GetRect(IDC_TRUE_LABEL),
                   c.GetRect(IDC_ADD_TRUE), c.GetRect(TrueId(0, 0)),    c.GetRect(TrueId(0, 1)),
                   c.GetRect(IDC_FALSE_LABEL), c.GetRect(IDC_ADD_FALSE), c.GetRect(FalseId(0, 0)),
                   c.GetRect(FalseId(0, 1))};
  RelayoutRows();
}

void WorkSetDlg::RelayoutRows() {
  // Everything from the action label down moves up by a, one m_nRowShift per hidden condition row.
  // The false section also moves by one shift per hidden true row. For example, two hidden
  // condition rows and one hidden true row with a shift of 30 give a = 60 and b = 90.
  const int a = (kConditionRows - m_nVisibleConditions) * m_nRowShift;
  const int b = a + (kActionRows - m_nVisibleTrue) * m_nRowShift;
  auto up = [](Rect r, int dy) {
    r.y -= dy;
    return r;
  };
  auto placeRows = [&](int base, const Rect& check, const Rect& type, int dy) {
    for (int r = 0; r < kActionRows; ++r)
      for (int col = 0; col <= 6; ++col) {
        const int id = base + 10 * r + col;
        Rect rect = m_controls.GetRect(id);
        // Column 0 follows the saved check box of the first row; the other columns follow its type
        // list. Row r sits m_nRowPitch * r lower.
        const Rect& from = col == 0 ? check : type;
        // Controls keep their own heights; the Settings button stands over
        // column 2 one pixel higher, as made.
        rect.y = from.y + m_nRowPitch * r - dy - (col == 6 ? 1 : 0);
        m_controls.MoveWindow(id, rect);
      }
  };
  m_controls.MoveWindow(IDC_ACTION_LABEL, up(m_savedLayout[1], a));
  m_controls.MoveWindow(IDC_TRUE_LABEL, up(m_savedLayout[2], a));
  m_controls.MoveWindow(IDC_ADD_TRUE, up(m_savedLayout[3], a));
  placeRows(kTrueBase, m_savedLayout[4], m_savedLayout[5], a);
  m_controls.MoveWindow(IDC_FALSE_LABEL, up(m_savedLayout[6], b));
  m_controls.MoveWindow(IDC_ADD_FALSE, up(m_savedLayout[7], b));
  placeRows(kFalseBase, m_savedLayout[8], m_savedLayout[9], b);
}

void WorkSetDlg::FitDialogHeight() {
  // Each row not counted as visible takes m_nRowShift off the saved dialog height.
  const int hidden = 13 - m_nVisibleConditions - m_nVisibleTrue - m_nVisibleFalse;
  const int height = m_savedLayout[0].height - hidden * m_nRowShift;
  const int width = m_savedLayout[0].width;
  for (int button : {int(pellora::ui::IDOK), int(pellora::ui::IDCANCEL)}) {
    Rect r = m_controls.GetRect(button);
    // OK and Cancel are at least 23 high, with their bottom edge 12 pixels above the dialog's
    // height.
    r.height = std::max(23, m_nButtonHeight);
    r.y = height - (r.height + 12);
    m_controls.MoveWindow(button, r);
  }
  // Centres the window on the screen; for example, a width of 800 on a 1920 screen gives x = 560.
  m_windowRect = {(m_screenWidth - width) / 2, (m_screenHeight - height) / 2, width, height};
}

void WorkSetDlg::OnTimer(int id) {
  if (id != kTimerFit) return;
  // Killing the timer makes the fit run once per SetTimer call.
  KillTimer(kTimerFit);
  FitDialogHeight();
}
