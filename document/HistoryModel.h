// The history of changes of the current app's screens: one entry per
// screen with its records in the order they were made, the group counter
// that ties the records of one gesture together, and the undo of a group on
// the active canvas. The main frame owns the one dialog; its window (see
// canvas/gui/HistoryDialog.h) shows the two lists this class holds.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/HistoryListBox.h"
#include "document/HistoryRecord.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Types.h"
#include "platform/wintypes.h"

class ActiveCanvas;
class CUIComponent;
class CUIComponentList;
class CVerraneDoc;
struct HistoryScreen;

struct HistoryScreenEntry {
  int versionSeq = 0;
  int uiSeq = 0;
  std::wstring versionName;  // at most 255 characters, shown only
  std::wstring screenName;
  // In the order added. A deque: a gesture of thousands of records appends
  // without moving the records already kept.
  std::deque<HistoryRecord> records;
  int GetRecordCount() const { return static_cast<int>(records.size()); }
};

// What the dialog asks of its window.
class HistoryWindow {
 public:
  virtual ~HistoryWindow() = default;
  virtual void SetWindowText(const std::wstring& title) = 0;
  // The items or selections of the lists changed: show them again.
  virtual void OnListsChanged() = 0;
};

class HistoryDlg {
 public:
  enum { IDD = 368, IDC_SCREEN_LIST = 1108, IDC_RECORD_LIST = 1119 };
  static constexpr int kItemHeight = 64;

  HistoryDlg();
  ~HistoryDlg();
  HistoryDlg(const HistoryDlg&) = delete;
  HistoryDlg& operator=(const HistoryDlg&) = delete;

  // The window that shows the dialog (null: none). Not owned.
  void SetWindow(HistoryWindow* window) { m_pWindow = window; }

  // While one lives (they nest), the window hears of the lists' changes
  // once, when the last goes: a gesture of thousands of records shows its
  // lists again once, not once a record. Null: nothing.
  class Batch {
   public:
    explicit Batch(HistoryDlg* history);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    HistoryDlg* m_history;
  };
  // Title "History View"; TRUE.
  BOOL OnInitDialog();
  // Where the lists go in a client area of that size: the screens in the
  // left 3/10 of the width, the records in the rest, both full height.
  static void LayoutLists(int clientWidth, int clientHeight, pellora::gfx::Rect& screens,
                          pellora::gfx::Rect& records);
  const std::wstring& GetWindowText() const { return m_strTitle; }

  // Keeps a copy of the record under its screen and group (-1: a new group).
  void AddHistory(int projectSeq, int versionSeq, int uiSeq, const std::wstring& versionName,
                  const std::wstring& screenName, HistoryRecord record, int group);
  // The same for the screen a document names; the record keeps the
  // document's resolution.
  void AddHistory(const HistoryScreen& screen, HistoryRecord record, int group);
  // Shows the undoable records of the selected screen, the last selected.
  void OnSelchangeScreenList();
  // Undoes the group's records that belong to the active canvas's screen
  // and document.
  void UndoGroup(int group);
  // The newest group that still holds a record the active canvas's
  // document can undo; 0 when none (or no canvas).
  int GetNewestUndoableGroup() const;
  // The group counter after an undo: group, or the newest group still
  // undoable in any document when that is newer, so a new group never
  // takes a number that is in use.
  void LowerGroupCounter(int group);
  // Marks every record of the group, in every screen, as undone.
  void DiscardGroup(int group);
  // The document's changes are discarded: what its ID changes still in
  // force and not stored did to the screen's works is undone, newest first
  // (the later changes of the screen's other open resolutions made again
  // over it, as an undo does), and every record made in it goes.
  void ForgetDocument(CVerraneDoc& doc);
  // A save of the document stored what its records did until now.
  void NoteDocumentStored(unsigned long long document);
  // Write a record's before state back (a component's, or the screen's for
  // 9000 and 9001) on the active canvas; true when something was written.
  bool RestoreSnapshot(const HistoryRecord& record);
  bool RestoreScreenSnapshot(const HistoryRecord& record);
  // On the active canvas's screen: the first top-level component or cell
  // of a List with exactly this ID; null when none (or no canvas).
  CUIComponent* FindComponentByID(const std::wstring& id);
  void ClearAll();
  // The text of the state's value of the code, as the record list shows it.
  std::wstring FormatStateValue(int changeCode, const ComponentState& state) const;

