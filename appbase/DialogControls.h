// The controls of a dialog as its core class keeps them, by control id:
// what each control is, where it stands (for a dialog laid out from its
// template), whether it is shown, enabled or checked, its text, the entries
// and selection of a drop-down list, the rows of a report list; and the
// dialog's title, the control that takes the focus next and how the dialog
// ended. One wx host shows this state after every handler and writes what
// the user types, chooses and selects back into it; a test reads and writes
// it directly.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "appbase/ListControlRows.h"
#include "appbase/TextPlaces.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Types.h"
#include "platform/wintypes.h"

// A drop-down list: entries (each with a number of the caller's) in the
// order added, and the selected one.
class ComboControl {
 public:
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // Appends; the entry's index.
  int AddString(const std::wstring& text, std::intptr_t data = 0);
  // Removes the entry; the selection follows its entry (none when it was
  // the one removed).
  void DeleteString(int index);
  void ResetContent();
  // The first entry equal to text, -1 when none.
  int FindStringExact(const std::wstring& text) const;
  std::wstring GetLBText(int index) const;
  std::intptr_t GetItemData(int index) const;
  // Selects the entry; an index that names no entry selects none.
  void SetCurSel(int index);
  int GetCurSel() const { return m_selection; }
  const std::vector<std::wstring>& GetEntries() const { return m_entries; }
  // Grows with every change of the entries, so a window knows when to show
  // them again.
  unsigned GetRevision() const { return m_revision; }

 private:
  std::vector<std::wstring> m_entries;
  std::vector<std::intptr_t> m_data;
  int m_selection = -1;
  unsigned m_revision = 0;
};

// A report list (full-row selection): its columns, rows of texts, which rows
// are selected, and a number per row that no other row of the list has.
class ListControl : public ListControlRows {
 public:
  struct Column {
    std::wstring heading;
    int width = 0;
  };
  struct Row {
    std::vector<std::wstring> cells;
    bool selected = false;
    std::uintptr_t data = 0;
  };

  void InsertColumn(const std::wstring& heading, int width);
  const std::vector<Column>& GetColumns() const { return m_columns; }

  int GetItemCount() const override { return static_cast<int>(m_rows.size()); }
  // "" for a row or column that does not exist.
  std::wstring GetItemText(int row, int column) const override;
  // A row before row at (clamped to the list) with text in column 0; its
  // index.
  int InsertItem(int at, const std::wstring& text);
  bool SetItemText(int row, int column, const std::wstring& text);
  bool DeleteItem(int row);
  void DeleteAllItems();

  bool IsSelected(int row) const;
  void SetSelected(int row, bool selected);
  // The selected rows, first to last.
  std::vector<int> GetSelectedRows() const;
  std::uintptr_t GetItemData(int row) const;

  // Orders the rows by compare (negative: lhs first), keeping the order of
  // rows that compare equal.
  void SortItems(const std::function<int(const Row& lhs, const Row& rhs)>& compare);

  const std::vector<Row>& GetRows() const { return m_rows; }
  unsigned GetRevision() const { return m_revision; }

 private:
  std::vector<Column> m_columns;
  std::vector<Row> m_rows;
  std::uintptr_t m_nextData = 1;
  unsigned m_revision = 0;
};

// Orders two texts by their UTF-16 code units, as the list's exact sort
// does: negative, 0 or positive.
int CompareCodeUnits(const std::wstring& lhs, const std::wstring& rhs);

// What a control is, for a dialog whose host makes its controls from the
// state; a hand-made window's controls keep the kind of the state's entry.
enum class ControlKind {
  Label,      // static text, optionally with a border and centred
  Edit,       // one-line edit
  MultiEdit,  // multi-line edit with scroll bars, Enter kept
  Button,
  CheckBox,
  Radio,
  DropList,   // combo without typing
  DropDown,   // editable combo
  Placeholder,  // hidden, gives a position only
};

struct ControlState {
  ControlKind kind = ControlKind::Label;
  pellora::gfx::Rect rect;  // client pixels
  bool shown = true;
  bool enabled = true;
  bool checked = false;
  bool border = false;      // labels: framed and centred
  int textLimit = 0;        // edits and editable combos: 0 = none
  std::wstring text;        // a combo's edit text, an edit's or label's text
  ComboControl combo;       // a drop-down list's entries and selection
  ListControl list;         // a report list's rows
  // An edit's selected characters as the window last reported them.
  int selStart = 0;
  int selEnd = 0;
  const pellora::gfx::Font* font = nullptr;  // null: the dialog's; not owned
  bool coloured = false;                      // false: the theme's colours
  COLORREF textColour = 0;
  COLORREF backColour = 0;
};

// Notification codes the windows hand on with a control's id.
enum : int { BN_CLICKED = 0, CBN_SELCHANGE = 1, CBN_EDITCHANGE = 5, EN_CHANGE = 0x300 };

