// The controls of a dialog as its core class keeps them: texts, shown and
// checked states, drop-down lists, report lists, the control that should
// take the focus and how the dialog ended. The wx window that hosts the
// dialog shows this state after every handler and writes what the user
// types, chooses and selects back into it; a test reads and writes it
// directly.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "components/ChoiceItems.h"
#include "platform/wintypes.h"

// A drop-down list (a wxChoice in the window): entries in the order added.
class ComboControl {
 public:
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // Appends; the entry's index.
  int AddString(const std::wstring& text);
  // Removes the entry; the selection follows its entry (none when it was
  // the one removed).
  void DeleteString(int index);
  void ResetContent();
  // The first entry equal to text, -1 when none.
  int FindStringExact(const std::wstring& text) const;
  std::wstring GetLBText(int index) const;
  // Selects the entry; an index that names no entry selects none.
  void SetCurSel(int index);
  int GetCurSel() const { return m_selection; }
  const std::vector<std::wstring>& GetEntries() const { return m_entries; }
  // Grows with every change of the entries, so a window knows when to show
  // them again.
  unsigned GetRevision() const { return m_revision; }

 private:
  std::vector<std::wstring> m_entries;
  int m_selection = -1;
  unsigned m_revision = 0;
};

// A report list (a wxListCtrl in report view, full-row selection): its
// columns, rows of texts, which rows are selected, and a number per row
// that no other row of the list has.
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

class DialogControls {
 public:
  virtual ~DialogControls() = default;

  void SetWindowText(const std::wstring& title) { m_strTitle = title; }
  const std::wstring& GetWindowText() const { return m_strTitle; }

  // Texts of labels, buttons and edits by control id ("" when never set).
  void SetDlgItemText(int id, const std::wstring& text) { m_texts[id] = text; }
  std::wstring GetDlgItemText(int id) const;
  // Controls are shown unless hidden here.
  void ShowControl(int id, bool show) { m_hidden[id] = !show; }
  bool IsControlShown(int id) const;
  // Check boxes and radio buttons.
  void CheckDlgButton(int id, bool checked) { m_checked[id] = checked; }
  bool IsDlgButtonChecked(int id) const;
  // In a group of radio buttons from first to last, checks id alone.
  void CheckRadioButton(int first, int last, int id);

  ComboControl& Combo(int id) { return m_combos[id]; }
  ListControl& List(int id) { return m_lists[id]; }

  // The control that takes the focus next; the window moves it there and
  // takes the request.
  void GotoDlgCtrl(int id) { m_nFocusId = id; }
  int TakeFocusRequest();
  int GetFocusRequest() const { return m_nFocusId; }
  // True when the service can keep the texts of the controls; else the user
  // is told the character it cannot keep, the first such control takes the
  // focus with its text as typed, and false.
  bool AcceptServiceTextsOf(std::initializer_list<int> ids);

  // A message box over the dialog; an empty caption is the program's.
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style);

  // Ends the dialog with result (IDOK, IDCANCEL); the window closes.
  void EndDialog(int result);
  bool IsEnded() const { return m_bEnded; }
  int GetResult() const { return m_nResult; }

 private:
  std::wstring m_strTitle;
  std::map<int, std::wstring> m_texts;
  std::map<int, bool> m_hidden;
  std::map<int, bool> m_checked;
  std::map<int, ComboControl> m_combos;
  std::map<int, ListControl> m_lists;
  int m_nFocusId = 0;
  bool m_bEnded = false;
  int m_nResult = 0;
};