  // Item painting of both lists into rect (the item's rectangle).
  void DrawScreenItem(pellora::gfx::Graphics& graphics, int index, const pellora::gfx::Rect& rect, bool selected);
  void DrawRecordItem(pellora::gfx::Graphics& graphics, int index, const pellora::gfx::Rect& rect, bool selected);
  // The font of the item texts (the dialog's).
  void SetItemFont(const pellora::gfx::Font& font) { m_itemFont = std::make_unique<pellora::gfx::Font>(font); }

  // A group as the record list shows it: zero-padded to as many digits as
  // the newest group (counter) has; a counter of -1 counts as 0.
  static std::wstring FormatGroupText(int group, int counter);
  // The record an item of the record list shows; null for a bad index.
  const HistoryRecord* GetListedRecord(int index) const;

  HistoryListBox<std::unique_ptr<HistoryScreenEntry>> m_listScreens;
  HistoryListBox<int> m_listRecords;  // datum: index into the selected entry's records
  int m_nCurrentProjectSeq = -1;
  // The newest group; the canvas raises it for a gesture of several records
  // and the undo command lowers it.
  int m_nGroupCounter = 0;

 private:
  void SetTitle(const std::wstring& title);
  void ListsChanged();
  void SelectEntry(int index);
  // The group a record gets: a new one for -1; the rest of a gesture whose
  // first record restarted the history goes on in group 1.
  int ResolveGroup(int group);
  // Deletes a component placed or pasted (code 9051), top level or cell.
  bool DeleteCreatedComponent(const std::wstring& id);
  // The works of an ID change put back on the active canvas, with the ID
  // changes made since in the screen's other resolutions made again over
  // them, so that each copy keeps works for the IDs it has.
  void UndoRenameWorks(const HistoryRecord& record, ActiveCanvas& canvas);
  // The same for the document, undo putting back the record's own works;
  // markDocument: the document is marked modified when later changes were
  // made again (not when its changes are being discarded).
  void UndoRenameWorks(const HistoryRecord& record, CVerraneDoc* doc, const std::function<void()>& undo,
                       bool markDocument);

  class ComponentLookup;
  // While a group is undone: its components by ID.
  ComponentLookup* m_pLookup = nullptr;
  HistoryWindow* m_pWindow = nullptr;
  int m_nBatches = 0;              // Batch scopes open
  bool m_bChangedInBatch = false;  // the lists changed inside them
  std::wstring m_strTitle;
  int m_nRestartedGroup = -1;  // the group of the gesture that restarted at 1
  // The screen entry whose records the record list holds; -1 none.
  int m_nListedEntry = -1;
  unsigned long long m_nClears = 0;  // ClearAll calls: what an undo under way holds is gone
  // The ID changes a restart for another app took off the lists that no
  // save has stored yet: a discard of their document still takes back what
  // they did to the works. Never listed, never undone by the undo command.
  std::vector<HistoryRecord> m_unstoredRenames;
  // Keeps those of the lists' records aside before the lists are emptied.
  void HoldUnstoredRenames();
  std::unique_ptr<pellora::gfx::Font> m_itemFont;
};

// The first component with the ID: each top-level one, and right after a
// List its cells; owner (when given) receives the List of a cell (null at
// top level).
CUIComponent* FindInList(CUIComponentList& list, const std::wstring& id, CUIComponent** owner = nullptr);

// The main frame's history dialog, through which every recorder reaches it;
// null (nothing is recorded) until the frame installs it.
HistoryDlg* GetHistoryDlg();
void SetHistoryDlg(HistoryDlg* history);