class DialogControls {
 public:
  virtual ~DialogControls() = default;

  // Adds (or replaces) the control; returns it.
  ControlState& Add(int id, ControlKind kind, const pellora::gfx::Rect& rect);
  void Remove(int id);
  // Every control goes; the title, focus and end stay.
  void RemoveAll() { m_controls.clear(); }
  bool Has(int id) const { return m_controls.count(id) != 0; }
  // Null for an id that is not there.
  ControlState* Find(int id);
  const ControlState* Find(int id) const;
  const std::map<int, ControlState>& All() const { return m_controls; }
  // The control's state, made (a label) when it is not there yet.
  ControlState& Control(int id) { return m_controls[id]; }

  // The calls of a Windows control, on the state; an unknown id does
  // nothing and reads as empty.
  void SetWindowText(int id, const std::wstring& text);
  std::wstring GetWindowText(int id) const;
  void ShowWindow(int id, bool show);
  bool IsVisible(int id) const;
  void EnableWindow(int id, bool enable);
  void SetCheck(int id, bool checked);
  bool GetCheck(int id) const;
  void MoveWindow(int id, const pellora::gfx::Rect& rect);
  pellora::gfx::Rect GetRect(int id) const;
  void ResetContent(int id);
  // Index of the new item, -1 for an unknown id.
  int AddString(int id, const std::wstring& text, std::intptr_t data = 0);
  int GetCount(int id) const;
  int GetCurSel(int id) const;
  // -1 (nothing selected) or a valid index; anything else is ignored.
  void SetCurSel(int id, int index);
  std::wstring GetLBText(int id, int index) const;
  std::intptr_t GetItemData(int id, int index) const;
  // The first item whose text equals text exactly, -1 when none.
  int FindStringExact(int id, const std::wstring& text) const;
  // What a combo shows: the typed text of an editable one, else the
  // selected item's text.
  std::wstring GetComboText(int id) const;

  // The calls of a Windows dialog on its controls by id; a control that is
  // not there yet is made (a label) by the first call that sets it.
  void SetDlgItemText(int id, const std::wstring& text) { Control(id).text = text; }
  std::wstring GetDlgItemText(int id) const { return GetWindowText(id); }
  // Controls are shown unless hidden here.
  void ShowControl(int id, bool show) { Control(id).shown = show; }
  bool IsControlShown(int id) const;
  // Check boxes and radio buttons.
  void CheckDlgButton(int id, bool checked) { Control(id).checked = checked; }
  bool IsDlgButtonChecked(int id) const { return GetCheck(id); }
  // In a group of radio buttons from first to last, checks id alone.
  void CheckRadioButton(int first, int last, int id);
  ComboControl& Combo(int id) { return Control(id).combo; }
  ListControl& List(int id) { return Control(id).list; }

  // The dialog's title.
  void SetWindowText(const std::wstring& title) { m_strTitle = title; }
  const std::wstring& GetWindowText() const { return m_strTitle; }

  // The focus moves to the control; for an edit with the characters from
  // start to end selected (the caret at end), scrolled into view. The
  // window serves the requests in order and takes them.
  struct FocusRequest {
    int id = 0;
    int selStart = -1;  // -1: the selection is left as it is
    int selEnd = -1;
  };
  void RequestFocus(int id, int selStart = -1, int selEnd = -1) { m_focusRequests.push_back({id, selStart, selEnd}); }
  std::vector<FocusRequest> TakeFocusRequests() { return std::exchange(m_focusRequests, {}); }
  void GotoDlgCtrl(int id) { RequestFocus(id); }
  // The control that takes the focus last (0 for none), taken or not.
  int TakeFocusRequest();
  int GetFocusRequest() const { return m_focusRequests.empty() ? 0 : m_focusRequests.back().id; }

  // True when the place can carry the texts of the controls, each named by
  // its field; else the user is told the character it cannot carry, the
  // first such control takes the focus with its text as typed, and false.
  bool AcceptTextsOf(TextPlace place, std::initializer_list<std::pair<int, std::wstring>> fields);

  // A message box over the dialog; an empty caption is the program's.
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style);

  // Ends the dialog with result (IDOK, IDCANCEL); the window closes.
  void EndDialog(int result) {
    m_bEnded = true;
    m_nResult = result;
  }
  bool IsEnded() const { return m_bEnded; }
  int GetResult() const { return m_nResult; }
  // Reopening a dialog that ended starts afresh.
  void ResetEnd() { m_bEnded = false; m_nResult = 0; }

 private:
  std::map<int, ControlState> m_controls;
  std::wstring m_strTitle;
  std::vector<FocusRequest> m_focusRequests;
  bool m_bEnded = false;
  int m_nResult = 0;
};
